#include <gtest/gtest.h>

#include "core/Shares.h"
#include "support/QtPrint.h"

using ov::Currency;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}

// Three lines of 100.00 and 10 kg each, invoice total 300.00 and 30 kg, given out of order:
// line 30 has the highest paper position and takes the remainder.
TPayFaturasi threeEqualLines() {
    TPayFaturasi f;
    f.FaturaTutari = money(300);
    f.BrutKG = 30;
    f.Kalemler = {{30, 3, 1, money(100), 10, 4},
                  {10, 1, 1, money(100), 10, 4},
                  {20, 2, 1, money(100), 10, 4}};
    return f;
}

struct Share {
    Currency result;
    bool last = true;
    Currency rest = money(99);
};

Share tutarPayi(const TPayFaturasi& f, int id, double quantity, Currency amount) {
    Share s;
    s.result = KalemTutarPayi(f, id, s.last, s.rest, quantity, amount);
    return s;
}

Share agirlikPayi(const TPayFaturasi& f, int id, double quantity, Currency amount) {
    Share s;
    s.result = KalemAgirlikPayi(f, id, s.last, s.rest, quantity, amount);
    return s;
}

struct Case {
    int id;
    double quantity;
    double amount;
    double want;
    bool last;
    double rest;
};

void expectShares(const TPayFaturasi& f, std::initializer_list<Case> cases,
                  Share (*fn)(const TPayFaturasi&, int, double, Currency)) {
    for (const Case& c : cases) {
        const Share s = fn(f, c.id, c.quantity, money(c.amount));
        EXPECT_EQ(s.result, money(c.want)) << "line " << c.id << " quantity " << c.quantity;
        EXPECT_EQ(s.last, c.last) << "line " << c.id;
        EXPECT_EQ(s.rest, money(c.rest)) << "line " << c.id;
    }
}

}  // namespace

TEST(Shares, TheLastLineTakesTheRemainder) {
    const TPayFaturasi f = threeEqualLines();
    const std::initializer_list<Case> cases = {
        {10, 4, 10, 3.33, false, 0},
        {20, 4, 10, 3.33, false, 0},
        {30, 4, 10, 3.34, true, 0.01},
        // A quarter of the last line: 3.33 x 0.25 -> 0.83, plus 0.01 x 0.25 -> 0.00.
        {30, 1, 10, 0.83, true, 0},
        {10, 2, 10, 1.66, false, 0},  // 3.33 / 2 = 1.665 -> the even cent
        {99, 4, 10, 0, false, 0},     // not a line of the invoice
        {30, 4, -10, -3.34, true, -0.01},
        {30, 4, 0, 0, true, 0},
    };
    expectShares(f, cases, tutarPayi);
    expectShares(f, cases, agirlikPayi);
}

TEST(Shares, SharesAddUpToTheAmount) {
    TPayFaturasi f;
    f.FaturaTutari = money(1000);
    f.BrutKG = 70;
    const double amounts[] = {123.45, 0.01, 333.33, 543.21};
    for (int i = 0; i < 4; ++i)
        f.Kalemler.append({i + 1, 1, i, money(amounts[i]), 7.0 * (i + 1), 3});
    for (double amount : {1.0, 99.99, 1234.57, 0.05}) {
        Currency tutarSum, agirlikSum;
        for (const TPayKalemi& l : f.Kalemler) {
            tutarSum += tutarPayi(f, l.FaturaKalemID, l.Miktar, money(amount)).result;
            agirlikSum += agirlikPayi(f, l.FaturaKalemID, l.Miktar, money(amount)).result;
        }
        EXPECT_EQ(tutarSum, money(amount)) << amount;
        EXPECT_EQ(agirlikSum, money(amount)) << amount;
    }
}

TEST(Shares, DiscountAndSideCostsMoveTheDenominator) {
    // Lines of 60 and 40 on an invoice of 90 after a discount of 10: the lines share by their
    // undiscounted amounts over 90 + 10 - 0.
    TPayFaturasi f;
    f.FaturaTutari = money(90);
    f.IskontoTutar = money(10);
    f.Kalemler = {{1, 1, 1, money(60), 0, 1}, {2, 1, 2, money(40), 0, 1}};
    expectShares(f, {{1, 1, 50, 30, false, 0}, {2, 1, 50, 20, true, 0}}, tutarPayi);
    // Side costs outside the supply come off: 100 + 0 - 20 = 80; the lines' shares then
    // exceed the amount and the last line's remainder is negative.
    f.IskontoTutar = Currency();
    f.FaturaTutari = money(100);
    f.TedarikDisiYanMasraf = money(20);
    expectShares(f, {{1, 1, 8, 6, false, 0}, {2, 1, 8, 2, true, -2}}, tutarPayi);
}

TEST(Shares, OrderIsPaperPositionThenSequence) {
    TPayFaturasi f;
    f.FaturaTutari = money(300);
    f.BrutKG = 30;
    // Same paper position: Sira decides; line 7 is last although it is listed first.
    f.Kalemler = {
        {7, 2, 9, money(100), 10, 1}, {8, 2, 1, money(100), 10, 1}, {9, 1, 5, money(100), 10, 1}};
    expectShares(
        f, {{7, 1, 10, 3.34, true, 0.01}, {8, 1, 10, 3.33, false, 0}, {9, 1, 10, 3.33, false, 0}},
        tutarPayi);
}

TEST(Shares, WeightsComeFromTheInvoiceHeader) {
    // The header's weight, not the lines' sum, is the denominator: lines of 10 kg over a
    // header of 40 kg get a quarter each and the last line the rest.
    TPayFaturasi f = threeEqualLines();
    f.BrutKG = 40;
    expectShares(f, {{10, 4, 100, 25, false, 0}, {30, 4, 100, 50, true, 25}}, agirlikPayi);
}

TEST(Shares, ZeroDenominatorsAndQuantities) {
    // No ratio: every line's share is 0 and the last line takes the whole amount.
    TPayFaturasi f = threeEqualLines();
    f.FaturaTutari = Currency();
    f.BrutKG = 0;
    const std::initializer_list<Case> cases = {
        {10, 4, 10, 0, false, 0},
        {30, 4, 10, 10, true, 10},
        {30, 2, 10, 5, true, 5},
    };
    expectShares(f, cases, tutarPayi);
    expectShares(f, cases, agirlikPayi);

    // A line of quantity 0: its full share stands; a part of it has no ratio and gets 0.
    TPayFaturasi g = threeEqualLines();
    g.Kalemler[0].Miktar = 0;  // line 30, the last
    expectShares(g, {{30, 0, 10, 3.34, true, 0.01}, {30, 2, 10, 0, true, 0}}, tutarPayi);
}
