#pragma once

// The process's memory as Linux reports it, for benchmarks that give their peak.
#include <malloc.h>

#include <QFile>
#include <cstring>

namespace ov::bench {

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in bytes; -1 when there is none.
inline qint64 statusBytes(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key)))
                       .trimmed()
                       .split(' ')[0]
                       .toLongLong() *
                   1024;
    return -1;
}

// How far `work` lifts the peak resident memory above what the process held before it; -1
// where the peak cannot be reset. What was freed before is given back first, so that it
// cannot serve the work unseen.
template <class Work>
qint64 peakOf(Work&& work) {
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = statusBytes("VmRSS:");
    work();
    return statusBytes("VmHWM:") - before;
}

}  // namespace ov::bench
