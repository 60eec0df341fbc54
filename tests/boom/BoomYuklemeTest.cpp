#include "boom/BoomYukleme.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "boom/BoomListeKitabi.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTrace.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/text/DateTime.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

namespace {

const QDateTime kBaslangic(QDate(2024, 3, 20), QTime(9, 15, 0));

// A workbook of the given rows (row 1 is a header), read back as the upload reads it.
ov::WorkbookReader kitap(const QList<QStringList>& satirlar) {
    static QTemporaryDir dir;
    return ov::WorkbookReader::open(
        ov::test::boomListesiYaz(dir.filePath(QStringLiteral("boom.xlsx")), satirlar));
}

QStringList bos(int n) {
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString();
    return s;
}

struct OkumaDurumu {
    const char* ad;
    int kolon;
    QList<QStringList> satirlar;
    QList<TPLVBOOMType> beklenen;
};

class BoomOkumaTest : public ::testing::TestWithParam<OkumaDurumu> {};

TEST_P(BoomOkumaTest, ReadsTheRowsOfTheLayout) {
    const OkumaDurumu& d = GetParam();
    EXPECT_EQ(
        BOOMListeOku(kitap(d.satirlar), 2, d.kolon, "01.03.2024 08:00:00", "20.03.2024 09:15:00"),
        d.beklenen);
}

QList<QStringList> boslukluListe(int bosSatir) {
    QList<QStringList> l{{"V1", "P1", "Tanım", "2", "KG", "T1", "Ted"}};
    for (int i = 0; i < bosSatir; ++i)
        l << bos(7);
    l << QStringList{"V2", "P2", "", "", "", "", ""};
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Duzenler, BoomOkumaTest,
    ::testing::Values(
        OkumaDurumu{"Yedi",
                    7,
                    {{"V1", "P1", "Tanım", "2", "KG", "T1", "Ted", "yok sayılır"}},
                    {{"V1", "01.03.2024 08:00:00", "P1", "Tanım", "2", "KG", "T1", "Ted"}}},
        OkumaDurumu{"SekizZamanYukaridan",
                    8,
                    {{"V1", "", "P1", "A", "1", "KG", "T1", "Ted"},
                     {"V1", "05.03.2024 10:00:00", "P2", "B", "2", "KG", "T1", "Ted"},
                     {"V2", "", "P3", "C", "3", "KG", "T1", "Ted"},
                     {"V3", "06.03.2024 11:00:00", "P4", "D", "4", "KG", "T1", "Ted"},
                     {"V3", "", "P5", "E", "5", "KG", "T1", "Ted"}},
                    {{"V1", "20.03.2024 09:15:00", "P1", "A", "1", "KG", "T1", "Ted"},
                     {"V1", "05.03.2024 10:00:00", "P2", "B", "2", "KG", "T1", "Ted"},
                     {"V2", "05.03.2024 10:00:00", "P3", "C", "3", "KG", "T1", "Ted"},
                     {"V3", "06.03.2024 11:00:00", "P4", "D", "4", "KG", "T1", "Ted"},
                     {"V3", "06.03.2024 11:00:00", "P5", "E", "5", "KG", "T1", "Ted"}}},
        OkumaDurumu{"YediBosSatirDevam",
                    7,
                    boslukluListe(7),
                    {{"V1", "01.03.2024 08:00:00", "P1", "Tanım", "2", "KG", "T1", "Ted"},
                     {"V2", "01.03.2024 08:00:00", "P2", "", "", "", "", ""}}},
        OkumaDurumu{"SekizinciBosSatirBitirir",
                    7,
                    boslukluListe(8),
                    {{"V1", "01.03.2024 08:00:00", "P1", "Tanım", "2", "KG", "T1", "Ted"}}},
        OkumaDurumu{"IlkSekizSatirBos", 7, boslukluListe(8).mid(1), {}}),
    [](const auto& i) { return std::string(i.param.ad); });

class BoomYazmaTest : public ::testing::Test {
protected:
    ov::Connection& db() { return t.db(); }
    int satir(const QString& arac, const QString& parca, const QDateTime& zaman, int firma = 7,
              double miktar = 5) {
        return t.insert("OV_BOOM", {{"FIRMAID", firma},
                                    {"Arac", arac},
                                    {"ParcaKodu", parca},
                                    {"Miktar", miktar},
                                    {"MiktarBirimi", "KGM"},
                                    {"ZEVMiktar", miktar},
                                    {"ZEVMiktarBirimi", "KG"},
                                    {"YuklemeGUID", "ESKI"},
                                    {"YuklemeZamani", zaman},
                                    {"KullaniciId", 99}});
    }
    TBOOMYuklemeSonuc yaz(const QList<TPLVBOOMType>& s, int firma = 3) {
        TBOOMYuklemeSonuc sonuc;
        BOOMListeYaz(db(), s, {firma, 11, "GUID1", kBaslangic}, sonuc);
        return sonuc;
    }
    QVariant deger(const char* sutun, int boomId) {
        return db().scalar(QStringLiteral("SELECT %1 FROM OV_BOOM WHERE BOOMID = ?")
                               .arg(QString::fromLatin1(sutun)),
                           {boomId});
    }
    int sayi() { return db().scalar("SELECT COUNT(*) FROM OV_BOOM").toInt(); }

