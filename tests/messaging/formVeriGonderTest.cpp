#include "messaging/formVeriGonder.h"

#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "core/DataModuleFixture.h"
#include "messaging/formVergiGonderGoruntule.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "platform/ui/WorkFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/peers/PythonPeer.h"

namespace {

QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

const QString kOnay = QStringLiteral("Veri paketini göndermek istiyor musunuz?");
const QString kUzakAd = QStringLiteral("ABC_05032021_140709_21341300IM012345.xml");

class VeriGonderTest : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        ASSERT_TRUE(is_.isValid());
        ov::setWorkFolder(is_.path());
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
        dm->KullaniciId = insert("KULLANICI", {{"LOGONADI", "ali"}, {"ADISOYADI", "Ali Veli"}});
        dm->SB_KAYNAK = QStringLiteral("ABC");
        dm->SB_FTPKLASOR = QStringLiteral("out/");
        dm->SB_FTPUSER = QStringLiteral("oravik");
        dm->SB_FTPPASSWORD = QStringLiteral("gizli");
        dm->SB_FTPPASSIVE = true;
        TfrmVeriGonder::ParcaVergiKaynagiAyarla(
            {[](int) { return TParcaVergileri(); }, VarsayilanParcaPayi});
    }
    void TearDown() override {
        form.reset();
        TfrmVeriGonder::ParcaVergiKaynagiAyarla({nullptr, VarsayilanParcaPayi});
        ov::setClock(nullptr);
        dm->VerileriKapat();
        DataModuleTest::TearDown();
    }

    // A registered file with one line and one part that add up, listed in AQDosyalar.
    int dosya(const QString& tescilNo = QStringLiteral("21341300IM012345"),
              const char* parcaTutari = "100", bool cevap = true) {
        const int d = insert("DOSYALAR", {{"DOSYAYIL", 2021},
                                          {"DOSYANO", 17},
                                          {"TESCILNO", tescilNo},
                                          {"TESCILTARIHI", QDate(2021, 3, 4)},
                                          {"BEYANTURU", "IM"},
                                          {"DATAEXPORTED", 0},
                                          {"BEYANNAMEIPTAL", 0}});
        const int k =
            insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", 1}, {"FATURATUTARI", 100}});
        insert("KALEMDIGER", {{"KALEMID", k},
                              {"STOKKODU", "12.34567.89"},
                              {"TALIMATNO", "T1"},
                              {"FATURATUTARI", QString::fromLatin1(parcaTutari).toDouble()}});
        if (cevap)
            insert("DOSYACEVAP", {{"DOSYAID", d}, {"ONAYLI", 1}, {"CEVAPTURU", 2}});
        dm->AQDosyalar->close();
        dm->AQDosyalar->open();
        return d;
    }

    bool sunucu(const QStringList& ek = {}) {
        const QString eksik = ov::test::pythonModuleMissing("pyftpdlib");
        if (!eksik.isEmpty()) {
            atlama_ = eksik;
            return false;
        }
        EXPECT_TRUE(kok_.isValid());
        QDir(kok_.path()).mkdir("out");
        peer_ = std::make_unique<ov::test::PythonPeer>();
        EXPECT_TRUE(peer_->start("ftp_peer.py", QStringList{kok_.path()} + ek))
            << peer_->error().toStdString();
        dm->SB_FTPSUNUCU = QStringLiteral("127.0.0.1:") + QString::number(peer_->port());
        return true;
    }

    TfrmVeriGonder& ac(bool otomatik = false) {
        form = std::make_unique<TfrmVeriGonder>();
        form->AutoSend = otomatik;
        form->show();
        return *form;
    }
    void gonder() { QTest::mouseClick(form->BitBtn1, Qt::LeftButton); }

    int kayitSayisi(int d) {
        return scalar("SELECT COUNT(*) FROM ZEVEXPORT WHERE DOSYAID = ?", {d}).toInt();
    }
    bool gonderildiIsareti(int d) {
        return scalar("SELECT DATAEXPORTED FROM DOSYALAR WHERE DOSYAID = ?", {d}).toBool();
    }

    ov::FakeClock saat;
    std::unique_ptr<TfrmVeriGonder> form;
    QTemporaryDir is_;
    QTemporaryDir kok_;
    std::unique_ptr<ov::test::PythonPeer> peer_;
    QString atlama_;
};

