#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "MainFixture.h"
#include "core/formSabitler.h"
#include "messaging/formOravikExportAlanSec.h"
#include "messaging/formSonucGoster.h"
#include "messaging/formVeriGonder.h"
#include "platform/db/Dataset.h"
#include "platform/text/TurkishText.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/peers/PythonPeer.h"

using ov::Ui;
using ov::test::ScriptedUiGuard;

namespace {

// Runs `f` on the next modal dialog of type T as soon as it is shown (it must close it).
template <class T>
void modalGelince(std::function<void(T&)> f) {
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, f] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            zamanlayici->stop();
            zamanlayici->deleteLater();
            f(*w);
        }
    });
    zamanlayici->start();
}

struct GonderimFixture : MainFixture {
    int firma = t.adres("ZEV");

    GonderimFixture() {
        TfrmVeriGonder::ParcaVergiKaynagiAyarla(
            {[](int) { return TParcaVergileri(); }, VarsayilanParcaPayi});
    }
    ~GonderimFixture() { TfrmVeriGonder::ParcaVergiKaynagiAyarla({nullptr, VarsayilanParcaPayi}); }

    // A registered import file of the firm whose one part has `parcaTutari` of a 100 line.
    int dosya(int no, double parcaTutari) {
        const int d = t.insert("DOSYALAR", {{"TESCILNO", "21IM" + QString::number(no)},
                                            {"TESCILTARIHI", zaman(QDate::currentDate())},
                                            {"BEYANTURU", "IM"},
                                            {"ALICIADRESID", firma},
                                            {"DOSYAYIL", 2021},
                                            {"DOSYANO", no},
                                            {"DATAEXPORTED", false}});
        const int k =
            t.insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", 1}, {"FATURATUTARI", 100}});
        t.insert("KALEMDIGER", {{"KALEMID", k},
                                {"STOKKODU", "12.34567.89"},
                                {"TALIMATNO", "T1"},
                                {"FATURATUTARI", parcaTutari}});
        t.insert("DOSYACEVAP", {{"DOSYAID", d}, {"ONAYLI", 1}, {"CEVAPTURU", 2}});
        return d;
    }
    void listele(TfrmMain& w) {
        dm.SB_SECILENFIRMA = firma;
        w.DateTimePicker3->setDate(QDate::currentDate().addDays(-1));
        w.DateTimePicker4->setDate(QDate::currentDate());
        ASSERT_TRUE(w.BitBtnExportSorgulaClick());
    }
};

TEST(ExportTabSend, TheSendButtonOpensTheDataSendFormForTheCurrentFile) {
    GonderimFixture f;
    f.dosya(1, 100);
    f.dosya(2, 100);
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    f.listele(w);
    ASSERT_EQ(w.AQDosyalar->recordCount(), 2);
    EXPECT_TRUE(w.BitBtn9->isEnabled());
    EXPECT_TRUE(w.BitBtn10->isEnabled());
    w.AQDosyalar->next();
    QString gorulen;
    modalGelince<TfrmVeriGonder>([&](TfrmVeriGonder& g) {
        gorulen = g.WebBrowser1->toPlainText();
        g.reject();
    });
    QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
    EXPECT_TRUE(gorulen.contains("<TescilNo>21IM2</TescilNo>")) << gorulen.toStdString();
}