    ov::test::TestDatabase t = ov::test::TestDatabase::create();
};

TPLVBOOMType kayit(const QString& arac, const QString& parca, const QString& miktar = "250",
                   const QString& birim = "C", const QString& zaman = "01.03.2024 08:00:00") {
    return {arac, zaman, parca, " Tanım ", miktar, birim, " T1 ", " Tedarikçi "};
}

TEST_F(BoomYazmaTest, ANewRowTakesFirmUserUploadAndConvertedQuantities) {
    const TBOOMYuklemeSonuc s = yaz({kayit(" V1 ", " P1 ")});
    EXPECT_EQ(s.Yeni, 1);
    EXPECT_EQ(s.Guncellenen, 0);
    auto c = db().cursor(
        "SELECT FIRMAID, Arac, ParcaKodu, ParcaTanimi, Miktar, MiktarBirimi, ZEVMiktar, "
        "ZEVMiktarBirimi, TedarikciKodu, TedarikciAdi, YuklemeGUID, YuklemeZamani, KullaniciId "
        "FROM OV_BOOM");
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), 3);
    EXPECT_EQ(c->value(1).toString(), "V1");
    EXPECT_EQ(c->value(2).toString(), "P1");
    EXPECT_EQ(c->value(3).toString(), "Tanım");
    EXPECT_DOUBLE_EQ(c->value(4).toDouble(), 2.5);  // 250 C = 2,5 MTR
    EXPECT_EQ(c->value(5).toString(), "MTR");
    EXPECT_DOUBLE_EQ(c->value(6).toDouble(), 250);
    EXPECT_EQ(c->value(7).toString(), "C");
    EXPECT_EQ(c->value(8).toString(), "T1");
    EXPECT_EQ(c->value(9).toString(), "Tedarikçi");
    EXPECT_EQ(c->value(10).toString(), "GUID1");
    EXPECT_EQ(c->value(11).toString(), "2024-03-01 08:00:00.000");
    EXPECT_EQ(c->value(12).toInt(), 11);
}

TEST_F(BoomYazmaTest, ALineTimeThatIsNoDateTakesTheStart) {
    yaz({kayit("V1", "P1", "1", "KG", "dün")});
    EXPECT_EQ(db().scalar("SELECT YuklemeZamani FROM OV_BOOM").toString(),
              "2024-03-20 09:15:00.000");
}

struct PencereDurumu {
    const char* ad;
    QDateTime kayitli;
    bool guncellenir;
};

class BoomPencereTest : public BoomYazmaTest,
                        public ::testing::WithParamInterface<PencereDurumu> {};

TEST_P(BoomPencereTest, TheFifteenDayWindowDecidesUpdateOrNew) {
    const int id = satir("V1", "P1", GetParam().kayitli);
    const TBOOMYuklemeSonuc s = yaz({kayit("V1", "P1", "7", "KG")});
    EXPECT_EQ(s.Guncellenen, GetParam().guncellenir ? 1 : 0);
    EXPECT_EQ(s.Yeni, GetParam().guncellenir ? 0 : 1);
    EXPECT_EQ(sayi(), GetParam().guncellenir ? 1 : 2);
    EXPECT_DOUBLE_EQ(deger("ZEVMiktar", id).toDouble(), GetParam().guncellenir ? 7 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kenarlar, BoomPencereTest,
    ::testing::Values(
        PencereDurumu{"OnBesGunOnceGeceYarisi", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), true},
        PencereDurumu{"OnAltiGunOnceSonSaniye", QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59)),
                      false},
        PencereDurumu{"BugunSonSaniye", QDateTime(QDate(2024, 3, 20), QTime(23, 59, 59)), true},
        PencereDurumu{"YarinGeceYarisi", QDateTime(QDate(2024, 3, 21), QTime(0, 0)), false}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(BoomYazmaTest, AMatchingRowOfAnotherFirmIsUpdatedAndKeepsItsOwnFirmUserUploadAndTime) {
    const QDateTime zaman(QDate(2024, 3, 18), QTime(7, 0));
    const int id = satir("V1", "P1", zaman, 42);
    const TBOOMYuklemeSonuc s = yaz({kayit("V1", "P1", "3", "KG")}, 3);
    EXPECT_EQ(s.Guncellenen, 1);
    EXPECT_EQ(sayi(), 1);
    EXPECT_EQ(deger("FIRMAID", id).toInt(), 42);
    EXPECT_EQ(deger("KullaniciId", id).toInt(), 99);
    EXPECT_EQ(deger("YuklemeGUID", id).toString(), "ESKI");
    EXPECT_EQ(deger("YuklemeZamani", id).toString(), "2024-03-18 07:00:00.000");
    EXPECT_DOUBLE_EQ(deger("Miktar", id).toDouble(), 3);
    EXPECT_EQ(deger("ParcaTanimi", id).toString(), "Tanım");
}

