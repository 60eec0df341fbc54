#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ov {

class Ui;

// Where the program's database is and how to reach it, from `oravik.ini` in the user's config
// folder. The password never comes from or goes to a file: it lives in the OS key store, or is
// asked for at start when there is none.
struct ConnectionSettings {
    enum class Kind { Embedded, SqlServer };
    Kind kind = Kind::Embedded;

    QString driver;  // ODBC driver of the SQL Server connection
    QString server;
    QString database;
    QString user;
    QString password;
    bool passwordFromStore = false;  // forget it when the server refuses the login
    bool passwordToStore = false;    // typed at start: keep it once the connection opened

    QString embeddedPath;  // the SQLite file of the embedded database

    QString passwordKey;                // key of the KULLANICI password scrambler
    QStringList acceptedUpdaterSha256;  // lower-case hex; the updater builds the site trusts
    QString partnerNamespaceHost;       // host of the partner documents' namespace; empty: default

    bool usesPassword() const;
};

// The user name that switches the connection to Windows integrated security.
inline constexpr char16_t kWindowsDomainUser[] = u"windowsdomainuser";
inline constexpr char16_t kDefaultOdbcDriver[] = u"ODBC Driver 18 for SQL Server";

// The OS key store, behind an interface so tests run without one.
class SecretStore {
public:
    enum class Status { Found, NotFound, Unavailable };
    virtual ~SecretStore() = default;
    virtual Status read(const QString& key, QString& secret) = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

// QtKeychain; never falls back to a file.
class KeychainSecretStore : public SecretStore {
public:
    Status read(const QString& key, QString& secret) override;
    bool write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;
};

QString defaultIniPath();                           // <config>/oravik.ini
QString defaultEmbeddedPath();                      // <app data>/oravik.db
QString secretKeyFor(const ConnectionSettings& s);  // the key-store entry of one login

// Reads `iniPath`. Without the file, or without a server in it, the embedded database at
// `embeddedPath` is used. For a SQL login the password comes from `secrets`, or is asked for
// through `ui`; nullopt when the user cancels that question.
std::optional<ConnectionSettings> loadConnectionSettings(const QString& iniPath,
                                                         const QString& embeddedPath,
                                                         SecretStore& secrets, Ui& ui);

// How the open ended, for the password in the store.
enum class OpenOutcome {
    Opened,
    LoginRefused,  // the server refused the user name or password
    Failed,        // anything else: no server, a network outage, ... (the password may be fine)
};

// After the open: keeps a typed password in the store once it opened, and drops a stored one
// only when the server refused it.
void settleStoredPassword(ConnectionSettings& s, OpenOutcome outcome, SecretStore& secrets);

// The data module's connection string (OLE DB syntax). The password always sits in double
// quotes with any '"' doubled; the other values are quoted only when they would otherwise break
// the string.
QString adoConnectionString(const QString& server, const QString& database, const QString& user,
                            const QString& password);

}  // namespace ov
