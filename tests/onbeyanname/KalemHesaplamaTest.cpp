#include "onbeyanname/KalemHesaplama.h"

#include <gtest/gtest.h>

#include "core/Shares.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::OnBeyannameTest;

namespace {

Currency tl(double v) {
    return Currency::fromDouble(v);
}

// One invoice of three lines of 10.00 each; the discount and the side cost divide into
// thirds, which leaves a remainder of 0.01 each for the last line.
TPayFaturasi ucKalemliFatura() {
    TPayFaturasi f;
    f.IskontoTutar = tl(1.00);
    f.TedarikDisiYanMasraf = tl(0.10);
    f.FaturaTutari = tl(29.10);  // denominator 29.10 + 1.00 - 0.10 = 30.00
    for (int i = 1; i <= 3; ++i)
        f.Kalemler.append({.FaturaKalemID = i,
                           .KagitFaturaSira = 1,
                           .Sira = i,
                           .Tutari = tl(10.00),
                           .BrutKG = 1,
                           .Miktar = 1});
    return f;
}

TPayFaturasi tekKalemliFatura(Currency tutari, double miktar) {
    TPayFaturasi f;
    f.FaturaTutari = tutari;
    f.Kalemler.append({.FaturaKalemID = 1,
                       .KagitFaturaSira = 1,
                       .Sira = 1,
                       .Tutari = tutari,
                       .BrutKG = 0,
                       .Miktar = miktar});
    return f;
}

struct HesapDurumu {
    const char* ad;
    TKalemHesapKaynagi kalem;
    double beyan;
    bool hesaplandi;
    double ham, bt, net, ist, zev;
};

TEST(KalemHesapla, ProportionalTable) {
    const HesapDurumu durumlar[] = {
        // The full quantity takes the invoice line's values as they are, unrounded.
        {"full",
         {1, tl(100.00), 4, 10.005, 9.0015, 4.125, 4},
         4,
         true,
         100.00,
         10.005,
         9.0015,
         4.125,
         4},
        {"3 of 4", {1, tl(100.00), 4, 10.005, 9.0, 4, 8}, 3, true, 75.00, 7.50, 6.75, 3, 6},
        {"ZEV to 4 decimals", {1, tl(30.00), 3, 3, 3, 3, 1}, 1, true, 10.00, 1, 1, 1, 0.3333},
        {"ties to even", {1, tl(1.00), 2, 0.25, 0.75, 0.25, 2}, 1, true, 0.50, 0.12, 0.38, 0.12, 1},
        {"nothing declared", {1, tl(100.00), 4, 10, 9, 4, 4}, 0, true, 0, 0, 0, 0, 0},
        // An invoice line of quantity 0 has no proportion: nothing to divide by.
        {"zero invoice quantity", {1, tl(100.00), 0, 10, 9, 4, 4}, 2, false, 0, 0, 0, 0, 0},
        {"zero of zero", {1, tl(100.00), 0, 10, 9, 4, 4}, 0, true, 100.00, 10, 9, 4, 4},
    };
    for (const HesapDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const TKalemHesabi h =
            KalemHesapla(tekKalemliFatura(d.kalem.Tutari, d.kalem.Miktar), d.kalem, d.beyan);
        EXPECT_EQ(h.Hesaplandi, d.hesaplandi);
        EXPECT_EQ(h.HamTutar, tl(d.ham));
        EXPECT_EQ(h.Tutari, tl(d.ham));
        EXPECT_DOUBLE_EQ(h.BtutKG, d.bt);
        EXPECT_DOUBLE_EQ(h.NetKG, d.net);
        EXPECT_DOUBLE_EQ(h.IstatistikiMiktar, d.ist);
        EXPECT_DOUBLE_EQ(h.MiktarZEV, d.zev);
    }
}

TEST(KalemHesapla, DiscountAndSideCostRemaindersGoToTheLastLine) {
    const TPayFaturasi f = ucKalemliFatura();
    struct {
        int kalem;
        double beyan;
        double iskonto, iskontoKusurat, tdym, tdymKusurat, ham, tutar;
    } const durumlar[] = {
        {1, 1, 0.33, 0, 0.03, 0, 10.00, 9.70},
        {2, 1, 0.33, 0, 0.03, 0, 10.00, 9.70},
        {3, 1, 0.34, 0.01, 0.04, 0.01, 10.00, 9.70},
        // Half of the last line: each share and its remainder halved and rounded again.
        {3, 0.5, 0.16, 0.0, 0.02, 0.0, 5.00, 4.86},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kalem * 10 + d.beyan);
        const TKalemHesapKaynagi k{d.kalem, tl(10.00), 1, 1, 1, 1, 1};
        const TKalemHesabi h = KalemHesapla(f, k, d.beyan);
        EXPECT_EQ(h.IskontoPayi, tl(d.iskonto));
        EXPECT_EQ(h.IskontoKusurat, tl(d.iskontoKusurat));
        EXPECT_EQ(h.TDYMPayi, tl(d.tdym));
        EXPECT_EQ(h.TDYMKusurat, tl(d.tdymKusurat));
        EXPECT_EQ(h.HamTutar, tl(d.ham));
        EXPECT_EQ(h.Tutari, h.HamTutar - h.IskontoPayi + h.TDYMPayi);
        EXPECT_EQ(h.Tutari, tl(d.tutar));
    }
}

