#include "core/ExchangeRates.h"

#include <gtest/gtest.h>

#include <QDate>

#include "core/DataModuleFixture.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::DataModuleTest;

namespace {

const QString kKurHatasi = QStringLiteral("Döviz kuru hatalı yada girilmemiş! Lütfen düzeltin...");

Currency tl(const char* s) {
    return Currency::fromDouble(QString::fromLatin1(s).toDouble());
}

class ExchangeRatesTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        insert("KURLAR", {{"KURTARIHI", "2024-05-02 00:00:00.000"},
                          {"SATIS01", 28.1},
                          {"ALIS01", 27.9},
                          {"SATIS04", 0.0},  // GBP without a usable rate
                          {"SATIS12", 30.5},
                          {"ALIS12", 30.2},
                          {"SATIS17", 5.0},
                          {"ALIS17", 4.9},
                          {"SATIS19", 1500.0},
                          {"ALIS19", 1400.0}});
    }
    const TDateTime gun = TDateTime::fromDate(QDate(2024, 5, 2));
    const TDateTime kursuzGun = TDateTime::fromDate(QDate(2024, 5, 3));
};

struct CevirCase {
    const char* ad;
    const char* yon;
    const char* doviz;
    const char* tutar;
    bool kurluGun;
    bool sonuc;
    const char* tl;
    const char* usd;
    const char* eur;
    bool mesaj;
};

TEST_F(ExchangeRatesTest, Conversions) {
    const CevirCase cases[] = {
        // 3050 / 28.1 = 108.5409...
        {"EUR selling", "IM", "EUR", "100", true, true, "3050", "108.54", "100", false},
        {"DEFAULT reads the selling side", "DEFAULT", "EUR", "100", true, true, "3050", "108.54",
         "100", false},
        // 3020 / 27.9 = 108.2437...
        {"EX reads the buying side for the cross rates too", "EX", "EUR", "100", true, true, "3020",
         "108.24", "100", false},
        {"USD keeps itself", "IM", "USD", "10", true, true, "281", "10", "9.21", false},
        {"TRY", "IM", "TRY", "61", true, true, "61", "2.17", "2", false},
        {"TRL is a millionth", "IM", "TRL", "1000000", true, true, "1", "0.04", "0.03", false},
        {"ITL is a hundredth of its column", "IM", "ITL", "10", true, true, "150", "5.34", "4.92",
         false},
        {"FFR reads the FRF column", "IM", "FFR", "10", true, true, "50", "1.78", "1.64", false},
        {"no rate row", "IM", "EUR", "100", false, false, "100", "0", "100", false},
        {"lower-case code is not a code", "IM", "eur", "100", true, false, "100", "0", "0", false},
        {"zero rate", "IM", "GBP", "100", true, false, "0", "0", "0", true},
        {"another direction converts nothing", "XX", "EUR", "100", true, true, "100", "0", "100",
         false},
    };
    for (const CevirCase& c : cases) {
        SCOPED_TRACE(c.ad);
        test::ScriptedUiGuard ui;
        if (c.mesaj)
            ui->expectMessage(kKurHatasi);
        Currency TL = tl("-1"), USD = tl("-1"), EUR = tl("-1");
        QString hata;
        EXPECT_EQ(TutarCevir(QLatin1String(c.yon), QLatin1String(c.doviz), TL,
                             c.kurluGun ? gun : kursuzGun, tl(c.tutar), USD, EUR, &hata),
                  c.sonuc);
        EXPECT_EQ(TL, tl(c.tl));
        EXPECT_EQ(USD, tl(c.usd));
        EXPECT_EQ(EUR, tl(c.eur));
        EXPECT_EQ(hata.isEmpty(), c.sonuc) << hata.toStdString();
    }
}

TEST_F(ExchangeRatesTest, FailureTellsWhy) {
    Currency TL, USD, EUR;
    QString hata;
    EXPECT_FALSE(TutarCevir(QStringLiteral("IM"), QStringLiteral("EUR"), TL, kursuzGun, tl("5"),
                            USD, EUR, &hata));
    EXPECT_EQ(hata, "HATA: 03.05.2024 tarihli döviz kuru bulunamadı!");
    EXPECT_FALSE(
        TutarCevir(QStringLiteral("IM"), QStringLiteral("XYZ"), TL, gun, tl("5"), USD, EUR, &hata));
    EXPECT_EQ(hata, "HATA: Döviz kodu geçersiz: XYZ");
}

TEST_F(ExchangeRatesTest, RateOfADay) {
    double kur = 0, alis = -1, usd = -1, eur = -1;
    bool gecerli = false;
    EXPECT_TRUE(
        KurGetir(QStringLiteral("IM"), QStringLiteral("ITL"), kur, gun, alis, usd, eur, gecerli));
    EXPECT_DOUBLE_EQ(kur, 15.0);
    EXPECT_DOUBLE_EQ(alis, 14.0);
    EXPECT_DOUBLE_EQ(usd, 28.1);
    EXPECT_DOUBLE_EQ(eur, 30.5);
    EXPECT_TRUE(gecerli);

    alis = -1;
    EXPECT_FALSE(KurGetir(QStringLiteral("IM"), QStringLiteral("EUR"), kur, kursuzGun, alis, usd,
                          eur, gecerli));
    EXPECT_DOUBLE_EQ(kur, 1.0);
    EXPECT_DOUBLE_EQ(alis, -1.0);  // untouched without a row
    EXPECT_DOUBLE_EQ(usd, 0.0);
    EXPECT_DOUBLE_EQ(eur, 0.0);
    EXPECT_TRUE(gecerli);
}

class PreDeclarationCurrencies : public DataModuleTest {
protected:
    // A pre-declaration over one line of each invoice currency.
    int onBeyanname(const QStringList& faturaDovizleri) {
        const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}});
        for (const QString& d : faturaDovizleri) {
            const int f = insert("OV_Fatura", {{"FaturaDovizi", d}});
            faturalar << f;
            const int k = insert("OV_FaturaKalem", {{"FaturaID", f}});
            kalemler << k;
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k}});
        }
        return ob;
    }
    QList<int> faturalar, kalemler;
};

TEST_F(PreDeclarationCurrencies, InvoiceAndExpenseCurrencies) {
    const int ob = onBeyanname({QStringLiteral("GBP"), QStringLiteral("USD")});
    insert("OV_FaturaMasraf", {{"FaturaID", faturalar[0]}, {"Kodu", "NAVLUN"}, {"Dovizi", "GBP"}});
    insert("OV_FaturaKalemMasraf",
           {{"FaturaKalemID", kalemler[1]}, {"Kodu", "NAVLUN"}, {"Dovizi", "CHF"}});
    insert("OV_FaturaMasraf", {{"FaturaID", faturalar[1]}, {"Kodu", "SİGORTA"}, {"Dovizi", "GBP"}});
    EXPECT_EQ(OnBeyannameDovizleri(ob), (TOnBeyannameDovizleri{"USD", "GBP", "USD", "EUR"}));

    EXPECT_EQ(OnBeyannameDovizleri(onBeyanname({})),
              (TOnBeyannameDovizleri{"EUR", "EUR", "EUR", "EUR"}));
}

}  // namespace
