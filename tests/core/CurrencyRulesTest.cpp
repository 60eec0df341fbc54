#include <gtest/gtest.h>

#include "core/CurrencyRules.h"
#include "support/QtPrint.h"

using ov::Currency;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}

// A KURLAR row where SATISnn = nn + 0.5 and ALISnn = nn + 0.25, unless set otherwise.
TKurSatiri numberedRow() {
    TKurSatiri row;
    for (int c = 1; c <= 36; ++c) {
        row.SATIS[c - 1] = c + 0.5;
        row.ALIS[c - 1] = c + 0.25;
    }
    return row;
}

struct Rates {
    double kur = -7, alis = -7, usd = -7, eur = -7;  // -7: not touched
    bool valid = false;
    bool result = false;
};

Rates ratesOf(const QString& yon, const QString& doviz, const TKurSatiri* row) {
    Rates r;
    r.result = KurSatirindanKurlar(yon, doviz, row, r.kur, r.alis, r.usd, r.eur, r.valid);
    return r;
}

}  // namespace

TEST(CurrencyRules, CurrencyTable) {
    struct Case {
        QString code;
        int column;
    } cases[] = {{"TRY", 0},  {"YTL", 0},  {"TRL", 0},  {"USD", 1},  {"AUD", 2},  {"DKK", 3},
                 {"GBP", 4},  {"CHF", 5},  {"SEK", 6},  {"JPY", 7},  {"CAD", 8},  {"KWP", 9},
                 {"NOK", 10}, {"SAR", 11}, {"EUR", 12}, {"DEM", 13}, {"BEF", 14}, {"LUF", 15},
                 {"ESP", 16}, {"FRF", 17}, {"FFR", 17}, {"IEP", 18}, {"ITL", 19}, {"NLG", 20},
                 {"ATS", 21}, {"PTE", 22}, {"FIM", 23}, {"BGL", 24}, {"BGN", 24}, {"IRR", 25},
                 {"ROL", 26}, {"RON", 26}, {"SRL", 27}, {"JOD", 28}, {"ILS", 29}, {"YND", 30},
                 {"RUB", 31}, {"AED", 32}, {"CNY", 33}, {"KRW", 34}, {"PKR", 35}, {"NGN", 36}};
    ASSERT_EQ(std::size(cases), 42u);
    for (const Case& c : cases) {
        EXPECT_TRUE(DovizKoduGecerli(c.code)) << c.code.toStdString();
        EXPECT_EQ(DovizKurKolonu(c.code), c.column) << c.code.toStdString();
    }
    for (const char* code : {"usd", "Eur", "", "XXX", "USD ", "TL"}) {
        EXPECT_FALSE(DovizKoduGecerli(code)) << code;
        EXPECT_EQ(DovizKurKolonu(code), 0) << code;
    }
    EXPECT_EQ(KurKolonAdi(false, 1), "SATIS01");
    EXPECT_EQ(KurKolonAdi(true, 12), "ALIS12");
    EXPECT_EQ(KurKolonAdi(false, 36), "SATIS36");
}

