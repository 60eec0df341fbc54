// The main window's bulk send of the selected pre-declarations' packages.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "MainFixture.h"
#include "app/forms/AppCommands.h"
#include "app/forms/formMain.h"
#include "messaging/formOnBeyannameMesajGonderimOnay.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

struct TopluGonderim : MainFixture {
    TopluGonderim() {
        KomutlariKaydet();
        const QString bugun = MainFixture::zaman(QDate::currentDate());
        for (int no : {1, 2, 3})
            t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"},
                                        {"KayitZamani", bugun},
                                        {"OnBeyannameYili", 2026},
                                        {"OnBeyannameNo", no}});
    }
    // Clicks a row of the pre-declaration list, with Ctrl to add it to the selection.
    static void satiraTikla(TfrmMain& w, int satir, bool ekle) {
        QTableView* v = w.cxGrid3DBBandedTableView1->view();
        const QRect r = v->visualRect(v->model()->index(satir, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton,
                          ekle ? Qt::ControlModifier : Qt::NoModifier, r.center());
    }
    static void tikla(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
};

TEST(PreDeclarationBulkSend, NothingSelectedIsRefused) {
    TopluGonderim f;
    TfrmMain w(f.dm);
    ScriptedUiGuard ui;
    ASSERT_TRUE(w.Komutlar.value("oplunBeyannamePaketGnder1Click")->isEnabled());
    ui->expectMessage("HATA: Henüz Ön Beyanname seçim(ler)i yapılmamış!");
    w.Komutlar.value("oplunBeyannamePaketGnder1Click")->trigger();
}

// Two of the three selected, the registration chosen: neither is bound to a Tesnar file, so
// each screen comes back with the reason, in the order of the selection.
TEST(PreDeclarationBulkSend, EachSelectedPreDeclarationsScreenRunsUnattended) {
    TopluGonderim f;
    TfrmMain w(f.dm);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.BitBtn_OB_SorgulaClick());
    w.PageControl1->setCurrentWidget(w.TabSheetOnBeyanname);
    ASSERT_EQ(w.AQOV_OnBeyanname->recordCount(), 3);
    const int no = w.AQOV_OnBeyanname->fieldByName("OnBeyannameNoStr").index();
    TopluGonderim::satiraTikla(w, 2, false);
    TopluGonderim::satiraTikla(w, 0, true);
    const QString ilk = w.AQOV_OnBeyanname->textAt(w.cxGrid3DBBandedTableView1->modelRow(2), no);
    const QString ikinci = w.AQOV_OnBeyanname->textAt(w.cxGrid3DBBandedTableView1->modelRow(0), no);
    QString toplam;
    ov::test::onModal<TfrmOnBeyannameMesajGonderimOnay>([&](TfrmOnBeyannameMesajGonderimOnay& d) {
        toplam = d.EditToplamMesaj->text();
        TopluGonderim::tikla(d.ChkTescil);
        TopluGonderim::tikla(d.BitBtn1);
    });
    ScriptedUiGuard ui;
    const QString neden =
        "gönderilemeyen paket(ler) var. -> \r\nTesnar Beyanname henüz "
        "oluşturulmamış!\r\n";
    ui->expectMessage(ilk + " nolu Ön Beyannameye ait " + neden + ikinci +
                      " nolu Ön Beyannameye ait " + neden);
    ui->expectMessage(
        "İşlem tamamlandı. Toplam 0 adet Ön Beyannameye ait seçilen paketler sorunsuz "
        "gönderildi.");
    w.Komutlar.value("oplunBeyannamePaketGnder1Click")->trigger();
    EXPECT_EQ(toplam, "2");
    EXPECT_FALSE(ilk.isEmpty());
    EXPECT_NE(ilk, ikinci);
    EXPECT_EQ(w.AQOV_OnBeyanname->recordCount(), 3);  // searched again
}

}  // namespace