TEST(KalemHesapla, DiscountShownOnTheLineIsZeroForAZeroInvoiceAmount) {
    EXPECT_DOUBLE_EQ(KalemeDusenIskonto(tl(50), tl(10), tl(200)), 2.5);
    EXPECT_DOUBLE_EQ(KalemeDusenIskonto(tl(50), tl(10), tl(0)), 0);
}

TEST(KalemOnarimi, PartCodeRepairRights) {
    struct {
        bool isaret;
        int sup;
        const char* kod;
        int kd;
        const char* mesaj;  // nullptr: may ask
        bool yenile;
    } const durumlar[] = {
        {false, 0, "P-1", 5, kParcaKoduZatenUyumlu, false},  // shown to every user
        {false, 1, "P-1", 5, kParcaKoduZatenUyumlu, false},
        {true, 0, "P-1", 5, kYoneticiYetkisiGerekli, true},
        {true, 2, "P-1", 5, kYoneticiYetkisiGerekli, true},
        {true, 1, "  ", 5,
         "HATA: Fatura kalem parça kodu boş olamaz ve ön beyanname kalemi tesnar kalemine bağlı "
         "olmalıdır! İşlem yapılamaz.",
         true},
        {true, 1, "P-1", 0,
         "HATA: Fatura kalem parça kodu boş olamaz ve ön beyanname kalemi tesnar kalemine bağlı "
         "olmalıdır! İşlem yapılamaz.",
         true},
        {true, 1, "P-1", 5, nullptr, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.isaret) + " " + std::to_string(d.sup) + " " + d.kod);
        const auto red = ParcaKoduOnarimReddi(d.isaret, d.sup, QString::fromUtf8(d.kod), d.kd);
        ASSERT_EQ(red.has_value(), d.mesaj != nullptr);
        if (red) {
            EXPECT_EQ(red->Mesaj, QString::fromUtf8(d.mesaj));
            EXPECT_EQ(red->IsaretYenilensin, d.yenile);
        }
    }
}

