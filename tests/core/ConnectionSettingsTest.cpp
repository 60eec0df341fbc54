#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "core/ConnectionSettings.h"
#include "platform/db/ConnectionString.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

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

namespace {

// The key store of a test: a map, or no store at all.
class FakeSecretStore : public ov::SecretStore {
public:
    bool available = true;
    QMap<QString, QString> entries;
    int writes = 0;

    Status read(const QString& key, QString& secret) override {
        if (!available)
            return Status::Unavailable;
        if (!entries.contains(key))
            return Status::NotFound;
        secret = entries.value(key);
        return Status::Found;
    }
    bool write(const QString& key, const QString& secret) override {
        ++writes;
        if (!available)
            return false;
        entries.insert(key, secret);
        return true;
    }
    void remove(const QString& key) override { entries.remove(key); }
};

class ConnectionSettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("oravik.ini"));
    QString embedded = dir.filePath(QStringLiteral("veri/oravik.db"));
    FakeSecretStore store;
    ov::test::ScriptedUiGuard ui;

    void writeIni(const QByteArray& text) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::optional<ov::ConnectionSettings> load() {
        return ov::loadConnectionSettings(ini, embedded, store, ui.ui());
    }
};

const QByteArray kSqlIni =
    "; site database\n[baglanti]\nDriver = "
    "FreeTDS\nServer=SUNUCU\\SQL2019\r\nDatabase=TESNAR\nUSER=oravik\n";
const QString kPrompt = QStringLiteral(
    "SUNUCU\\SQL2019 sunucusundaki TESNAR veritabanı için oravik kullanıcısının şifresi:");

}  // namespace

TEST_F(ConnectionSettingsFile, NoFileMeansEmbeddedDatabase) {
    const auto s = load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, ov::ConnectionSettings::Kind::Embedded);
    EXPECT_EQ(s->embeddedPath, embedded);
    EXPECT_EQ(s->passwordKey, QStringLiteral("514720"));
    EXPECT_TRUE(s->acceptedUpdaterSha256.isEmpty());
}

TEST_F(ConnectionSettingsFile, FileWithoutServerKeepsEmbeddedAndReadsSiteValues) {
    writeIni(
        "[Guvenlik]\nSifreAnahtari=999\n[Guncelleme]\nGuncelleSHA256=AB12, cd34\n"
        "[Partner]\nNamespaceHost=ortak.example.com\n");
    const auto s = load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, ov::ConnectionSettings::Kind::Embedded);
    EXPECT_EQ(s->passwordKey, QStringLiteral("999"));
    EXPECT_EQ(s->acceptedUpdaterSha256, (QStringList{"ab12", "cd34"}));
    EXPECT_EQ(s->partnerNamespaceHost, QStringLiteral("ortak.example.com"));
}

TEST_F(ConnectionSettingsFile, StoredPasswordIsUsedWithoutQuestion) {
    writeIni(kSqlIni);
    store.entries.insert(QStringLiteral("oravik@SUNUCU\\SQL2019/TESNAR"), QStringLiteral("p;\"x"));
    const auto s = load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, ov::ConnectionSettings::Kind::SqlServer);
    EXPECT_EQ(s->server, QStringLiteral("SUNUCU\\SQL2019"));
    EXPECT_EQ(s->driver, QStringLiteral("FreeTDS"));
    EXPECT_EQ(s->database, QStringLiteral("TESNAR"));
    EXPECT_EQ(s->user, QStringLiteral("oravik"));
    EXPECT_EQ(s->password, QStringLiteral("p;\"x"));
    EXPECT_TRUE(s->passwordFromStore);
}

TEST_F(ConnectionSettingsFile, MissingPasswordIsAskedAndStoredOnlyAfterOpen) {
    writeIni(kSqlIni);
    ui->expectInput(kPrompt, QStringLiteral("Gizli;1"));
    auto s = load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->password, QStringLiteral("Gizli;1"));
    EXPECT_EQ(store.writes, 0);

    ov::ConnectionSettings failed = *s;
    ov::settleStoredPassword(failed, ov::OpenOutcome::Failed, store);
    EXPECT_TRUE(store.entries.isEmpty());
    ov::ConnectionSettings refused = *s;
    ov::settleStoredPassword(refused, ov::OpenOutcome::LoginRefused, store);
    EXPECT_TRUE(store.entries.isEmpty());
    ov::settleStoredPassword(*s, ov::OpenOutcome::Opened, store);
    EXPECT_EQ(store.entries.value(QStringLiteral("oravik@SUNUCU\\SQL2019/TESNAR")),
              QStringLiteral("Gizli;1"));

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Gizli"));
}

