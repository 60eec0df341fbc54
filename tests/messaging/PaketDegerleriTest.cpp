#include <gtest/gtest.h>

#include "messaging/PaketDegerleri.h"
#include "support/QtPrint.h"

TEST(PaketDegerleri, WeightsAndRatesToFourDecimals) {
    EXPECT_EQ(XMLOndalik(1500.125), QStringLiteral("1500.125"));
    EXPECT_EQ(XMLOndalik(0.03125), QStringLiteral("0.0312"));  // 4 decimals, halves to even
    EXPECT_EQ(XMLOndalik(0.09375), QStringLiteral("0.0938"));
}

TEST(PaketDegerleri, ProportionalShareIsExactAndRoundsHalvesToEven) {
    auto c = [](double v) { return ov::Currency::fromDouble(v); };
    struct Durum {
        double tutar, pay, payda, beklenen;
    };
    const Durum durumlar[] = {
        {100, 200, 300, 66.67},              // 66.666...
        {10, 1, 3, 3.33},                    // 3.333...
        {100, 60, 300, 20},                  // 100 x 0.2
        {1, 0.125, 1, 0.12},                 // an exact half goes to the even cent
        {1, 0.135, 1, 0.14},                 //
        {0.125, 1.0001, 1, 0.13},            // 0.1250125: just above the half
        {-1, 0.125, 1, -0.12},               // negative halves likewise
        {-100, 1, 3, -33.33},                //
        {100, 5, 0, 0},                      // no divisor: no share
        {900000000000, 1, 3, 300000000000},  // no overflow of the product
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(OranliPay(c(d.tutar), c(d.pay), c(d.payda)), c(d.beklenen))
            << d.tutar << " x " << d.pay << " / " << d.payda;
    EXPECT_THROW(OranliPay(c(900000000000000), c(900000000000000), c(1)), std::overflow_error);
}
