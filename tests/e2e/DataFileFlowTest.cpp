// The declaration data file: a registered Tesnar file is listed on the main window's export
// tab, its file is built with the per-part taxes the program computes, uploaded to the
// customer's FTP server, and the send is recorded.
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "BrokerDayFixture.h"
#include "app/forms/formMain.h"
#include "messaging/formVeriGonder.h"
#include "platform/db/Dataset.h"
#include "platform/ui/WorkFolder.h"
#include "support/peers/PythonPeer.h"

namespace {

using e2e::BrokerDay;

class DataFileFlow : public BrokerDay {
protected:
    // A registered import declaration of the firm, as Tesnar holds it: one line of 1000 with
    // two parts, its declared duties and the customs' approval.
    int tesnarDosyasi(int firma) {
        const int d = ekle("DOSYALAR", {{"DOSYAYIL", QDate::currentDate().year()},
                                        {"DOSYANO", 41},
                                        {"TESCILNO", "26341300IM004100"},
                                        {"TESCILTARIHI", QDate::currentDate()},
                                        {"BEYANTURU", "IM"},
                                        {"REJIMKODU", "4000"},
                                        {"ALICIADRESID", firma},
                                        {"DATAEXPORTED", false},
                                        {"BEYANNAMEIPTAL", false}});
        const int k = ekle("KALEMLER", {{"DOSYAID", d},
                                        {"KALEMSIRANO", 1},
                                        {"GTIP", "8708.30.91.00.19"},
                                        {"FATURATUTARI", 1000}});
        ekle("KALEMDIGER", {{"KALEMID", k},
                            {"STOKKODU", "12.34567.89"},
                            {"TALIMATNO", "T1"},
                            {"FATURATUTARI", 600}});
        ekle("KALEMDIGER", {{"KALEMID", k},
                            {"STOKKODU", "98.76543.21"},
                            {"TALIMATNO", "T1"},
                            {"FATURATUTARI", 400}});
        ekle("KALEMGIDENVERGILER", {{"KALEMID", k},
                                    {"VERGIKODU", "40"},
                                    {"ACIKLAMA", "KDV"},
                                    {"VERGIMATRAHI", 1000},
                                    {"ORAN", 20},
                                    {"MIKTAR", 200},
                                    {"TIPI", "1"}});
        ekle("DOSYACEVAP", {{"DOSYAID", d}, {"ONAYLI", true}, {"CEVAPTURU", 2}});
        return d;
    }
};

TEST_F(DataFileFlow, ARegisteredFileIsUploadedWithItsPartTaxesAndRecorded) {
    const QString eksik = ov::test::pythonModuleMissing("pyftpdlib");
    if (!eksik.isEmpty())
        GTEST_SKIP() << eksik.toStdString();
    QTemporaryDir kok;
    ASSERT_TRUE(QDir(kok.path()).mkdir("out"));
    ov::test::PythonPeer ftp;
    ASSERT_TRUE(ftp.start("ftp_peer.py", {kok.path()})) << ftp.error().toStdString();

    const int firma = ekle("ADRES", {{"ADI", "ZEV OTOMOTİV A.Ş."}, {"VERGINO", "9980012345"}});
    const int dosya = tesnarDosyasi(firma);
    ov::test::ScriptedUiGuard ui;
    TfrmMain w(*dm);
    w.show();
    ayarlariGir(w, {{"KAYNAK", "ZEV"},
                    {"FTPSUNUCU", "127.0.0.1:" + QString::number(ftp.port())},
                    {"FTPUSER", "oravik"},
                    {"FTPPASSWORD", "yanlış"},
                    {"FTPKLASOR", "out/"},
                    {"FTPPASSIVE", true},
                    {"TESTMODU", 0}});
    ASSERT_EQ(dm->SB_FTPUSER, QStringLiteral("oravik"));
    ASSERT_FALSE(dm->SB_TESTMODU);
    dm->SB_SECILENFIRMA = firma;
    w.DateTimePicker3->setDate(QDate::currentDate().addDays(-1));
    w.DateTimePicker4->setDate(QDate::currentDate());
    ASSERT_TRUE(w.BitBtnExportSorgulaClick());
    ASSERT_EQ(w.AQDosyalar->recordCount(), 1);

    // A password typed wrong: the server refuses the login, the form's log says so and
    // nothing is recorded.
    QString red;
    ov::test::onModal<TfrmVeriGonder>([&](TfrmVeriGonder& g) {
        tikla(g.BitBtn1);
        red = g.ftpKonsol->toPlainText();
        EXPECT_FALSE(g.Sended);
        g.accept();
    });
    ui->expectAsk(QStringLiteral("Veri paketini göndermek istiyor musunuz?"), ov::Ui::Answer::Ok);
    tikla(w.BitBtn9);
    ui.verify();
    EXPECT_TRUE(red.contains(QStringLiteral("Bağlantı kurulamadı"))) << red.toStdString();
    EXPECT_EQ(say("SELECT COUNT(*) FROM ZEVEXPORT WHERE DOSYAID = ?", {dosya}), 0);
    EXPECT_FALSE(deger("SELECT DATAEXPORTED FROM DOSYALAR WHERE DOSYAID = ?", {dosya}).toBool());
    EXPECT_TRUE(QDir(kok.filePath("out")).entryList(QDir::Files).isEmpty());

    ayarlariGir(w, {{"FTPPASSWORD", "gizli"}});
    QString gorulen, uyarilar;
    bool gitti = false;
    ov::test::onModal<TfrmVeriGonder>([&](TfrmVeriGonder& g) {
        gorulen = g.WebBrowser1->toPlainText();
        uyarilar = g.RichEdit2->toPlainText();
        tikla(g.BitBtn1);
        gitti = g.Sended;
        uyarilar += g.ErrorText + u'|' + g.ftpKonsol->toPlainText();
        g.accept();
    });
    ui->expectAsk(QStringLiteral("Veri paketini göndermek istiyor musunuz?"), ov::Ui::Answer::Ok);
    tikla(w.BitBtn9);
    ui.verify();
    ASSERT_TRUE(gitti) << uyarilar.toStdString();

    // The file the customer received: the registration and each part with its share of the
    // line's VAT (600 and 400 of 1000 take 120 and 80 of 200), its code in the file's form.
    const QStringList gelen = QDir(kok.filePath("out")).entryList(QDir::Files);
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_TRUE(gelen.first().startsWith(QStringLiteral("ZEV_")));
    EXPECT_TRUE(gelen.first().endsWith(QStringLiteral("_26341300IM004100.xml")));
    QFile f(kok.filePath("out/" + gelen.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    QFile yerel(ov::workFile(QStringLiteral("temp_zvexport.xml")));
    ASSERT_TRUE(yerel.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.toUtf8(), yerel.readAll());  // the upload is the file that was built
    EXPECT_TRUE(gorulen.contains(QStringLiteral("<TescilNo>26341300IM004100</TescilNo>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TescilNo>26341300IM004100</TescilNo>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Alici>ZEV OTOMOTİV A.Ş.</Alici>")));
    for (const char* parca :
         {"<ParcaKodu>12.34567-89</ParcaKodu>", "<ParcaKiymeti>600</ParcaKiymeti>",
          "<Matrah>600</Matrah><Oran>20</Oran><Tutar>120</Tutar>",
          "<ParcaKodu>98.76543-21</ParcaKodu>", "<ParcaKiymeti>400</ParcaKiymeti>",
          "<Matrah>400</Matrah><Oran>20</Oran><Tutar>80</Tutar>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(parca))) << parca;

    // The send is recorded once and the file is marked sent.
    EXPECT_EQ(say("SELECT COUNT(*) FROM ZEVEXPORT WHERE DOSYAID = ?", {dosya}), 1);
    EXPECT_EQ(deger("SELECT DATAEXPORTFILENAME FROM ZEVEXPORT WHERE DOSYAID = ?", {dosya}),
              gelen.first());
    EXPECT_TRUE(deger("SELECT DATAEXPORTED FROM DOSYALAR WHERE DOSYAID = ?", {dosya}).toBool());
}

}  // namespace
