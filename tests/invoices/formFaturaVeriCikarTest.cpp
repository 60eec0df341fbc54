#include "invoices/formFaturaVeriCikar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "core/Commands.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/InvoiceCommands.h"
#include "invoices/VeriPaketFixture.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/WorkFolder.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/peers/PythonPeer.h"

namespace ov::test {
namespace {

QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

QDateTime an() {
    return QDateTime(QDate(2024, 3, 8), QTime(14, 7, 9, 42));
}
const char* const kDosya = "BC_KVFATKON_08032024_140709042.xml";

QString onaySorusu(int n) {
    return QStringLiteral("Seçimi yapılmış toplam ") + QString::number(n) +
           QStringLiteral(" adet fatura için gönderim işlemi yapılacaktır. Onaylıyor musunuz?");
}

class VeriCikarTest : public VeriPaketTest {
protected:
    void SetUp() override {
        VeriPaketTest::SetUp();
        ASSERT_TRUE(is_.isValid());
        ov::setWorkFolder(is_.path());
        saat.setNow(an());
        ov::setClock(&saat);
        dm->SBT_FTPKlasor = QStringLiteral("gelen");
        dm->SBT_FTPKullaniciAdi = QStringLiteral("oravik");
        dm->SBT_FTPSifre = QStringLiteral("gizli");
        dm->SBT_FTPPassiveMode = true;
    }
    void TearDown() override {
        form.reset();
        ov::setClock(nullptr);
        VeriPaketTest::TearDown();
    }

    bool sunucu(const QStringList& ek = {}) {
        const QString eksik = ov::test::pythonModuleMissing("pyftpdlib");
        if (!eksik.isEmpty()) {
            atlama_ = eksik;
            return false;
        }
        EXPECT_TRUE(kok_.isValid());
        QDir(kok_.path()).mkdir("gelen");
        peer_ = std::make_unique<PythonPeer>();
        EXPECT_TRUE(peer_->start("ftp_peer.py", QStringList{kok_.path()} + ek))
            << peer_->error().toStdString();
        dm->SBT_FTPSunucuAdi = QStringLiteral("127.0.0.1:") + QString::number(peer_->port());
        return true;
    }

    TfrmFaturaVeriCikar& ac(const QList<int>& ids) {
        form = std::make_unique<TfrmFaturaVeriCikar>();
        for (int id : ids)
            form->FaturaListe << QString::number(id);
        form->show();
        return *form;
    }
    void yap() { tikla(form->BitBtn1); }
    void diskSec() {
        tikla(form->RadioGroup1->findChildren<QRadioButton*>().at(1));
        ASSERT_EQ(form->RadioGroup1->itemIndex(), 1);
    }
    bool gonderildi(int id) { return kolon(id, "Gonderildi").toBool(); }
    QStringList isaretliler() const {
        QStringList s;
        for (int i = 0; i < form->CheckListBox1->count(); ++i)
            if (form->CheckListBox1->item(i)->checkState() == Qt::Checked)
                s << form->CheckListBox1->item(i)->text();
        return s;
    }
    // A mouse click on the check box of a list item.
    void isaretle(int satir) {
        QListWidget* l = form->CheckListBox1;
        const QRect r = l->visualItemRect(l->item(satir));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    }

