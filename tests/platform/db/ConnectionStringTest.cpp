#include <gtest/gtest.h>

#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

const char* const kTail =
    ";Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Workstation ID=ORAVIK"
    ";Use Encryption for Data=False;Tag with column collation when possible=False";

// The data module's SQL-login form, with the password quoted as the syntax requires.
QString sqlLogin(const QString& password) {
    return QStringLiteral("Provider=SQLOLEDB.1;Password=") + oleDbQuoted(password) +
           QStringLiteral(
               ";Persist Security Info=True;User ID=sa;Initial Catalog=TESNAR;Data "
               "Source=SUNUCU\\SQL2019") +
           QString::fromUtf8(kTail);
}

}  // namespace

TEST(ConnectionString, PasswordsKeepEveryCharacter) {
    const struct {
        const char* password;
        const char* pwd;  // as the ODBC string holds it
    } cases[] = {
        {"gizli", "gizli"},        {"a;b", "{a;b}"},
        {"a\"b", "a\"b"},          {"x\";Server=evil;\"", "{x\";Server=evil;\"}"},
        {"br}ace{", "{br}}ace{}"}, {" boşluk ", "{ boşluk }"},
        {"it's", "it's"},          {"", ""},
    };
    for (const auto& c : cases) {
        const QString password = QString::fromUtf8(c.password);
        bool found = false;
        for (const auto& [k, v] : parseOleDbConnectionString(sqlLogin(password))) {
            if (k == u"Password") {
                EXPECT_EQ(v, password);
                found = true;
            }
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(oleDbToOdbcConnectionString(sqlLogin(password),
                                              QStringLiteral("ODBC Driver 18 for SQL Server")),
                  QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server=SUNUCU\\SQL2019;"
                                 "Database=TESNAR;UID=sa;PWD=") +
                      QString::fromUtf8(c.pwd) +
                      QStringLiteral(";WSID=ORAVIK;AutoTranslate=yes;Encrypt=no"))
            << c.password;
    }
}

TEST(ConnectionString, IntegratedSecurityBecomesTrustedConnection) {
    const QString ado =
        QStringLiteral(
            "Provider=SQLOLEDB.1;Integrated Security=SSPI;Password=;Persist Security "
            "Info=True;User ID=;Initial Catalog=TESNAR;Data Source=SUNUCU") +
        QString::fromUtf8(kTail);
    EXPECT_EQ(oleDbToOdbcConnectionString(ado, QStringLiteral("FreeTDS")),
              QStringLiteral("Driver={FreeTDS};Server=SUNUCU;Database=TESNAR;"
                             "Trusted_Connection=yes;WSID=ORAVIK;AutoTranslate=yes;Encrypt=no"));
}

TEST(ConnectionString, ParsesQuotesAndRefusesAnOpenOne) {
    const auto pairs =
        parseOleDbConnectionString(QStringLiteral(" A = 1 ; B='x;''y' ;C==D=\"q\"\"\";E"));
    ASSERT_EQ(pairs.size(), 4);
    EXPECT_EQ(pairs[0], (QPair<QString, QString>{"A", "1"}));
    EXPECT_EQ(pairs[1], (QPair<QString, QString>{"B", "x;'y"}));
    EXPECT_EQ(pairs[2], (QPair<QString, QString>{"C=D", "q\""}));
    EXPECT_EQ(pairs[3], (QPair<QString, QString>{"E", ""}));
    EXPECT_THROW(parseOleDbConnectionString(QStringLiteral("Password=\"abc;User ID=x")), DbError);
}
