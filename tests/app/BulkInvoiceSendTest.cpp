// The main window's bulk invoice sends: the confirmation dialog, then the invoice form opened
// unattended on each invoice to send, against the spyne stand-in of the partner service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MainFixture.h"
#include "messaging/PartnerPeerFixture.h"
#include "messaging/formFaturaDataGonderimOnay.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

QAction* menuItem(TfrmMain& w, const QString& handler) {
    return w.menuBar()->findChild<QAction*>(handler + QStringLiteral("_menu"));
}

struct Peer : ov::test::PartnerPeer {
    using PartnerPeer::SetUpTestSuite;
    using PartnerPeer::TearDownTestSuite;
    using PartnerPeer::url;
    static QString eksik() { return *missing_; }
};

// What the confirmation dialog showed, and how it is answered.
struct Onay {
    bool tekrar = false;
    bool onayla = true;
    bool acildi = false;
    QString baslik;
    QStringList sayilar;  // selected, sendable, already sent, unapproved
    QString gonderilmisler;
};

class BulkInvoiceSend : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Peer::SetUpTestSuite(); }
    static void TearDownTestSuite() { Peer::TearDownTestSuite(); }

    void SetUp() override {
        f.dm.SBT_GumrukMusaviriKodu = QStringLiteral("CB0042");
        f.dm.SBT_Company = QStringLiteral("0400");
        f.dm.SBT_WSWebServisUser = QStringLiteral("oravik");
        f.dm.SBT_WSWebServisPassword = QStringLiteral("gizli parola");
        if (Peer::eksik().isEmpty())
            f.dm.SBT_WSServisAdresTest = Peer::url("/test");
    }

    bool peerVar() { return Peer::eksik().isEmpty(); }

    void gonderilmis(int id) {
        f.t.db().exec("UPDATE OV_Fatura SET Gonderildi = 1, IthalatNo = '' WHERE FaturaID = ?",
                      {id});
    }
    // Searches the list and selects the invoices in this order.
    void sec(TfrmMain& w, const QStringList& nolar) {
        ASSERT_TRUE(w.BitBtn_F_SorgulaClick());
        QList<int> satirlar;
        const int no = w.AQOV_Fatura->fieldByName("FaturaNo").index();
        for (const QString& n : nolar)
            for (int r = 0; r < w.AQOV_Fatura->recordCount(); ++r)
                if (w.AQOV_Fatura->valueAt(r, no).toString() == n)
                    satirlar << r;
        ASSERT_EQ(satirlar.size(), nolar.size());
        w.FaturaSatirlariniSec(satirlar);
    }
    // Answers the confirmation dialog when it comes.
    static void onayla(Onay& o) {
        QTimer::singleShot(0, [&o] {
            auto* d = qobject_cast<TfrmFaturaDataGonderimOnay*>(QApplication::activeModalWidget());
            o.acildi = d != nullptr;
            if (!d)
                return;
            o.baslik = d->windowTitle();
            for (QLineEdit* e :
                 {d->EditSecilenToplamFaturaSayisi, d->EditGonderilebilirFaturaSayisi,
                  d->EditDahaOncedenGonderilenFaturaSayisi, d->EditOnaylanmamisFaturaSayisi})
                o.sayilar << e->text();
            o.gonderilmisler = d->MemoGonderilmisFaturalar->toPlainText();
            if (o.tekrar)
                QTest::mouseClick(d->CheckBoxTekrarGonder, Qt::LeftButton);
            QTest::mouseClick(o.onayla ? d->BtnOnay : d->BtnKapat, Qt::LeftButton);
        });
    }
    int mesajSayisi(int id) {
        return f.t.db()
            .scalar("SELECT COUNT(*) FROM OV_MesajBag WHERE ilgiliTablo = 1 AND ilgiliTabloID = ?",
                    {id})
            .toInt();
    }
    int gonderildi(int id) {
        return f.t.db().scalar("SELECT Gonderildi FROM OV_Fatura WHERE FaturaID = ?", {id}).toInt();
    }

    MainFixture f;
};