TEST_F(ConnectionSettingsFile, NoKeyStoreAsksEveryStartAndStoresNothing) {
    writeIni(kSqlIni);
    store.available = false;
    ui->expectInput(kPrompt, QStringLiteral("abc"));
    auto s = load();
    ASSERT_TRUE(s);
    ov::settleStoredPassword(*s, ov::OpenOutcome::Opened, store);
    EXPECT_EQ(store.writes, 0);
}

// Only a refused login forgets the stored password; a server that cannot be reached (a network
// outage, a stopped service) must not make every user type it again.
TEST_F(ConnectionSettingsFile, StoredPasswordIsForgottenOnlyWhenTheLoginIsRefused) {
    const struct {
        ov::OpenOutcome outcome;
        bool kept;
    } cases[] = {
        {ov::OpenOutcome::Opened, true},
        {ov::OpenOutcome::Failed, true},
        {ov::OpenOutcome::LoginRefused, false},
    };
    writeIni(kSqlIni);
    for (const auto& c : cases) {
        store.entries.insert(QStringLiteral("oravik@SUNUCU\\SQL2019/TESNAR"),
                             QStringLiteral("eski"));
        auto s = load();
        ASSERT_TRUE(s);
        ov::settleStoredPassword(*s, c.outcome, store);
        EXPECT_EQ(store.entries.contains(QStringLiteral("oravik@SUNUCU\\SQL2019/TESNAR")), c.kept)
            << int(c.outcome);
    }
}

TEST_F(ConnectionSettingsFile, CancelledQuestionEndsAndDomainUserIsNotAsked) {
    writeIni(kSqlIni);
    ui->expectInput(kPrompt, std::nullopt);
    EXPECT_FALSE(load());

    writeIni("[Baglanti]\nServer=S\nDatabase=D\nUser=windowsdomainuser\n");
    const auto s = load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->driver, QStringLiteral("ODBC Driver 18 for SQL Server"));
    EXPECT_TRUE(s->password.isEmpty());
}

TEST(OdbcConnectionString, TranslatesTheAdoString) {
    // The data module's ADO string through the database layer's translation, as start-up does.
    struct Case {
        const char* ad;
        QString ado, expected;
    } cases[] = {
        {"SQL login",
         ov::adoConnectionString(QStringLiteral("SUNUCU\\SQL2019"), QStringLiteral("TESNAR"),
                                 QStringLiteral("sa"), QStringLiteral("Gizli1")),
         QStringLiteral("Driver={FreeTDS};Server=SUNUCU\\SQL2019;Database=TESNAR;UID=sa;"
                        "PWD=Gizli1;WSID=ORAVIK;AutoTranslate=yes;Encrypt=no")},
        {"integrated security",
         ov::adoConnectionString(QStringLiteral("S"), QStringLiteral("D"),
                                 QStringLiteral("windowsdomainuser"), QString()),
         QStringLiteral("Driver={FreeTDS};Server=S;Database=D;Trusted_Connection=yes;"
                        "WSID=ORAVIK;AutoTranslate=yes;Encrypt=no")},
        {"password that tries to break out",
         ov::adoConnectionString(QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("u"),
                                 QStringLiteral("a\";}x;SERVER=evil")),
         QStringLiteral("Driver={FreeTDS};Server=S;Database=D;UID=u;PWD={a\";}}x;SERVER=evil};"
                        "WSID=ORAVIK;AutoTranslate=yes;Encrypt=no")},
        {"quoted other values",
         ov::adoConnectionString(QStringLiteral("S;x"), QStringLiteral("D B"), QStringLiteral("u"),
                                 QStringLiteral("p")),
         QStringLiteral("Driver={FreeTDS};Server={S;x};Database=D B;UID=u;PWD=p;"
                        "WSID=ORAVIK;AutoTranslate=yes;Encrypt=no")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ov::oleDbToOdbcConnectionString(c.ado, QStringLiteral("FreeTDS")), c.expected)
            << c.ad;
}
