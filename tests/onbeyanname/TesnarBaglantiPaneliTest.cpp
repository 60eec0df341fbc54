#include "onbeyanname/TesnarBaglantiPaneli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formTesnarBagla.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

class TesnarPaneliTest : public OnBeyannameTest {
protected:
    void ac(NamedValues ek = {}) {
        NamedValues v = {{"FirmaID", firma}, {"BeyanTuru", "IM"}};
        for (const auto& p : ek)
            v.push_back(p);
        ob = insert("OV_OnBeyanname", v);
        ov::Dataset& d = *dm->AQOV_OnBeyanname;
        d.close();
        d.open();
        ASSERT_TRUE(d.locate(QStringLiteral("OnBeyannameID"), ob));
        d.edit();
    }
    int dekont(int no) {
        return insert("FTDEKONT", {{"FTDSIRANO", no},
                                   {"FTDTESCILNO", "22341300IM000123"},
                                   {"FTDTARIH", "2024-05-06 00:00:00.000"}});
    }
    int dosya() {
        return insert("DOSYALAR", {{"DOSYAYIL", 2024},
                                   {"DOSYANO", 57},
                                   {"TESCILNO", "22341300IM000123"},
                                   {"CIKISTAKIARACINKIMLIGI", "34 ABC 12"}});
    }
    int obAlani(const char* ad) {
        return scalar((std::string("SELECT ") + ad + " FROM OV_OnBeyanname WHERE OnBeyannameID = ?")
                          .c_str(),
                      {ob})
            .toInt();
    }
    int ob = 0;
};

TEST_F(TesnarPaneliTest, WithoutLinksShowsUnboundThreeTimes) {
    ac();
    TTesnarBaglantiPaneli p;
    p.Goster();
    EXPECT_EQ(p.EditTesnarDosyaNo->text(), "Bağlanmamış");
    EXPECT_EQ(p.EditFaturaNo->text(), "Bağlanmamış");
    EXPECT_EQ(p.EditDekontNo->text(), "Bağlanmamış");
    EXPECT_EQ(p.EditTescilNo->text(), "");
    EXPECT_EQ(p.EditFaturaTarihi->text(), "");
    EXPECT_EQ(p.EditDekontTarihi->text(), "");
}

TEST_F(TesnarPaneliTest, InvoiceNumberByItsKind) {
    const int kagit =
        insert("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", "123"}, {"EFATURATYPE", 0}});
    const int e = insert("FTFATURA", {{"FTFATURASERI", "A"},
                                      {"FTFATURANO", "124"},
                                      {"EFATURATYPE", 1},
                                      {"EFATURAINVOICEID", "GIB2024000000007"}});
    const int bilinmez = insert("FTFATURA", {{"FTFATURASERI", "A"}, {"EFATURATYPE", 5}});
    EXPECT_EQ(TesnarFaturaBilgileri(kagit, "").No, "A-123");
    EXPECT_EQ(TesnarFaturaBilgileri(e, "").No, "GIB2024000000007");
    EXPECT_EQ(TesnarFaturaBilgileri(bilinmez, "önceki").No, "önceki");
    EXPECT_EQ(TesnarFaturaBilgileri(0, "önceki").No, "Bağlanmamış");
}

TEST_F(TesnarPaneliTest, ExtraReceiptsSkipTheMainAndTheBoundOnes) {
    const int ana = dekont(1), ek = dekont(2), yeni = dekont(3);
    ac({{"TesnarDekontID", ana}});
    insert("OV_EkDekontlar", {{"OnBeyannameID", ob}, {"TesnarDekontID", ek}});
    const struct {
        QStringList liste;
        int eklenen;
    } durumlar[] = {
        {{QString::number(ana), QString::number(ek), QString::number(yeni)}, 1},
        {{QString::number(yeni)}, 0},  // now bound
        {{"x", "0"}, 0},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EkDekontlariEkle(ob, ana, d.liste), d.eklenen) << d.liste.join(',').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_EkDekontlar WHERE OnBeyannameID = ?", {ob}).toInt(),
              2);
}

// What a pick dialog returned is applied however its run ended; its error still reaches the
// caller (the screen shows it).
TEST(SecimSonucunuUygula, TheChoiceIsAppliedAlsoWhenTheDialogEndsWithAnError) {
    for (const bool hatali : {false, true}) {
        QStringList secilen;
        QStringList uygulanan;
        const auto calistir = [&] {
            secilen = {QStringLiteral("7"), QStringLiteral("9")};
            if (hatali)
                throw DbError(QStringLiteral("HATA: liste kapatılamadı"));
        };
        bool iletildi = false;
        try {
            SecimSonucunuUygula(calistir, [&] { uygulanan = secilen; });
        } catch (const DbError& e) {
            iletildi = e.text() == QStringLiteral("HATA: liste kapatılamadı");
        }
        EXPECT_EQ(uygulanan, secilen) << hatali;
        EXPECT_EQ(iletildi, hatali);
    }
}