#define SUNUCU(...)           \
    if (!sunucu(__VA_ARGS__)) \
        GTEST_SKIP() << atlama_.toStdString();

TEST_F(VeriGonderTest, AConfirmedUploadIsRecordedAndMarksTheFileSentEachTime) {
    SUNUCU();
    const int d = dosya();
    ov::test::ScriptedUiGuard ui;
    TfrmVeriGonder& f = ac();
    EXPECT_EQ(f.LabelVGM->text(), "Veri Gönderim Modu: Klasik Mod (Eski ZEV Export)");
    EXPECT_EQ(f.BitBtn1->text(), "Veri Gönder (F5)");
    EXPECT_TRUE(f.RichEdit2->toPlainText().isEmpty());
    EXPECT_TRUE(f.WebBrowser1->toPlainText().contains("<TescilNo>21341300IM012345</TescilNo>"));
    const QByteArray yerel = oku(ov::workFile("temp_zvexport.xml"));
    ASSERT_TRUE(yerel.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Paket>"));

    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    ui.verify();
    EXPECT_TRUE(f.Sended);
    EXPECT_EQ(f.ErrorText, "");
    EXPECT_EQ(oku(kok_.filePath("out/" + kUzakAd)), yerel);
    EXPECT_TRUE(f.ftpKonsol->toPlainText().endsWith("05.03.2021 14:07:09 " + kUzakAd +
                                                    " dosyası gönderildi."))
        << f.ftpKonsol->toPlainText().toStdString();
    EXPECT_TRUE(gonderildiIsareti(d));
    EXPECT_TRUE(dm->AQDosyalar->fieldByName("DATAEXPORTED").asBoolean());
    ASSERT_EQ(kayitSayisi(d), 1);
    ov::Dataset& z = *dm->AQZevExport;
    ASSERT_EQ(z.recordCount(), 1);
    EXPECT_EQ(z.fieldByName("DATAEXPORTFILENAME").asString(), kUzakAd);
    EXPECT_EQ(z.fieldByName("DATAEXPORTUSER").asInteger(), dm->KullaniciId);
    EXPECT_EQ(z.fieldByName("DATAEXPORTUSERSTR").asString(), "Ali Veli");
    EXPECT_EQ(z.fieldByName("DATAEXPORTTYPESTR").asString(), "XML");
    EXPECT_EQ(z.fieldByName("EXPORTEDDATA").asString().toUtf8(), yerel);
    EXPECT_EQ(z.fieldByName("DATAEXPORTTIME").asDateTime().toDateTime(),
              QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(f.cxGrid1->model()->rowCount(), 1);

    // A double click on the row shows what was sent, written out as stored.
    QString gorulen;
    QTimer::singleShot(0, [&] {
        if (auto* g = qobject_cast<TfrmVergiGonderGoruntule*>(QApplication::activeModalWidget())) {
            gorulen = g->DosyaAdi->text() + '|' + g->DosyaTipi->text() + '|' +
                      g->GonderenKullanici->text() + '|' + g->WebBrowser1->toPlainText();
            g->accept();
        }
    });
    QTableView* v = f.cxGrid1->view();
    const QPoint satir(20, v->rowViewportPosition(0) + v->rowHeight(0) / 2);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, satir);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(gorulen, kUzakAd + "|XML|Ali Veli|" + QString::fromUtf8(yerel));
    EXPECT_EQ(oku(ov::workFile("tempdisp_zvexport.xml")), yerel);

    // A second send of the same showing: a new name and a second row.
    saat.advance(2000);
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    EXPECT_EQ(kayitSayisi(d), 2);
    EXPECT_EQ(QDir(kok_.filePath("out")).entryList(QDir::Files).size(), 2);
}

// The work file is shared by every instance of the program: another one building its file
// between this one's build and its send does not change what this one sends and logs.
TEST_F(VeriGonderTest, TheBytesSentAreTheBytesLoggedWhateverTheWorkFileHoldsBy) {
    SUNUCU();
    const int d = dosya();
    ov::test::ScriptedUiGuard ui;
    TfrmVeriGonder& f = ac();
    const QByteArray yerel = oku(ov::workFile("temp_zvexport.xml"));
    {
        QFile baska(ov::workFile("temp_zvexport.xml"));
        ASSERT_TRUE(baska.open(QIODevice::WriteOnly | QIODevice::Truncate));
        baska.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Paket>another one's "
            "declaration</Paket>");
    }
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    ui.verify();
    EXPECT_TRUE(f.Sended);
    ASSERT_EQ(kayitSayisi(d), 1);
    const QByteArray gonderilen = oku(kok_.filePath("out/" + kUzakAd));
    EXPECT_EQ(gonderilen, yerel);
    EXPECT_EQ(
        scalar("SELECT EXPORTEDDATA FROM ZEVEXPORT WHERE DOSYAID = ?", {d}).toString().toUtf8(),
        gonderilen);
}