TEST_F(BoomYazmaTest, APartCodeWithBlanksAroundFindsTheTrimmedStoredRow) {
    const int id = satir("V1", "P1", QDateTime(QDate(2024, 3, 18), QTime(7, 0)));
    EXPECT_EQ(yaz({kayit("V1", "  P1  ", "3", "KG")}).Guncellenen, 1);
    EXPECT_EQ(sayi(), 1);
    EXPECT_DOUBLE_EQ(deger("ZEVMiktar", id).toDouble(), 3);
}

TEST_F(BoomYazmaTest, RowsWithoutVehicleOrPartCodeAreSkippedAndCountedNowhere) {
    const TBOOMYuklemeSonuc s =
        yaz({kayit("", "P1"), kayit("V1", ""), kayit("   ", "P1"), kayit("V1", "  ")});
    EXPECT_EQ(s.Yeni, 0);
    EXPECT_EQ(s.Guncellenen, 0);
    EXPECT_EQ(sayi(), 0);
}

TEST_F(BoomYazmaTest, QuantitiesStayUnsetOnANewRowAndKeptOnAnUpdatedOneWithoutANumber) {
    const int eski = satir("V1", "P1", QDateTime(QDate(2024, 3, 18), QTime(7, 0)));
    yaz({kayit("V1", "P1", "", "KG"), kayit("V2", "P2", "", "KG"), kayit("V3", "P3", "iki", "KG")});
    EXPECT_DOUBLE_EQ(deger("Miktar", eski).toDouble(), 5);
    EXPECT_DOUBLE_EQ(deger("ZEVMiktar", eski).toDouble(), 5);
    EXPECT_EQ(deger("MiktarBirimi", eski).toString(), "KGM");
    for (const char* parca : {"P2", "P3"}) {
        auto c = db().cursor(
            "SELECT Miktar, ZEVMiktar, MiktarBirimi, ZEVMiktarBirimi FROM OV_BOOM "
            "WHERE ParcaKodu = ?",
            {QString::fromLatin1(parca)});
        ASSERT_TRUE(c->next()) << parca;
        EXPECT_TRUE(c->isNull(0)) << parca;
        EXPECT_TRUE(c->isNull(1)) << parca;
        EXPECT_TRUE(c->isNull(2)) << parca;
        EXPECT_EQ(c->value(3).toString(), "KG") << parca;
    }
}

TEST_F(BoomYazmaTest, ADecimalCommaQuantityIsReadAsTheRegionalNumber) {
    yaz({kayit("V1", "P1", "1,5", "T")});
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Miktar FROM OV_BOOM").toDouble(), 1500);
    EXPECT_EQ(db().scalar("SELECT MiktarBirimi FROM OV_BOOM").toString(), "KGM");
}

TEST_F(BoomYazmaTest, AFailureAfterKRowsKeepsTheKRowsSavedBeforeIt) {
    {
        ov::UntracedSqlScope sqliteOnly;
        db().exec(
            "CREATE TRIGGER boom_dolu BEFORE INSERT ON OV_BOOM WHEN (SELECT COUNT(*) FROM OV_BOOM) "
            ">= 2 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
    }
    TBOOMYuklemeSonuc s;
    EXPECT_THROW(
        BOOMListeYaz(db(),
                     {kayit("V1", "P1"), kayit("V2", "P2"), kayit("V3", "P3"), kayit("V4", "P4")},
                     {3, 11, "GUID1", kBaslangic}, s),
        ov::DbError);
    EXPECT_EQ(s.Yeni, 2);
    EXPECT_EQ(sayi(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM OV_BOOM WHERE Arac IN ('V1', 'V2')").toInt(), 2);
}

TEST_F(BoomYazmaTest, AVehicleLongerThanItsColumnStopsWithTheFieldNamed) {
    TBOOMYuklemeSonuc s;
    try {
        BOOMListeYaz(db(), {kayit("V1", "P1"), kayit("1234567890123", "P2")},
                     {3, 11, "GUID1", kBaslangic}, s);
        FAIL() << "no error";
    } catch (const ov::DbError& e) {
        EXPECT_EQ(e.text(), "HATA: Arac alanı en fazla 12 karakter olabilir.");
    }
    EXPECT_EQ(s.Yeni, 1);
    EXPECT_EQ(sayi(), 1);
}

TEST(BoomYuklemeSonuc, TheResultTextHasBothCountsOnTwoLines) {
    EXPECT_EQ(BOOMYuklemeSonucMetni({3, 1}),
              QStringLiteral("Toplam 3 adet satır yeni parça olarak yüklenmiştir.\rToplam 1 adet "
                             "satır güncellenmiştir."));
}

}  // namespace