    FakeClock saat;
    std::unique_ptr<TfrmFaturaVeriCikar> form;
    QTemporaryDir is_;
    QTemporaryDir kok_;
    std::unique_ptr<PythonPeer> peer_;
    QString atlama_;
};

#define SUNUCU(...)           \
    if (!sunucu(__VA_ARGS__)) \
        GTEST_SKIP() << atlama_.toStdString();

TEST_F(VeriCikarTest, OpensWithTheSettingsAndTicksOnlyTheUnsentInvoices) {
    dm->SBT_FTPSunucuAdi = QStringLiteral("ftp.zev.example");
    const int a = fatura({{"FaturaNo", "A-1"}, {"FaturaTarihi", QDate(2024, 3, 5)}});
    const int b = fatura({{"FaturaNo", "B-2"},
                          {"FaturaTarihi", QDate(2024, 3, 6)},
                          {"Gonderildi", true},
                          {"GonderimZamani", QDateTime(QDate(2024, 3, 7), QTime(9, 30, 5))}});
    ScriptedUiGuard ui;
    TfrmFaturaVeriCikar& f = ac({a, b});
    EXPECT_TRUE(f.FaturaListe.isEmpty());
    EXPECT_EQ(f.windowTitle(), "Fatura Veri Çıkarma & Gönderme");
    EXPECT_EQ(f.EditFTPSunucuAdi->text(), "ftp.zev.example");
    EXPECT_EQ(f.EditFTPKlasor->text(), "gelen");
    EXPECT_EQ(f.EditFTPKullaniciAdi->text(), "oravik");
    EXPECT_EQ(f.EditFTPSifre->text(), "gizli");
    EXPECT_EQ(f.EditFTPSifre->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f.CheckBoxPassiveMode->isChecked());
    EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);
    ASSERT_EQ(f.CheckListBox1->count(), 2);
    EXPECT_EQ(f.CheckListBox1->item(0)->text(), "(" + QString::number(a) + ") A-1 / 05.03.2024");
    EXPECT_EQ(f.CheckListBox1->item(1)->text(), "(" + QString::number(b) +
                                                    ") B-2 / 06.03.2024 [Gönderildi->07.03.2024 "
                                                    "09:30:05]");
    EXPECT_EQ(isaretliler(), QStringList{f.CheckListBox1->item(0)->text()});

    tikla(f.Button3);
    EXPECT_EQ(isaretliler().size(), 2);
    tikla(f.Button4);
    EXPECT_TRUE(isaretliler().isEmpty());
    isaretle(1);
    EXPECT_EQ(isaretliler(), QStringList{f.CheckListBox1->item(1)->text()});
    EXPECT_TRUE(f.BitBtn1->isDefault());

    // Without an FTP user: anonymous, with an e-mail-style password.
    form.reset();
    dm->SBT_FTPKullaniciAdi.clear();
    ac({a});
    EXPECT_EQ(form->EditFTPKullaniciAdi->text(), "anonymous");
    EXPECT_TRUE(form->EditFTPSifre->text().contains('@'));
}

TEST_F(VeriCikarTest, NothingTickedIsRefusedAndACancelledConfirmationDoesNothing) {
    dm->SBT_FTPSunucuAdi = QStringLiteral("127.0.0.1:1");  // never reached
    const int a = fatura();
    ScriptedUiGuard ui;
    ac({a});
    tikla(form->Button4);
    ui->expectMessage("HATA: Hiçbir fatura seçimi yapılmamış! Gönderim yada kayıt yapılamaz.");
    yap();
    ui.verify();
    tikla(form->Button3);
    ui->expectAsk(onaySorusu(1), ov::Ui::Answer::Cancel);
    yap();
    ui.verify();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ftpKonsol->toPlainText().isEmpty());
    EXPECT_TRUE(QDir(is_.path()).isEmpty());
}

