// What the pre-declaration package builders share: the USD rates of a day, the invoice company
// and the date forms of the packages.
#include "core/DataModuleFixture.h"
#include "messaging/PaketOrtak.h"
#include "support/QtPrint.h"

namespace ov::test {
namespace {

using PaketOrtak = DataModuleTest;

TEST_F(PaketOrtak, DolarKuruReadsTheFirstRowOfTheDay) {
    t->kur("2024-03-15", 4.1, 4.2, 30, 31);
    insert("KURLAR", {{"KURTARIHI", "2024-03-15 14:30:00.000"}, {"ALIS01", 9.0}, {"SATIS01", 9.5}});
    t->kur("2024-03-16", 5.1, 5.2, 30, 31);
    insert("KURLAR", {{"KURTARIHI", "2024-03-17 00:00:00.000"},
                      {"ALIS01", QVariant()},
                      {"SATIS01", QVariant()}});
    const struct {
        QDateTime gun;
        bool bulundu;
        double alis, satis;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 15), QTime(0, 0)), true, 4.1, 4.2},
        {QDateTime(QDate(2024, 3, 15), QTime(23, 59)), true, 4.1, 4.2},  // the time is ignored
        {QDateTime(QDate(2024, 3, 16), QTime(8, 0)), true, 5.1, 5.2},
        {QDateTime(QDate(2024, 3, 17), QTime(0, 0)), true, 0, 0},  // NULL rates read as 0
        {QDateTime(QDate(2024, 3, 18), QTime(0, 0)), false, 0, 0},
    };
    for (const auto& c : cases) {
        double alis = -1, satis = -1;
        EXPECT_EQ(DolarKuru(TDateTime::fromDateTime(c.gun), alis, satis), c.bulundu)
            << c.gun.toString(Qt::ISODate).toStdString();
        EXPECT_DOUBLE_EQ(alis, c.alis) << c.gun.toString(Qt::ISODate).toStdString();
        EXPECT_DOUBLE_EQ(satis, c.satis) << c.gun.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(PaketOrtak, InvoiceCompanyIsTheFirstNonBlankOne) {
    const int ob = insert("OV_OnBeyanname", {});
    const int diger = insert("OV_OnBeyanname", {});
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), "");
    const auto kalem = [&](int onBeyanname, const QVariant& company) {
        const int f = insert("OV_Fatura", {{"Company", company}});
        insert("OV_OnBeyannameKalem",
               {{"OnBeyannameID", onBeyanname},
                {"FaturaKalemID", insert("OV_FaturaKalem", {{"FaturaID", f}})}});
    };
    kalem(diger, "0999");
    insert("OV_OnBeyannameKalem",
           {{"OnBeyannameID", ob}, {"FaturaKalemID", QVariant()}});  // no invoice line
    kalem(ob, QVariant());
    kalem(ob, "   ");
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), "");
    kalem(ob, " 0410 ");
    kalem(ob, "0420");
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), "0410");
    EXPECT_EQ(Get_InvoiceCompanyCode(diger), "0999");
}

TEST(PaketTarihleri, DateAndCreationTimeForms) {
    const struct {
        TDateTime zaman;
        const char* tarih;
        const char* tarihSaat;
    } cases[] = {
        {TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 12))), "2024-03-05",
         "2024-03-05T07:08:09.012Z"},
        {TDateTime::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))),
         "2024-12-31", "2024-12-31T23:59:59.999Z"},
        {TDateTime(), "1899-12-30", "1899-12-30T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLTarih(c.zaman), c.tarih);
        EXPECT_EQ(XMLTarihSaat(c.zaman), c.tarihSaat);
    }
    // Years of other widths are written as the date's own form writes them.
    for (const QDate gun : {QDate(999, 1, 2), QDate(1000, 1, 1), QDate(9999, 12, 31),
                            QDate(10000, 1, 1), QDate(1, 1, 1)})
        EXPECT_EQ(XMLTarih(TDateTime::fromDateTime(QDateTime(gun, QTime()))),
                  gun.toString(u"yyyy-MM-dd"))
            << gun.year();
}

}  // namespace
}  // namespace ov::test
