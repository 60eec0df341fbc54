#pragma once

#include <gtest/gtest.h>

#include "platform/text/RegionalSettings.h"
#include "support/TestPaths.h"

namespace ov::test {

inline QString sheetFile(const QString& name) {
    return dataFile(QStringLiteral("sheet/") + name);
}

// Turkish regional settings for every test, whatever a test before it set.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override { RegionalSettings::setCurrent(RegionalSettings::turkish()); }
    void TearDown() override { RegionalSettings::setCurrent(RegionalSettings::turkish()); }
};

}  // namespace ov::test
