#include "onbeyanname/TedarikciBeyanYukleme.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "core/DataModuleFixture.h"
#include "onbeyanname/BeyanSayfasi.h"
#include "platform/db/AdHocQuery.h"
#include "platform/db/SqlTrace.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "support/QtPrint.h"

namespace ov::test {
namespace {

CellValue m(const char* t) {
    return *t ? CellValue::text(QString::fromUtf8(t)) : CellValue();
}

class TedarikciBeyanYuklemeTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        firma = t->adres(QStringLiteral("ACME"), {}, 0, {});
        ayar.FirmaID = firma;
    }

    QStringList satirlar(int f) {
        return sorguSatirlari(
            *dm->TesnarDB,
            QStringLiteral("SELECT GondericiFirmaReferansNo, ParcaKodu, TercihliMenseiUlkeKodu, "
                           "TedarikciBeyanNo, TedarikciBeyanTarihi, SureBaslangicTarihi, "
                           "SureBitisTarihi FROM OV_TedarikciBeyan WITH(NOLOCK) WHERE FIRMAID = ? "
                           "ORDER BY TedarikciBeyanID"),
            {f});
    }

    TBeyanYuklemeSonucu yukle(const Sayfa& s) {
        return TedarikciBeyanYukle(beyanKitabi(s), *dm->TesnarDB, ayar);
    }

    int firma = 0;
    TBeyanYuklemeAyari ayar;
};

TEST_F(TedarikciBeyanYuklemeTest, LoaderTable) {
    struct Case {
        const char* ad;
        Sayfa sayfa;
        QStringList beklenen;
        QList<int> okunamayan;
    };
    const CellValue gun = CellValue::date(TDateTime::fromDate(QDate(2026, 1, 2)));
    const Case cases[] = {
        {"seven columns, date cells and date texts",
         {{2, {m("REF1"), m("P-1"), m("DE"), m("TB-1"), gun, m("01.01.2026"), m("2026-12-31")}}},
         {"REF1|P-1|DE|TB-1|02.01.2026|01.01.2026|31.12.2026"},
         {}},
        {"a sender and part twice keep one row with the later values",
         {{2, {m("R"), m("P"), m("DE"), m("ESKI"), m("01.01.2025")}},
          {3, {m("R"), m("P"), m("FR"), m("YENI"), m("01.01.2026")}}},
         {"R|P|FR|YENI|01.01.2026||"},
         {}},
        {"an unreadable date stays empty on a new row, the row is stored and listed",
         {{4,
           {m("R"), m("P"), m("DE"), m("N"), m("02.01.2026"), m("31.02.2026"), m("bilinmiyor")}}},
         {"R|P|DE|N|02.01.2026||"},
         {4}},
        {"a row without sender or part is passed over",
         {{2, {m(""), m("P")}}, {3, {m("R"), m("")}}, {4, {m("R"), m("P")}}},
         {"R|P|||||"},
         {}},
        {"the loop stops after eight empty rows",
         {{2, {m("A"), m("P")}}, {10, {m("B"), m("P")}}, {19, {m("C"), m("P")}}},
         {"A|P|||||", "B|P|||||"},
         {}},
        {"leading blanks stay in the stored key", {{2, {m("  R"), m("P")}}}, {"  R|P|||||"}, {}},
    };
    for (const Case& c : cases) {
        t->db().exec(QStringLiteral("DELETE FROM OV_TedarikciBeyan"));
        const TBeyanYuklemeSonucu s = yukle(c.sayfa);
        EXPECT_TRUE(s.basarili()) << c.ad << ": " << s.Hata.toStdString();
        EXPECT_EQ(satirlar(firma), c.beklenen) << c.ad;
        EXPECT_EQ(s.OkunamayanTarihSatirlari, c.okunamayan) << c.ad;
    }
}

TEST_F(TedarikciBeyanYuklemeTest, ReloadFindsItsRowAndAnUnreadableDateLeavesTheStoredOne) {
    const Sayfa ilk = {{2,
                        {m(" R-1"), m("P-1"), m("DE"), m("TB-1"), m("01.02.2026"), m("01.01.2026"),
                         m("31.12.2026")}}};
    ASSERT_TRUE(yukle(ilk).basarili());
    const Sayfa ikinci = {
        {2, {m(" R-1"), m("P-1"), m("AT"), m("TB-2"), m("99.99.2026"), m(""), m("31.12.2027")}}};
    const TBeyanYuklemeSonucu s = yukle(ikinci);
    EXPECT_EQ(s.Guncellenen, 1);
    EXPECT_EQ(s.Eklenen, 0);
    EXPECT_EQ(s.OkunamayanTarihSatirlari, QList<int>{2});
    // the unreadable date kept, the empty one emptied, the readable one replaced
    EXPECT_EQ(satirlar(firma), QStringList{" R-1|P-1|AT|TB-2|01.02.2026||31.12.2027"});
    EXPECT_EQ(OkunamayanTarihMetni(s),
              QStringLiteral("UYARI: Excel'in şu satırlarındaki tarihler okunamadı, o tarihler "
                             "değiştirilmedi: 2."));
    EXPECT_TRUE(OkunamayanTarihMetni(TBeyanYuklemeSonucu()).isEmpty());
}

