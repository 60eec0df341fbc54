#include "core/ConnectionSettings.h"

#include "core/IniFile.h"

#include <qt6keychain/keychain.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/Kripto.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/Ui.h"

namespace ov {

namespace {

const QString kKeychainService = QStringLiteral("Oravik");

// Runs a QtKeychain job to its end; the jobs are asynchronous and start-up is not.
void runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

// Plain values as they are; a value that would end or change the string is quoted.
QString plainOrQuoted(const QString& value) {
    const bool breaks = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\'')) || value != value.trimmed();
    return breaks ? oleDbQuoted(value) : value;
}

QStringList hashList(const QString& text) {
    QStringList out;
    for (const QString& h :
         text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts))
        out.append(h.toLower());
    return out;
}

}  // namespace

bool ConnectionSettings::usesPassword() const {
    return kind == Kind::SqlServer && user != QStringView(kWindowsDomainUser);
}

SecretStore::Status KeychainSecretStore::read(const QString& key, QString& secret) {
    QKeychain::ReadPasswordJob job(kKeychainService);
    job.setKey(key);
    runJob(job);
    switch (job.error()) {
        case QKeychain::NoError:
            secret = job.textData();
            return Status::Found;
        case QKeychain::EntryNotFound:
            return Status::NotFound;
        default:
            return Status::Unavailable;
    }
}

bool KeychainSecretStore::write(const QString& key, const QString& secret) {
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setKey(key);
    job.setTextData(secret);
    runJob(job);
    return job.error() == QKeychain::NoError;
}

void KeychainSecretStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(kKeychainService);
    job.setKey(key);
    runJob(job);
}

QString defaultIniPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("oravik.ini"));
}

QString defaultEmbeddedPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("oravik.db"));
}

QString secretKeyFor(const ConnectionSettings& s) {
    return s.user + QLatin1Char('@') + s.server + QLatin1Char('/') + s.database;
}

std::optional<ConnectionSettings> loadConnectionSettings(const QString& iniPath,
                                                         const QString& embeddedPath,
                                                         SecretStore& secrets, Ui& ui) {
    ConnectionSettings s;
    s.embeddedPath = embeddedPath;
    s.passwordKey = QString::fromUtf16(kVarsayilanSifreAnahtari);
    if (!QFileInfo::exists(iniPath))
        return s;

    const IniFile ini(iniPath);
    s.passwordKey = ini.value("Guvenlik", "SifreAnahtari", s.passwordKey);
    s.acceptedUpdaterSha256 = hashList(ini.value("Guncelleme", "GuncelleSHA256"));
    s.partnerNamespaceHost = ini.value("Partner", "NamespaceHost");
    s.server = ini.value("Baglanti", "Server");
    if (s.server.isEmpty())
        return s;

    s.kind = ConnectionSettings::Kind::SqlServer;
    s.driver = ini.value("Baglanti", "Driver", QString::fromUtf16(kDefaultOdbcDriver));
    s.database = ini.value("Baglanti", "Database");
    s.user = ini.value("Baglanti", "User");
    if (!s.usesPassword())
        return s;

    const SecretStore::Status status = secrets.read(secretKeyFor(s), s.password);
    if (status == SecretStore::Status::Found) {
        s.passwordFromStore = true;
        return s;
    }
    const std::optional<QString> typed =
        ui.input(QStringLiteral("Veritabanı Bağlantısı"),
                 QStringLiteral("%1 sunucusundaki %2 veritabanı için %3 kullanıcısının şifresi:")
                     .arg(s.server, s.database, s.user),
                 QString(), true);
    if (!typed)
        return std::nullopt;
    s.password = *typed;
    s.passwordToStore = status == SecretStore::Status::NotFound;
    return s;
}

void settleStoredPassword(ConnectionSettings& s, OpenOutcome outcome, SecretStore& secrets) {
    if (outcome == OpenOutcome::Opened && s.passwordToStore)
        secrets.write(secretKeyFor(s), s.password);
    else if (outcome == OpenOutcome::LoginRefused && s.passwordFromStore)
        secrets.remove(secretKeyFor(s));
    s.passwordToStore = false;
    s.passwordFromStore = false;
}

QString adoConnectionString(const QString& server, const QString& database, const QString& user,
                            const QString& password) {
    QString s;
    if (user == QStringView(kWindowsDomainUser)) {
        s = QStringLiteral(
                "Provider=SQLOLEDB.1;Integrated Security=SSPI;Password=;Persist Security "
                "Info=True;User ID=;Initial Catalog=") +
            plainOrQuoted(database);
    } else {
        s = QStringLiteral("Provider=SQLOLEDB.1;Password=") + oleDbQuoted(password) +
            QStringLiteral(";Persist Security Info=True;User ID=") + plainOrQuoted(user) +
            QStringLiteral(";Initial Catalog=") + plainOrQuoted(database);
    }
    s += QStringLiteral(";Data Source=") + plainOrQuoted(server);
    s += QStringLiteral(
        ";Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Workstation "
        "ID=ORAVIK;Use Encryption for Data=False;Tag with column collation when possible=False");
    return s;
}

}  // namespace ov
