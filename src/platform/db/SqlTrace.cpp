#include "platform/db/SqlTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>
#include <mutex>

namespace ov {

namespace {

struct TraceFile {
    std::mutex lock;
    QString dir;
    std::unique_ptr<QFile> file;
    QSet<QString> seen;
};

TraceFile& traceFile() {
    static TraceFile trace{{}, qEnvironmentVariable("OV_SQL_TRACE_DIR"), {}, {}};
    return trace;
}

thread_local int nativeDepth = 0;

}  // namespace

UntracedSqlScope::UntracedSqlScope() {
    ++nativeDepth;
}

UntracedSqlScope::~UntracedSqlScope() {
    --nativeDepth;
}

void traceSqlStatement(const QString& sql) {
    TraceFile& t = traceFile();
    if (t.dir.isEmpty() || nativeDepth > 0)
        return;
    const std::lock_guard<std::mutex> guard(t.lock);
    if (t.seen.contains(sql))
        return;
    t.seen.insert(sql);
    if (!t.file) {
        QDir().mkpath(t.dir);
        // One file per process: processes of a parallel run never share one.
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        t.file = std::make_unique<QFile>(QDir(t.dir).filePath(
            (program.isEmpty() ? QStringLiteral("sql") : program) + u'-' +
            QString::number(QCoreApplication::applicationPid()) + u'-' +
            QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".jsonl")));
        if (!t.file->open(QIODevice::WriteOnly | QIODevice::Append)) {
            t.dir.clear();
            return;
        }
    }
    QJsonObject record;
    record.insert(QStringLiteral("sql"), sql);
    QString where = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString test = qEnvironmentVariable("OV_SQL_TRACE_WHERE");
    if (!test.isEmpty())
        where += u' ' + test;
    record.insert(QStringLiteral("where"), where);
    t.file->write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
    t.file->flush();
}

QString sqlTraceFileName() {
    TraceFile& t = traceFile();
    const std::lock_guard<std::mutex> guard(t.lock);
    return t.file ? t.file->fileName() : QString();
}

}  // namespace ov
