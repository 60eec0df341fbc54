#include <gtest/gtest.h>

#include "core/DataModuleFixture.h"
#include "messaging/PaketOrtak.h"
#include "support/QtPrint.h"

class PaketOrtakTest : public ov::test::DataModuleTest {};

namespace {

ov::TDateTime gun(int y, int m, int d, int saat = 0) {
    return ov::TDateTime::fromDateAndTime(QDate(y, m, d), QTime(saat, 0));
}

}  // namespace

TEST_F(PaketOrtakTest, DolarKuruReadsTheUsdRatesOfTheDayWhateverItsTime) {
    t->kur(QStringLiteral("2024-03-04"), 31.9, 32.1, 34.5, 34.7);
    t->kur(QStringLiteral("2024-03-05"), 32.05, 32.25, 35.0, 35.2);
    struct Durum {
        ov::TDateTime tarih;
        bool bulundu;
        double alis, satis;
    };
    const Durum durumlar[] = {
        {gun(2024, 3, 5), true, 32.05, 32.25},
        {gun(2024, 3, 5, 17), true, 32.05, 32.25},  // a time of day reads the same day
        {gun(2024, 3, 4, 23), true, 31.9, 32.1},
        {gun(2024, 3, 6), false, 0, 0},  // no row: both 0
        {ov::TDateTime(), false, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tarih.toDatabaseText().toStdString());
        double alis = -1, satis = -1;
        EXPECT_EQ(DolarKuru(d.tarih, alis, satis), d.bulundu);
        EXPECT_DOUBLE_EQ(alis, d.alis);
        EXPECT_DOUBLE_EQ(satis, d.satis);
    }
}

TEST_F(PaketOrtakTest, InvoiceCompanyCodeIsTheFirstNonBlankCompanyBehindTheLines) {
    const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}, {"OnBeyannameNo", 1}});
    const int bos = insert("OV_Fatura", {{"FaturaNo", "F0"}, {"Company", "   "}});
    const int dolu = insert("OV_Fatura", {{"FaturaNo", "F1"}, {"Company", " 0410 "}});
    const int diger = insert("OV_Fatura", {{"FaturaNo", "F2"}, {"Company", "0420"}});
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), QString());

    // A line without an invoice line and a line whose invoice has a blank company are passed.
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}});
    const int k0 = insert("OV_FaturaKalem", {{"FaturaID", bos}, {"Sira", 1}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k0}});
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), QString());

    const int k1 = insert("OV_FaturaKalem", {{"FaturaID", dolu}, {"Sira", 1}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k1}});
    const int k2 = insert("OV_FaturaKalem", {{"FaturaID", diger}, {"Sira", 1}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k2}});
    EXPECT_EQ(Get_InvoiceCompanyCode(ob), QStringLiteral("0410"));
    EXPECT_EQ(Get_InvoiceCompanyCode(ob + 1), QString());
}
