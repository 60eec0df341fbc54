#include <gtest/gtest.h>

#include "platform/text/Currency.h"

using ov::Currency;

TEST(Currency, RoundedTo2HalvesToEven) {
    struct Case {
        double in;
        double want;
    } cases[] = {{0.125, 0.12},  {0.375, 0.38}, {-0.125, -0.12}, {-0.375, -0.38},
                 {0.1251, 0.13}, {2.5, 2.5},    {0.0049, 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::fromDouble(c.in).roundedTo2(), Currency::fromDouble(c.want)) << c.in;
        EXPECT_DOUBLE_EQ(ov::roundTo2(c.in), c.want) << c.in;
    }
    // Fixed-point halves are exact: 1.245 and 1.235 both go to the even cent.
    EXPECT_EQ(Currency::fromRaw(12450).roundedTo2().raw(), 12400);
    EXPECT_EQ(Currency::fromRaw(12350).roundedTo2().raw(), 12400);
    EXPECT_EQ(Currency::fromRaw(-12450).roundedTo2().raw(), -12400);
    // The binary double nearest 1.245 lies above the half, so it rounds up.
    EXPECT_DOUBLE_EQ(ov::roundTo2(1.245), 1.25);
}

TEST(Currency, FromDoubleRoundsToFourDecimals) {
    EXPECT_EQ(Currency::fromDouble(1.23455).raw(), 12346);  // 1.23455 is a hair above the half
    EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 1);      // the double lies below the half
    EXPECT_EQ(Currency::fromDouble(-2.5).raw(), -25000);
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).raw(), 3000);
}

TEST(Currency, PlainText) {
    EXPECT_EQ(Currency::fromDouble(1250.5).toPlainString(), "1250.5");
    EXPECT_EQ(Currency::fromDouble(-0.0001).toPlainString(), "-0.0001");
    EXPECT_EQ(Currency::fromInt(12).toPlainString(), "12");
}
