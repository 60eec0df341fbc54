#include <gtest/gtest.h>

#include <cmath>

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

TEST(Currency, RoundHalfEvenOnHalvesAndZeros) {
    struct Case {
        long double in;
        long double want;
    } cases[] = {{0.5L, 0},      {1.5L, 2},      {2.5L, 2},        {-0.5L, 0},
                 {-1.5L, -2},    {-2.5L, -2},    {-3.5L, -4},      {2.4999L, 2},
                 {-2.5001L, -3}, {1e20L, 1e20L}, {-1e20L, -1e20L}, {0.0L, 0.0L}};
    for (const Case& c : cases) {
        const long double r = ov::roundHalfEven(c.in);
        EXPECT_EQ(r, c.want) << double(c.in);
        // Only -0 itself stays -0: a negative amount that rounds away is written as 0.
        EXPECT_FALSE(std::signbit(r) && r == 0) << double(c.in);
    }
    EXPECT_TRUE(std::signbit(ov::roundHalfEven(-0.0L)));
    EXPECT_EQ(Currency::fromDouble(-0.00004).raw(), 0);
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 3);  // the double lies above the half
    EXPECT_EQ(Currency::fromDouble(-123456789.12345).raw(), -1234567891234);
}

TEST(Currency, PlainText) {
    EXPECT_EQ(Currency::fromDouble(1250.5).toPlainString(), "1250.5");
    EXPECT_EQ(Currency::fromDouble(-0.0001).toPlainString(), "-0.0001");
    EXPECT_EQ(Currency::fromInt(12).toPlainString(), "12");
}
