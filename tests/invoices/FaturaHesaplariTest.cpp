#include "invoices/FaturaHesaplari.h"

#include <gtest/gtest.h>

#include "invoices/formFaturaKalemGetir.h"
#include "support/QtPrint.h"

namespace {

using ov::Currency;

TAgirlikDagitimKalemi tutarli(double tutar, double esas = 0) {
    return {Currency::fromDouble(tutar), esas};
}

struct AgirlikDurumu {
    const char* ad;
    TAgirlikDagitimGirdisi girdi;
    QList<double> beklenen;
};

class AgirlikDagitimTablosu : public ::testing::TestWithParam<AgirlikDurumu> {};

TEST_P(AgirlikDagitimTablosu, SharesAddUpToTheHeaderOnTheLastLine) {
    const AgirlikDurumu& d = GetParam();
    const TAgirlikDagitimSonucu s = AgirlikPaylari(d.girdi);
    EXPECT_TRUE(s.Hata.isEmpty()) << s.Hata.toStdString();
    ASSERT_EQ(s.Agirliklar.size(), d.beklenen.size());
    for (int i = 0; i < d.beklenen.size(); ++i)
        EXPECT_NEAR(s.Agirliklar.at(i), d.beklenen.at(i), 1e-9) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, AgirlikDagitimTablosu,
    ::testing::Values(
        // IM, by amount of the value key 1000
        AgirlikDurumu{"ImportByAmount",
                      {false,
                       false,
                       10,
                       0,
                       Currency::fromInt(1000),
                       {tutarli(100), tutarli(200), tutarli(700)}},
                      {1, 2, 7}},
        // EX without the basis box: equal shares, the last takes the remainder
        AgirlikDurumu{"ExportEqualShares",
                      {true,
                       false,
                       10,
                       0,
                       Currency::fromInt(1000),
                       {tutarli(100), tutarli(200), tutarli(700)}},
                      {3.33, 3.33, 3.34}},
        // EX with the basis box: by the other weight, not equally
        AgirlikDurumu{"ExportByTheOtherWeight",
                      {true, true, 10, 4, Currency(), {tutarli(0, 1), tutarli(0, 3)}},
                      {2.5, 7.5}},
        // the value key is smaller than the lines' amounts: the last line goes below 0
        AgirlikDurumu{"NegativeRemainder",
                      {false,
                       false,
                       10,
                       0,
                       Currency::fromInt(1000),
                       {tutarli(600), tutarli(600), tutarli(0)}},
                      {6, 6, -2}},
        // a negative amount is floored at 0 before the correction
        AgirlikDurumu{"FloorBeforeCorrection",
                      {false,
                       false,
                       10,
                       0,
                       Currency::fromInt(1000),
                       {tutarli(-100), tutarli(600), tutarli(500)}},
                      {0, 6, 4}},
        // halves go to the even neighbour: 0.125 -> 0.12, 0.375 -> 0.38
        AgirlikDurumu{
            "HalfEven",
            {false, false, 1, 0, Currency::fromInt(8), {tutarli(1), tutarli(3), tutarli(4)}},
            {0.12, 0.38, 0.5}}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(AgirlikDagitim, NothingToDivideByIsAnErrorNotAShare) {
    // An export invoice without lines would divide its weight by 0 lines.
    TAgirlikDagitimGirdisi g{true, false, 10, 0, Currency::fromInt(100), {}};
    EXPECT_EQ(AgirlikPaylari(g).Hata, "HATA: Faturada ağırlığı dağıtılacak kalem bulunamadı!");
    g.Ihracat = false;
    EXPECT_FALSE(AgirlikPaylari(g).Hata.isEmpty());
    // A zero value key or a zero basis weight.
    g.Kalemler = {tutarli(5, 1)};
    g.DegerAnahtari = Currency();
    EXPECT_EQ(AgirlikPaylari(g).Hata, "HATA: Sıfıra bölme hatası!");
    EXPECT_TRUE(AgirlikPaylari(g).Agirliklar.isEmpty());
    g.EsasaGore = true;
    EXPECT_EQ(AgirlikPaylari(g).Hata, "HATA: Sıfıra bölme hatası!");
    g.BaslikEsas = 1;
    EXPECT_TRUE(AgirlikPaylari(g).Hata.isEmpty());
}

TEST(FaturaKapatma, InvoiceIdOfAnItem) {
    const std::pair<const char*, int> durumlar[] = {
        {"(12) F-1 / 01.02.2026", 12},
        {"() F-1 / 30.12.1899", 0},  // a line whose invoice line is gone
        {"(7", 0},
        {"", 0},
        {"(x) F", 0},
    };
    for (const auto& [metin, id] : durumlar)
        EXPECT_EQ(GetFaturaID(QString::fromUtf8(metin)), id) << metin;
}

TEST(KiymetOzeti, CurrenciesInOrderAndPercentagesRoundedHalfEven) {
    TKiymetOzeti o;
    o.ekle("USD", Currency::fromDouble(10.5));
    o.ekle("EUR", Currency::fromInt(3));
    o.ekle("USD", Currency::fromDouble(0.25));
    ASSERT_EQ(o.Dovizler.size(), 2);
    EXPECT_EQ(o.Dovizler.at(0).Doviz, "USD");
    EXPECT_EQ(o.Dovizler.at(0).Tutar, Currency::fromDouble(10.75));
    EXPECT_EQ(o.Dovizler.at(1).Tutar, Currency::fromInt(3));
    // 3 % of 0.50 is 0.015 -> 0.02; 3 % of 1.50 is 0.045 -> 0.04; 10 % of 0.25 is 0.025 -> 0.02
    const std::tuple<double, double, double> durumlar[] = {
        {0.50, 0.02, 0.05}, {1.50, 0.04, 0.15}, {0.25, 0.01, 0.02}, {1234.56, 37.04, 123.46}};
    for (const auto& [toplam, yuzde3, yuzde10] : durumlar) {
        o.EuroToplam = Currency::fromDouble(toplam);
        EXPECT_EQ(o.EuroYuzde3(), Currency::fromDouble(yuzde3)) << toplam;
        EXPECT_EQ(o.EuroYuzde10(), Currency::fromDouble(yuzde10)) << toplam;
    }
}

TEST(KalemGetir, WeightsAreComparedAtFifteenDigitsAndAmountsExactly) {
    // 0.1 + 0.2 is not 0.3 as a double, but it is at 15 significant digits.
    const TKalemGetirToplamlari fatura{0.3, 4, Currency::fromInt(100)};
    EXPECT_TRUE(
        KalemGetirUyumsuzluk(fatura, {0.1 + 0.2, 1.5 + 2.5, Currency::fromInt(100)}).isEmpty());
    EXPECT_EQ(KalemGetirUyumsuzluk(fatura, {0.3, 4.01, Currency::fromInt(100)}),
              "HATA: Getirilmek istenen fatura kalemleri ile mevcut fatura tutarları arasında "
              "uyumsuzluk var! Aktarım yapılamaz.\rFatura Brut KG: 0,3  Kalemler Brüt KG Toplam: "
              "0,3\rFatura Net KG:4  Kalemler Net KG Toplam: 4,01\rFatura Toplam Tutar: 100  "
              "Kalemler Toplam Tutar: 100");
    EXPECT_FALSE(KalemGetirUyumsuzluk(fatura, {0.3, 4, Currency::fromDouble(100.0001)}).isEmpty());
}

}  // namespace
