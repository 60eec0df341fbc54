#pragma once

#include <QString>

namespace ov::test {

// Folder of committed test fixtures (tests/data).
inline QString dataDir() {
    return QStringLiteral(OV_TESTDATA_DIR);
}
inline QString dataFile(const QString& name) {
    return dataDir() + QLatin1Char('/') + name;
}

}  // namespace ov::test
