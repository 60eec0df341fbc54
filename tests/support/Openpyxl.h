#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ov::test {

// openpyxl, an independent reader of .xlsx files, through the system's Python.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

inline bool openpyxlAvailable() {
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Runs a Python script that prints one JSON object; {"error": stderr} when it fails.
inline QJsonObject runPythonJson(const char* script, const QStringList& arguments) {
    QProcess p;
    p.start(kPython, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QJsonObject{{"error", QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace ov::test
