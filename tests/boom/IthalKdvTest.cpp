#include <gtest/gtest.h>

#include "boom/IthalKdv.h"
#include "core/DataModuleFixture.h"
#include "support/QtPrint.h"

namespace {

ov::Currency tl(const char* metin) {
    // Exact decimal text, so the amounts carry no binary fraction.
    const QStringList p = QString::fromLatin1(metin).split(QLatin1Char('.'));
    qint64 raw = p.at(0).toLongLong() * 10000;
    if (p.size() > 1)
        raw += p.at(1).leftJustified(4, QLatin1Char('0')).toLongLong();
    return ov::Currency::fromRaw(raw);
}

}  // namespace

// The lira surveillance value and document difference with the declared taxes of a line.
TEST(IndirilemeyecekKDV, VatOnTheValueDifferenceAndTheAdditionalDutiesWithWhatTheyAttract) {
    struct Durum {
        const char* ad;
        const char* g;
        const char* b;
        TKalemGidenVergiler vergiler;
        bool muaf39;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"nothing to tax", "0", "0", {{"40", {20, tl("500")}}, {"10", {5, {}}}}, false, "0"},
        {"surveillance value with customs duty",
         "30500",
         "0",
         {{"40", {20, tl("1000")}}, {"10", {5, tl("10")}}},
         false,
         "6405.00"},
        {"document difference alone", "0", "1000", {{"40", {20, {}}}}, false, "200.00"},
        // D = 1500: 10 gives 75 (VAT 15), 59 gives 30 (VAT 6), 60 on 1605 gives 16.05 (VAT
        // 3.21), 52 on 1621.05 at 8 % gives 129.68 (VAT 25.94).
        {"the full chain on the difference",
         "1000",
         "500",
         {{"40", {20, {}}}, {"10", {5, {}}}, {"59", {2, {}}}, {"60", {1, {}}}, {"52", {8, {}}}},
         false,
         "350.15"},
        {"duty 20 with 50 and 51",
         "0",
         "0",
         {{"40", {20, {}}}, {"20", {0, tl("100")}}, {"50", {10, {}}}, {"51", {5, {}}}},
         false,
         "23.00"},
        // 60 on 100 at 10 % is 10 (VAT 2); 93 on 110 at 10 % is 11 (VAT 2.20).
        {"duty 39 with 60 and 93",
         "0",
         "0",
         {{"40", {20, {}}}, {"39", {0, tl("100")}}, {"60", {10, {}}}, {"93", {10, {}}}},
         false,
         "24.20"},
        {"duty 39 exempt", "0", "0", {{"40", {20, {}}}, {"39", {0, tl("100")}}}, true, "0"},
        {"duty 20 counts when 39 is exempt",
         "0",
         "0",
         {{"40", {20, {}}}, {"20", {0, tl("100")}}, {"39", {0, tl("100")}}},
         true,
         "20.00"},
        {"no VAT declared", "1000", "0", {{"10", {5, {}}}}, false, "0"},
        // 0.125 of VAT on 0.625: the half goes to the even cent.
        {"half cent to even", "0.625", "0", {{"40", {20, {}}}}, false, "0.12"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(IndirilemeyecekKDV(tl(d.g), tl(d.b), d.vergiler, d.muaf39), tl(d.beklenen))
            << d.ad;
}

TEST(EkVergiKDVHesapla, TaxOnTheBasePlusTheAdditionAndItsVat) {
    const TKalemGidenVergiler v = {{"60", {10, {}}}};
    const TEkVergiKDV s = EkVergiKDVHesapla(v, QStringLiteral("60"), 20, tl("5"), tl("100"));
    EXPECT_EQ(s.EkVergi, tl("10.50"));
    EXPECT_EQ(s.KDV, tl("2.10"));
    const TEkVergiKDV yok = EkVergiKDVHesapla(v, QStringLiteral("93"), 20, tl("5"), tl("100"));
    EXPECT_EQ(yok.EkVergi, ov::Currency());
    EXPECT_EQ(yok.KDV, ov::Currency());
}

namespace {

class IthalKdvTest : public ov::test::DataModuleTest {
protected:
    TIthalKdvKalemi kalem(const char* faturaDK, const char* ydDK) {
        TIthalKdvKalemi k;
        k.DosyaID = insert("DOSYALAR", {{"BEYANTURU", "IM"}});
        k.KalemID = insert("KALEMLER", {{"DOSYAID", k.DosyaID}, {"KALEMSIRANO", 1}});
        k.BeyanTuru = QStringLiteral("IM");
        k.TescilTarihi = ov::TDateTime::fromDate(QDate(2024, 3, 15));
        k.FaturaDK = QString::fromLatin1(faturaDK);
        k.YurtDisiHarcamalarDK = QString::fromLatin1(ydDK);
        k.GTIP = QStringLiteral("8703.23.19.10.00");
        k.MenseiUlkeKodu = QStringLiteral("400");
        k.TarifeMenseiUlkeKodu = QStringLiteral("400");
        return k;
    }
    void vergi(int kalemID, const char* kod, double oran, double miktar) {
        insert("KALEMGIDENVERGILER",
               {{"KALEMID", kalemID}, {"VERGIKODU", kod}, {"ORAN", oran}, {"MIKTAR", miktar}});
    }
    void cevap(int dosyaID, int tur, int onayli, double kur) {
        insert("DOSYACEVAP", {{"DOSYAID", dosyaID},
                              {"CEVAPTURU", tur},
                              {"ONAYLI", onayli},
                              {"FATURANINDOVIZSATISI", kur}});
    }
    void gozetim(int kalemID, double gozetim, double fark = 0) {
        insert("KALEMYURTDISITUTARDETAY",
               {{"KALEMID", kalemID}, {"GOZETIMTUTARI", gozetim}, {"KALEMKAYITBELGEFARKI", fark}});
    }
};

}  // namespace

TEST_F(IthalKdvTest, SurveillanceValueAtTheAnswerRateWhenBothCurrenciesAgree) {
    const TIthalKdvKalemi k = kalem("USD", "USD");
    cevap(k.DosyaID, 2, 0, 99);  // not approved
    cevap(k.DosyaID, 1, 1, 98);  // another kind of answer
    cevap(k.DosyaID, 2, 1, 30.5);
    gozetim(k.KalemID, 1000);
    vergi(k.KalemID, "40", 20, 4000);
    vergi(k.KalemID, "10", 5, 50);
    const TIndirilemeyecekKdvSonucu s = IndirilemeyecekKDVHesapla(k, {});
    EXPECT_FALSE(s.Cevrilemedi);
    EXPECT_EQ(s.Tutar, tl("6405.00"));
}

TEST_F(IthalKdvTest, OtherCurrencyConvertedAtTheRegistrationDay) {
    const TIthalKdvKalemi k = kalem("EUR", "USD");
    cevap(k.DosyaID, 2, 1, 30.5);
    t->kur("2024-03-14", 1, 1, 1, 1);
    t->kur("2024-03-15", 31.9, 32, 34, 35);
    gozetim(k.KalemID, 1000, 100);
    vergi(k.KalemID, "40", 20, 0);
    // (32000 + 3200) x 20 %
    EXPECT_EQ(IndirilemeyecekKDVHesapla(k, {}).Tutar, tl("7040.00"));
}

TEST_F(IthalKdvTest, AnAmountThatCannotBeConvertedIsNeverTakenAsLira) {
    const struct {
        const char* ad;
        const char* doviz;
        bool kurSatiri;
    } durumlar[] = {
        {"no rate row on the day", "USD", false},
        {"currency outside the table", "XYZ", true},
    };
    for (const auto& d : durumlar) {
        const TIthalKdvKalemi k = kalem("EUR", d.doviz);
        if (d.kurSatiri)
            t->kur("2024-03-15", 31.9, 32, 34, 35);
        gozetim(k.KalemID, 1000);
        vergi(k.KalemID, "40", 20, 0);
        vergi(k.KalemID, "20", 0, 100);
        const TIndirilemeyecekKdvSonucu s = IndirilemeyecekKDVHesapla(k, {});
        EXPECT_TRUE(s.Cevrilemedi) << d.ad;
        EXPECT_EQ(s.Tutar, ov::Currency()) << d.ad;
    }
}

TEST_F(IthalKdvTest, NoDetailRowAndNoAdditionalDutiesGiveNothing) {
    const TIthalKdvKalemi k = kalem("USD", "USD");
    vergi(k.KalemID, "40", 20, 500);
    vergi(k.KalemID, "10", 5, 50);
    const TIndirilemeyecekKdvSonucu s = IndirilemeyecekKDVHesapla(k, {});
    EXPECT_FALSE(s.Cevrilemedi);
    EXPECT_EQ(s.Tutar, ov::Currency());
}

// Duty 39 adds its VAT unless an enabled exemption check holds for the line.
TEST_F(IthalKdvTest, Duty39ExemptOnlyUnderAnEnabledCheckThatHolds) {
    const struct {
        const char* ad;
        bool bayrak11799, bayrak11973;
        const char* gtip;
        const char* mensei;
        const char* tarifeMensei;
        const char* belge;  // origin document reference; null: no document
        const char* beklenen;
    } durumlar[] = {
        {"no checks enabled", false, false, "8703.23.19.10.00", "400", "666", "A.TR 1", "20.00"},
        {"11973 holds", false, true, "8703.23.19.10.00", "400", "052", nullptr, "0"},
        {"11973 enabled, tariff code not listed", false, true, "2106.10.00.00.00", "400", "052",
         nullptr, "20.00"},
        {"11799 holds on the tariff origin", true, false, "2106.10.00.00.00", "052", "666", nullptr,
         "0"},
        {"11799 with a listed origin but no origin document", true, false, "2106.10.00.00.00",
         "666", "052", nullptr, "20.00"},
        {"11799 with a listed origin and its origin document", true, false, "2106.10.00.00.00",
         "666", "052", "A.TR 1", "0"},
    };
    for (const auto& d : durumlar) {
        TIthalKdvKalemi k = kalem("USD", "USD");
        k.GTIP = QString::fromLatin1(d.gtip);
        k.MenseiUlkeKodu = QString::fromLatin1(d.mensei);
        k.TarifeMenseiUlkeKodu = QString::fromLatin1(d.tarifeMensei);
        // A document marked absent ("Y") does not count.
        insert("BELGELER", {{"KALEMID", k.KalemID},
                            {"BELGEKODU", "0301"},
                            {"VARLIGI", "Y"},
                            {"REFERANSI", "YOK 1"}});
        if (d.belge)
            insert("BELGELER", {{"KALEMID", k.KalemID},
                                {"BELGEKODU", "0301"},
                                {"VARLIGI", "E"},
                                {"REFERANSI", d.belge}});
        vergi(k.KalemID, "40", 20, 0);
        vergi(k.KalemID, "39", 0, 100);
        TIkdvBayraklari b;
        b.IKDV_2018_11799_KONTROL = d.bayrak11799;
        b.IKDV_2018_11973_KONTROL = d.bayrak11973;
        EXPECT_EQ(IndirilemeyecekKDVHesapla(k, b).Tutar, tl(d.beklenen)) << d.ad;
    }
}

TEST_F(IthalKdvTest, FlagsCopiedFromTesnarSettingsIntoTheDataModule) {
    dm->IKDV_2018_11799_KONTROL = true;
    dm->IKDV_2018_11973_KONTROL = true;
    const TIkdvBayraklari yok = IkdvBayraklariniKopyala();
    EXPECT_FALSE(yok.IKDV_2018_11799_KONTROL);
    EXPECT_FALSE(dm->IKDV_2018_11799_KONTROL);
    EXPECT_FALSE(dm->IKDV_2018_11973_KONTROL);
    insert("SABITLER", {{"IKDV_2018_11799_KONTROL", 0}, {"IKDV_2018_11973_KONTROL", 1}});
    const TIkdvBayraklari b = IkdvBayraklariniKopyala();
    EXPECT_FALSE(b.IKDV_2018_11799_KONTROL);
    EXPECT_TRUE(b.IKDV_2018_11973_KONTROL);
    EXPECT_TRUE(dm->IKDV_2018_11973_KONTROL);
}
