#include <gtest/gtest.h>

#include <functional>

#include "invoices/FaturaKalemDIIB.h"

namespace {

const QDate kBugun(2026, 6, 15);

TDIIBKalemi Kalem() {
    TDIIBKalemi k;
    k.faturaTipi = QStringLiteral("IM");
    k.gtip = QStringLiteral("8708.99.97.00.00");
    k.miktarBirimi = QStringLiteral("C62");
    k.miktar = 10;
    k.istatistikiMiktarBirimi = QStringLiteral("NAR");
    k.istatistikiMiktar = 8;
    k.netKG = 4;
    return k;
}

TDIIBListeSatiri Satir() {
    TDIIBListeSatiri s;
    s.var = true;
    s.gtip = QStringLiteral("870899");
    s.birim = QStringLiteral("NAR");
    s.miktar = 100;
    s.ithalatSuresi = ov::TDateTime::fromDate(kBugun);
    return s;
}

TEST(DIIBAday, OneFailingCriterionPerRowAndTheQualifyingOne) {
    struct Durum {
        const char* ad;
        std::function<void(TDIIBKalemi&, TDIIBListeSatiri&)> degistir;
        double bakiye;
        bool uygun;
        const char* birim;
        double miktar;
    };
    const QList<Durum> durumlar = {
        {"qualifies on its last day", [](TDIIBKalemi&, TDIIBListeSatiri&) {}, 8, true, "NAR", 8},
        {"no register row", [](TDIIBKalemi&, TDIIBListeSatiri& s) { s.var = false; }, 8, false, "",
         0},
        {"deadline passed",
         [](TDIIBKalemi&, TDIIBListeSatiri& s) {
             s.ithalatSuresi = ov::TDateTime::fromDate(kBugun.addDays(-1));
         },
         8, false, "NAR", 8},
        {"extended deadline counts when set",
         [](TDIIBKalemi&, TDIIBListeSatiri& s) {
             s.ithalatSuresi = ov::TDateTime::fromDate(kBugun.addDays(-10));
             s.uzatilmisIthalatSuresi = ov::TDateTime::fromDate(kBugun.addDays(10));
         },
         8, true, "NAR", 8},
        {"export invoice reads the export deadline",
         [](TDIIBKalemi& k, TDIIBListeSatiri&) { k.faturaTipi = QStringLiteral("EX"); }, 8, false,
         "NAR", 8},
        {"closed", [](TDIIBKalemi&, TDIIBListeSatiri& s) { s.kapatildi = true; }, 8, false, "NAR",
         8},
        {"GTIP does not begin with the register's",
         [](TDIIBKalemi&, TDIIBListeSatiri& s) { s.gtip = QStringLiteral("870898"); }, 8, false,
         "NAR", 8},
        {"no unit matches",
         [](TDIIBKalemi&, TDIIBListeSatiri& s) { s.birim = QStringLiteral("LTR"); }, 8, false, "",
         0},
        {"balance below the quantity", [](TDIIBKalemi&, TDIIBListeSatiri&) {}, 7.999, false, "NAR",
         8},
        {"unit chain: quantity unit",
         [](TDIIBKalemi&, TDIIBListeSatiri& s) { s.birim = QStringLiteral("C62"); }, 10, true,
         "C62", 10},
        {"unit chain: KGM by net weight",
         [](TDIIBKalemi& k, TDIIBListeSatiri& s) {
             k.miktarBirimi = k.istatistikiMiktarBirimi = QStringLiteral("ADT");
             s.birim = QStringLiteral("KGM");
         },
         4, true, "KGM", 4},
        {"unit chain: statistical unit first",
         [](TDIIBKalemi& k, TDIIBListeSatiri&) { k.miktarBirimi = QStringLiteral("NAR"); }, 8, true,
         "NAR", 8},
    };
    for (const Durum& d : durumlar) {
        TDIIBKalemi k = Kalem();
        TDIIBListeSatiri s = Satir();
        d.degistir(k, s);
        const TDIIBEslesme e = DIIBAdayDegerlendir(k, s, d.bakiye, kBugun);
        EXPECT_EQ(e.uygun, d.uygun) << d.ad;
        EXPECT_EQ(e.birim, QString::fromUtf8(d.birim)) << d.ad;
        EXPECT_EQ(e.miktar, d.miktar) << d.ad;
    }
}

TEST(DIIBBakiye, NullSumsCountAsZero) {
    struct Durum {
        QVariant beyan, fark1, fark2;
        double beklenen;
    };
    for (const Durum& d :
         {Durum{QVariant(), QVariant(), QVariant(), 100}, Durum{30.0, QVariant(), QVariant(), 70},
          Durum{30.0, 5.0, QVariant(), 75}, Durum{30.0, 5.0, 2.0, 73},
          Durum{QVariant(), QVariant(), 2.0, 98}})
        EXPECT_DOUBLE_EQ(DIIBBakiye(100, d.beyan, d.fark1, d.fark2), d.beklenen);
}

TEST(DIIBNo, FromTheRegisterRowElseBuiltFromTheCode) {
    EXPECT_EQ(DIIBNoTuret("21234567890", "2024", "D1", "00012", true), "2024/D1-00012");
    EXPECT_EQ(DIIBNoTuret("21234567890", {}, {}, {}, false), "2021/D1-34567");
}

}  // namespace
