#include "invoices/ParcaVeriYukleme.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "invoices/HizliGuncellemeKurallari.h"
#include "platform/db/AdHocQuery.h"
#include "platform/db/SqlTrace.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/RegionalSettings.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

namespace ov::test {
namespace {

// A sheet by its rows: row number -> cell texts from column A (a "" cell is left empty).
using Sayfa = std::map<int, QStringList>;

WorkbookReader kitap(const Sayfa& sayfa) {
    static QTemporaryDir klasor;
    static int sayac = 0;
    WorkbookWriter w;
    w.setHeader({"A"});
    int son = 1;
    for (const auto& [no, hucreler] : sayfa) {
        for (++son; son < no; ++son)
            w.addRow({});
        std::vector<CellValue> v;
        for (const QString& h : hucreler)
            v.push_back(h.isEmpty() ? CellValue() : CellValue::text(h));
        w.addRow(v);
    }
    return WorkbookReader::open(w.save(klasor.filePath(QStringLiteral("p%1.xlsx").arg(++sayac))));
}

// A master-data row: the part code in column 1 and the given columns (1-based) set.
QStringList mdSatiri(const QString& parcaKodu, const std::map<int, QString>& digerleri = {}) {
    QStringList l(68);
    l[0] = parcaKodu;
    for (const auto& [sutun, metin] : digerleri)
        l[sutun - 1] = metin;
    return l;
}

TEST(MasterDataBayrak, XForAnythingButBlankOrDot) {
    const std::pair<const char*, const char*> cases[] = {
        {" ", "."}, {"", "."}, {".", "."}, {" . ", "."}, {"x", "X"}, {"X", "X"}, {"evet", "X"}};
    for (const auto& [hucre, beklenen] : cases)
        EXPECT_EQ(MasterDataBayrak(QString::fromUtf8(hucre)), QString::fromUtf8(beklenen))
            << "'" << hucre << "'";
}

TEST(ExcelTarihCevir, SeparatorsOfAnyKindGiveTheSameDate) {
    RegionalSettings::setCurrent(RegionalSettings::turkish());
    const QDate yilSonu(2021, 12, 31);
    const std::pair<const char*, QDate> cases[] = {
        {"31.12.2021", yilSonu}, {"31/12/2021", yilSonu},          {"31-12-2021", yilSonu},
        {"31122021", yilSonu},   {"31.12.2021 14:30:00", yilSonu},  // a date cell with a time
        {"garbage", QDate()},    {"32.13.2021", QDate()},          {"", QDate()},
        {"   ", QDate()},        {"01.01.1800", QDate()},  // before day 0
        {"30.12.1899", QDate()},                           // day 0 is no date
    };
    for (const auto& [hucre, beklenen] : cases) {
        const TDateTime t = ExcelTarihCevir(QString::fromUtf8(hucre));
        if (beklenen.isValid())
            EXPECT_EQ(t.date(), beklenen) << hucre;
        else
            EXPECT_TRUE(t.isNull()) << hucre;
    }
}

TEST(NoktasizSayi, DotsAreThousandsAndTheCommaIsTheDecimalSeparator) {
    RegionalSettings::setCurrent(RegionalSettings::turkish());
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.250,5", 1250.5}, {"1250,5", 1250.5},    {"12", 12.0},           {"1.000.000", 1e6},
        {"", std::nullopt},  {"abc", std::nullopt}, {"1,2,3", std::nullopt}};
    for (const auto& [metin, beklenen] : cases)
        EXPECT_EQ(NoktasizSayi(QString::fromUtf8(metin)), beklenen) << metin;
}

class ParcaYuklemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegionalSettings::setCurrent(RegionalSettings::turkish());
        firma = t.adres(QStringLiteral("ZEV OTOMOTİV"));
        diger = t.adres(QStringLiteral("DİĞER LTD."));
        ayar.FirmaID = firma;
        ayar.uyari = [this](const QString& m) { uyarilar << m; };
    }
    QStringList satirlar(const QString& sql, const QVariantList& degerler = {}) {
        QStringList l;
        TSorgu q = SorguAc(sql, t.db(), degerler);
        for (q->first(); !q->eof(); q->next()) {
            QStringList s;
            for (int i = 0; i < q->fieldCount(); ++i)
                s << q->field(i).asString();
            l << s.join(u'|');
        }
        return l;
    }
    QStringList parcalar(int f) {
        return satirlar(QStringLiteral("SELECT PARCAKODU, PARCATANIMITR, KDVORANI, DAMPING, "
                                       "IHRBEYANTARIHI FROM OV_MasterData WHERE FIRMAID = ? "
                                       "ORDER BY MASTERDATAID"),
                        {f});
    }

    TestDatabase t = TestDatabase::create();
    int firma = 0, diger = 0;
    TParcaYuklemeAyari ayar;
    QStringList uyarilar;
};

