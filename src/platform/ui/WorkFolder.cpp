#include "platform/ui/WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ov {

namespace {

QString g_override;

bool canWriteIn(const QString& folder) {
    // Permission bits say little on Windows or network shares; try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("ov_probe_XXXXXX")));
    return probe.open();
}

QString decideWorkFolder() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    if (!exeFolder.isEmpty() && canWriteIn(exeFolder))
        return exeFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

}  // namespace

QString workFolder() {
    if (!g_override.isEmpty())
        return g_override;
    static const QString decided = decideWorkFolder();
    return decided;
}

QString workFile(const QString& name) {
    return QDir(workFolder()).filePath(cleanFileName(name));
}

void setWorkFolder(const QString& folder) {
    g_override = folder;
}

QString cleanFileName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool forbidden = c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c);
        out += forbidden ? QLatin1Char('_') : c;
    }
    // Windows drops trailing dots and blanks, which would make two names one.
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back() == QLatin1Char(' ')))
        out.chop(1);
    out = out.trimmed();
    if (out.isEmpty())
        return QStringLiteral("_");
    static const QStringList devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9")};
    const QString stem = out.section(QLatin1Char('.'), 0, 0);
    if (devices.contains(stem, Qt::CaseInsensitive))
        out.prepend(QLatin1Char('_'));
    return out;
}

}  // namespace ov