TEST(CurrencyRules, TablodanKur) {
    const TKurSatiri row = numberedRow();
    struct Case {
        QString code;
        double want;
    } cases[] = {{"TRY", 1},    {"YTL", 1},     {"TRL", 0.000001}, {"USD", 1.5},
                 {"EUR", 12.5}, {"ITL", 0.195}, {"FFR", 17.5},     {"FRF", 17.5},
                 {"BGN", 24.5}, {"RON", 26.5},  {"NGN", 36.5},     {"xxx", 1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TablodanKur(c.code, row.SATIS), c.want) << c.code.toStdString();
}

TEST(CurrencyRules, RatesFromTheDaysRow) {
    const TKurSatiri row = numberedRow();
    struct Case {
        QString yon, doviz;
        bool hasRow;
        Rates want;
    } cases[] = {
        {"IM", "GBP", true, {4.5, 4.25, 1.5, 12.5, true, true}},
        {"DEFAULT", "GBP", true, {4.5, 4.25, 1.5, 12.5, true, true}},
        // The buying side also for the dollar and euro cross rates.
        {"EX", "GBP", true, {4.25, 4.25, 1.25, 12.25, true, true}},
        {"IM", "ITL", true, {0.195, 0.1925, 1.5, 12.5, true, true}},
        {"IM", "TRL", true, {0.000001, 0.000001, 1.5, 12.5, true, true}},
        {"IM", "TRY", true, {1, 1, 1.5, 12.5, true, true}},
        // Another direction reads no rate column and leaves the cross rates alone.
        {"im", "GBP", true, {1, 4.25, -7, -7, true, true}},
        // A code outside the table: rate 1, no cross rates, false, whatever the row.
        {"IM", "usd", true, {1, 1, 0, 0, false, false}},
        {"IM", "", true, {1, 1, 0, 0, false, false}},
        // No row: rate 1, no cross rates, false; the buying rate is not touched.
        {"IM", "GBP", false, {1, -7, 0, 0, true, false}},
        {"IM", "usd", false, {1, -7, 0, 0, false, false}},
    };
    for (const Case& c : cases) {
        const Rates r = ratesOf(c.yon, c.doviz, c.hasRow ? &row : nullptr);
        const std::string name = (c.yon + "/" + c.doviz).toStdString();
        EXPECT_DOUBLE_EQ(r.kur, c.want.kur) << name;
        EXPECT_DOUBLE_EQ(r.alis, c.want.alis) << name;
        EXPECT_DOUBLE_EQ(r.usd, c.want.usd) << name;
        EXPECT_DOUBLE_EQ(r.eur, c.want.eur) << name;
        EXPECT_EQ(r.valid, c.want.valid) << name;
        EXPECT_EQ(r.result, c.want.result) << name;
    }
}

TEST(CurrencyRules, ZeroRateOfAForeignCurrency) {
    struct Case {
        QString doviz;
        double kur;
        bool valid;
        bool want;
    } cases[] = {{"GBP", 0, true, true},  {"GBP", 0.1, true, false}, {"TRY", 0, true, false},
                 {"YTL", 0, true, false}, {"TRL", 0, true, false},   {"", 0, false, false},
                 {"gbp", 0, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DovizKuruEksik(c.doviz, c.kur, c.valid), c.want) << c.doviz.toStdString();
}

TEST(CurrencyRules, TutarCevirHesapla) {
    struct Case {
        QString doviz;
        double tutar, kur, usdKuru, eurKuru;
        TCevrilmisTutar want;
    } cases[] = {
        {"EUR", 100, 30.5, 28.1, 30.5, {money(3050), money(108.54), money(100)}},
        {"USD", 100, 28.1, 28.1, 30.5, {money(2810), money(100), money(92.13)}},
        // A missing row: rate 1, no cross rates, the amount in its own currency kept.
        {"USD", 12.345, 1, 0, 0, {money(12.34), money(12.34), money(0)}},
        {"GBP", 50, 1, 0, 0, {money(50), money(0), money(0)}},
        // A zero rate still gives the amounts: lira 0, the own currency kept.
        {"EUR", 100, 0, 28.1, 30.5, {money(0), money(0), money(100)}},
        // Lira amounts of the old lira are divided by a million.
        {"TRL", 25000000, 0.000001, 28.1, 30.5, {money(25), money(0.89), money(0.82)}},
        // Halves go to the even cent: 0.125 -> 0.12, 0.375 -> 0.38.
        {"GBP", 0.125, 1, 0, 0, {money(0.12), money(0), money(0)}},
        {"GBP", 0.375, 1, 0, 0, {money(0.38), money(0), money(0)}},
        {"GBP", -10, 2, -1, 0, {money(-20), money(0), money(0)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutarCevirHesapla(c.doviz, money(c.tutar), c.kur, c.usdKuru, c.eurKuru), c.want)
            << c.doviz.toStdString() << " " << c.tutar;
}

TEST(CurrencyRules, TutarCevirSatirdanSaysWhatFailed) {
    TKurSatiri row = numberedRow();
    row.SATIS[3] = 0;  // GBP without a usable selling rate
    struct Case {
        QString yon, doviz;
        bool hasRow;
        TKurHatasi want;
        double tl;
    } cases[] = {
        {"IM", "EUR", true, TKurHatasi::Yok, 1250},  // 100 x 12.5
        {"EX", "EUR", true, TKurHatasi::Yok, 1225},  // the buying side
        {"IM", "TRY", true, TKurHatasi::Yok, 100},
        {"IM", "GBP", true, TKurHatasi::KurSifir, 0},
        {"EX", "GBP", true, TKurHatasi::Yok, 425},
        {"IM", "XYZ", true, TKurHatasi::KodGecersiz, 100},
        {"IM", "", true, TKurHatasi::KodGecersiz, 100},
        {"IM", "EUR", false, TKurHatasi::SatirYok, 100},
        {"IM", "TRY", false, TKurHatasi::SatirYok, 100},
        {"IM", "XYZ", false, TKurHatasi::KodGecersiz, 100},
    };
    for (const Case& c : cases) {
        TCevrilmisTutar t;
        const std::string name =
            (c.yon + "/" + c.doviz).toStdString() + (c.hasRow ? "" : " no row");
        EXPECT_EQ(TutarCevirSatirdan(c.yon, c.doviz, c.hasRow ? &row : nullptr, money(100), t),
                  c.want)
            << name;
        EXPECT_EQ(t.TLTutar, money(c.tl)) << name;
    }
}

TEST(CurrencyRules, TeslimSekliNavlunSigorta) {
    struct Case {
        QString term, type;
        TNavlunSigorta want;
    } cases[] = {
        {"CIF", "IM", {false, false}}, {"CIP", "", {false, false}},  {"DDU", "", {false, false}},
        {"DES", "", {false, false}},   {"DEQ", "", {false, false}},  {"CPT", "", {false, true}},
        {"CF", "", {false, true}},     {"DAT", "", {false, true}},   {"DDP", "EX", {false, true}},
        {"CFR", "EX", {false, false}}, {"CFR", "IM", {false, true}}, {"CFR", "", {false, true}},
        {"CI", "", {true, false}},     {"EXW", "", {true, true}},    {"FOB", "EX", {true, true}},
        {"XXX", "", {true, true}},     {"", "", {true, true}},       {"cif", "", {true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeslimSekliNavlunSigorta(c.term, c.type), c.want)
            << c.term.toStdString() << "/" << c.type.toStdString();
}

TEST(CurrencyRules, InvoiceCurrencyOfAPreDeclaration) {
    struct Case {
        QStringList currencies;
        QString want;
    } cases[] = {
        {{"GBP", "USD"}, "USD"},
        {{"USD", "GBP"}, "USD"},
        {{"GBP", "EUR", "USD"}, "EUR"},
        {{"GBP"}, "GBP"},
        {{}, "EUR"},
        {{" GBP ", "GBP"}, "GBP"},  // trimmed values compare equal
        {{"GBP", "CHF"}, "CHF"},    // several, neither EUR nor USD: the last one
        {{"USD"}, "USD"},
        {{"", "  "}, "EUR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnBeyannameDovizleriSec(c.currencies, {}, {}).FaturaDovizi, c.want)
            << c.currencies.join(',').toStdString();
}

TEST(CurrencyRules, ExpenseCurrenciesOfAPreDeclaration) {
    struct Case {
        QStringList invoices;
        QList<TMasrafDovizi> invoiceCosts, lineCosts;
        TOnBeyannameDovizleri want;
    } cases[] = {
        // Mixed freight currencies follow an invoice currency of USD.
        {{"USD"}, {{"GBP", "NAVLUN"}, {"CHF", "NAVLUN"}}, {}, {"USD", "EUR", "USD", "EUR"}},
        // A single freight currency stays, whatever the invoice currency.
        {{"USD"}, {{"GBP", "NAVLUN"}}, {}, {"USD", "EUR", "GBP", "EUR"}},
        // Mixed currencies under a GBP invoice: EUR over USD, else the last one.
        {{"GBP"},
         {{"USD", "SİGORTA"}, {"EUR", "SİGORTA"}, {"JPY", "YD_GUMRUK"}, {"CHF", "YD_LIMAN"}},
         {},
         {"GBP", "EUR", "EUR", "CHF"}},
        // Line costs join their list only when it lacks the currency.
        {{"GBP"},
         {{"JPY", "YD_A"}, {"CHF", "YD_B"}},
         {{"JPY", "YD_C"}},
         {"GBP", "EUR", "EUR", "CHF"}},
        {{"GBP"},
         {{"JPY", "YD_A"}, {"CHF", "YD_B"}, {"JPY", "YD_C"}},  // invoice rows go in as read
         {},
         {"GBP", "EUR", "EUR", "JPY"}},
        {{"GBP"}, {}, {{" SEK ", "SİGORTA"}, {"SEK", "SİGORTA"}}, {"GBP", "SEK", "EUR", "EUR"}},
        // Other codes and empty currencies are ignored.
        {{"EUR"},
         {{"USD", "GUMRUK"}, {"", "NAVLUN"}, {"CHF", "yd_x"}, {"CHF", "SIGORTA"}},
         {},
         {"EUR", "EUR", "EUR", "EUR"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnBeyannameDovizleriSec(c.invoices, c.invoiceCosts, c.lineCosts), c.want)
            << c.invoices.join(',').toStdString();
}

TEST(CurrencyRules, ConversionRounding) {
    struct Case {
        std::int64_t raw;
        double factor;
        std::int64_t product, quotient;  // ten-thousandths of RoundTo(x * f) and RoundTo(x / f)
    } cases[] = {
        {33300, 0.5, 16600, 66600},   // 1.665 -> the even cent 1.66
        {123450, 1, 123400, 123400},  // 12.345 is an exact half
        {123550, 1, 123600, 123600},
        {-1250, 1, -1200, -1200},  // -0.125 -> -0.12
        {-3750, 1, -3800, -3800},
        {1000000, 30.5, 30500000, 32800},      // 100 x 30.5 = 3050; 100 / 30.5 = 3.2787
        {30500000, 28.1, 857050000, 1085400},  // 3050 / 28.1 = 108.5409
        {250000000000, 0.000001, 250000, 250000000000000000},  // 25 000 000 old lira: 25 lira
        {1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarpVeYuvarla(Currency::fromRaw(c.raw), c.factor).raw(), c.product)
            << c.raw << " x " << c.factor;
        EXPECT_EQ(BolVeYuvarla(Currency::fromRaw(c.raw), c.factor).raw(), c.quotient)
            << c.raw << " / " << c.factor;
    }
}