TEST_F(VeriGonderTest, CancelledConfirmationSendsNothingAndADeletedAnswerIsNamedFirst) {
    SUNUCU();
    const int d = dosya(QStringLiteral("21341300IM012345"), "100", false);
    ov::test::ScriptedUiGuard ui;
    ac();
    ui->expectAsk(
        "Bu mesaja ait tescil mesajı silinmiştir! Fatura Döviz Alış ve Döviz Satış "
        "\"0\" olarak gönderilecektir. " +
            kOnay,
        ov::Ui::Answer::Cancel);
    gonder();
    EXPECT_FALSE(form->Sended);
    EXPECT_EQ(kayitSayisi(d), 0);
    EXPECT_TRUE(QDir(kok_.filePath("out")).isEmpty());
    EXPECT_TRUE(form->ftpKonsol->toPlainText().isEmpty());
}

TEST_F(VeriGonderTest, AReplyOtherThan226IsNotSentAndSaysWhy) {
    SUNUCU({"--stor-reply", "250"});
    const int d = dosya();
    ov::test::ScriptedUiGuard ui;
    ac(true);  // unattended
    EXPECT_FALSE(form->Sended);
    EXPECT_EQ(kayitSayisi(d), 0);
    EXPECT_FALSE(gonderildiIsareti(d));
    EXPECT_EQ(form->ErrorText,
              "2021/000017 - 21341300IM012345 -> Dosya gönderimi sunucu "
              "tarafından onaylanmadı: 250 Dosya alindi.");
    EXPECT_TRUE(form->isVisible());
    saat.advance(500);
    EXPECT_FALSE(form->isVisible());  // closed by its timer
}

TEST_F(VeriGonderTest, TestModeUploadsButRecordsNothing) {
    SUNUCU();
    dm->SB_TESTMODU = true;
    const int d = dosya();
    ov::test::ScriptedUiGuard ui;
    ac();
    EXPECT_EQ(form->BitBtn1->text(), "TEST Veri Gönder (F5)");
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    EXPECT_TRUE(form->Sended);
    EXPECT_TRUE(QFile::exists(kok_.filePath("out/" + kUzakAd)));
    EXPECT_TRUE(form->ftpKonsol->toPlainText().endsWith(" dosyası gönderildi."));
    EXPECT_EQ(kayitSayisi(d), 0);
    EXPECT_FALSE(gonderildiIsareti(d));
}