TEST_F(TedarikciBeyanYuklemeTest, DeleteBeforeLoadKeepsOtherFirmsAndIsUndoneOnFailure) {
    const int baska = t->adres(QStringLiteral("BAŞKA"), {}, 0, {});
    insert("OV_TedarikciBeyan",
           {{"FIRMAID", firma}, {"GondericiFirmaReferansNo", "ESKI"}, {"ParcaKodu", "P"}});
    insert("OV_TedarikciBeyan",
           {{"FIRMAID", baska}, {"GondericiFirmaReferansNo", "DIGER"}, {"ParcaKodu", "P"}});
    ayar.OncedenSil = true;
    // the database refuses the second row's write (an SQLite trigger, not T-SQL)
    {
        UntracedSqlScope sqlite;
        t->db().exec(
            QStringLiteral("CREATE TRIGGER tb_bozuk BEFORE INSERT ON OV_TedarikciBeyan "
                           "WHEN NEW.ParcaKodu = 'BOZUK' BEGIN SELECT RAISE(ABORT, "
                           "'yazılamadı'); END"));
    }
    TBeyanYuklemeSonucu s = yukle({{2, {m("YENI"), m("P")}}, {3, {m("X"), m("BOZUK")}}});
    EXPECT_FALSE(s.basarili());
    EXPECT_EQ(s.HataSatiri, 3);
    EXPECT_TRUE(s.Hata.startsWith(QStringLiteral("HATA: Excel'in 3. satırı yüklenemedi")))
        << s.Hata.toStdString();
    EXPECT_TRUE(s.GeriAlindi);
    EXPECT_EQ(satirlar(firma), QStringList{"ESKI|P|||||"});
    EXPECT_EQ(satirlar(baska), QStringList{"DIGER|P|||||"});

    ayar.OncedenSil = false;
    s = yukle({{2, {m("YENI"), m("P")}}, {3, {m("X"), m("BOZUK")}}});
    EXPECT_FALSE(s.GeriAlindi);
    EXPECT_EQ(satirlar(firma), (QStringList{"ESKI|P|||||", "YENI|P|||||"}));
}

TEST(TedarikciBeyanRapor, PartConditionTable) {
    const TAdresIDBulucu adres = [](const QString& ref) {
        return ref == QStringLiteral("BILINEN") ? 42 : 0;
    };
    struct Case {
        const char* ad;
        QList<TParcaListeType> liste;
        TSqlKosul beklenen;
    };
    const Case cases[] = {
        {"part alone", {{"", "P-1"}}, {"((KD.STOKKODU IN (?)))", {"P-1"}}},
        {"known sender adds the seller",
         {{"BILINEN", "P-1"}},
         {"(((KD.STOKKODU = ? AND F.SaticiID = ?)))", {"P-1", 42}}},
        {"unknown sender filters by part alone",
         {{"YOK", "P-1"}},
         {"((KD.STOKKODU IN (?)))", {"P-1"}}},
        {"parts of known senders first, then the others; rows without part ignored",
         {{"BILINEN", ""}, {"", "P-3"}, {" BILINEN ", " P-2 "}, {"", "P-4"}},
         {"(((KD.STOKKODU = ? AND F.SaticiID = ?)) OR (KD.STOKKODU IN (?, ?)))",
          {"P-2", 42, "P-3", "P-4"}}},
        {"a quote is only a value", {{"", "A'B"}}, {"((KD.STOKKODU IN (?)))", {"A'B"}}},
        {"no part code at all", {{"BILINEN", ""}, {"", " "}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TedarikciBeyanParcaKosulu(c.liste, adres), c.beklenen) << c.ad;
}

TEST(TedarikciBeyanRapor, RefusalsAndTheWholeQuery) {
    const TAdresIDBulucu adres = [](const QString&) { return 7; };
    EXPECT_EQ(TedarikciBeyanRaporSorgusu({}, 1, QDate(2026, 1, 1), adres).hata,
              QStringLiteral("HATA: Parça kodu belirtilmemiş! Sorgulama yapılamaz."));
    EXPECT_EQ(
        TedarikciBeyanRaporSorgusu({{"R", ""}}, 1, QDate(2026, 1, 1), adres).hata,
        QStringLiteral("HATA: Sorgulama yapılacak geçerli bir parça kodu bilgisi bulunamamıştır!"));
    const TTedarikciBeyanRaporSorgusu r =
        TedarikciBeyanRaporSorgusu({{"R", "P"}}, 5, QDate(2025, 12, 27), adres);
    EXPECT_TRUE(r.hata.isEmpty());
    EXPECT_TRUE(
        r.sorgu.sql.contains(QStringLiteral("WHERE (D.TESCILTARIHI >= ?)\nAND F.FirmaID = ?\n")));
    EXPECT_TRUE(r.sorgu.sql.endsWith(
        QStringLiteral("AND (((KD.STOKKODU = ? AND F.SaticiID = ?)))\n"
                       "ORDER BY F.SaticiID ASC,KD.STOKKODU ASC,D.TESCILTARIHI DESC")));
    EXPECT_EQ(r.sorgu.params,
              (QVariantList{QDateTime(QDate(2025, 12, 27), QTime(0, 0)), 5, "P", 7}));
}

TEST(TedarikciBeyanRapor, PartListFromAWorkbook) {
    const QList<TParcaListeType> l = ParcaListesiOku(beyanKitabi({{2, {m(" R1 "), m(" P1 ")}},
                                                                  {3, {m("R2"), m("")}},
                                                                  {5, {m(""), m("P3")}},
                                                                  {14, {m(""), m("P-GEC")}}}),
                                                     2);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].FirmaReferans, QStringLiteral("R1"));
    EXPECT_EQ(l[0].ParcaKodu, QStringLiteral("P1"));
    EXPECT_EQ(l[1].FirmaReferans, QString());
    EXPECT_EQ(l[1].ParcaKodu, QStringLiteral("P3"));
}

}  // namespace
}  // namespace ov::test
