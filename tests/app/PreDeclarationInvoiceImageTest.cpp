// The pre-declaration list's popup that sends the invoice images of the selected
// pre-declarations' invoices through the invoice list's image run.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "MainFixture.h"
#include "app/forms/formMain.h"
#include "messaging/formFaturaDataGonderimOnay.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

struct OnBeyannameFaturaImaj : MainFixture {
    int tamam = 0;     // its one invoice's image went
    int bekleyen = 0;  // two invoices whose images did not
    OnBeyannameFaturaImaj() {
        const QString bugun = zaman(QDate::currentDate());
        for (const char* no : {"A-1", "B-2", "C-3", "D-4"})
            fatura(QString::fromLatin1(no));
        tamam = t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"},
                                            {"KayitZamani", bugun},
                                            {"OnBeyannameYili", 2026},
                                            {"OnBeyannameNo", 1}});
        bekleyen = t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"},
                                               {"KayitZamani", bugun},
                                               {"OnBeyannameYili", 2026},
                                               {"OnBeyannameNo", 2}});
        kalem(tamam, "C-3");
        // A line not bound to an invoice line names no invoice.
        t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", tamam}});
        kalem(bekleyen, "A-1");
        kalem(bekleyen, "B-2");
        kalem(bekleyen, "D-4");
        t.db().exec("UPDATE OV_Fatura SET FaturaImageGonderildi = 1 WHERE FaturaNo IN (?, ?)",
                    {"C-3", "D-4"});
    }
    // A line of pre-declaration `ob` on the one line of invoice `no`.
    void kalem(int ob, const char* no) {
        const QVariant fk = t.db().scalar(
            "SELECT FK.FaturaKalemID FROM OV_FaturaKalem AS FK JOIN OV_Fatura AS F ON "
            "F.FaturaID = FK.FaturaID WHERE F.FaturaNo = ?",
            {QString::fromLatin1(no)});
        t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", fk}});
    }
    // Shows the window on the pre-declaration list with the one pre-declaration clicked.
    static void listedeSec(TfrmMain& w, int id) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.PageControl1->setCurrentWidget(w.TabSheetOnBeyanname);
        ASSERT_TRUE(w.BitBtn_OB_SorgulaClick());
        ov::DataGrid* g = w.cxGrid3DBBandedTableView1;
        const int kimlik = w.AQOV_OnBeyanname->fieldByName("OnBeyannameID").index();
        int satir = -1;
        for (int r = 0; r < g->rowCount(); ++r)
            if (w.AQOV_OnBeyanname->valueAt(g->modelRow(r), kimlik).toInt() == id)
                satir = r;
        ASSERT_GE(satir, 0);
        QTableView* v = g->view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                          v->visualRect(v->model()->index(satir, 0)).center());
        ASSERT_EQ(w.SeciliOnBeyannameSatirlari().size(), 1);
    }
    static QAction* komut(TfrmMain& w) {
        for (QAction* a : w.PopupMenuOnBeyanname->actions())
            if (a->objectName() == QStringLiteral("opluPDFGnder1Click"))
                return a;
        return nullptr;
    }
};

TEST(PreDeclarationInvoiceImages, APreDeclarationWhoseImagesAllWentHasNothingToSend) {
    OnBeyannameFaturaImaj f;
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    OnBeyannameFaturaImaj::listedeSec(w, f.tamam);
    QAction* a = OnBeyannameFaturaImaj::komut(w);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isEnabled());
    w.MemoFatura->setPlainText("ESKI");
    ui->expectMessage("PDF si gönderilecek herhangi bir fatura yok");
    a->trigger();
    ui.verify();
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheetOnBeyanname);
    EXPECT_EQ(w.MemoFatura->toPlainText(), "") << "the old criterion is not left behind";
}

// Only the lines whose image did not go name their invoices; the invoice list then shows and
// selects exactly those, and the image run asks before sending (answered with close here).
TEST(PreDeclarationInvoiceImages, TheUnsentInvoicesGoToTheInvoiceListsImageRun) {
    OnBeyannameFaturaImaj f;
    ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    OnBeyannameFaturaImaj::listedeSec(w, f.bekleyen);
    QString baslik, secilen;
    QString sekme;
    ov::test::onModal<TfrmFaturaDataGonderimOnay>([&](TfrmFaturaDataGonderimOnay& d) {
        baslik = d.windowTitle();
        secilen = d.EditSecilenToplamFaturaSayisi->text();
        sekme = w.PageControl1->currentWidget() == w.TabSheetFatura ? "fatura" : "başka";
        QTest::mouseClick(d.BtnKapat, Qt::LeftButton);
    });
    OnBeyannameFaturaImaj::komut(w)->trigger();
    ui.verify();
    EXPECT_EQ(baslik, "Fatura PDF Toplu Gönderim Onay");
    EXPECT_EQ(secilen, "2");
    EXPECT_EQ(sekme, "fatura");
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheetFatura);
    EXPECT_EQ(w.MemoFatura->toPlainText().split('\n'), QStringList({"A-1", "B-2"}));
    ASSERT_EQ(w.AQOV_Fatura->recordCount(), 2);
    EXPECT_EQ(w.SeciliFaturaSatirlari().size(), 2);
    QStringList nolar;
    for (int id : w.SeciliFaturaIDleri())
        nolar << f.t.db()
                     .scalar("SELECT FaturaNo FROM OV_Fatura WHERE FaturaID = ?", {id})
                     .toString();
    nolar.sort();
    EXPECT_EQ(nolar, QStringList({"A-1", "B-2"}));
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_Mesaj"), 0);
}

}  // namespace
