#include "platform/sheet/CellText.h"

#include <gtest/gtest.h>

#include "SheetTestSupport.h"
#include "support/QtPrint.h"

namespace ov {
namespace {

using test::SheetTest;

TEST_F(SheetTest, NumberText) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1250.5, "1250,5"},
        {0.1 + 0.2, "0,3"},
        {-0.5, "-0,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1234567.125, "1234567,125"},
        {-42.0, "-42"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(sheetNumberText(value), QString::fromUtf8(text)) << value;
}

TEST_F(SheetTest, DateText) {
    const std::tuple<double, NumberDisplay, const char*> cases[] = {
        {45366.0, NumberDisplay::Date, "15.03.2024"},
        {45366.5, NumberDisplay::Date, "15.03.2024 12:00:00"},
        {45366.0 + 14.5 / 24, NumberDisplay::Date, "15.03.2024 14:30:00"},
        {14.5 / 24, NumberDisplay::Time, "14:30:00"},
        {45366.75, NumberDisplay::Time, "18:00:00"},
        {0.0, NumberDisplay::Date, "30.12.1899"},
        {-1.0, NumberDisplay::Date, "-1"},            // Excel shows no date before its start
        {2958466.0, NumberDisplay::Date, "2958466"},  // nor after 31.12.9999
    };
    for (const auto& [days, display, text] : cases)
        EXPECT_EQ(sheetDateText(days, display), QString::fromUtf8(text)) << days;
}

TEST_F(SheetTest, DateSystems) {
    const std::tuple<double, bool, double> cases[] = {
        {1.0, false, 2.0},    // 1.1.1900
        {59.0, false, 60.0},  // 28.2.1900
        {61.0, false, 61.0},  // 1.3.1900: from here on the serial is the day
        {45366.0, false, 45366.0}, {0.5, false, 0.5},  // a time of day alone
        {0.0, true, 1462.0},                           // 1.1.1904
        {43904.0, true, 45366.0},
    };
    for (const auto& [serial, date1904, days] : cases) {
        EXPECT_EQ(excelSerialToDays(serial, date1904), days) << serial;
        EXPECT_EQ(daysToExcelSerial(days, date1904), serial) << days;
    }
}

TEST_F(SheetTest, FormatCodes) {
    const std::pair<const char*, NumberDisplay> cases[] = {
        {"General", NumberDisplay::Number},
        {"0.00", NumberDisplay::Number},
        {"#,##0.00 \"TL\"", NumberDisplay::Number},
        {"0.00E+00", NumberDisplay::Number},
        {"0\" days\"", NumberDisplay::Number},
        {"[Red]0.00", NumberDisplay::Number},
        {"\\d0", NumberDisplay::Number},
        {"_(* #,##0_);_(* (#,##0)", NumberDisplay::Number},
        {"dd.mm.yyyy", NumberDisplay::Date},
        {"[$-41F]dd\\.mm\\.yyyy;@", NumberDisplay::Date},
        {"yyyy-mm-dd hh:mm:ss", NumberDisplay::Date},
        {"mmm", NumberDisplay::Date},
        {"h:mm", NumberDisplay::Time},
        {"mm:ss", NumberDisplay::Time},
        {"[h]:mm:ss", NumberDisplay::Time},
        {"h:mm AM/PM", NumberDisplay::Time},
    };
    for (const auto& [code, display] : cases)
        EXPECT_EQ(displayOfFormatCode(QString::fromUtf8(code)), display) << code;
    EXPECT_EQ(displayOfBuiltInFormat(14), NumberDisplay::Date);
    EXPECT_EQ(displayOfBuiltInFormat(22), NumberDisplay::Date);
    EXPECT_EQ(displayOfBuiltInFormat(20), NumberDisplay::Time);
    EXPECT_EQ(displayOfBuiltInFormat(0), NumberDisplay::Number);
    EXPECT_EQ(displayOfBuiltInFormat(49), NumberDisplay::Number);
}

}  // namespace
}  // namespace ov