// Three invoices, the second sent before and still without its import number: with the resend
// option the other two go, and the second's refusal reaches the one message at the end without
// a box of its own on the way.
TEST_F(BulkInvoiceSend, DataRunSendsEachInvoiceAndReportsTheOneThatFailed) {
    if (!peerVar())
        GTEST_SKIP() << Peer::eksik().toStdString();
    const int a = f.fatura("A-1");
    const int b = f.fatura("B-2");
    const int c = f.fatura("C-3");
    gonderilmis(b);
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    sec(w, {"A-1", "B-2", "C-3"});
    ASSERT_TRUE(menuItem(w, "opluFaturaDataGnder1Click"));
    ASSERT_TRUE(menuItem(w, "opluFaturaDataGnder1Click")->isEnabled());
    Onay o;
    o.tekrar = true;
    onayla(o);
    ui->expectMessage(
        "B-2 nolu faturaya ait \"Fatura Data\" paketi gönderilemedi.\rHATA: Faturanın daha "
        "önceden fatura gönderimi yapılmış ve henüz Ithalat/İhracat No bilgisi gelmemiş. Tekrar "
        "gönderim yapılamaz!");
    ui->expectMessage(
        "İşlem tamamlandı. Toplam 2 adet faturaya ait \"Fatura Data\" paketi "
        "gönderildi.");
    menuItem(w, "opluFaturaDataGnder1Click")->trigger();
    ui.verify();
    EXPECT_TRUE(o.acildi);
    EXPECT_EQ(o.sayilar, QStringList({"3", "2", "1", "0"}));
    EXPECT_TRUE(o.gonderilmisler.contains("B-2/")) << o.gonderilmisler.toStdString();
    EXPECT_EQ(gonderildi(a), 1);
    EXPECT_EQ(gonderildi(c), 1);
    EXPECT_EQ(mesajSayisi(a), 1);
    EXPECT_EQ(mesajSayisi(b), 0);
    EXPECT_EQ(mesajSayisi(c), 1);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A package that went but whose record could not be written counts as sent, and the user still
// hears what was not recorded.
TEST_F(BulkInvoiceSend, APackageThatWentButWasNotRecordedIsCountedAndReported) {
    if (!peerVar())
        GTEST_SKIP() << Peer::eksik().toStdString();
    const int a = f.fatura("A-1");
    {
        ov::UntracedSqlScope sqlite;
        f.t.db().exec(
            "CREATE TRIGGER bozuk BEFORE INSERT ON OV_Mesaj BEGIN SELECT RAISE(ABORT, "
            "'disk dolu'); END");
    }
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    sec(w, {"A-1"});
    Onay o;
    onayla(o);
    ui->expectMessage(
        ov::startsWith("A-1 nolu faturaya ait \"Fatura Data\" paketi gönderildi.\r"
                       "HATA: Paket gönderildi ancak gönderim kaydı yazılamadı!"));
    ui->expectMessage(
        "İşlem tamamlandı. Toplam 1 adet faturaya ait \"Fatura Data\" paketi "
        "gönderildi.");
    menuItem(w, "opluFaturaDataGnder1Click")->trigger();
    ui.verify();
    EXPECT_EQ(mesajSayisi(a), 0);
}

// The runs that end before anything is sent, with what they say.
TEST_F(BulkInvoiceSend, RunsWithNothingToSendSayWhyAndSendNothing) {
    struct Durum {
        const char* ad;
        const char* komut;
        QStringList secim;
        bool tekrar;
        bool onayla;
        QString baslik;  // of the dialog; empty: no dialog
        QString mesaj;   // empty: none
    } durumlar[] = {
        {"nothing selected",
         "opluFaturaDataGnder1Click",
         {},
         false,
         true,
         {},
         "HATA: Henüz fatura seçimleri yapılmamış!"},
        {"all sent before",
         "opluFaturaDataGnder1Click",
         {"B-2"},
         false,
         true,
         "Fatura DATA Toplu Gönderim Onay",
         "HATA: Fatura Data bilgisi gönderilecek fatura yok."},
        {"declined",
         "opluFaturaDataGnder1Click",
         {"A-1"},
         false,
         false,
         "Fatura DATA Toplu Gönderim Onay",
         {}},
        {"unapproved",
         "opluFaturaDataGnder1Click",
         {"D-4"},
         true,
         true,
         "Fatura DATA Toplu Gönderim Onay",
         "HATA: Fatura Data bilgisi gönderilecek fatura yok."},
        // No line on a registered declaration: never an image to send, resend or not.
        {"image of an unregistered invoice",
         "opluFaturaPDFGnder1Click",
         {"A-1", "B-2"},
         true,
         true,
         "Fatura PDF Toplu Gönderim Onay",
         "HATA: Fatura İmaj PDF gönderilecek fatura yok."},
    };
    const int a = f.fatura("A-1");
    const int b = f.fatura("B-2");
    const int d4 = f.fatura("D-4", false);
    gonderilmis(b);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ScriptedUiGuard ui;
        f.dm.SBT_WSServisAdresTest = QStringLiteral("http://127.0.0.1:9/yok");
        TfrmMain w(f.dm);
        w.CB_OnaysizGoster->setChecked(true);
        sec(w, d.secim);
        Onay o;
        o.tekrar = d.tekrar;
        o.onayla = d.onayla;
        if (!d.baslik.isEmpty())
            onayla(o);
        if (!d.mesaj.isEmpty())
            ui->expectMessage(d.mesaj);
        menuItem(w, QString::fromLatin1(d.komut))->trigger();
        ui.verify();
        EXPECT_EQ(o.baslik, d.baslik);
        for (int id : {a, d4})
            EXPECT_EQ(gonderildi(id), 0);
        for (int id : {a, b, d4})
            EXPECT_EQ(mesajSayisi(id), 0);
    }
}

}  // namespace
