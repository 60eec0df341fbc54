#include "onbeyanname/IhrBeyanYukleme.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "core/DataModuleFixture.h"
#include "onbeyanname/BeyanSayfasi.h"
#include "platform/db/AdHocQuery.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "support/QtPrint.h"

namespace ov::test {
namespace {

std::vector<CellValue> metinler(const QStringList& hucreler) {
    std::vector<CellValue> v;
    for (const QString& h : hucreler)
        v.push_back(h.isEmpty() ? CellValue() : CellValue::text(h));
    return v;
}

class IhrBeyanYuklemeTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        firma = insert("ADRES", {{"ADI", "ACME"}, {"ADRESSAHIBICINSI", 0}, {"IPTAL", 0}});
        ayar.FirmaID = firma;
        ayar.Zaman = TDateTime::fromDateAndTime(QDate(2026, 12, 27), QTime(10, 0));
    }

    // The firm's rows as "IRSALIYENO|PARCANO|TIP|NO|TARIH|ACIKLAMA|ISIBITTI", in key order.
    QStringList satirlar(int f) {
        return sorguSatirlari(
            *dm->TesnarDB,
            QStringLiteral("SELECT IRSALIYENO, PARCANO, IHRBEYANTIPI, IHRBEYANNO, "
                           "IHRBEYANTARIHI, ACIKLAMA, ISIBITTI FROM OV_IhrBeyan "
                           "WITH(NOLOCK) WHERE FIRMAID = ? ORDER BY IHRBEYANID"),
            {f});
    }

    TBeyanYuklemeSonucu yukle(const Sayfa& s) {
        return IhrBeyanYukle(beyanKitabi(s), *dm->TesnarDB, ayar);
    }

    int firma = 0;
    TBeyanYuklemeAyari ayar;
};

TEST(BeyanIlkSatir, TakesOnlyWholeNumbersFromOne) {
    const std::pair<const char*, int> cases[] = {{"2", 2},  {" 5 ", 5}, {"1", 1},   {"0", 0},
                                                 {"-3", 0}, {"", 0},    {"2,5", 0}, {"iki", 0}};
    for (const auto& [metin, beklenen] : cases)
        EXPECT_EQ(BeyanIlkSatir(QString::fromUtf8(metin)), beklenen) << metin;
}

// The row loop: where it stops, what it skips and what it stores.
TEST_F(IhrBeyanYuklemeTest, LoaderTable) {
    struct Case {
        const char* ad;
        Sayfa sayfa;
        QStringList beklenen;
    };
    Sayfa kirk;  // data on rows 2..40 with inner gaps of up to 7 rows, one more row at 49
    for (int r = 2; r <= 40; ++r)
        if (r < 10 || r > 16)  // rows 10..16: seven empty rows inside the data
            kirk[r] = metinler({QStringLiteral("I%1").arg(r), "P"});
    kirk[49] = metinler({"I49", "P"});
    QStringList kirkBeklenen;
    for (int r = 2; r <= 40; ++r)
        if (r < 10 || r > 16)
            kirkBeklenen << QStringLiteral("I%1|P|||||False").arg(r);

    const Case cases[] = {
        {"every column stored, new rows not finished",
         {{2, metinler({"IRS-1", "P-1", "EX1", "B-1", "15.03.2024", "ilk"})}},
         {"IRS-1|P-1|EX1|B-1|15.03.2024|ilk|False"}},
        {"data to row 40 is read to row 48 and stops", kirk, kirkBeklenen},
        {"a row after seven empty rows is read",
         {{2, metinler({"A", "P"})}, {10, metinler({"B", "P"})}},
         {"A|P|||||False", "B|P|||||False"}},
        {"a row with only a description is not stored and keeps the loop going",
         {{2, metinler({"A", "P"})},
          {10, metinler({"", "", "", "", "", "yalnız açıklama"})},
          {18, metinler({"B", "P"})}},
         {"A|P|||||False", "B|P|||||False"}},
        {"a row without delivery note or part is passed over",
         {{2, metinler({"", "P-1", "T"})},
          {3, metinler({"I-1", "", "T"})},
          {4, metinler({"I-2", "P-2"})}},
         {"I-2|P-2|||||False"}},
        {"a key twice in the sheet keeps one row with the later values",
         {{2, metinler({"I", "P", "A"})}, {3, metinler({"I", "P", "B"})}},
         {"I|P|B||||False"}},
        {"leading blanks stay in the stored key",
         {{2, metinler({"  I-7", " P-7"})}},
         {"  I-7| P-7|||||False"}},
    };
    for (const Case& c : cases) {
        t->db().exec(QStringLiteral("DELETE FROM OV_IhrBeyan"));
        const TBeyanYuklemeSonucu s = yukle(c.sayfa);
        EXPECT_TRUE(s.basarili()) << c.ad << ": " << s.Hata.toStdString();
        EXPECT_EQ(satirlar(firma), c.beklenen) << c.ad;
    }
}

