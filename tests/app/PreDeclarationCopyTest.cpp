// The pre-declaration list's copy: what the selection hands over, its refusals, and the copy of
// two pre-declarations however many of their lines are selected.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include "MainFixture.h"
#include "app/forms/AppCommands.h"
#include "onbeyanname/formOnBeyannameKopyala.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "support/ModalForm.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

struct Kopya : MainFixture {
    Kopya() {
        KomutlariKaydet();
        t.insert("OV_Sabitler", {{"imGumrukKodu", "340100"}, {"BankaKodu", "0064"}});
    }
    // A warehouse pre-declaration of today with `kalemSayisi` lines.
    int onBeyanname(int no, int kalemSayisi, int firma = 1) {
        const int ob = t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"},
                                                   {"FirmaID", firma},
                                                   {"RejimKodu", "7200"},
                                                   {"OnBeyannameYili", 2026},
                                                   {"OnBeyannameNo", no},
                                                   {"KapAdeti", 2},
                                                   {"KayitZamani", zaman(QDate::currentDate())}});
        for (int i = 0; i < kalemSayisi; ++i)
            t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                             {"BeyannameKalemSiraNo", i + 1},
                                             {"GTIP", "8708"},
                                             {"RejimKodu", "7200"}});
        return ob;
    }
    static int satiri(TfrmMain& w, int ob) {
        const int c = w.AQOV_OnBeyanname->fieldByName(QStringLiteral("OnBeyannameID")).index();
        for (int r = 0; r < w.AQOV_OnBeyanname->recordCount(); ++r)
            if (w.AQOV_OnBeyanname->valueAt(r, c).toInt() == ob)
                return r;
        return -1;
    }
    // A click on a row of `g`, with Ctrl to add it to the selection.
    static void tikla(ov::DataGrid* g, int satir, bool ekle) {
        QTableView* v = g->view();
        const int gtip = g->columnByName(QStringLiteral("GTIP"));
        const QModelIndex i =
            v->model()->index(g->viewRow(satir), gtip >= 0 ? gtip : g->visibleColumns().value(0));
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton,
                          ekle ? Qt::ControlModifier : Qt::NoModifier, v->visualRect(i).center());
    }
    void listele(TfrmMain& w) {
        w.show();
        w.PageControl1->setCurrentWidget(w.TabSheetOnBeyanname);
        ASSERT_TRUE(w.BitBtn_OB_SorgulaClick());
    }
    int yeniKalemleri() {
        return say(
            QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = "
                           "(SELECT MAX(OnBeyannameID) FROM OV_OnBeyanname)"));
    }
};

TEST(PreDeclarationCopy, SeveralLinesOfOneSourceAndASecondSourceCopyEachLineOnce) {
    Kopya f;
    const int a = f.onBeyanname(1, 3);
    const int b = f.onBeyanname(2, 4);
    TfrmMain w(f.dm);
    f.listele(w);
    ov::DataGrid* g = w.cxGrid3DBBandedTableView1;
    Kopya::tikla(g, Kopya::satiri(w, b), false);
    g->setExpanded(Kopya::satiri(w, a), true);
    ov::DataGrid* d = g->detailGrid(Kopya::satiri(w, a));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->rowCount(), 3);
    Kopya::tikla(d, 0, false);
    Kopya::tikla(d, 2, true);
    ASSERT_EQ(d->selectedRows().size(), 2);
    ASSERT_EQ(g->selectedRows(), QList<int>({Kopya::satiri(w, b)}));

    ScriptedUiGuard ui;
    bool goruldu = false;
    ov::test::onModal<TfrmOnBeyannameKopyala>([&](TfrmOnBeyannameKopyala& k) {
        goruldu = true;
        EXPECT_EQ(k.Kaynaklar().size(), 2);
        EXPECT_EQ(k.cxGrid1DBTableView1->rowCount(), 2);
        EXPECT_EQ(k.Edit_KapAdeti->text(), "4");
        QTest::mouseClick(k.BitBtn1, Qt::LeftButton);
    });
    ui->expectMessage("İşlem tamamlandı.");
    ASSERT_TRUE(w.BitBtn_OB_Kopyala->isEnabled());
    QTest::mouseClick(w.BitBtn_OB_Kopyala, Qt::LeftButton);
    ui.verify();
    EXPECT_TRUE(goruldu);
    // A source is named once per selected line; each still gives its lines once.
    EXPECT_EQ(f.dm.master.size(), 3);
    EXPECT_EQ(QSet<int>(f.dm.master.begin(), f.dm.master.end()), QSet<int>({a, b}));
    EXPECT_EQ(f.dm.detail.size(), 2);
    EXPECT_EQ(f.yeniKalemleri(), 7);
    EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyanname")), 3);
}

TEST(PreDeclarationCopy, NothingSelectedAndTwoFirmsAreRefused) {
    Kopya f;
    const int a = f.onBeyanname(1, 1);
    f.onBeyanname(2, 1);
    const int c = f.onBeyanname(3, 1, 2);
    TfrmMain w(f.dm);
    f.listele(w);
    ov::DataGrid* g = w.cxGrid3DBBandedTableView1;
    g->clearSelection();
    ScriptedUiGuard ui;
    ui->expectMessage(
        "Herhangibir OnBeyanname/OnBeyanname kalemi seçilmeden Alan Kopyala "
        "işlemine başlanılmaz.");
    QTest::mouseClick(w.BitBtn_OB_Kopyala, Qt::LeftButton);
    ui.verify();

    Kopya::tikla(g, Kopya::satiri(w, a), false);
    Kopya::tikla(g, Kopya::satiri(w, c), true);
    ui->expectMessage(
        "\r\n\r\nSeçilen Ön Beyannameler aynı FİRMA'ya ait değildir.\r\rBu yüzden Ön Beyanname "
        "Kopyalanamaz?");
    QAction* popup =
        w.PopupMenuOnBeyanname->findChild<QAction*>(QStringLiteral("BitBtn_OB_KopyalaClick_popup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isEnabled());
    popup->trigger();
    ui.verify();
    EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyanname")), 3);
    // The list stands where it stood.
    const QList<int> secili = g->selectedRows();
    EXPECT_EQ(QSet<int>(secili.begin(), secili.end()),
              QSet<int>({Kopya::satiri(w, a), Kopya::satiri(w, c)}));
}

}  // namespace
