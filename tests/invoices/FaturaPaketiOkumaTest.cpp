#include "invoices/FaturaPaketiOkuma.h"

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "invoices/FaturaVeriPaketi.h"
#include "invoices/StringGrid.h"
#include "invoices/VeriPaketFixture.h"
#include "invoices/formFaturaYukle.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

// A package file of its own text.
class PaketDosyasi {
public:
    explicit PaketDosyasi(const QByteArray& xml) {
        QFile f(yol());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    QString yol() const { return dir_.filePath(QStringLiteral("paket.xml")); }

private:
    QTemporaryDir dir_;
};

QByteArray kalemXml(int no, const char* parca) {
    return "<Kalem><PozisyonNo>" + QByteArray::number(no) + "</PozisyonNo><Tutar> 10.5 </Tutar>" +
           "<KabulMiktari>2</KabulMiktari><SatinalmaBirimi> ADE </SatinalmaBirimi><ParcaKodu> " +
           parca + "</ParcaKodu><ParcaAdi>\tCİVATA\x01</ParcaAdi><GTIP>8708</GTIP>" +
           "<AmbarKabulTarihi> 2024-03-04T22:10:00.000+03:00</AmbarKabulTarihi>" +
           "<SiparisMiktari>4</SiparisMiktari><BrutKG>9</BrutKG></Kalem>";
}

QByteArray faturaXml(const char* sira, const char* barkod, const QByteArray& kalemler) {
    QByteArray x = "<Fatura>";
    if (sira)
        x += QByteArray("<Sira>") + sira + "</Sira>";
    return x + "<BarkodNo> " + barkod +
           " </BarkodNo><GirisFaturaNo>F-1</GirisFaturaNo>"
           "<FaturaTarihi>2024-03-05T23:30:00.000+03:00</FaturaTarihi>"
           "<IthalataAitToplamFaturaTutari> 12345.5</IthalataAitToplamFaturaTutari>"
           "<Bedelsiz> EVET</Bedelsiz><GumrukYeri> HAMBURG </GumrukYeri>"
           "<TedarikciNo>SAT-01 </TedarikciNo><TedarikciAdi>ACME</TedarikciAdi>"
           "<NakilAraciTuru> 0003</NakilAraciTuru><OdemeSekli> IMP </OdemeSekli>"
           "<CMRBelgeNo>CMR</CMRBelgeNo><Kalemler>" +
           kalemler + "</Kalemler></Fatura>";
}

QByteArray paketXml(const QByteArray& faturalar) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VeriPaket><OlusturmaTarihi/>"
           "<Faturalar>" +
           faturalar + "</Faturalar></VeriPaket>";
}

