#pragma once

// Starts a peer script of tests/support/peers with Debian's python3 on 127.0.0.1 and a free
// port, and stops it again. A peer prints "PORT <n>" once it listens.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ov::test {

inline const char* kDebianPython = "/usr/bin/python3";

// Empty when the module imports, else why not (for GTEST_SKIP).
inline QString pythonModuleMissing(const QString& module) {
    QProcess p;
    p.start(QString::fromLatin1(kDebianPython), {"-c", "import " + module});
    if (!p.waitForFinished(30000))
        return "/usr/bin/python3 did not answer";
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "python3 module '" + module + "' is missing (Debian package python3-" + module + ")";
    return {};
}

class PythonPeer {
public:
    PythonPeer() = default;
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;
    ~PythonPeer() { stop(); }

    // Starts the script with its arguments and waits for its port; false (with error()) when
    // it did not come up.
    bool start(const QString& script, const QStringList& args) {
        const QString path = QStringLiteral(OV_SOURCE_DIR "/tests/support/peers/") + script;
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QString::fromLatin1(kDebianPython), QStringList{"-u", path} + args);
        if (!process_.waitForStarted(10000)) {
            error_ = "could not start " + path;
            return false;
        }
        static const QRegularExpression portLine(QStringLiteral("^PORT (\\d+)"));
        QByteArray out;
        while (port_ == 0) {
            if (!process_.waitForReadyRead(20000)) {
                error_ = script + " did not report a port: " +
                         QString::fromUtf8(process_.readAllStandardError());
                return false;
            }
            out += process_.readAllStandardOutput();
            const auto m = portLine.match(QString::fromUtf8(out));
            if (m.hasMatch())
                port_ = m.captured(1).toInt();
        }
        return true;
    }

    void stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    int port() const { return port_; }
    const QString& error() const { return error_; }
    QString standardError() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    int port_ = 0;
    QString error_;
};

}  // namespace ov::test