TEST_F(IhrBeyanYuklemeTest, ReloadUpdatesInPlaceKeepsTheFinishedFlagAndFindsLeadingBlanks) {
    insert("OV_IhrBeyan", {{"FIRMAID", firma},
                           {"IRSALIYENO", "I-1"},
                           {"PARCANO", "P-1"},
                           {"IHRBEYANTIPI", "ESKI"},
                           {"ISIBITTI", 1}});
    const Sayfa sayfa = {{2, metinler({"I-1", "P-1", "YENI", "B-9", "", "x"})},
                         {3, metinler({"  I-2", "P-2", "T"})}};
    for (int kez = 1; kez <= 2; ++kez) {
        const TBeyanYuklemeSonucu s = yukle(sayfa);
        ASSERT_TRUE(s.basarili()) << s.Hata.toStdString();
        EXPECT_EQ(s.Guncellenen, kez == 1 ? 1 : 2);
        EXPECT_EQ(satirlar(firma),
                  (QStringList{"I-1|P-1|YENI|B-9||x|True", "  I-2|P-2|T||||False"}))
            << "load " << kez;
    }
    EXPECT_EQ(scalar("SELECT YUKLEMEZAMANI FROM OV_IhrBeyan WHERE PARCANO = 'P-2'").toDateTime(),
              QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
}

TEST_F(IhrBeyanYuklemeTest, DateMatrixOfTextAndDateCells) {
    const TDateTime gun = TDateTime::fromDate(QDate(2024, 3, 15));
    const TDateTime saatli = TDateTime::fromDateAndTime(QDate(2024, 3, 15), QTime(14, 30));
    struct Case {
        const char* ad;
        CellValue hucre;
        const char* beklenen;  // the stored date, or nullptr: the load stops at the row
    };
    const Case cases[] = {
        {"short date text", CellValue::text("15.03.2024"), "15.03.2024"},
        {"text with time", CellValue::text("15.03.2024 14:30:00"), "15.03.2024 14:30:00"},
        {"database form text", CellValue::text("2024-03-15"), "15.03.2024"},
        {"date cell", CellValue::date(gun), "15.03.2024"},
        {"date cell with time", CellValue::date(saatli), "15.03.2024 14:30:00"},
        {"empty cell", CellValue(), ""},
        {"day that does not exist", CellValue::text("31.02.2024"), nullptr},
        {"no date at all", CellValue::text("yarın"), nullptr},
        {"a number cell", CellValue::integer(45366), nullptr},
    };
    for (const Case& c : cases) {
        t->db().exec(QStringLiteral("DELETE FROM OV_IhrBeyan"));
        const TBeyanYuklemeSonucu s = yukle(
            {{2, metinler({"ONCE", "P"})},
             {5, {CellValue::text("I"), CellValue::text("P"), CellValue(), CellValue(), c.hucre}}});
        if (c.beklenen) {
            EXPECT_TRUE(s.basarili()) << c.ad;
            EXPECT_EQ(satirlar(firma).value(1), QStringLiteral("I|P|||%1||False").arg(c.beklenen))
                << c.ad;
        } else {
            EXPECT_EQ(s.HataSatiri, 5) << c.ad;
            EXPECT_TRUE(
                s.Hata.startsWith(QStringLiteral("HATA: Excel'in 5. satırındaki beyan tarihi")))
                << c.ad << ": " << s.Hata.toStdString();
            // the row before it stays: each row is written by itself
            EXPECT_EQ(satirlar(firma), QStringList{"ONCE|P|||||False"}) << c.ad;
        }
    }
}

TEST_F(IhrBeyanYuklemeTest, DeleteBeforeLoadTouchesOnlyTheFirmAndIsUndoneWithAFailedLoad) {
    const int baska = insert("ADRES", {{"ADI", "BAŞKA"}, {"ADRESSAHIBICINSI", 0}, {"IPTAL", 0}});
    insert("OV_IhrBeyan",
           {{"FIRMAID", firma}, {"IRSALIYENO", "ESKI"}, {"PARCANO", "P"}, {"ISIBITTI", 0}});
    insert("OV_IhrBeyan",
           {{"FIRMAID", baska}, {"IRSALIYENO", "DIGER"}, {"PARCANO", "P"}, {"ISIBITTI", 0}});
    ayar.OncedenSil = true;

    TBeyanYuklemeSonucu s =
        yukle({{2, metinler({"YENI", "P"})}, {3, metinler({"BOZUK", "P", "", "", "99.99.2024"})}});
    EXPECT_FALSE(s.basarili());
    EXPECT_TRUE(s.GeriAlindi);
    EXPECT_EQ(satirlar(firma), QStringList{"ESKI|P|||||False"});
    EXPECT_EQ(satirlar(baska), QStringList{"DIGER|P|||||False"});

    s = yukle({{2, metinler({"YENI", "P"})}});
    EXPECT_TRUE(s.basarili()) << s.Hata.toStdString();
    EXPECT_EQ(satirlar(firma), QStringList{"YENI|P|||||False"});
    EXPECT_EQ(satirlar(baska), QStringList{"DIGER|P|||||False"});
}

TEST_F(IhrBeyanYuklemeTest, WithoutDeleteRowsBeforeAFailureStay) {
    const TBeyanYuklemeSonucu s = yukle({{2, metinler({"A", "P"})},
                                         {3, metinler({"B", "P"})},
                                         {4, metinler({"C", "P", "", "", "32.01.2024"})},
                                         {5, metinler({"D", "P"})}});
    EXPECT_FALSE(s.GeriAlindi);
    EXPECT_EQ(s.HataSatiri, 4);
    EXPECT_EQ(s.Eklenen, 2);
    EXPECT_EQ(satirlar(firma), (QStringList{"A|P|||||False", "B|P|||||False"}));
}

}  // namespace
}  // namespace ov::test
