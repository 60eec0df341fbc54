#include "invoices/FaturaVeriPaketi.h"

#include <QFile>

#include "invoices/VeriPaketFixture.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"
#include "support/TestPaths.h"

namespace ov::test {
namespace {

QByteArray dosyaOku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok: ") + yol.toUtf8() + '>';
}

ov::TDateTime simdi() {
    return ov::TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 8), QTime(10, 11, 12, 345)));
}

TEST_F(VeriPaketTest, ThePackageOfAFullInvoiceAndABareOneIsTheGoldenFile) {
    const int dolu = doluFatura();
    // No seller, no children, no dates: empty texts, and no list elements at all.
    const int bos = insert("OV_Fatura", {{"FaturaNo", "BOS-1"}, {"Bedelsiz", false}});
    const TFaturaVeriPaketi p =
        FaturaVeriPaketiOlustur(*dm->TesnarDB, {dolu, bos}, simdi(), istanbul());
    EXPECT_EQ(p.FaturaSayisi, 2);
    EXPECT_EQ(p.FaturaIDleri, (QList<int>{dolu, bos}));
    const QByteArray beklenen = dosyaOku(dataFile("invoices/VeriPaket_golden.xml"));
    EXPECT_EQ(QString::fromUtf8(p.Xml), QString::fromUtf8(beklenen));
    EXPECT_FALSE(p.Xml.startsWith("\xEF\xBB\xBF"));
}

TEST_F(VeriPaketTest, AnInvoiceAskedForTwiceOrMissingIsWrittenOnceOrNotAtAll) {
    const int a = fatura();
    const TFaturaVeriPaketi p =
        FaturaVeriPaketiOlustur(*dm->TesnarDB, {a, 999999, a}, simdi(), istanbul());
    EXPECT_EQ(p.FaturaSayisi, 1);
    EXPECT_EQ(p.Xml.count("<Fatura>"), 1);
    EXPECT_TRUE(p.Xml.contains("<Sira>1</Sira>"));
}

TEST_F(VeriPaketTest, ManyInvoicesAreReadInPartsThatSqlServerAccepts) {
    QList<int> ids;
    for (int i = 0; i < 2100; ++i)
        ids << insert("OV_Fatura", {{"FaturaNo", QString::number(i)}});
    const TFaturaVeriPaketi p = FaturaVeriPaketiOlustur(*dm->TesnarDB, ids, simdi(), istanbul());
    EXPECT_EQ(p.FaturaSayisi, 2100);
    EXPECT_TRUE(p.Xml.contains("<Sira>2100</Sira>"));
}

TEST_F(VeriPaketTest, ADatabaseErrorBuildsNothing) {
    const int a = fatura();
    t->db().exec(QStringLiteral("DROP TABLE OV_FaturaYanMasraf"));
    EXPECT_THROW(FaturaVeriPaketiOlustur(*dm->TesnarDB, {a}, simdi(), istanbul()), ov::DbError);
}

TEST(FaturaVeriPaketiDegerleri, DateTimesCarryTheLocalTimeAndItsOffset) {
    struct Durum {
        const char* bolge;
        QDateTime zaman;
        const char* beklenen;
    } durumlar[] = {
        {"Europe/Istanbul", QDateTime(QDate(2024, 3, 5), QTime(23, 30)),
         "2024-03-05T23:30:00.000+03:00"},
        {"UTC", QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1, 7)), "2024-03-05T00:00:01.007Z"},
        {"America/New_York", QDateTime(QDate(2024, 1, 2), QTime(8, 0)),
         "2024-01-02T08:00:00.000-05:00"},
        {"America/New_York", QDateTime(QDate(2024, 7, 2), QTime(8, 0)),
         "2024-07-02T08:00:00.000-04:00"},
        {"Asia/Kolkata", QDateTime(QDate(2024, 7, 2), QTime(8, 0)),
         "2024-07-02T08:00:00.000+05:30"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.bolge);
        const QTimeZone z{QByteArray(d.bolge)};
        ASSERT_TRUE(z.isValid());
        EXPECT_EQ(TFaturaVeriPaketi::DateTimeToXMLDateTime(ov::TDateTime::fromDateTime(d.zaman), z),
                  QString::fromLatin1(d.beklenen));
    }
    EXPECT_EQ(TFaturaVeriPaketi::DateTimeToXMLDateTime(ov::TDateTime(), QTimeZone::utc()), "");
    EXPECT_EQ(TFaturaVeriPaketi::DateTimeToXMLDateTime(ov::TDateTime(-1), QTimeZone::utc()), "");
}

TEST(FaturaVeriPaketiDegerleri, NumbersListIdsAndNames) {
    EXPECT_EQ(TFaturaVeriPaketi::DoubleToXMLDecimal(120.125), "120.125");
    EXPECT_EQ(TFaturaVeriPaketi::DoubleToXMLDecimal(1.0 / 3), "0.3333");
    EXPECT_EQ(TFaturaVeriPaketi::DoubleToXMLDecimal(0), "0");

    struct {
        const char* bilgi;
        int id;
    } idler[] = {{"(12) F-1 / 05.03.2024", 12},
                 {"(7) A) B", 7},
                 {"12) F-1", 2},  // the first character is never read
                 {"() F-1", 0},
                 {"(12 F-1", 0},
                 {"(x) F-1", 0}};
    for (const auto& c : idler)
        EXPECT_EQ(TFaturaVeriPaketi::GetFaturaID(QString::fromUtf8(c.bilgi)), c.id) << c.bilgi;

    EXPECT_EQ(FaturaVeriPaketiDosyaAdi(QDateTime(QDate(2024, 3, 8), QTime(9, 5, 7, 45))),
              "BC_KVFATKON_08032024_090507045.xml");

    struct {
        const char* ayar;
        const char* yazilan;
        const char* klasor;
    } klasorler[] = {{"gelen", "gelen", "gelen/"},
                     {"gelen/", "gelen/", "gelen/"},
                     {"/a/b", "/a/b", "/a/b/"},
                     {"gelen", "baska", "baska/"},
                     {"", "gelen", ""},
                     {"  ", "gelen", ""},
                     {"gelen", "", ""}};
    for (const auto& c : klasorler)
        EXPECT_EQ(
            FaturaVeriPaketiUzakKlasor(QString::fromUtf8(c.ayar), QString::fromUtf8(c.yazilan)),
            QString::fromUtf8(c.klasor))
            << c.ayar << " | " << c.yazilan;
}

}  // namespace
}  // namespace ov::test