TEST_F(ParcaYuklemeTest, APartLoadedTwiceIsInsertedThenUpdated) {
    const Sayfa s = {
        {2, mdSatiri("P-100", {{4, "ilk"}, {12, "18"}, {44, "x"}, {11, "31/12/2021"}})},
        {3, mdSatiri("P-100", {{4, "ikinci"}, {44, "."}, {11, "bozuk"}})},
    };
    const TParcaYuklemeSonucu r = MasterDataYukle(kitap(s), t.db(), ayar);
    ASSERT_TRUE(r.basarili()) << r.Hata.toStdString();
    EXPECT_EQ(r.Eklenen, 1);
    EXPECT_EQ(r.Guncellenen, 1);
    // the second row empties nothing it leaves blank but texts; a blank KDV keeps 18, a bad
    // date clears the column
    EXPECT_EQ(parcalar(firma), QStringList{"P-100|ikinci|18|.|"});
    EXPECT_TRUE(uyarilar.isEmpty());
}

TEST_F(ParcaYuklemeTest, EveryColumnOfTheLayoutLandsInItsColumn) {
    std::map<int, QString> hucreler;
    for (int c = 2; c <= 68; ++c)
        hucreler[c] = QStringLiteral("v%1").arg(c);
    hucreler[12] = "8,5";
    for (int c : {11, 16, 21, 39, 50, 51, 64})
        hucreler[c] = "02.01.2024";
    const TParcaYuklemeSonucu r =
        MasterDataYukle(kitap({{2, mdSatiri(" P-1 ", hucreler)}}), t.db(), ayar);
    ASSERT_TRUE(r.basarili()) << r.Hata.toStdString();
    TSorgu q =
        SorguAc(QStringLiteral("SELECT * FROM OV_MasterData WHERE FIRMAID = ?"), t.db(), {firma});
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName("PARCAKODU").asString(), QStringLiteral("P-1"));  // trimmed key
    const QList<TMDSutun>& sutunlar = MasterDataSutunlari();
    ASSERT_EQ(sutunlar.size(), 68);
    for (int c = 2; c <= 68; ++c) {
        const Field& f = q->fieldByName(QString::fromLatin1(sutunlar[c - 1].alan));
        switch (sutunlar[c - 1].kural) {
            case TMDKural::Bayrak:
                EXPECT_EQ(f.asString(), QStringLiteral("X")) << f.fieldName().toStdString();
                break;
            case TMDKural::Tarih:
                EXPECT_EQ(f.asDateTime().date(), QDate(2024, 1, 2)) << f.fieldName().toStdString();
                break;
            case TMDKural::Sayi:
                EXPECT_DOUBLE_EQ(f.asFloat(), 8.5) << f.fieldName().toStdString();
                break;
            default:
                EXPECT_EQ(f.asString(), QStringLiteral("v%1").arg(c))
                    << f.fieldName().toStdString();
        }
    }
}

