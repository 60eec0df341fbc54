#include "onbeyanname/OnBeyannameDevri.h"

#include <gtest/gtest.h>

#include "onbeyanname/OnBeyannameFixture.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::OnBeyannameTest;

namespace {

class OnBeyannameDevriTest : public OnBeyannameTest {};

QStringList metinler(const THataTipi_Array& a) {
    QStringList out;
    for (const THataTipi& h : a.Hata)
        out << h.HataTipi;
    return out;
}

TEST_F(OnBeyannameDevriTest, CurrencyAndCountryChecksSeeTheSelectedInvoicesOnlyWhenThereAreAny) {
    // Two invoices in EUR/004 and one in USD/011; A is selected whole or by a line.
    const int a = fatura(QStringLiteral("A"));
    const int b = fatura(QStringLiteral("B"));
    const int c = fatura(QStringLiteral("C"),
                         {{QStringLiteral("FaturaDovizi"), QStringLiteral("USD")},
                          {QStringLiteral("TicaretYapilanUlke"), QStringLiteral("011")}});
    const int a1 = kalem(a, 1), b1 = kalem(b, 1), c1 = kalem(c, 1);
    const struct {
        const char* ad;
        QList<int> master, detail;
        QList<int> karsilastirilan;
        bool farkli;
    } durumlar[] = {
        {"one whole invoice", {a}, {}, {a}, false},
        {"two whole invoices alike", {a, b}, {}, {a, b}, false},
        {"two whole invoices differing", {a, c}, {}, {a, c}, true},
        {"lines of two invoices differing", {}, {a1, c1}, {a, c}, true},
        {"lines of two invoices alike", {}, {a1, b1}, {a, b}, false},
        // a whole invoice with a line of another: only the whole invoice is compared
        {"invoice and a line of another", {a}, {c1}, {a}, false},
        {"nothing", {}, {}, {}, false},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(KarsilastirilanFaturalar(d.master, d.detail), d.karsilastirilan) << d.ad;
        EXPECT_EQ(SecilenFaturalarinBirimInfo(d.master, d.detail), d.farkli) << d.ad;
        EXPECT_EQ(SecilenFaturaTicaretYapilanUlkeInfo(d.master, d.detail), d.farkli) << d.ad;
    }
}

TEST_F(OnBeyannameDevriTest, HandOverFindingsOfSelections) {
    const int digerFirma = t->adres(QStringLiteral("BAŞKA FİRMA"));
    const int satici = t->adres(QStringLiteral("SATICI")),
              alici = t->adres(QStringLiteral("ALICI")),
              alici2 = t->adres(QStringLiteral("ALICI 2"));
    insert("ADRESILISKISI", {{"ADRESID", alici}, {"ILISKILIADRESID", satici}});
    auto taraf = [&](int s, int a) -> NamedValues {
        return {{QStringLiteral("SaticiID"), s}, {QStringLiteral("AliciID"), a}};
    };
    const int ok1 = fatura(QStringLiteral("OK1"), taraf(satici, alici));
    const int ok2 = fatura(QStringLiteral("OK2"), taraf(satici, alici));
    const int firmaB = fatura(QStringLiteral("FB"), {{QStringLiteral("FirmaID"), digerFirma},
                                                     {QStringLiteral("SaticiID"), satici},
                                                     {QStringLiteral("AliciID"), alici}});
    const int dovizB =
        fatura(QStringLiteral("DB"), {{QStringLiteral("FaturaDovizi"), QStringLiteral("USD")},
                                      {QStringLiteral("SaticiID"), satici},
                                      {QStringLiteral("AliciID"), alici}});
    const int ulkeB =
        fatura(QStringLiteral("UB"), {{QStringLiteral("TicaretYapilanUlke"), QStringLiteral("011")},
                                      {QStringLiteral("SaticiID"), satici},
                                      {QStringLiteral("AliciID"), alici}});
    const int iliskisiz = fatura(QStringLiteral("IL"), taraf(satici, alici2));
    const int atrKotu =
        fatura(QStringLiteral("ATR"), {{QStringLiteral("ATRNo"), QStringLiteral("A-1")},
                                       {QStringLiteral("ATROrjinalKopya"), 4},
                                       {QStringLiteral("SaticiID"), satici},
                                       {QStringLiteral("AliciID"), alici}});
    const int atrIyi =
        fatura(QStringLiteral("ATR2"), {{QStringLiteral("ATRNo"), QStringLiteral("A-2")},
                                        {QStringLiteral("ATROrjinalKopya"), 3},
                                        {QStringLiteral("SaticiID"), satici},
                                        {QStringLiteral("AliciID"), alici}});
    const int atrYokKotu = fatura(QStringLiteral("ATR3"), {{QStringLiteral("ATROrjinalKopya"), 1},
                                                           {QStringLiteral("SaticiID"), satici},
                                                           {QStringLiteral("AliciID"), alici}});
    const int onaysiz = fatura(QStringLiteral("ON"), {{QStringLiteral("Onaylandi"), false},
                                                      {QStringLiteral("SaticiID"), satici},
                                                      {QStringLiteral("AliciID"), alici}});
    for (int f : {ok1, ok2, firmaB, dovizB, ulkeB, iliskisiz, atrKotu, atrIyi, atrYokKotu, onaysiz})
        kalem(f, 1);
    const int onaysizKalem = kalem(onaysiz, 2);

    const QString firmaH = QStringLiteral("\r\nSeçilen Faturalar aynı FİRMA'ya ait değildir.");
    const QString birimH = QStringLiteral("\r\nSeçilen Faturaların BİRİM'leri aynı değildir.");
    const QString iliskiH =
        QStringLiteral("\r\nSeçilen Faturaların ALICI SATICI İLİŞKİLERİ aynı değildir.");
    const QString ulkeIm = QStringLiteral("\r\nTİCARET YAPILAN ÜLKELER farklıdır.");
    const QString ulkeEx = QStringLiteral("\r\nALICI ÜLKELER farklıdır.");
    const QString atrH = QStringLiteral("\r\nSeçilen Faturaların ATR No durumları uygun değildir.");
    const QString onayH = QStringLiteral("\r\nSeçilen içerisinde henüz ONAYLANMAMIŞ olanlar var.");
    const struct {
        const char* ad;
        QList<int> master, detail;
        bool ithalat;
        QStringList hatalar, bilgiler;
    } durumlar[] = {
        {"alike", {ok1, ok2}, {}, true, {}, {}},
        {"firms", {ok1, firmaB}, {}, true, {firmaH}, {}},
        {"currencies", {ok1, dovizB}, {}, true, {birimH}, {}},
        {"relations", {ok1, iliskisiz}, {}, true, {iliskiH}, {}},
        {"countries import", {ok1, ulkeB}, {}, true, {}, {ulkeIm}},
        {"countries export", {ok1, ulkeB}, {}, false, {}, {ulkeEx}},
        {"A.TR number with kind 4", {atrKotu}, {}, true, {atrH}, {}},
        {"A.TR number with kind 3", {atrIyi}, {}, true, {}, {}},
        {"no A.TR number with kind 1", {atrYokKotu}, {}, true, {atrH}, {}},
        {"unapproved", {ok1, onaysiz}, {}, true, {onayH}, {}},
        {"unapproved line alone", {}, {onaysizKalem}, true, {onayH}, {}},
        {"several at once", {firmaB, dovizB, onaysiz}, {}, true, {firmaH, birimH, onayH}, {}},
    };
    for (const auto& d : durumlar) {
        const TDevirBulgulari b = OnBeyannameDevirKontrolu(d.master, d.detail, d.ithalat);
        EXPECT_EQ(metinler(b.Hatalar), d.hatalar) << d.ad;
        EXPECT_EQ(metinler(b.Bilgiler), d.bilgiler) << d.ad;
    }
    // A whole invoice and another firm's line: the firm check sees the line's invoice, the
    // currency check only the whole invoice.
    const QList<int> firmaBKalemi = {
        scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {firmaB}).toInt()};
    EXPECT_EQ(metinler(OnBeyannameDevirKontrolu({dovizB}, firmaBKalemi, true).Hatalar),
              QStringList({firmaH}));

    THataTipi_Array h;
    HataEkle(h, true, firmaH);
    HataEkle(h, true, onayH);
    EXPECT_EQ(DevirHataMesaji(h),
              "\r\n" + firmaH + "\r\n" + onayH + "\r\rBu yüzden Ön Beyanname oluşturamazsınız?");
    THataTipi_Array n;
    HataEkle(n, false, ulkeEx);
    EXPECT_EQ(DevirBilgiSorusu(n),
              "\r\n" + ulkeEx + "\r\rBilgilere rağmen işlemlere devam etmek istiyormusunuz?");
}

}  // namespace
