// The main window's "Top.Fat.Veri Gönder/Çıkar": the invoice package export opened on the
// approved invoices of the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MainFixture.h"
#include "invoices/formFaturaVeriCikar.h"
#include "support/ModalForm.h"
#include "support/ScriptedUiGuard.h"

namespace {

class InvoicePackageExport : public ::testing::Test {
protected:
    // Clicks the button; the invoice numbers the export form listed, or nothing when it did not
    // open.
    QStringList calistir(TfrmMain& w) {
        QStringList nolar;
        QTimer bekci;  // stopped with the call, unlike a single shot
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            if (auto* v = qobject_cast<TfrmFaturaVeriCikar*>(QApplication::activeModalWidget())) {
                for (int i = 0; i < v->CheckListBox1->count(); ++i)
                    nolar << v->CheckListBox1->item(i)->text().section(u' ', 1, 1);
                v->reject();
            }
        });
        bekci.start(10);
        QPushButton* b = w.findChild<QPushButton*>(QStringLiteral("BitBtn4Click"));
        EXPECT_TRUE(b && b->isEnabled());
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
        return nolar;
    }

    MainFixture f;
};

TEST_F(InvoicePackageExport, OpensOnTheApprovedInvoicesOfTheSelectionOrOfTheWholeList) {
    f.fatura("A-1");
    f.fatura("B-2", false);
    f.fatura("C-3");
    ov::test::ScriptedUiGuard ui;
    TfrmMain w(f.dm);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.CB_OnaysizGoster->setChecked(true);  // the unapproved one is listed too
    ASSERT_TRUE(w.BitBtn_F_SorgulaClick());
    ASSERT_EQ(w.AQOV_Fatura->recordCount(), 3);
    const int no = w.AQOV_Fatura->fieldByName("FaturaNo").index();
    auto satiri = [&](const QString& n) {
        for (int r = 0; r < w.AQOV_Fatura->recordCount(); ++r)
            if (w.AQOV_Fatura->valueAt(r, no).toString() == n)
                return r;
        return -1;
    };

    w.FaturaSatirlariniSec({});
    QStringList hepsi = calistir(w);
    hepsi.sort();
    EXPECT_EQ(hepsi, (QStringList{"A-1", "C-3"}));
    EXPECT_EQ(w.ProgressBar1->value(), 0);

    w.FaturaSatirlariniSec({satiri("C-3"), satiri("B-2")});
    EXPECT_EQ(calistir(w), QStringList{"C-3"});

    w.FaturaSatirlariniSec({satiri("B-2")});
    ui->expectMessage("HATA: Gönderim yapılacak onaylanmış fatura bulunamadı!");
    EXPECT_TRUE(calistir(w).isEmpty());
    ui.verify();
}

}  // namespace