TEST(FaturaPaketiOkuma, OneRowPerLineWithTheHeaderRepeatedAndOnlyTheMarkedFieldsTrimmed) {
    const PaketDosyasi p(paketXml(
        faturaXml("1", "ZEV1", kalemXml(1, "81-123-45") + kalemXml(2, "P-2") + kalemXml(3, "P3")) +
        faturaXml("2", "ZEV2", {})));
    QList<std::pair<int, int>> adimlar;
    const TFaturaPaketiOkumasi o = FaturaPaketiOku(p.yol(), [&](int i, int n) {
        adimlar.append({i, n});
    });
    EXPECT_EQ(o.Hata, "");
    ASSERT_EQ(o.Satirlar.size(), 3);
    EXPECT_EQ(adimlar, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    const TOVFaturaYuklemeType& r = o.Satirlar.at(0);
    EXPECT_EQ(r.Sira, "1");
    EXPECT_EQ(r.ZEV_BARKOD_No, "ZEV1");
    EXPECT_EQ(r.Giris_Fatura_No, "F-1");
    EXPECT_EQ(r.Tedarikci_No, "SAT-01");
    EXPECT_EQ(r.Tedarikci_Adi, "ACME");
    EXPECT_EQ(r.Odeme_Sekli, "IMP");
    EXPECT_EQ(r.Kalem_Sira_No, "1");
    EXPECT_EQ(r.Satinalma_Birimi, "ADE");
    EXPECT_EQ(r.Parca_Adi, "CİVATA");      // a tab and a control character gone
    EXPECT_EQ(r.Parca_Kodu, "81.123-45");  // the first "-" only; the grid does the next
    // As written: amounts, dates, Bedelsiz, the customs place and the transport kind.
    EXPECT_EQ(r.Ithalata_Ait_Fatura_Toplam_Tutari, " 12345.5");
    EXPECT_EQ(r.Tutar, " 10.5 ");
    EXPECT_EQ(r.Bedelsiz, " EVET");
    EXPECT_EQ(r.Gumruk_Yeri, " HAMBURG ");
    EXPECT_EQ(r.Nakil_Araci_Turu, " 0003");
    EXPECT_EQ(r.Fatura_Tarihi, "2024-03-05T23:30:00.000+03:00");
    EXPECT_EQ(r.AmbarKabulTarihi, " 2024-03-04T22:10:00.000+03:00");
    // Not in the package: empty.
    EXPECT_EQ(r.TedarikciAdres, "");
    EXPECT_EQ(r.AliciFirmaAdi, "");
    EXPECT_EQ(o.Satirlar.at(1).Kalem_Sira_No, "2");
    EXPECT_EQ(o.Satirlar.at(1).Parca_Kodu, "P.2");
    EXPECT_EQ(o.Satirlar.at(2).ZEV_BARKOD_No, "ZEV1");
    EXPECT_EQ(o.Satirlar.at(2).Parca_Kodu, "P3");
}

TEST(FaturaPaketiOkuma, InvoicesWithoutABarcodeOrLinesGiveNoRows) {
    const PaketDosyasi p(paketXml(faturaXml("1", "  ", kalemXml(1, "A")) +
                                  faturaXml("2", "ZEV2", {}) +
                                  faturaXml("3", "ZEV3", kalemXml(7, "B"))));
    const TFaturaPaketiOkumasi o = FaturaPaketiOku(p.yol());
    EXPECT_EQ(o.Hata, "");
    ASSERT_EQ(o.Satirlar.size(), 1);
    EXPECT_EQ(o.Satirlar.at(0).ZEV_BARKOD_No, "ZEV3");
    EXPECT_EQ(o.Satirlar.at(0).Sira, "3");
}

TEST(FaturaPaketiOkuma, AFailureStopsTheReadAndKeepsTheRowsBeforeIt) {
    struct Durum {
        const char* ad;
        QByteArray xml;
        qsizetype satir;
        QString hata;  // the start of the text
    } durumlar[] = {
        {"not XML", "<VeriPaket><Faturalar>", 0, ""},
        {"another root", "<Paket/>", 0, "Interface not supported"},
        {"invoice without Sira",
         paketXml(faturaXml("1", "ZEV1", kalemXml(1, "A")) + faturaXml(nullptr, "ZEV2", {})), 1,
         "Could not convert variant of type (Null) into type (Integer)"},
        {"Sira not a number",
         paketXml(faturaXml("1", "ZEV1", kalemXml(1, "A")) + faturaXml("iki", "ZEV2", {})), 1,
         "Could not convert variant of type (String) into type (Integer)"},
        {"line without PozisyonNo",
         paketXml(faturaXml(
             "1", "ZEV1", kalemXml(1, "A") + "<Kalem><Tutar>1</Tutar></Kalem>" + kalemXml(3, "C"))),
         1, "Could not convert variant of type (Null) into type (Integer)"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const PaketDosyasi p(d.xml);
        const TFaturaPaketiOkumasi o = FaturaPaketiOku(p.yol());
        EXPECT_FALSE(o.Hata.isEmpty());
        EXPECT_TRUE(o.Hata.startsWith(d.hata)) << o.Hata.toStdString();
        EXPECT_EQ(o.Satirlar.size(), d.satir);
    }
    EXPECT_FALSE(FaturaPaketiOku(QStringLiteral("/yok/paket.xml")).Hata.isEmpty());
}

// ---- the import screen's package page, and the way back from the export

class PaketYukleme : public VeriPaketTest {
protected:
    void oku(TfrmFaturaYukle& f, const QString& yol) {
        ui->expectOpenFile(kFaturaYukleXMLBaslik, yol);
        tikla(f.BitBtn4);
        ui.verify();
    }
    ScriptedUiGuard ui;
};

TEST_F(PaketYukleme, TheButtonFillsTheGridUnderTheTitles) {
    const PaketDosyasi p(
        paketXml(faturaXml("1", "ZEV1", kalemXml(1, "81-123-45") + kalemXml(2, "P-2")) +
                 faturaXml(nullptr, "ZEV2", kalemXml(1, "X"))));
    TfrmFaturaYukle f;
    f.show();
    ASSERT_TRUE(f.BitBtn4->isEnabled());
    EXPECT_EQ(f.BitBtn4->text(), "XML Dosyasından Fatura Yükle...");

    // Cancelled: nothing changes.
    oku(f, QString());
    EXPECT_EQ(f.EditXMLDosya->text(), "");

    // The second invoice cannot be read: the first one's lines stay, the error is shown.
    ui->expectOpenFile(kFaturaYukleXMLBaslik, p.yol())
        .expectMessage("HATA: Could not convert variant of type (Null) into type (Integer)");
    tikla(f.BitBtn4);
    ui.verify();
    EXPECT_EQ(f.EditXMLDosya->text(), p.yol());
    ASSERT_EQ(f.StringGrid1->RowCount(), 3);
    EXPECT_EQ(f.StringGrid1->RowCells(0), FaturaYuklemeBasliklari());
    EXPECT_EQ(f.StringGrid1->Cells(1, 1), "ZEV1");
    EXPECT_EQ(f.StringGrid1->Cells(48, 1), "81.123.45");  // both "-" replaced by now
    EXPECT_EQ(f.StringGrid1->Cells(44, 2), "2");
    EXPECT_EQ(f.StringGrid1->Cells(48, 2), "P.2");
    EXPECT_EQ(f.ProgressBar1->value(), 0);
    EXPECT_TRUE(f.BitBtn4->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());

    // A file without rows leaves the titles and one empty row.
    const PaketDosyasi bos(paketXml(faturaXml("1", "ZEV1", {})));
    oku(f, bos.yol());
    EXPECT_EQ(f.StringGrid1->RowCount(), 2);
    EXPECT_EQ(f.StringGrid1->Cells(1, 1), "");
}

TEST_F(PaketYukleme, AnExportedPackageLoadsBackIntoTheSameInvoice) {
    const int eski = doluFatura();
    const TFaturaVeriPaketi paket =
        FaturaVeriPaketiOlustur(*dm->TesnarDB, {eski}, ov::TDateTime(45000.5), istanbul());
    const PaketDosyasi p(paket.Xml);
    // The invoice is gone; its parties stay.
    for (const char* sql :
         {"DELETE FROM OV_FaturaKalemBelgeler", "DELETE FROM OV_FaturaKalemMasraf",
          "DELETE FROM OV_FaturaKalem", "DELETE FROM OV_FaturaBelgeler",
          "DELETE FROM OV_FaturaMasraf", "DELETE FROM OV_FaturaYanMasraf", "DELETE FROM OV_Fatura"})
        t->db().exec(QString::fromLatin1(sql));

    TfrmFaturaYukle f;
    f.FirmaID = QString::number(firma);
    f.show();
    oku(f, p.yol());
    ASSERT_EQ(f.StringGrid1->RowCount(), 3);
    ui->expectAsk(ov::startsWith("Dosyadan okunarak ekrana getirilmiş"), ov::Ui::Answer::Yes)
        .expectMessage(ov::startsWith("Yeni Eklenen Fatura Sayısı: 1\r"));
    tikla(f.BitBtn1);
    ui.verify();

    const int yeni =
        scalar("SELECT FaturaID FROM OV_Fatura WHERE FaturaGUID = ?", {"ZEV0001BARKOD"}).toInt();
    ASSERT_GT(yeni, 0);
    auto fat = [&](const char* alan) { return kolon(yeni, alan); };
    EXPECT_EQ(fat("IthalatNo").toString(), "ITH-55");
    EXPECT_EQ(fat("LadaListNo").toString(), "LADA-9");
    EXPECT_EQ(fat("FaturaNo").toString(), "F-2024/17");
    // Written with +03:00 late in the evening and just after midnight: the same day and time.
    EXPECT_EQ(fat("FaturaTarihi").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(23, 30)));
    EXPECT_EQ(fat("ATRTarihi").toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 15, 0, 250)));
    EXPECT_DOUBLE_EQ(fat("FaturaTutari").toDouble(), 12345.5);
    EXPECT_EQ(fat("FaturaDovizi").toString(), "EUR");
    EXPECT_EQ(fat("Konsimento").toString(), "34ABC123");  // the import's plate cleaning
    EXPECT_TRUE(fat("Bedelsiz").toBool());
    EXPECT_EQ(fat("TeslimSekli").toString(), "EXW");
    EXPECT_EQ(fat("TeslimYeri").toString(), "HAMBURG");
    EXPECT_EQ(fat("SaticiID").toInt(), satici);
    EXPECT_EQ(fat("AliciID").toInt(), alici);
    EXPECT_EQ(fat("NakilAracTuruZEV").toString(), "0003");
    EXPECT_EQ(fat("ATRNo").toString(), "A.TR-1");
    EXPECT_EQ(fat("OdemeSekli").toString(), "2");
    EXPECT_DOUBLE_EQ(fat("ToplamIthalatBedeli").toDouble(), 13000);
    // Not compared: TicaretYapilanUlke goes out as stored (a customs code) and is read back as
    // an ISO code.

    auto kalem = [&](int sira, const char* alan) {
        return t->db().scalar(QStringLiteral("SELECT ") + QLatin1String(alan) +
                                  QStringLiteral(" FROM OV_FaturaKalem WHERE FaturaID = ? AND "
                                                 "Sira = ?"),
                              {yeni, sira});
    };
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_FaturaKalem WHERE FaturaID = ?", {yeni}).toInt(), 2);
    EXPECT_DOUBLE_EQ(kalem(1, "Tutari").toDouble(), 100.5);
    EXPECT_DOUBLE_EQ(kalem(2, "Tutari").toDouble(), 201);
    EXPECT_DOUBLE_EQ(kalem(1, "MiktarZEV").toDouble(), 3.25);
    EXPECT_EQ(kalem(1, "MiktarBirimiZEV").toString(), "ADE");
    EXPECT_EQ(kalem(1, "ParcaKodu").toString(), "81.123.45");  // the ZEV code, dotted
    EXPECT_EQ(kalem(2, "ParcaKodu").toString(), "81.999.01");
    EXPECT_EQ(kalem(1, "ParcaTanimi").toString(), "CİVATA M8");  // the ZEV name
    EXPECT_EQ(kalem(1, "GTIP").toString(), "8708.99.97.90.00");
    EXPECT_DOUBLE_EQ(kalem(1, "BirimFiyati").toDouble(), 30.9);
    EXPECT_EQ(kalem(1, "SiparisNo").toString(), "SIP-1");
    EXPECT_EQ(kalem(1, "IrsaliyeNo").toString(), "IRS-1");
    EXPECT_EQ(kalem(1, "AmbarKabulNo").toString(), "AK-1");
    EXPECT_EQ(kalem(1, "AmbarKabulTarihi").toDateTime(),
              QDateTime(QDate(2024, 3, 4), QTime(22, 10)));
    EXPECT_DOUBLE_EQ(kalem(1, "SiparisMiktari").toDouble(), 4);
}

}  // namespace
}  // namespace ov::test
