// The day starts with the maker's invoice workbook: loaded through the import screen into
// invoices and lines, then approved from the main window.
#include "BrokerDayFixture.h"
#include "support/QtPrint.h"

namespace {

using e2e::BrokerDay;

class ImportFlow : public BrokerDay {};

TOVFaturaYuklemeType satir(const QString& barkod, const QString& faturaNo, int sira,
                           const QString& parca, const QString& tutar, const QString& miktar,
                           const QString& toplam) {
    TOVFaturaYuklemeType r;
    r.Sira = QString::number(sira);
    r.ZEV_BARKOD_No = barkod;
    r.Ithalat_No = QStringLiteral("IT-") + barkod;
    r.LADA_Liste_No = QStringLiteral("LL-7");
    r.Giris_Fatura_No = faturaNo;
    r.Fatura_Tarihi = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd.MM.yyyy"));
    r.Ithalata_Ait_Fatura_Toplam_Tutari = toplam;
    r.Kur_Tipi = QStringLiteral("EUR");
    r.Bedelsiz = QStringLiteral("EVET");
    r.Teslim_Sekli = QStringLiteral("FCA");
    r.Tedarikci_No = QStringLiteral("S-100");
    r.Tedarikci_Adi = QStringLiteral("AUTOWERK PARTS GMBH");
    r.TedarikciUlkeKodu = QStringLiteral("DE");
    r.Ulke_Kodu = QStringLiteral("DE");
    r.Kalem_Sira_No = QString::number(sira);
    r.Tutar = tutar;
    r.Kabul_Miktarı = miktar;
    r.Satinalma_Birimi = QStringLiteral("C62");
    r.Parca_Kodu = parca;
    r.Parca_Adi = QStringLiteral("FREN DİSKİ");
    r.Fatura_GTIP = QStringLiteral("8708.30.91.00.19");
    r.Parca_Birim_Fiyati = QStringLiteral("10");
    return r;
}

TEST_F(ImportFlow, AWorkbookBecomesInvoicesAndLines) {
    const int firma = ekle("ADRES", {{"ADI", "ZEV OTOMOTİV A.Ş."}, {"VERGINO", "9980012345"}});
    const QString kitap =
        faturaKitabi({satir("B-1", "F-1", 1, "81-11111-0001", "100,50", "10", "301,5"),
                      satir("B-1", "F-1", 2, "81-22222-0002", "201", "20", "301,5"),
                      satir("B-2", "F-2", 1, "81-11111-0001", "50", "5", "50"),
                      satir("B-3", "F-3", 1, "81-33333-0003", "on iki", "5", "12")});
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
    QStringList satirlar;
    auto c = db().cursor(QStringLiteral(
        "SELECT F.FaturaNo, F.FaturaTutari, F.FirmaID, F.FaturaDovizi, K.Sira, K.ParcaKodu, "
        "K.Tutari, K.Miktar, K.GTIP FROM OV_Fatura AS F INNER JOIN OV_FaturaKalem AS K ON "
        "K.FaturaID = F.FaturaID ORDER BY F.FaturaNo, K.Sira"));
    while (c->next()) {
        QStringList r;
        for (int i = 0; i < 9; ++i)
            r << c->value(i).toString();
        satirlar << r.join(u'|');
    }
    const QString f = QString::number(firma);
    EXPECT_EQ(satirlar,
              QStringList({"F-1|301.5|" + f + "|EUR|1|81.11111-0001|100.5|10|8708.30.91.00.19",
                           "F-1|301.5|" + f + "|EUR|2|81.22222-0002|201|20|8708.30.91.00.19",
                           "F-2|50|" + f + "|EUR|1|81.11111-0001|50|5|8708.30.91.00.19"}));

    // The same workbook again: nothing new, no line twice.
    const QString ikinci = faturalariYukle(kitap, firma, 1);
    EXPECT_TRUE(ikinci.startsWith("Yeni Eklenen Fatura Sayısı: 0\r")) << ikinci.toStdString();
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_Fatura"), 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM OV_FaturaKalem"), 3);
}

}  // namespace
