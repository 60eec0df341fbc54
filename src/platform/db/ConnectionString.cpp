#include "platform/db/ConnectionString.h"

#include "platform/db/DbError.h"

namespace ov {

QList<QPair<QString, QString>> parseOleDbConnectionString(const QString& s) {
    QList<QPair<QString, QString>> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && (s[i].isSpace() || s[i] == u';'))
            ++i;
        if (i >= n)
            break;
        QString key;
        while (i < n) {
            if (s[i] == u'=') {
                if (i + 1 < n && s[i + 1] == u'=') {
                    key += u'=';
                    i += 2;
                    continue;
                }
                break;
            }
            if (s[i] == u';')
                break;
            key += s[i++];
        }
        QString value;
        if (i < n && s[i] == u'=') {
            ++i;
            while (i < n && s[i].isSpace() && s[i] != u';')
                ++i;
            if (i < n && (s[i] == u'"' || s[i] == u'\'')) {
                const QChar q = s[i++];
                bool closed = false;
                while (i < n) {
                    if (s[i] == q) {
                        if (i + 1 < n && s[i + 1] == q) {
                            value += q;
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    value += s[i++];
                }
                if (!closed)
                    throw DbError(QStringLiteral("HATA: Bağlantı metninde kapanmamış tırnak var."));
                while (i < n && s[i] != u';')
                    ++i;  // blanks after the closing quote
            } else {
                while (i < n && s[i] != u';')
                    value += s[i++];
                value = value.trimmed();
            }
        }
        out.append({key.trimmed(), value});
    }
    return out;
}

QString oleDbQuoted(const QString& value) {
    QString v = value;
    v.replace(u'"', QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

QString odbcValue(const QString& value) {
    const bool needsBraces =
        value.contains(u';') || value.contains(u'{') || value.contains(u'}') ||
        value.contains(u'=') ||
        (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!needsBraces)
        return value;
    QString v = value;
    v.replace(u'}', QStringLiteral("}}"));
    return u'{' + v + u'}';
}

namespace {

bool truthy(const QString& v) {
    const QString t = v.trimmed().toLower();
    return t == u"true" || t == u"yes" || t == u"1" || t == u"sspi";
}

}  // namespace

QString oleDbToOdbcConnectionString(const QString& ado, const QString& odbcDriver) {
    QString server, database, user, password, workstation;
    QString autoTranslate, encrypt;
    bool integrated = false;
    QStringList others;
    for (const auto& [rawKey, value] : parseOleDbConnectionString(ado)) {
        const QString key = rawKey.toLower().simplified();
        if (key == u"data source" || key == u"server" || key == u"address" || key == u"addr")
            server = value;
        else if (key == u"initial catalog" || key == u"database")
            database = value;
        else if (key == u"user id" || key == u"uid" || key == u"user")
            user = value;
        else if (key == u"password" || key == u"pwd")
            password = value;
        else if (key == u"integrated security" || key == u"trusted_connection")
            integrated = truthy(value);
        else if (key == u"workstation id" || key == u"wsid")
            workstation = value;
        else if (key == u"auto translate")
            autoTranslate = truthy(value) ? QStringLiteral("yes") : QStringLiteral("no");
        else if (key == u"use encryption for data")
            encrypt = truthy(value) ? QStringLiteral("yes") : QStringLiteral("no");
        else if (key == u"provider" || key == u"persist security info" ||
                 key == u"use procedure for prepare" || key == u"packet size" ||
                 key == u"tag with column collation when possible")
            continue;  // OLE DB only
        else
            others << rawKey.trimmed() + u'=' + odbcValue(value);
    }
    QStringList parts;
    QString driver = odbcDriver;
    driver.replace(u'}', QStringLiteral("}}"));
    parts << QStringLiteral("Driver={") + driver + u'}';
    parts << QStringLiteral("Server=") + odbcValue(server);
    if (!database.isEmpty())
        parts << QStringLiteral("Database=") + odbcValue(database);
    if (integrated) {
        parts << QStringLiteral("Trusted_Connection=yes");
    } else {
        parts << QStringLiteral("UID=") + odbcValue(user);
        parts << QStringLiteral("PWD=") + odbcValue(password);
    }
    if (!workstation.isEmpty())
        parts << QStringLiteral("WSID=") + odbcValue(workstation);
    if (!autoTranslate.isEmpty())
        parts << QStringLiteral("AutoTranslate=") + autoTranslate;
    if (!encrypt.isEmpty())
        parts << QStringLiteral("Encrypt=") + encrypt;
    parts << others;
    return parts.join(u';');
}

}  // namespace ov
