#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

namespace ov {

// Windows INI semantics: values are taken literally (QSettings would read "SUNUCU\SQL" as an
// escape), sections and keys ignore case, lines starting with ';' or '#' are comments.
class IniFile {
public:
    explicit IniFile(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QString section;
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF)))  // a BOM, as Notepad writes it
            text.remove(0, 1);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (QString line : lines) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
                line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                section = line.mid(1, line.size() - 2).trimmed().toLower();
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                values_.insert(section + QLatin1Char('/') + line.left(eq).trimmed().toLower(),
                               line.mid(eq + 1).trimmed());
        }
    }
    QString value(const char* section, const char* key, const QString& fallback = {}) const {
        return values_.value(QString::fromLatin1(section).toLower() + QLatin1Char('/') +
                                 QString::fromLatin1(key).toLower(),
                             fallback);
    }

private:
    QHash<QString, QString> values_;
};

}  // namespace ov