TEST_F(ParcaYuklemeTest, AShortPartCodeIsReportedWithTheNextRowAndStillStored) {
    const Sayfa s = {{5, mdSatiri("AB")}};
    ASSERT_TRUE(MasterDataYukle(kitap(s), t.db(), ayar).basarili());
    EXPECT_EQ(uyarilar, QStringList{"AB Satır: 6"});
    EXPECT_EQ(parcalar(firma), QStringList{"AB|||.|"});
}

TEST_F(ParcaYuklemeTest, LineCodeOptionAndEmptyRows) {
    struct Case {
        const char* ad;
        Sayfa sayfa;
        bool sadeceSatirKodlu;
        QStringList beklenen;
    };
    const Case cases[] = {
        {"with the line-code box, only rows with line codes; no part code is skipped",
         {{2, mdSatiri("", {{55, "SK2"}})},
          {3, mdSatiri("P-2")},
          {4, mdSatiri("P-3", {{54, "DİİB"}})}},
         true,
         {"P-3|||.|"}},
        {"seven empty rows do not end the load",
         {{2, mdSatiri("P-A")}, {10, mdSatiri("P-B")}},
         false,
         {"P-A|||.|", "P-B|||.|"}},
        {"the eighth empty row ends it",
         {{2, mdSatiri("P-A")}, {11, mdSatiri("P-C")}},
         false,
         {"P-A|||.|"}},
    };
    for (const Case& c : cases) {
        t.db().exec(QStringLiteral("DELETE FROM OV_MasterData"));
        ayar.SadeceSatirKodlu = c.sadeceSatirKodlu;
        const TParcaYuklemeSonucu r = MasterDataYukle(kitap(c.sayfa), t.db(), ayar);
        EXPECT_TRUE(r.basarili()) << c.ad << r.Hata.toStdString();
        EXPECT_EQ(parcalar(firma), c.beklenen) << c.ad;
    }
}

// "Yükleme öncesi mevcut kayıtlar silinsin": an aborted load gives the old rows back; without
// the delete the rows written before the failure stay.
TEST_F(ParcaYuklemeTest, AFailedLoadAfterTheDeleteGivesTheOldRowsBack) {
    t.insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "ESKİ"}});
    t.insert("OV_MasterData", {{"FIRMAID", diger}, {"PARCAKODU", "BAŞKA"}});
    // A part code over the column's 30 characters fails in the database.
    const QString uzun(31, u'Z');
    {
        const UntracedSqlScope sqliteOnly;  // a SQLite trigger stands in for the failure
        t.db().exec(QStringLiteral(
            "CREATE TRIGGER md_uzun BEFORE INSERT ON OV_MasterData WHEN length(NEW.PARCAKODU) > 30 "
            "BEGIN SELECT RAISE(ABORT, 'too long'); END"));
    }
    const Sayfa s = {{2, mdSatiri("YENİ-1")}, {3, mdSatiri(uzun)}};
    ayar.OncedenSil = true;
    TParcaYuklemeSonucu r = MasterDataYukle(kitap(s), t.db(), ayar);
    EXPECT_FALSE(r.basarili());
    EXPECT_TRUE(r.GeriAlindi);
    EXPECT_TRUE(r.Hata.startsWith(QStringLiteral("HATA: Excel'in 3. satırı yüklenemedi:")))
        << r.Hata.toStdString();
    EXPECT_EQ(parcalar(firma), QStringList{"ESKİ||||"});
    EXPECT_EQ(parcalar(diger), QStringList{"BAŞKA||||"});
    EXPECT_FALSE(t.db().inTransaction());

    ayar.OncedenSil = false;
    r = MasterDataYukle(kitap(s), t.db(), ayar);
    EXPECT_FALSE(r.basarili());
    EXPECT_FALSE(r.GeriAlindi);
    EXPECT_EQ(parcalar(firma), (QStringList{"ESKİ||||", "YENİ-1|||.|"}));

    // and a load that runs through replaces only the firm's rows
    ayar.OncedenSil = true;
    ASSERT_TRUE(MasterDataYukle(kitap({{2, mdSatiri("YENİ-2")}}), t.db(), ayar).basarili());
    EXPECT_EQ(parcalar(firma), QStringList{"YENİ-2|||.|"});
    EXPECT_EQ(parcalar(diger), QStringList{"BAŞKA||||"});
}