TEST_F(VeriCikarTest, AConfirmedUploadMarksTheTickedInvoicesSentWithOneTime) {
    SUNUCU();
    const int a = doluFatura();
    const int b = fatura({{"FaturaNo", "B-2"}});
    const int c = fatura({{"FaturaNo", "C-3"}});
    ScriptedUiGuard ui;
    ac({a, b, c});
    isaretle(2);  // C-3 stays behind
    ASSERT_EQ(isaretliler().size(), 2);
    ui->expectAsk(onaySorusu(2), ov::Ui::Answer::Ok)
        .expectMessage("İŞLEM TAMAMLANDI!\rGönderilen fatura sayısı: 2");
    saat.advance(0);
    yap();
    ui.verify();

    // One "/" between the folder setting and the file name.
    const QByteArray gelen = oku(kok_.filePath(QStringLiteral("gelen/") + kDosya));
    EXPECT_TRUE(gelen.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VeriPaket>"));
    EXPECT_EQ(gelen.count("<Fatura>"), 2);
    EXPECT_TRUE(gelen.contains("<GirisFaturaNo>B-2</GirisFaturaNo>"));
    EXPECT_FALSE(gelen.contains("C-3"));
    EXPECT_TRUE(QDir(is_.path()).entryList(QDir::Files).isEmpty()) << "working file left";

    EXPECT_TRUE(gonderildi(a));
    EXPECT_TRUE(gonderildi(b));
    EXPECT_FALSE(gonderildi(c));
    const QDateTime zaman = kolon(a, "GonderimZamani").toDateTime();
    EXPECT_EQ(zaman, an());
    EXPECT_EQ(kolon(b, "GonderimZamani").toDateTime(), zaman);
    EXPECT_TRUE(kolon(c, "GonderimZamani").isNull());

    const QString log = form->ftpKonsol->toPlainText();
    EXPECT_TRUE(log.startsWith("08.03.2024 14:07:09 230 ")) << log.toStdString();
    EXPECT_TRUE(log.contains("\n08.03.2024 14:07:09 226 ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("08.03.2024 14:07:09 gelen/") + kDosya +
                             " dosyası gönderildi."))
        << log.toStdString();
    EXPECT_FALSE(log.contains("gizli"));
    EXPECT_FALSE(form->isVisible());

    // The next opening lists them with their time, unticked.
    ac({a, b, c});
    EXPECT_EQ(isaretliler().size(), 1);
    EXPECT_TRUE(form->CheckListBox1->item(0)->text().endsWith("[Gönderildi->08.03.2024 14:07:09]"));
}

TEST_F(VeriCikarTest, UploadsThatAreNotConfirmedMarkNothingAndSaySo) {
    struct Durum {
        const char* ad;
        QStringList sunucu;  // {"-"} a normal server, {} none listening
        QString sifre;
        ov::TextMatch mesaj;
        const char* gunluk;  // in the log
    } durumlar[] = {
        {"reply 250",
         {"--stor-reply", "250"},
         "gizli",
         QStringLiteral("UYARI: Dosya yüklemesi sunucu tarafından onaylanmadı (250 Dosya "
                        "alindi.)! Faturalar gönderildi olarak işaretlenmedi.\rDosya sunucuya "
                        "ulaşmış olabilir; yeniden göndermeden önce sunucuda kontrol ediniz."),
         "250 Dosya alindi."},
        {"refused login",
         {"-"},
         "yanlis",
         ov::startsWith("HATA: 08.03.2024 14:07:09 530 Kullanıcı adı ya da şifre kabul "
                        "edilmedi.\r"),
         "Bağlantı kurulamadı"},
        // The cause in the program's words, not the transfer library's English.
        {"refused connection",
         {},
         "gizli",
         ov::startsWith("HATA: 08.03.2024 14:07:09 Bağlantı hatası: sunucuya bağlanılamadı "
                        "(127.0.0.1:"),
         "Bağlantı kurulamadı"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        peer_.reset();
        QTcpServer bos;
        if (d.sunucu.isEmpty()) {
            ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
            const quint16 port = bos.serverPort();
            bos.close();  // nobody listens there now
            dm->SBT_FTPSunucuAdi = "127.0.0.1:" + QString::number(port);
        } else {
            SUNUCU(d.sunucu.first() == "-" ? QStringList{} : d.sunucu);
        }
        dm->SBT_FTPSifre = d.sifre;
        const int a = fatura();
        ScriptedUiGuard ui;
        ac({a});
        ui->expectAsk(onaySorusu(1), ov::Ui::Answer::Ok).expectMessage(d.mesaj);
        yap();
        ui.verify();
        EXPECT_FALSE(gonderildi(a));
        EXPECT_TRUE(kolon(a, "GonderimZamani").isNull());
        const QString log = form->ftpKonsol->toPlainText();
        EXPECT_TRUE(log.contains(QString::fromUtf8(d.gunluk))) << log.toStdString();
        EXPECT_FALSE(log.contains(d.sifre));
        EXPECT_TRUE(QDir(is_.path()).entryList(QDir::Files).isEmpty()) << "working file left";
        EXPECT_FALSE(form->isVisible());
        t->db().exec(QStringLiteral("DELETE FROM OV_Fatura WHERE FaturaID = ?"), {a});
    }
}

TEST_F(VeriCikarTest, WithoutAFolderSettingTheFileGoesToTheLoginFolder) {
    SUNUCU();
    dm->SBT_FTPKlasor.clear();
    const int a = fatura();
    ScriptedUiGuard ui;
    ac({a});
    form->EditFTPKlasor->setText(QStringLiteral("gelen"));  // typed, not set
    ui->expectAsk(onaySorusu(1), ov::Ui::Answer::Ok)
        .expectMessage("İŞLEM TAMAMLANDI!\rGönderilen fatura sayısı: 1");
    yap();
    EXPECT_TRUE(QFile::exists(kok_.filePath(kDosya)));
    EXPECT_TRUE(QDir(kok_.filePath("gelen")).isEmpty());
    EXPECT_TRUE(gonderildi(a));
}

TEST_F(VeriCikarTest, SavingToDiskWritesThePackageAndMarksNothing) {
    dm->SBT_FTPSunucuAdi = QStringLiteral("127.0.0.1:1");  // never reached
    const int a = doluFatura();
    QTemporaryDir hedef;
    const QString yol = hedef.filePath("paket.xml");
    ScriptedUiGuard ui;
    ac({a});
    diskSec();
    // Cancelled: the form stays.
    ui->expectSaveFile("Fatura Bilgileri XML Dosyaya Kaydetme", QString());
    yap();
    ui.verify();
    EXPECT_TRUE(form->isVisible());

    ui->expectSaveFile("Fatura Bilgileri XML Dosyaya Kaydetme", yol)
        .expectMessage("İŞLEM TAMAMLANDI!\rDosyaya çıkarılan fatura sayısı: 1")
        .expectOpenWith(yol);
    yap();
    ui.verify();
    const QByteArray yazilan = oku(yol);
    EXPECT_TRUE(yazilan.contains("<BarkodNo>ZEV0001BARKOD</BarkodNo>"));
    EXPECT_TRUE(yazilan.contains("<OlusturmaTarihi>2024-03-08T14:07:09.042"));
    EXPECT_FALSE(gonderildi(a));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->ftpKonsol->toPlainText().isEmpty());
}

// ---- openers

class VeriCikarAcanlar : public VeriCikarTest {
protected:
    void SetUp() override {
        VeriCikarTest::SetUp();
        onceki_ = FaturaMesajFormuKaydet({});
        FaturaKomutlariniKaydet(kayitlar);
        FaturaMesajFormuKaydet(onceki_);
        pencere.resize(600, 400);
        model = new ov::DatasetModel(dm->AQOV_Fatura.get(), &pencere);
        izgara = new ov::DataGrid(&pencere);
        izgara->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
        izgara->setMultiSelection(true);
        ilerleme = new QProgressBar(&pencere);
        ilerleme->setObjectName(QStringLiteral("ProgressBar1"));
    }
    void listele(const QList<int>& ids) {
        QStringList s;
        for (int id : ids)
            s << QString::number(id);
        ov::Dataset& f = *dm->AQOV_Fatura;
        f.close();
        f.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID IN (") +
                 s.join(',') + ") ORDER BY FaturaID");
        f.open();
        izgara->setModel(model);
        izgara->fetchAll();
    }
    // Runs the main window's command; the export form's list as it opened.
    QStringList calistir() {
        QStringList liste;
        bool acildi = false;
        onModal<TfrmFaturaVeriCikar>([&](TfrmFaturaVeriCikar& f) {
            acildi = true;
            for (int i = 0; i < f.CheckListBox1->count(); ++i)
                liste << f.CheckListBox1->item(i)->text().section(' ', 1, 1);
            f.reject();
        });
        TKomutOrtami o{&pencere, *dm};
        kayitlar.bul(QStringLiteral("BitBtn4Click"))->isle(o);
        if (!acildi)
            QTest::qWait(50);
        return liste;
    }

    TKomutKayitlari kayitlar;
    QWidget pencere;
    ov::DatasetModel* model = nullptr;
    ov::DataGrid* izgara = nullptr;
    QProgressBar* ilerleme = nullptr;
    TFaturaMesajFormuUretici onceki_;
};

TEST_F(VeriCikarAcanlar, TheMainWindowHandsOverTheApprovedInvoicesOfTheSelection) {
    const int a = fatura({{"FaturaNo", "A-1"}, {"Onaylandi", true}});
    const int b = fatura({{"FaturaNo", "B-2"}, {"Onaylandi", false}});
    const int c = fatura({{"FaturaNo", "C-3"}, {"Onaylandi", true}});
    listele({a, b, c});
    ASSERT_TRUE(kayitlar.kayitli(QStringLiteral("BitBtn4Click")));
    ScriptedUiGuard ui;
    // Nothing selected: every row of the list.
    EXPECT_EQ(calistir(), (QStringList{"A-1", "C-3"}));
    EXPECT_EQ(ilerleme->value(), 0);
    // A selection: its rows only.
    izgara->setSelectedRows({2, 1});
    EXPECT_EQ(calistir(), QStringList{"C-3"});
    // Only unapproved ones: refused.
    izgara->setSelectedRows({1});
    ui->expectMessage("HATA: Gönderim yapılacak onaylanmış fatura bulunamadı!");
    QTimer acilmasin;  // stopped with the test, unlike a single shot
    QObject::connect(&acilmasin, &QTimer::timeout, [] {
        if (auto* f = qobject_cast<TfrmFaturaVeriCikar*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "opened";
            f->reject();
        }
    });
    acilmasin.start(10);
    TKomutOrtami o{&pencere, *dm};
    kayitlar.bul(QStringLiteral("BitBtn4Click"))->isle(o);
    ui.verify();
}

TEST_F(VeriCikarAcanlar, TheInvoiceFormSendsItsOwnApprovedInvoice) {
    const int a = fatura({{"FaturaNo", "A-1"}, {"Onaylandi", false}});
    ScriptedUiGuard ui;
    {
        uzerinde(a);
        TfrmFatura f;
        f.show();
        ASSERT_TRUE(f.BtnVeriGonderFTP->isEnabled());
        ui->expectMessage(
            "HATA: Sadece kaydedilmiş ve onaylanmış faturalar için bu işlem yapılabilir!");
        tikla(f.BtnVeriGonderFTP);
        ui.verify();
    }
    t->db().exec(QStringLiteral("UPDATE OV_Fatura SET Onaylandi = 1 WHERE FaturaID = ?"), {a});
    uzerinde(a);
    TfrmFatura f;
    f.show();
    QStringList liste;
    onModal<TfrmFaturaVeriCikar>([&](TfrmFaturaVeriCikar& v) {
        for (int i = 0; i < v.CheckListBox1->count(); ++i)
            liste << v.CheckListBox1->item(i)->text();
        v.reject();
    });
    tikla(f.BtnVeriGonderFTP);
    EXPECT_EQ(liste, QStringList{"(" + QString::number(a) + ") A-1 / "});
}

TEST_F(VeriCikarTest, FitsTheScreenAndScreenshot) {
    dm->SBT_FTPSunucuAdi = QStringLiteral("ftp.zev.example");
    QList<int> ids;
    for (int i = 1; i <= 24; ++i)
        ids << fatura({{"FaturaNo", QStringLiteral("ZEV-2024-%1").arg(i, 4, 10, QChar('0'))},
                       {"FaturaTarihi", QDate(2024, 3, i)},
                       {"Gonderildi", i % 5 == 0},
                       {"GonderimZamani", QDateTime(QDate(2024, 3, i + 1), QTime(10, 15))}});
    ScriptedUiGuard ui;
    TfrmFaturaVeriCikar& f = ac(ids);
    f.ftpKonsol->setTextColor(Qt::black);
    f.ftpKonsol->append("08.03.2024 14:07:09 230 Login successful.");
    f.ftpKonsol->setTextColor(Qt::blue);
    f.ftpKonsol->append(
        "08.03.2024 14:07:10 gelen/BC_KVFATKON_08032024_140709042.xml dosyası "
        "gönderildi.");
    QApplication::processEvents();
    const QRect ekran = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(f.frameGeometry().height(), std::max(ekran.height(), 768));
    EXPECT_LE(f.width(), std::max(ekran.width(), 1366));
    // Two columns: the items run down the left half, then the right one.
    QListWidget* l = f.CheckListBox1;
    const int ilkSol = l->visualItemRect(l->item(0)).left();
    int ikinci = 1;
    while (ikinci < l->count() && l->visualItemRect(l->item(ikinci)).left() == ilkSol)
        ++ikinci;
    ASSERT_LT(ikinci, l->count());
    EXPECT_GT(ikinci, 8);
    EXPECT_NEAR(l->visualItemRect(l->item(ikinci)).left() - ilkSol, l->viewport()->width() / 2, 8);
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (!klasor.isEmpty()) {
        EXPECT_TRUE(f.grab().save(QDir(klasor).filePath("formFaturaVeriCikar.png")));
    }
}

}  // namespace
}  // namespace ov::test
