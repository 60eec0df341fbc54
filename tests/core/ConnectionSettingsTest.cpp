#include <gtest/gtest.h>

#include "core/ConnectionSettings.h"
#include "support/QtPrint.h"

namespace {

const QString kTail = QStringLiteral(
    ";Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Workstation ID=ORAVIK;"
    "Use Encryption for Data=False;Tag with column collation when possible=False");

}  // namespace

TEST(ConnectionString, Forms) {
    struct Case {
        const char* ad;
        QString server, database, user, password, expected;
    } cases[] = {
        {"SQL login", QStringLiteral("SUNUCU\\SQL2019"), QStringLiteral("TESNAR"),
         QStringLiteral("sa"), QStringLiteral("Gizli1"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"Gizli1\";Persist Security Info=True;"
                        "User ID=sa;Initial Catalog=TESNAR;Data Source=SUNUCU\\SQL2019") +
             kTail},
        {"integrated security", QStringLiteral("SRV"), QStringLiteral("DB"),
         QStringLiteral("windowsdomainuser"), QStringLiteral("ignored"),
         QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Password=;Persist Security "
                        "Info=True;User ID=;Initial Catalog=DB;Data Source=SRV") +
             kTail},
        {"user differing in case only is a SQL login", QStringLiteral("SRV"), QStringLiteral("DB"),
         QStringLiteral("WindowsDomainUser"), QStringLiteral("p"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"p\";Persist Security Info=True;"
                        "User ID=WindowsDomainUser;Initial Catalog=DB;Data Source=SRV") +
             kTail},
        {"semicolon stays inside the quotes", QStringLiteral("SRV"), QStringLiteral("DB"),
         QStringLiteral("u"), QStringLiteral("a;Data Source=evil"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"a;Data Source=evil\";Persist Security "
                        "Info=True;User ID=u;Initial Catalog=DB;Data Source=SRV") +
             kTail},
        {"double quote is doubled", QStringLiteral("SRV"), QStringLiteral("DB"),
         QStringLiteral("u"), QStringLiteral("x\";Integrated Security=SSPI;y=\""),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"x\"\";Integrated Security=SSPI;y=\"\"\";"
                        "Persist Security Info=True;User ID=u;Initial Catalog=DB;Data Source=SRV") +
             kTail},
        {"empty password", QStringLiteral("SRV"), QStringLiteral("DB"), QStringLiteral("u"),
         QString(),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"\";Persist Security Info=True;"
                        "User ID=u;Initial Catalog=DB;Data Source=SRV") +
             kTail},
        {"a value that would break the string is quoted", QStringLiteral("SRV;x=1"),
         QStringLiteral("D\"B"), QStringLiteral("u;v"), QStringLiteral("p"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=\"p\";Persist Security Info=True;"
                        "User ID=\"u;v\";Initial Catalog=\"D\"\"B\";Data Source=\"SRV;x=1\"") +
             kTail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ov::adoConnectionString(c.server, c.database, c.user, c.password), c.expected)
            << c.ad;
}