TEST_F(ParcaYuklemeTest, WorkbookTextsAreValuesNotSql) {
    const QString kotu = QStringLiteral("X' OR '1'='1");
    ASSERT_TRUE(MasterDataYukle(kitap({{2, mdSatiri(kotu, {{4, "a'; DROP TABLE OV_Sepet;--"}})}}),
                                t.db(), ayar)
                    .basarili());
    EXPECT_EQ(parcalar(firma),
              QStringList{kotu + QStringLiteral("|a'; DROP TABLE OV_Sepet;--||.|")});
    ASSERT_TRUE(SepetYukle(kitap({{2, {kotu, "1", "", ""}}}), t.db(), ayar).basarili());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM OV_Sepet")).toInt(), 1);
}

TEST_F(ParcaYuklemeTest, ExporterDeclarationsOfExistingPartsOnly) {
    t.insert("OV_MasterData", {{"FIRMAID", firma},
                               {"PARCAKODU", "P-1"},
                               {"IHRBEYANTARIHI", QDateTime(QDate(2020, 5, 6), QTime())}});
    t.insert("OV_MasterData", {{"FIRMAID", firma},
                               {"PARCAKODU", "P-2"},
                               {"IHRBEYANTARIHI", QDateTime(QDate(2020, 5, 6), QTime())}});
    t.insert("OV_MasterData", {{"FIRMAID", diger}, {"PARCAKODU", "P-3"}});
    const Sayfa s = {{2, {"P-1", "EX1", "B-1", "31-12-2021"}},
                     {3, {"P-2", "EX2", "B-2", "olmaz"}},
                     {4, {"P-3", "EX3", "B-3", "31.12.2021"}}};  // the other firm's part
    const TParcaYuklemeSonucu r = IhrBeyanBilgiYukle(kitap(s), t.db(), ayar);
    ASSERT_TRUE(r.basarili()) << r.Hata.toStdString();
    EXPECT_EQ(r.Guncellenen, 2);
    EXPECT_EQ(r.Atlanan, 1);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARCAKODU, IHRBEYANTIPI, IHRBEYANNO, "
                                      "IHRBEYANTARIHI FROM OV_MasterData ORDER BY MASTERDATAID")),
              (QStringList{"P-1|EX1|B-1|31.12.2021", "P-2|EX2|B-2|06.05.2020", "P-3|||"}));
}

TEST_F(ParcaYuklemeTest, BasketRowsAreKeyedByPartCodeAcrossFirms) {
    t.insert("OV_Sepet", {{"PARCAKODU", "S-1"}, {"FIRMAID", diger}, {"KDVORANI", 8}});
    const Sayfa s = {{2, {"S-1", "1.250,5", "Sepet", "8708.99.97.90.00", "yok"}},
                     {3, {"S-2", " ", "", "", "18"}}};
    const TParcaYuklemeSonucu r = SepetYukle(kitap(s), t.db(), ayar);
    ASSERT_TRUE(r.basarili()) << r.Hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARCAKODU, FIRMAID, SEPETKG, TICARITANIMI, GTIP, "
                                      "KDVORANI FROM OV_Sepet ORDER BY PARCAKODU")),
              (QStringList{QStringLiteral("S-1|%1|1250,5|Sepet|870899979000|8").arg(diger),
                           QStringLiteral("S-2|%1|1|||18").arg(firma)}));
}

