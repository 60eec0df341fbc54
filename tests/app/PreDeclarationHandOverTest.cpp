// The main window's hand-over of the selected invoices to a new pre-declaration.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "MainFixture.h"
#include "app/forms/AppCommands.h"
#include "onbeyanname/OnBeyannameDevri.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formSecilmisKalemler.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using ov::Ui;
using ov::test::ScriptedUiGuard;

namespace {

struct Devir : MainFixture {
    Devir() {
        KomutlariKaydet();
        t.insert("OV_Sabitler", {{"imGumrukKodu", "340100"}, {"BankaKodu", "0064"}});
    }
    // An approved invoice with one complete line, without A.TR.
    int tamFatura(const QString& no, const QString& ulke = QStringLiteral("004"), int firma = 1) {
        const int id = fatura(no, true, false, {}, firma);
        t.db().exec(
            QStringLiteral("UPDATE OV_Fatura SET ATROrjinalKopya = 4, FaturaDovizi = 'EUR', "
                           "TicaretYapilanUlke = ? WHERE FaturaID = ?"),
            {ulke, id});
        t.db().exec(QStringLiteral("UPDATE OV_FaturaKalem SET GTIP = '8708', Miktar = 2, "
                                   "MiktarBirimi = 'C62', Tutari = 10, BrutKG = 2, NetKG = 1, "
                                   "IstatistikiMiktar = 2, IstatistikiMiktarBirimi = 'NIU' "
                                   "WHERE FaturaID = ?"),
                    {id});
        return id;
    }
    int satir(TfrmMain& w, int faturaID) {
        const int c = w.AQOV_Fatura->fieldByName(QStringLiteral("FaturaID")).index();
        for (int r = 0; r < w.AQOV_Fatura->recordCount(); ++r)
            if (w.AQOV_Fatura->valueAt(r, c).toInt() == faturaID)
                return r;
        return -1;
    }
    void onBeyannameTikla(TfrmMain& w) {
        QPushButton* b = w.FaturaButonlari.value(QStringLiteral("BitBtnFaturaSecilenClick"));
        ASSERT_TRUE(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST(PreDeclarationHandOver, NothingSelectedIsRefused) {
    Devir f;
    TfrmMain w(f.dm);
    w.BitBtn_F_SorgulaClick();
    w.FaturaSatirlariniSec({});
    ScriptedUiGuard ui;
    ui->expectMessage(kDevirSecimYokMesaji);
    f.onBeyannameTikla(w);
    EXPECT_TRUE(f.dm.master.isEmpty());
    EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyanname")), 0);
}

TEST(PreDeclarationHandOver, ErrorsRefuseAndDeclinedNoticesStop) {
    Devir f;
    const int a = f.tamFatura(QStringLiteral("A"));
    const int b = f.tamFatura(QStringLiteral("B"), QStringLiteral("004"), 2);
    const int c = f.tamFatura(QStringLiteral("C"), QStringLiteral("011"));
    TfrmMain w(f.dm);
    w.BitBtn_F_SorgulaClick();
    {
        ScriptedUiGuard ui;
        ui->expectMessage(
            "\r\n\r\nSeçilen Faturalar aynı FİRMA'ya ait değildir.\r\rBu yüzden Ön Beyanname "
            "oluşturamazsınız?");
        w.FaturaSatirlariniSec({f.satir(w, a), f.satir(w, b)});
        f.onBeyannameTikla(w);
    }
    EXPECT_EQ(QSet<int>(f.dm.master.begin(), f.dm.master.end()), QSet<int>({a, b}));
    {
        ScriptedUiGuard ui;
        ui->expectAsk(
            "\r\n\r\nTİCARET YAPILAN ÜLKELER farklıdır.\r\rBilgilere rağmen işlemlere "
            "devam etmek istiyormusunuz?",
            Ui::Answer::Cancel);
        w.FaturaSatirlariniSec({f.satir(w, a), f.satir(w, c)});
        f.onBeyannameTikla(w);
    }
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyanname")), 0);
}

TEST(PreDeclarationHandOver, BuiltPreDeclarationOpensInItsListAndScreen) {
    Devir f;
    const int a = f.tamFatura(QStringLiteral("A"));
    const int c = f.tamFatura(QStringLiteral("C"), QStringLiteral("011"));
    TfrmMain w(f.dm);
    w.show();
    w.BitBtn_F_SorgulaClick();
    w.FaturaSatirlariniSec({f.satir(w, a), f.satir(w, c)});
    bool secimGoruldu = false;
    int acilan = 0;
    ov::test::onModal<TfrmSecilmisKalemler>([&](TfrmSecilmisKalemler& d) {
        secimGoruldu = d.cxGrid1DBTableView1->rowCount() == 2;
        d.Edit_Rejim->setFocus();
        ov::test::typeText(d.Edit_Rejim, QStringLiteral("4000"));
        QTest::keyClick(d.Edit_Rejim, Qt::Key_Tab);
        QTest::mouseClick(d.BitBtnKontrol, Qt::LeftButton);
        ov::test::onModal<TfrmOnBeyanname>([&](TfrmOnBeyanname& o) {
            acilan =
                f.dm.AQOV_OnBeyanname->fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
            QTest::mouseClick(o.BitBtn2, Qt::LeftButton);
        });
        QTest::mouseClick(d.BitBtnOlustur, Qt::LeftButton);
    });
    {
        ScriptedUiGuard ui;
        ui->expectAsk(ov::startsWith("\r\n\r\nTİCARET YAPILAN ÜLKELER farklıdır."), Ui::Answer::Ok);
        f.onBeyannameTikla(w);
    }
    EXPECT_TRUE(secimGoruldu);
    const int yeni = f.say(QStringLiteral("SELECT MAX(OnBeyannameID) FROM OV_OnBeyanname"));
    ASSERT_GT(yeni, 0);
    EXPECT_EQ(acilan, yeni);
    EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem")), 2);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheetOnBeyanname);
    EXPECT_EQ(w.RadioGroup_OB_BeyanTur->itemIndex(), 1);
    EXPECT_EQ(f.dm.KayitIDMaster, 0);
    EXPECT_EQ(f.dm.KayitIDDetail, 0);
    EXPECT_EQ(w.AQOV_OnBeyanname->fieldByName(QStringLiteral("OnBeyannameID")).asInteger(), yeni);
}

TEST(PreDeclarationHandOver, AnInvoiceWithALineOfAnotherGoesWholeAndTheLineAlone) {
    Devir f;
    const int a = f.tamFatura(QStringLiteral("A"));
    const int b = f.tamFatura(QStringLiteral("B"));
    const int b2 = f.t.insert("OV_FaturaKalem", {{"FaturaID", b}, {"Sira", 2}});
    TfrmMain w(f.dm);
    w.show();
    w.BitBtn_F_SorgulaClick();
    w.FaturaSatirlariniSec({f.satir(w, a)});
    // The second line of B is clicked in B's opened line list.
    w.cxGrid1DBTableView1->setExpanded(f.satir(w, b), true);
    ov::DataGrid* kalemler = w.cxGrid1DBTableView1->detailGrid(f.satir(w, b));
    ASSERT_NE(kalemler, nullptr);
    ASSERT_EQ(kalemler->rowCount(), 2);
    const int sira = kalemler->columnByName(QStringLiteral("Sira"));
    int ikinci = -1;
    for (int r = 0; r < 2; ++r)
        if (kalemler->value(r, sira).toInt() == 2)
            ikinci = r;
    QTableView* v = kalemler->view();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                      v->visualRect(v->model()->index(kalemler->viewRow(ikinci), sira)).center());
    EXPECT_EQ(kalemler->selectedRows(), QList<int>({ikinci}));
    int listelenen = -1;
    ov::test::onModal<TfrmSecilmisKalemler>([&](TfrmSecilmisKalemler& d) {
        listelenen = d.cxGrid1DBTableView1->rowCount();
        QTest::mouseClick(d.BitBtnKapat, Qt::LeftButton);
    });
    f.onBeyannameTikla(w);
    EXPECT_EQ(f.dm.master, QList<int>({a}));
    EXPECT_EQ(f.dm.detail, QList<int>({b2}));
    EXPECT_EQ(f.dm.KayitIDDetail, b2);
    EXPECT_EQ(listelenen, 2);  // A's line and B's second line
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
}

}  // namespace