TEST(ExportTabSend, TheBulkRunSendsEachListedFileAndReportsEveryFailureWithItsReason) {
    const QString eksik = ov::test::pythonModuleMissing("pyftpdlib");
    if (!eksik.isEmpty())
        GTEST_SKIP() << eksik.toStdString();
    QTemporaryDir kok;
    ASSERT_TRUE(QDir(kok.path()).mkdir("out"));
    ov::test::PythonPeer peer;
    ASSERT_TRUE(peer.start("ftp_peer.py", {kok.path()})) << peer.error().toStdString();

    GonderimFixture f;
    const int iyi = f.dosya(1, 100);
    const int kotu = f.dosya(2, 60);  // its part misses the line value
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    f.listele(w);
    f.dm.SB_FTPSUNUCU = "127.0.0.1:" + QString::number(peer.port());
    f.dm.SB_FTPUSER = "oravik";
    f.dm.SB_FTPPASSWORD = "gizli";
    f.dm.SB_FTPKLASOR = "out/";
    f.dm.SB_KAYNAK = "ABC";
    f.dm.SB_TESTMODU = false;

    const QDate bugun = QDate::currentDate();
    ui->expectAsk(bugun.addDays(-1).toString("dd.MM.yyyy") + " ile " +
                      bugun.toString("dd.MM.yyyy") +
                      " tarih aralığındaki toplam 2 dosyayı sıralı olarak göndermek istiyor "
                      "musunuz?",
                  Ui::Answer::Ok);
    QString rapor;
    modalGelince<TfrmSonucGoster>([&](TfrmSonucGoster& g) {
        rapor = g.Memo1->toPlainText();
        g.accept();
    });
    QTest::mouseClick(w.BitBtn10, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM ZEVEXPORT WHERE DOSYAID = " + QString::number(iyi)), 1);
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM ZEVEXPORT WHERE DOSYAID = " + QString::number(kotu)), 0);
    EXPECT_EQ(QDir(kok.filePath("out")).entryList(QDir::Files).size(), 1);
    const QStringList satirlar = rapor.trimmed().split('\n');
    ASSERT_GE(satirlar.size(), 14) << rapor.toStdString();
    EXPECT_EQ(satirlar[3], "Toplam Dosya Sayısı: 2");
    EXPECT_EQ(satirlar[4], "Gönderilen Dosya Sayısı: 1");
    EXPECT_EQ(satirlar[5], "Gönderilemeyen Dosya Sayısı: 1");
    EXPECT_EQ(satirlar[9], "2021/000001 - 21IM1");
    EXPECT_EQ(satirlar.last(), "2021/000002 - 21IM2 ->  Tutarsız kıymet var.");
    EXPECT_FALSE(w.BitBtnIslemiDurdur->isEnabled());
    EXPECT_TRUE(w.Panel16->text().isEmpty());
}

TEST(ExportTabSend, StoppingTheBulkRunEndsItAfterTheFileBeingSentAndStillReports) {
    GonderimFixture f;
    for (int no = 1; no <= 3; ++no)
        f.dosya(no, 50);  // none can be sent: no server is needed
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    f.listele(w);
    ui->expectAsk(ov::startsWith(QDate::currentDate().addDays(-1).toString("dd.MM.yyyy")),
                  Ui::Answer::Ok);
    modalGelince<TfrmVeriGonder>([&](TfrmVeriGonder&) {
        EXPECT_EQ(w.BitBtnIslemiDurdur->text(), "<< İşlemi Durdur");
        QTest::mouseClick(w.BitBtnIslemiDurdur, Qt::LeftButton);
    });
    QString rapor;
    modalGelince<TfrmSonucGoster>([&](TfrmSonucGoster& g) {
        rapor = g.Memo1->toPlainText();
        g.accept();
    });
    QTest::mouseClick(w.BitBtn10, Qt::LeftButton);
    const QStringList satirlar = rapor.trimmed().split('\n');
    ASSERT_EQ(satirlar.size(), 10) << rapor.toStdString();
    EXPECT_EQ(satirlar[3], "Toplam Dosya Sayısı: 3");
    EXPECT_EQ(satirlar[4], "Gönderilen Dosya Sayısı: 0");
    EXPECT_EQ(satirlar[5], "Gönderilemeyen Dosya Sayısı: 1");
    EXPECT_EQ(satirlar[7], "Hatalılar");  // no section of sent files
    EXPECT_EQ(satirlar[9], "2021/000001 - 21IM1 ->  Tutarsız kıymet var.");
    EXPECT_EQ(w.AQDosyalar->recNo(), 1);  // back where the list was
}

TEST(ExportTabSend, TheSettingsScreenOpensTheExportFieldChoice) {
    GonderimFixture f;
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);  // registers the choice
    f.dm.AQOV_Sabitler->open();
    f.dm.AQZevSabit->open();
    TfrmSabitler s(&w);
    s.show();
    ASSERT_TRUE(s.BtnAlanSec->isEnabled());
    bool acildi = false;
    modalGelince<TfrmOravikExportAlanSec>([&](TfrmOravikExportAlanSec& a) {
        acildi = a.Secimler.size() == 80;
        a.reject();
    });
    QTest::mouseClick(s.BtnAlanSec, Qt::LeftButton);
    EXPECT_TRUE(acildi);
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_ExportAlanlar"), 1);  // made before it opened
}

}  // namespace