TEST_F(ParcaYuklemeTest, ABadBasketWeightEndsTheLoadAndTheDeleteIsUndone) {
    t.insert("OV_Sepet", {{"PARCAKODU", "ESKİ"}, {"FIRMAID", diger}});
    const Sayfa s = {{2, {"S-1", "2"}}, {3, {"S-2", "iki"}}, {4, {"S-3", "3"}}};
    ayar.OncedenSil = true;
    TParcaYuklemeSonucu r = SepetYukle(kitap(s), t.db(), ayar);
    EXPECT_FALSE(r.basarili());
    EXPECT_TRUE(r.GeriAlindi);
    EXPECT_TRUE(r.Hata.startsWith(QStringLiteral("HATA: Excel'in 3. satırı yüklenemedi:")))
        << r.Hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARCAKODU FROM OV_Sepet")), QStringList{"ESKİ"});

    ayar.OncedenSil = false;
    r = SepetYukle(kitap(s), t.db(), ayar);
    EXPECT_FALSE(r.basarili());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARCAKODU FROM OV_Sepet ORDER BY PARCAKODU")),
              (QStringList{"ESKİ", "S-1"}));
}

// ---- the quick line update's computations ----

TEST(FOBDagitimi, RunsOnlyWhenTheLinesFallShortByMoreThan099) {
    using C = Currency;
    const auto c = [](double d) { return C::fromDouble(d); };
    EXPECT_FALSE(FOBDagitimi({c(50), c(49.01)}, c(100), c(99)).has_value());  // 0.99 short
    const auto r = FOBDagitimi({c(50), c(49)}, c(100), c(99));                // 1.00 short
    ASSERT_TRUE(r.has_value());
    // the rest 1 by amount: 50 / 99 = 0.51 (0.5051), 49 / 99 = 0.49 (0.4949)
    EXPECT_EQ((*r)[0], c(50.51));
    EXPECT_EQ((*r)[1], c(49.49));
    // lines summing to more than the FOB amount: the last line gives back what was added
    // beyond the rest, so the additions still total it
    const auto fazla = FOBDagitimi({c(50), c(49)}, c(100), c(90));
    ASSERT_TRUE(fazla.has_value());
    EXPECT_EQ((*fazla)[0], c(55.56));
    EXPECT_EQ((*fazla)[1], c(53.44));
    EXPECT_EQ(((*fazla)[0] - c(50)) + ((*fazla)[1] - c(49)), c(10));
    EXPECT_THROW(FOBDagitimi({c(10)}, c(100), C()), std::domain_error);
}

TEST(AgirlikDagitimi, SharesByAmountAndTheLastLineTakesWhatIsShort) {
    using C = Currency;
    // already equal (to 2 decimals): nothing to do
    EXPECT_FALSE(
        AgirlikDagitimi({{C::fromInt(1), 5.001, 4}, {C::fromInt(2), 5, 5}}, 10, 9, C::fromInt(3))
            .has_value());
    const auto r =
        AgirlikDagitimi({{C::fromInt(1), 0, 0}, {C::fromInt(1), 0, 0}, {C::fromInt(1), 0, 0}}, 10,
                        1, C::fromInt(3));
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ((*r)[0].BrutKG, 3.3333);
    EXPECT_DOUBLE_EQ((*r)[1].BrutKG, 3.3333);
    EXPECT_DOUBLE_EQ((*r)[2].BrutKG, 3.3334);  // 0.0001 short went to the last line
    EXPECT_DOUBLE_EQ((*r)[2].NetKG, 0.3334);
    // a surplus from rounding up stays: 2/3 of 2 = 0.6667 each, 2.0001 in all
    const auto fazla = AgirlikDagitimi(
        {{C::fromInt(1), 0, 0}, {C::fromInt(1), 0, 0}, {C::fromInt(1), 0, 0}}, 2, 2, C::fromInt(3));
    ASSERT_TRUE(fazla.has_value());
    EXPECT_DOUBLE_EQ((*fazla)[2].BrutKG, 0.6667);
    EXPECT_THROW(AgirlikDagitimi({{C(), 1, 1}}, 2, 2, C()), std::domain_error);
}

}  // namespace
}  // namespace ov::test