TEST_F(VeriGonderTest, UnattendedFailuresAlwaysGiveTheirReason) {
    struct Durum {
        const char* ad;
        QStringList sunucu;  // empty: no server listening
        QString sifre;
        QString beklenen;  // ErrorText, %1 the port
        QString konsolda;  // a line of the log, %1 the port
    } durumlar[] = {
        {"wrong password",
         {"-"},
         "yanlis",
         "2021/000017 - 21341300IM012345 -> Bağlantı kurulamadı: 530 Kullanıcı adı ya da şifre "
         "kabul edilmedi.",
         "05.03.2021 14:07:09 530 Kullanıcı adı ya da şifre kabul edilmedi."},
        {"no server",
         {},
         "gizli",
         "2021/000017 - 21341300IM012345 -> Bağlantı kurulamadı: Bağlantı hatası: sunucuya "
         "bağlanılamadı (127.0.0.1:%1)",
         "05.03.2021 14:07:09 Bağlantı hatası: sunucuya bağlanılamadı (127.0.0.1:%1)"},
        // after "125 Data connection already open": the client's reason, not that reply
        {"reset during the transfer",
         {"--stor-reset"},
         "gizli",
         "2021/000017 - 21341300IM012345 -> 05.03.2021 14:07:09 Bağlantı hatası: bağlantı koptu",
         "05.03.2021 14:07:09 Bağlantı hatası: bağlantı koptu"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        saat.setNow(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
        peer_.reset();
        int port = 0;
        if (c.sunucu.isEmpty()) {
            QTcpServer bos;  // a port free a moment ago, with no listener when the form connects
            ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
            port = bos.serverPort();
            dm->SB_FTPSUNUCU = "127.0.0.1:" + QString::number(port);
        } else {
            SUNUCU(c.sunucu.first() == "-" ? QStringList{} : c.sunucu);
        }
        dm->SB_FTPPASSWORD = c.sifre;
        const int d = dosya();
        ov::test::ScriptedUiGuard ui;
        ac(true);
        EXPECT_FALSE(form->Sended);
        // The cause in the program's words, the server's reply where it gave one.
        auto portlu = [&](const QString& t) { return t.contains("%1") ? t.arg(port) : t; };
        EXPECT_EQ(form->ErrorText, portlu(c.beklenen));
        EXPECT_TRUE(form->ftpKonsol->toPlainText().split('\n').contains(portlu(c.konsolda)))
            << form->ftpKonsol->toPlainText().toStdString();
        // The real cause, never the last positive reply such as 125 or 150.
        EXPECT_FALSE(form->ErrorText.contains(QRegularExpression(" 1[25][05] ")))
            << form->ErrorText.toStdString();
        EXPECT_FALSE(form->ErrorText.contains(c.sifre == "yanlis" ? "yanlis" : "gizli"));
        EXPECT_EQ(kayitSayisi(d), 0);
        saat.advance(500);
        EXPECT_FALSE(form->isVisible());
        form.reset();
    }
}

TEST_F(VeriGonderTest, UnattendedDataProblemsConnectNowhereAndListTheReasons) {
    dm->SB_FTPSUNUCU = "127.0.0.1:1";  // never reached
    dosya(QStringLiteral("21341300IM012345"), "99.99");
    ov::test::ScriptedUiGuard ui;
    ac(true);
    EXPECT_EQ(form->ErrorText, "2021/000017 - 21341300IM012345 ->  Tutarsız kıymet var.");
    EXPECT_TRUE(form->ftpKonsol->toPlainText().isEmpty());
    EXPECT_TRUE(form->BitBtn1->isEnabled());
    saat.advance(499);
    EXPECT_TRUE(form->isVisible());
    saat.advance(1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VeriGonderTest, InteractiveRefusalsStopBeforeAnyConnection) {
    dm->SB_FTPSUNUCU = "127.0.0.1:1";
    dosya(QStringLiteral("21341300IM012345"), "50");
    ov::test::ScriptedUiGuard ui;
    ac();
    EXPECT_TRUE(form->RichEdit2->toPlainText().contains("Parça Kıymet Toplamı: 50 EUR") ||
                form->RichEdit2->toPlainText().contains("Parça Kıymet Toplamı: 50"));
    ui->expectMessage(
        "HATA: Kalem kıymeti ile parça kıymetinin tutarsız olduğu kalemler var! "
        "Veri dosyası gönderilemez.");
    gonder();
    ui.verify();
    // F5 does the same.
    ui->expectMessage(ov::startsWith("HATA: Kalem kıymeti"));
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(form->ftpKonsol->toPlainText().isEmpty());
}

TEST_F(VeriGonderTest, AFailedBuildLeavesNoOlderFileToSend) {
    SUNUCU();
    dosya();
    QFile eski(ov::workFile("temp_zvexport.xml"));
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("<Paket>başka bir dosyanın verisi</Paket>");
    eski.close();
    // A line with a tax whose parts the split does not answer.
    const int k = scalar("SELECT KALEMID FROM KALEMLER").toInt();
    insert("KALEMGIDENVERGILER", {{"KALEMID", k}, {"VERGIKODU", "0040"}, {"MIKTAR", 1.0}});

    ov::test::ScriptedUiGuard ui;
    ui->expectMessage(ov::startsWith("HATA: Veri dosyası oluşturulamadı! HATA: 1. Sıra"));
    ac();
    ui.verify();
    EXPECT_FALSE(QFile::exists(ov::workFile("temp_zvexport.xml")));
    ui->expectMessage("HATA: Veri dosyası oluşturulamadı! Veri dosyası gönderilemez.");
    gonder();
    EXPECT_TRUE(QDir(kok_.filePath("out")).isEmpty());
    ui.verify();

    // Unattended, the build's reason is the file's.
    form.reset();
    ac(true);
    EXPECT_TRUE(form->ErrorText.startsWith(
        "2021/000017 - 21341300IM012345 -> HATA: Veri dosyası oluşturulamadı! HATA: 1. Sıra"))
        << form->ErrorText.toStdString();
    EXPECT_TRUE(QDir(kok_.filePath("out")).isEmpty());
}

TEST_F(VeriGonderTest, AnUploadThatCannotBeRecordedIsRolledBackTogetherAndTold) {
    SUNUCU();
    const int d = dosya();
    // The sent mark cannot be written: the log row must not stay alone.
    {
        const ov::UntracedSqlScope sqliteOnly;
        t->db().exec(
            "CREATE TRIGGER isaretYok BEFORE UPDATE ON DOSYALAR BEGIN "
            "SELECT RAISE(ABORT, 'DOSYALAR kilitli'); END");
    }
    ov::test::ScriptedUiGuard ui;
    ac();
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok)
        .expectMessage(ov::startsWith("HATA: Dosya gönderildi ancak gönderim kaydı yazılamadı! "));
    gonder();
    ui.verify();
    EXPECT_TRUE(form->Sended);
    EXPECT_TRUE(form->ErrorText.contains("gönderim kaydı yazılamadı"))
        << form->ErrorText.toStdString();
    EXPECT_EQ(kayitSayisi(d), 0);
    EXPECT_FALSE(gonderildiIsareti(d));
    EXPECT_FALSE(dm->AQDosyalar->fieldByName("DATAEXPORTED").asBoolean());
}

TEST_F(VeriGonderTest, DeletingARecordedSendRemovesTheRemoteFileFirst) {
    SUNUCU();
    const int d = dosya();
    ov::test::ScriptedUiGuard ui;
    ac();
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    ASSERT_EQ(kayitSayisi(d), 1);
    EXPECT_FALSE(form->Mesajkaydnsil1->isEnabled());  // offered nowhere

    const QString soru = QStringLiteral(
        "Veri gönderim kaydını silmek istiyor musunuz?\r(Bu işlem dosyayı ftp sunucusundan da "
        "silecektir!)");
    // A file no longer on the server: said, and the row stays.
    QFile::rename(kok_.filePath("out/" + kUzakAd), kok_.filePath("out/baska.xml"));
    ui->expectAsk(soru, ov::Ui::Answer::Ok)
        .expectMessage("HATA: out/" + kUzakAd +
                       " dosyası ftp sunucusunda bulunamadı dosya silinemez!");
    form->Mesajkaydnsil1Click();
    ui.verify();
    EXPECT_EQ(kayitSayisi(d), 1);

    QFile::rename(kok_.filePath("out/baska.xml"), kok_.filePath("out/" + kUzakAd));
    ui->expectAsk(soru, ov::Ui::Answer::Ok);
    form->Mesajkaydnsil1Click();
    ui.verify();
    EXPECT_FALSE(QFile::exists(kok_.filePath("out/" + kUzakAd)));
    EXPECT_EQ(kayitSayisi(d), 0);
    EXPECT_FALSE(gonderildiIsareti(d));  // its last row went
}

TEST_F(VeriGonderTest, ADatabaseErrorOnShowingIsShownOrUnattendedReturnedAsTheReason) {
    dosya();
    // The list of earlier sends cannot be read.
    dm->AQZevExport->setSql("SELECT * FROM ZEVEXPORT_YOK WITH(NOLOCK) WHERE DOSYAID = :DOSYAID");
    {
        ov::test::ScriptedUiGuard ui;
        ui->expectMessage(ov::startsWith("HATA: "));
        ac();
    }
    form.reset();
    ov::test::ScriptedUiGuard ui;
    ac(true);
    EXPECT_TRUE(form->ErrorText.startsWith("2021/000017 - 21341300IM012345 -> HATA: "))
        << form->ErrorText.toStdString();
    EXPECT_FALSE(form->Sended);
    saat.advance(500);
    EXPECT_FALSE(form->isVisible());
}

TEST(VeriDosyasiUzakAdi, IsSourceDateTimeAndAPlainRegistrationNumber) {
    const QDateTime z(QDate(2021, 3, 5), QTime(4, 7, 9));
    struct Durum {
        const char* tescil;
        const char* ad;
    } durumlar[] = {
        {"21341300IM012345", "ABC_05032021_040709_21341300IM012345.xml"},
        {"../../etc/x", "ABC_05032021_040709_.._.._etc_x.xml"},
        {"21\\34:13?", "ABC_05032021_040709_21_34_13_.xml"},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(VeriDosyasiUzakAdi("ABC", z, QString::fromLatin1(c.tescil)),
                  QString::fromLatin1(c.ad));
}

TEST(VeriDosyasiFtpAyarlari, HostMayCarryAPort) {
    struct Durum {
        const char* sunucu;
        const char* host;
        int port;
    } durumlar[] = {{"ftp.zev.com.tr", "ftp.zev.com.tr", 21},
                    {"10.0.0.5:2121", "10.0.0.5", 2121},
                    {"[::1]:2121", "::1", 2121},
                    {"::1", "::1", 21},
                    {"host:x", "host:x", 21}};
    for (const Durum& c : durumlar) {
        TDM1Ayarlar a;
        a.SB_FTPSUNUCU = QString::fromLatin1(c.sunucu);
        a.SB_FTPPASSIVE = true;
        const ov::FtpSettings s = VeriDosyasiFtpAyarlari(a);
        EXPECT_EQ(s.host, QString::fromLatin1(c.host)) << c.sunucu;
        EXPECT_EQ(s.port, c.port) << c.sunucu;
        EXPECT_TRUE(s.passive);
    }
}

}  // namespace

namespace {

TEST_F(VeriGonderTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    SUNUCU();
    dm->SB_ZEVEXPORTVERIMODU = 1;
    dosya();
    const int k = scalar("SELECT KALEMID FROM KALEMLER").toInt();
    insert("KALEMDIGER", {{"KALEMID", k}, {"STOKKODU", "1234.567"}, {"FATURATUTARI", 0.0}});
    ov::test::ScriptedUiGuard ui;
    ac();
    form->TutarsizKiymetVar = form->HataliParcaKoduVar = form->TalimatNoGirilmemisKalemVar = false;
    ui->expectAsk(kOnay, ov::Ui::Answer::Ok);
    gonder();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QDir(klasor).filePath("veri-gonder.png")));
}

}  // namespace