TEST_F(TesnarPaneliTest, MainReceiptThatIsAnExtraOneIsRefused) {
    const int ek = dekont(2);
    ac();
    insert("OV_EkDekontlar", {{"OnBeyannameID", ob}, {"TesnarDekontID", ek}});
    TTesnarBaglantiPaneli p;
    p.Goster();
    ScriptedUiGuard ui;
    ov::test::onModal<TfrmTesnarDekontBagla>([&](TfrmTesnarDekontBagla& d) {
        d.EditTescilNo->setText(QStringLiteral("22341300IM000123"));
        d.RadioGroup1->setItemIndex(1);
        d.Sorgula();
        ui->expectAsk(startsWith("2 nolu dekontu"), Ui::Answer::Yes);
        ui->expectMessage("HATA: Bu dekont daha önceden bağlanmış.");
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(p.BitBtnDekontBagla, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(obAlani("TesnarDekontID"), 0);
    EXPECT_EQ(p.EditDekontNo->text(), "Bağlanmamış");
}

TEST_F(TesnarPaneliTest, ExtraReceiptsAddedByClicksAndTheirCountReported) {
    const int ana = dekont(1), ek = dekont(2);
    dekont(3);
    ac({{"TesnarDekontID", ana}});
    insert("OV_EkDekontlar", {{"OnBeyannameID", ob}, {"TesnarDekontID", ek}});
    TTesnarBaglantiPaneli p;
    p.Goster();
    EXPECT_EQ(p.EditDekontNo->text(), "1");
    p.DekontlarSekmesi->show();
    p.DekontlarGosterildi(true);
    EXPECT_EQ(p.cxGridEkDekontlar->rowCount(), 1);
    ScriptedUiGuard ui;
    ov::test::onModal<TfrmTesnarDekontBagla>([&](TfrmTesnarDekontBagla& d) {
        EXPECT_TRUE(d.Multi);
        EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 0);  // no registration number shown
        d.EditTescilNo->setText(QStringLiteral("22341300IM000123"));
        d.RadioGroup1->setItemIndex(1);
        d.Sorgula();
        d.cxGrid1DBTableView1->view()->selectAll();
        ui->expectAsk("3 adet dekontu ön beyannameye bağlamak istiyor musunuz?", Ui::Answer::Yes);
        ui->expectMessage("1 Adet dekont ön beyannameye bağlanmıştır.");
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(p.BitBtnEkDekontBagla, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(p.cxGridEkDekontlar->rowCount(), 2);
    ui->expectAsk("2 nolu dekont bağını kaldırmak istiyor musunuz?", Ui::Answer::Ok);
    QTest::mouseClick(p.BitBtnEkDekontKaldir, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_EkDekontlar WHERE OnBeyannameID = ?", {ob}).toInt(),
              1);
}

TEST_F(TesnarPaneliTest, InvoiceUnbindingAsksAndClears) {
    const int ft =
        insert("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", "123"}, {"EFATURATYPE", 0}});
    ac({{"TesnarFaturaID", ft}});
    TTesnarBaglantiPaneli p;
    p.Goster();
    ScriptedUiGuard ui;
    ui->expectAsk("A-123 nolu faturayı bu ön beyanname tanımından ayırmak istiyor musunuz?",
                  Ui::Answer::No);
    QTest::mouseClick(p.BitBtnFaturaCoz, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(obAlani("TesnarFaturaID"), ft);
    ui->expectAsk(startsWith("A-123 nolu"), Ui::Answer::Yes);
    QTest::mouseClick(p.BitBtnFaturaCoz, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(obAlani("TesnarFaturaID"), 0);
    EXPECT_EQ(p.EditFaturaNo->text(), "Bağlanmamış");
    EXPECT_EQ(dm->AQOV_OnBeyanname->state(), DatasetState::Edit);
}

TEST_F(TesnarPaneliTest, ImagePdfFoundByNameIsStoredOnlyWhenThePathIsEmpty) {
    QTemporaryDir klasor;
    dm->SBT_FaturaPDFKaynakKlasor = klasor.path();
    const int d = dosya();
    ac({{"TesnarDosyaID", d}});
    const QString beklenen =
        klasor.path() + "/BEYANNAMEveEKLILISTE_22341300IM000123_2024_000057.pdf";
    {
        TTesnarBaglantiPaneli p;
        p.Goster();  // not there yet
        EXPECT_EQ(p.DBEditBeyannameImagePath->text(), "");
        EXPECT_EQ(p.EditTesnarDosyaNo->text(), "2024/000057");
        EXPECT_EQ(p.EditCikistakiAracinKimligi->text(), "34 ABC 12");
    }
    QFile f(beklenen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    {
        TTesnarBaglantiPaneli p;
        p.Goster();
        EXPECT_EQ(QDir::fromNativeSeparators(p.DBEditBeyannameImagePath->text()), beklenen);
    }
    dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("BeyannameImagePath"))
        .setValue(QStringLiteral("/elle/secilen.pdf"));
    dm->AQOV_OnBeyanname->post();
    dm->AQOV_OnBeyanname->edit();
    TTesnarBaglantiPaneli p;
    p.Goster();
    EXPECT_EQ(p.DBEditBeyannameImagePath->text(), "/elle/secilen.pdf");  // never replaced
    ScriptedUiGuard ui;
    ui->expectAsk("Beyanname imaj PDF yolu silinsin mi?", Ui::Answer::Ok);
    QTest::mouseClick(p.BitBtnImajSil, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(p.DBEditBeyannameImagePath->text(), "");
    ui->expectOpenFile("Imaj PDF Dosyası Seçimi", beklenen);
    QTest::mouseClick(p.BitBtnImajSec, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(scalar("SELECT BeyannameImagePath FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {ob})
                  .toString(),
              beklenen);
}

TEST_F(TesnarPaneliTest, PartMatchingOnlyForAnAdministratorWithABoundFile) {
    ac();
    TTesnarBaglantiPaneli p;
    ScriptedUiGuard ui;
    dm->SuperKullanici = 0;
    ui->expectMessage("HATA: Bu bölüme sadece YÖNETİCİ yetkisine sahip kullanıcılar girebilir.");
    QTest::mouseClick(p.BitBtnTesnarParcaBagla, Qt::LeftButton);
    ui.verify();
    dm->SuperKullanici = 1;
    ui->expectMessage(
        "Bu özelliği kullanabilmeniz için Tesnar dosyasının bağlanmış olması gerekir!");
    QTest::mouseClick(p.BitBtnTesnarParcaBagla, Qt::LeftButton);
}

// The screen shows the links when it opens; the receipts tab reads its list only while shown.
TEST_F(TesnarPaneliTest, ScreenShowsTheLinksAndTheReceiptsTab) {
    const int d = dosya();
    const int ek = dekont(2);
    ac({{"TesnarDosyaID", d}});
    insert("OV_EkDekontlar", {{"OnBeyannameID", ob}, {"TesnarDekontID", ek}});
    dm->AQOV_OnBeyanname->cancel();
    TfrmOnBeyanname f;
    goster(f);
    EXPECT_EQ(f.TesnarPaneli->EditTesnarDosyaNo->text(), "2024/000057");
    EXPECT_EQ(f.TesnarPaneli->EditTescilNo->text(), "22341300IM000123");
    EXPECT_EQ(f.TesnarPaneli->EditFaturaNo->text(), "Bağlanmamış");
    QTabBar* sekmeler = f.PageControl1->tabBar();
    const int i = f.PageControl1->indexOf(f.TesnarPaneli->DekontlarSekmesi);
    ASSERT_GE(i, 0);
    EXPECT_EQ(f.PageControl1->tabText(i), "Dekontlar");
    QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(i).center());
    EXPECT_TRUE(dm->AQOV_EkDekontlar->active());
    EXPECT_EQ(f.TesnarPaneli->cxGridEkDekontlar->rowCount(), 1);
    EXPECT_EQ(f.TesnarPaneli->cxGridEkDekontlar->value(
                  0, f.TesnarPaneli->cxGridEkDekontlar->columnByName("DekontNo"), Qt::DisplayRole),
              "2");
    const QString hedef = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (!hedef.isEmpty()) {
        QTest::qWait(50);
        EXPECT_LE(f.frameGeometry().width(), 1366);
        EXPECT_LE(f.frameGeometry().height(), 768);
        f.grab().save(QDir(hedef).filePath(QStringLiteral("OnBeyannameTesnar.png")));
    }
    QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(0).center());
    EXPECT_FALSE(dm->AQOV_EkDekontlar->active());
    f.reject();
}

}  // namespace
