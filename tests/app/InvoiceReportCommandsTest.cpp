// The main window's value summary, invoice copy and invoice information, through its buttons.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "MainFixture.h"
#include "app/forms/AppCommands.h"
#include "invoices/formFaturaKopyala.h"
#include "invoices/formKiymetOzeti.h"
#include "platform/db/Dataset.h"
#include "support/ModalForm.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

void tikla(TfrmMain& w, const char* komut) {
    QPushButton* b = w.FaturaButonlari.value(QString::fromLatin1(komut));
    ASSERT_TRUE(b && b->isEnabled()) << komut;
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(InvoiceReportCommands, ValueSummaryOfTheListedInvoices) {
    MainFixture f;
    KomutlariKaydet();
    f.t.insert("KURLAR", {{"KURTARIHI", QDate::currentDate().toString("yyyy-MM-dd 00:00:00.000")},
                          {"SATIS01", 30.0},
                          {"SATIS12", 32.0}});
    for (const char* no : {"A", "B"}) {
        const int id = f.fatura(QString::fromLatin1(no));
        f.t.db().exec(
            "UPDATE OV_Fatura SET FaturaDovizi = 'USD', FaturaTutari = 16 WHERE "
            "FaturaID = ?",
            {id});
    }
    TfrmMain w(f.dm);
    w.BitBtn_F_SorgulaClick();
    ASSERT_EQ(w.AQOV_Fatura->recordCount(), 2);
    ScriptedUiGuard ui;
    QString euro, satir;
    ov::test::onModal<TfrmKiymetOzeti>([&](TfrmKiymetOzeti& k) {
        euro = k.EditEUROToplam->text();
        satir =
            k.ValueListEditor1->item(0, 0)->text() + "=" + k.ValueListEditor1->item(0, 1)->text();
        QTest::mouseClick(k.BitBtnKapat, Qt::LeftButton);
    });
    tikla(w, "BitBtn5Click");
    EXPECT_EQ(satir, "USD=32");
    EXPECT_EQ(euro, "30") << "32 USD x 30 / 32";
}

TEST(InvoiceReportCommands, CopySearchesTheListAgain) {
    MainFixture f;
    KomutlariKaydet();
    f.fatura(QStringLiteral("A"));
    TfrmMain w(f.dm);
    w.BitBtn_F_SorgulaClick();
    ASSERT_EQ(w.AQOV_Fatura->recordCount(), 1);
    ScriptedUiGuard ui;
    ov::test::onModal<TfrmFaturaKopyala>(
        [](TfrmFaturaKopyala& k) { QTest::mouseClick(k.BtnKopyala, Qt::LeftButton); });
    tikla(w, "BitBtn_FaturaKopyalaClick");
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_Fatura WHERE FaturaNo = 'Akopya'"), 1);
    EXPECT_EQ(w.AQOV_Fatura->recordCount(), 2) << "the list shows the copy";
}

}  // namespace
