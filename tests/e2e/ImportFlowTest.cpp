// The day starts with the maker's invoice workbook: loaded through the import screen into
// invoices and lines, then approved from the main window.
#include "BrokerDayFixture.h"
#include "support/QtPrint.h"

namespace {

using e2e::BrokerDay;

class ImportFlow : public BrokerDay {};

TEST_F(ImportFlow, AWorkbookBecomesInvoicesAndLines) {
    const int firma = ekle("ADRES", {{"ADI", "ZEV OTOMOTİV A.Ş."}, {"VERGINO", "9980012345"}});
    const QString kitap =
        faturaKitabi({faturaSatiri("B-1", "F-1", 1, "81-11111-0001", "100,50", "10", "301,5"),
                      faturaSatiri("B-1", "F-1", 2, "81-22222-0002", "201", "20", "301,5"),
                      faturaSatiri("B-2", "F-2", 1, "81-11111-0001", "50", "5", "50"),
                      faturaSatiri("B-3", "F-3", 1, "81-33333-0003", "on iki", "5", "12")});
    // The row whose amount is no number is refused alone and named at the end.
    const QString ozet = faturalariYukle(kitap, firma, 1);
    EXPECT_TRUE(ozet.startsWith("Yeni Eklenen Fatura Sayısı: 2\r")) << ozet.toStdString();
    EXPECT_TRUE(ozet.contains("Yükleme Hatası Alan Sayı  : 1\r")) << ozet.toStdString();
    EXPECT_TRUE(ozet.contains("\rSatır 4: HATA")) << ozet.toStdString();
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_Fatura WHERE FaturaNo = 'F-3'"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_Fatura"), 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_FaturaKalem"), 3);
    // What the user checks in the list: each invoice with its lines, amounts in the workbook's
    // regional form read as numbers, the part codes with their first dash made a dot.
    const QStringList kalemler = satirlar(
        "SELECT F.FaturaNo, F.FaturaTutari, F.FirmaID, F.FaturaDovizi, K.Sira, K.ParcaKodu, "
        "K.Tutari, K.Miktar, K.GTIP FROM OV_Fatura AS F INNER JOIN OV_FaturaKalem AS K ON "
        "K.FaturaID = F.FaturaID ORDER BY F.FaturaNo, K.Sira");
    const QString f = QString::number(firma);
    EXPECT_EQ(kalemler,
              QStringList({"F-1|301.5|" + f + "|EUR|1|81.11111-0001|100.5|10|8708.30.91.00.19",
                           "F-1|301.5|" + f + "|EUR|2|81.22222-0002|201|20|8708.30.91.00.19",
                           "F-2|50|" + f + "|EUR|1|81.11111-0001|50|5|8708.30.91.00.19"}));

    // The same workbook again: nothing new, no line twice.
    const QString ikinci = faturalariYukle(kitap, firma, 1);
    EXPECT_TRUE(ikinci.startsWith("Yeni Eklenen Fatura Sayısı: 0\r")) << ikinci.toStdString();
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_Fatura"), 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_FaturaKalem"), 3);

    // Completed and approved from the main window: the LADA list's 35 kg gross and 30 kg net
    // spread by value over the invoices and then their lines, origin and statistical quantity
    // on every line.
    ov::test::ScriptedUiGuard ui;
    TfrmMain w(*dm);
    w.show();
    // Approved before they are complete: refused with what each lacks, nothing approved.
    const QString red = topluOnayla(w);
    EXPECT_EQ(red.count(QStringLiteral("Sorun var lütfen kontrol ediniz!")), 2)
        << red.toStdString();
    EXPECT_TRUE(red.contains(QStringLiteral("Menşei girilmeyen kalemler: 1, 2")))
        << red.toStdString();
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_Fatura WHERE Onaylandi = 1 OR KKDFTutari IS NOT NULL"),
              0);

    const QString rapor = faturalariTamamlaVeOnayla(w, "LL-7", "35", "30", "004");
    for (const char* no : {"F-1", "F-2"})
        EXPECT_TRUE(rapor.contains(
            QStringLiteral("\rFatura No: %1 Fatura GUID: %2\rFatura onaylandı.\r")
                .arg(
                    QString::fromLatin1(no),
                    deger("SELECT FaturaGUID FROM OV_Fatura WHERE FaturaNo = ?", {no}).toString())))
            << rapor.toStdString();
    EXPECT_EQ(rapor.count(QStringLiteral("Fatura onaylandı.")), 2) << rapor.toStdString();
    const QStringList onaylar = satirlar(
        "SELECT F.FaturaNo, F.Onaylandi, F.BrutKG, F.NetKG, K.Sira, K.BrutKG, K.NetKG, "
        "K.MenseiUlke, K.IstatistikiMiktar, K.IstatistikiMiktarBirimi FROM OV_Fatura AS F "
        "INNER JOIN OV_FaturaKalem AS K ON K.FaturaID = F.FaturaID ORDER BY F.FaturaNo, K.Sira");
    EXPECT_EQ(onaylar, QStringList({"F-1|1|30.02|25.73|1|10.01|8.58|004|10|C62",
                                    "F-1|1|30.02|25.73|2|20.01|17.15|004|20|C62",
                                    "F-2|1|4.98|4.27|1|4.98|4.27|004|5|C62"}))
        << onaylar.join(u'\n').toStdString();
}

}  // namespace