TEST(KalemOnarimi, GtipRepairRightsAndCodes) {
    struct {
        bool isaret;
        int sup;
        const char* tesnar;
        const char* fatura;
        const char* mesaj;
        const char* yeni;
    } const durumlar[] = {
        {false, 0, "", "", kGTIPZatenUyumlu, ""},
        {true, 0, "870899", "870899", kYoneticiYetkisiGerekli, ""},
        {true, 1, "", "870899979000",
         "HATA: Fatura kalem GTIP'i ile Tesnar Kalem GTIP'i farklı ön beyanname kalemine aktarma "
         "yapılamaz!\rFatura Kalem GTIP : 8708.99.97.90.00\rTesnar Kalem GTIP : ",
         ""},
        {true, 1, "", "", "HATA: Fatura kalem GTIP'i boş! Aktarım yapılamaz.", ""},
        {true, 1, "8708.99.97.90.00", "870899979000", nullptr, "8708.99.97.90.00"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.fatura);
        const TGTIPOnarimi o =
            GTIPOnarimi(d.isaret, d.sup, QString::fromUtf8(d.tesnar), QString::fromUtf8(d.fatura));
        ASSERT_EQ(o.Red.has_value(), d.mesaj != nullptr);
        if (o.Red) {
            EXPECT_EQ(o.Red->Mesaj, QString::fromUtf8(d.mesaj));
        }
        EXPECT_EQ(o.YeniGTIP, QString::fromUtf8(d.yeni));
    }
    EXPECT_TRUE(GTIPOnarimi(true, 0, "", "").Red->IsaretYenilensin);
    EXPECT_FALSE(GTIPOnarimi(true, 1, "", "").Red->IsaretYenilensin);
}

class KalemIsaretiTest : public OnBeyannameTest {
protected:
    // A Tesnar part row with its declaration line.
    int parcaSatiri(const QString& stokKodu, const QString& gtip) {
        const int dosya = insert("DOSYALAR", {{"BEYANTURU", "IM"}});
        const int k = insert("KALEMLER", {{"DOSYAID", dosya}, {"GTIP", gtip}, {"KALEMSIRANO", 1}});
        return insert("KALEMDIGER", {{"KALEMID", k}, {"STOKKODU", stokKodu}});
    }
};

TEST_F(KalemIsaretiTest, MarkMatrix) {
    const int f = fatura(QStringLiteral("F1"));
    const int fk = kalem(f, 1, {{"ParcaKodu", "P-1"}, {"GTIP", "8708.9997.9000"}});
    const int fkBos = kalem(f, 2, {{"ParcaKodu", "P-2"}, {"GTIP", ""}});
    const int ayni = parcaSatiri(QStringLiteral("P-1"), QStringLiteral("8708.99.97.90.00"));
    const int baskaKod = parcaSatiri(QStringLiteral("P-9"), QStringLiteral("870899979000"));
    const int baskaGtip = parcaSatiri(QStringLiteral("P-1"), QStringLiteral("870810"));
    struct {
        const char* ad;
        int kd;
        int fk;
        const char* gtip;
        bool parca, gtipIsareti;
    } const durumlar[] = {
        {"no match, GTIP filled", 0, fk, "870899979000", false, true},
        {"no match, GTIP empty, invoice empty", 0, fkBos, "", false, false},
        {"agrees, dots ignored", ayni, fk, "870899979000", false, false},
        {"part code differs", baskaKod, fk, "870899979000", true, false},
        {"Tesnar GTIP differs", baskaGtip, fk, "870899979000", false, true},
        {"line GTIP differs from both", ayni, fk, "870810", false, true},
        {"part row gone", 999, fk, "870899979000", false, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(ParcaKoduFarklilikVar(d.kd, QStringLiteral("P-1")), d.parca);
        EXPECT_EQ(GTIPFarklilikVar(QString::fromUtf8(d.gtip), d.kd, d.fk), d.gtipIsareti);
    }
}

TEST_F(KalemIsaretiTest, PartCodeUpdateIsBound) {
    const int kd = parcaSatiri(QStringLiteral("ESKİ"), QStringLiteral("8708"));
    const QString kod = QStringLiteral("P-1' WHERE 1=1; --");
    TesnarParcaKoduGuncelle(kd, kod);
    EXPECT_EQ(scalar("SELECT STOKKODU FROM KALEMDIGER WHERE KALEMDIGERID = ?", {kd}).toString(),
              kod);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KALEMDIGER WHERE STOKKODU = ?", {kod}).toInt(), 1);
}

}  // namespace
