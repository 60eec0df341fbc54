// Every window of the program opens on the users' 1366x768 laptop screen: inside the free
// area with its frame and title bar, and with every button it shows within reach.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <functional>
#include <memory>

#include "MainFixture.h"
#include "app/forms/formMain.h"
#include "boom/BoomListe.h"
#include "boom/formBOOM.h"
#include "boom/formBOOMBandaAlisZamaniSecimi.h"
#include "boom/formBOOMGir.h"
#include "boom/formBOOMProcess.h"
#include "boom/formBOOMRapor.h"
#include "boom/formBOOMRaporYeni.h"
#include "boom/formBOOMRaporYeni2.h"
#include "boom/formBOOMSilOnay.h"
#include "boom/formBOOMTesnarHareketDagitimSil.h"
#include "boom/formBoomIslemler.h"
#include "boom/formBoomIslemlerParcaBakiyeRaporu.h"
#include "boom/formNavlunSigortaRapor.h"
#include "boom/formParcaVergiRapor.h"
#include "boom/formSistemDisi.h"
#include "core/formAbout.h"
#include "core/formFirmaBankaGir.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetFirmaBankalar.h"
#include "core/formGetMyCompanies.h"
#include "core/formGuncellemeSorusu.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formLogon.h"
#include "core/formSabitler.h"
#include "core/formSecim.h"
#include "invoices/formBrutNetKGDagit.h"
#include "invoices/formEkFaturaRapor.h"
#include "invoices/formFatura.h"
#include "invoices/formFaturaBelgeler.h"
#include "invoices/formFaturaBilgilendirme.h"
#include "invoices/formFaturaKalem.h"
#include "invoices/formFaturaKalemBelgeler.h"
#include "invoices/formFaturaKalemGetir.h"
#include "invoices/formFaturaKalemMasraf.h"
#include "invoices/formFaturaKapatma.h"
#include "invoices/formFaturaKopyala.h"
#include "invoices/formFaturaMasraf.h"
#include "invoices/formFaturaVeriCikar.h"
#include "invoices/formFaturaYanMasrafGir.h"
#include "invoices/formFaturaYanMasraflar.h"
#include "invoices/formFaturaYukle.h"
#include "invoices/formFaturaYukleKV.h"
#include "invoices/formHizliGuncelleme.h"
#include "invoices/formKiymetOzeti.h"
#include "invoices/formMasterData.h"
#include "invoices/formMasterDataGir.h"
#include "invoices/formSepetData.h"
#include "invoices/formSigortaDagit.h"
#include "invoices/formTopluAlanlar.h"
#include "invoices/formYurtIciYurtDisiDagit.h"
#include "messaging/formFaturaDataGonderimOnay.h"
#include "messaging/formFaturaGosterGonder.h"
#include "messaging/formMessagesFatura.h"
#include "messaging/formMessagesOnBeyanname.h"
#include "messaging/formOnBeyannameGosterGonder.h"
#include "messaging/formOnBeyannameMesajGonderimOnay.h"
#include "messaging/formOravikExportAlanSec.h"
#include "messaging/formSonucGoster.h"
#include "messaging/formVergiGonderGoruntule.h"
#include "messaging/formVeriGonder.h"
#include "onbeyanname/formBeyannameArastir.h"
#include "onbeyanname/formEkAtrRaporu.h"
#include "onbeyanname/formGenelIslemSorgu.h"
#include "onbeyanname/formIhrBeyan.h"
#include "onbeyanname/formOBTasimaSenediGir.h"
#include "onbeyanname/formOBTasimaSenediSatirGir.h"
#include "onbeyanname/formOZBY.h"
#include "onbeyanname/formOZBYGir.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formOnBeyannameAcma.h"
#include "onbeyanname/formOnBeyannameKalem.h"
#include "onbeyanname/formOnBeyannameKopyala.h"
#include "onbeyanname/formSKFaturaBilgilendirme.h"
#include "onbeyanname/formSecilmisKalemler.h"
#include "onbeyanname/formTasimaSenediSatirGir.h"
#include "onbeyanname/formTedarikciBeyan.h"
#include "onbeyanname/formTedarikciBeyanRapor.h"
#include "onbeyanname/formTesnarBagla.h"
#include "onbeyanname/formTesnarEsleme.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/WindowPlacement.h"
#include "support/TestScreen.h"

namespace {

using ov::test::FixedScreenArea;

// A button is within reach when it lies inside the window, or inside a scrolling area that
// brings it into view.
bool erisilebilir(const QAbstractButton* b, const QWidget* pencere) {
    for (const QWidget* p = b->parentWidget(); p && p != pencere; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p))
            return true;
    const QRect r(b->mapTo(pencere, QPoint(0, 0)), b->size());
    return pencere->rect().contains(r);
}

class WindowGeometryTest : public ::testing::Test {
protected:
    DemoFixture demo{{40, 3, 8, 6}};
    FixedScreenArea laptop = FixedScreenArea::laptop();
    ov::ScreenArea* onceki = nullptr;

    void SetUp() override { onceki = ov::setScreenArea(&laptop); }
    void TearDown() override { ov::setScreenArea(onceki); }

    void secimHazirla() {
        demo.dm.SecimTablo = QStringLiteral("ULKELER");
        demo.dm.SecimListelenecek = QStringLiteral("KODU,ADI");
        demo.dm.SecimDonecekAlan = QStringLiteral("KODU");
        demo.dm.SecimAdresTuru = 9;
        demo.dm.QryGenel->setConnection(demo.dm.TesnarDB.get());
    }

    // Shows the window as its opener does and checks where it opened.
    void denetle(QWidget& w) {
        w.show();
        QApplication::processEvents();
        const QRect alan = laptop.available(&w);
        const QRect cerceveli = w.geometry().marginsAdded(laptop.frame(&w));
        EXPECT_TRUE(alan.contains(cerceveli))
            << "frame " << ov::test::rectText(cerceveli) << " outside " << ov::test::rectText(alan);
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->window() != &w)
                continue;
            EXPECT_TRUE(erisilebilir(b, &w)) << "button out of reach: " << b->text().toStdString()
                                             << " " << b->objectName().toStdString();
        }
    }
};

#define FORM(T)                                            \
    {                                                      \
#T, [] { return std::unique_ptr<QWidget>(new T); } \
    }

TEST_F(WindowGeometryTest, EveryWindowOpensOnTheLaptopScreenWithItsButtonsInReach) {
    // The main window first: the invoice and line lists stand on a searched invoice, as when
    // the user opens a form from them.
    ov::ScriptedUi ui;  // the forms' own messages on an empty selection are not the point here
    ov::Ui* oncekiUi = ov::setUi(&ui);
    TfrmMain ana(demo.dm);
    {
        SCOPED_TRACE("TfrmMain");
        denetle(ana);
        ana.FormShow();
        ana.MemoIthalatNo->setPlainText(QStringLiteral("IT"));
        ana.CB_OnaysizGoster->setChecked(true);
        ana.CB_Kapatildi->setChecked(true);
        ASSERT_TRUE(ana.BitBtn_F_SorgulaClick());
    }
    const struct {
        const char* ad;
        std::function<std::unique_ptr<QWidget>()> yap;
    } formlar[] = {
        FORM(TfrmATRBilgileriIsle),
        FORM(TfrmAbout),
        FORM(TfrmAracGelisZamaniIsle),
        FORM(TfrmBOOM),
        FORM(TfrmBOOMBandaAlisZamaniSecimi),
        FORM(TfrmBOOMGir),
        FORM(TfrmBOOMProcess),
        FORM(TfrmBOOMRapor),
        {"TfrmBOOMRaporYeni",
         [] {
             // Opened on the parts list query of its opener.
             auto f = std::make_unique<TfrmBOOMRaporYeni>();
             f->AQBOOMParcaSQLText = BOOMParcaListesiSQL(1, {});
             f->FirmaID = QStringLiteral("1");
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        FORM(TfrmBOOMRaporYeni2),
        FORM(TfrmBOOMSilOnay),
        FORM(TfrmBOOMTesnarHareketDagitimSil),
        FORM(TfrmBeyannameArastir),
        FORM(TfrmBoomIslemler),
        FORM(TfrmBoomIslemlerParcaBakiyeRaporu),
        FORM(TfrmBrutNetKGDagit),
        FORM(TfrmEkAtrRaporu),
        FORM(TfrmEkFaturaRapor),
        FORM(TfrmFatura),
        FORM(TfrmFaturaBelgeIsle),
        FORM(TfrmFaturaBelgeler),
        FORM(TfrmFaturaBilgilendirme),
        FORM(TfrmFaturaDataGonderimOnay),
        FORM(TfrmFaturaGosterGonder),
        FORM(TfrmFaturaKalem),
        FORM(TfrmFaturaKalemBelgeler),
        FORM(TfrmFaturaKalemGetir),
        FORM(TfrmFaturaKalemMasraf),
        FORM(TfrmFaturaKapatma),
        FORM(TfrmFaturaKopyala),
        FORM(TfrmFaturaMasraf),
        FORM(TfrmFaturaVeriCikar),
        FORM(TfrmFaturaYanMasrafGir),
        FORM(TfrmFaturaYanMasraflar),
        FORM(TfrmFaturaYukle),
        FORM(TfrmFaturaYukleKV),
        FORM(TfrmFirmaBankaGir),
        FORM(TfrmFirmaBankaListe),
        FORM(TfrmGenelIslemSorgu),
        FORM(TfrmGetFirmaBankalar),
        FORM(TfrmGetMyCompanies),
        FORM(TfrmGuncellemeSorusu),
        FORM(TfrmHizliGuncelleme),
        FORM(TfrmIhrBeyan),
        FORM(TfrmIthalatNoDagit),
        FORM(TfrmKiymetOzeti),
        FORM(TfrmKonsimentoDagit),
        FORM(TfrmKullaniciFirmaListe),
        {"TfrmLogon", [] { return std::unique_ptr<QWidget>(new TfrmLogon(QStringList{})); }},
        FORM(TfrmMasterData),
        FORM(TfrmMasterDataGir),
        FORM(TfrmMessagesFatura),
        FORM(TfrmMessagesOnBeyanname),
        FORM(TfrmNavlunSigortaRapor),
        FORM(TfrmOBTasimaSenediGir),
        FORM(TfrmOBTasimaSenediSatirGir),
        FORM(TfrmOZBY),
        FORM(TfrmOZBYGir),
        FORM(TfrmOnBeyanname),
        FORM(TfrmOnBeyannameAcma),
        FORM(TfrmOnBeyannameGosterGonder),
        FORM(TfrmOnBeyannameKalem),
        FORM(TfrmOnBeyannameKopyala),
        FORM(TfrmOnBeyannameMesajGonderimOnay),
        FORM(TfrmOravikExportAlanSec),
        FORM(TfrmParcaVergiRapor),
        FORM(TfrmSKFaturaBilgilendirme),
        FORM(TfrmSabitler),
        FORM(TfrmSecilmisKalemler),
        {"TfrmSecim",
         [this] {
             secimHazirla();
             return std::unique_ptr<QWidget>(new TfrmSecim);
         }},
        FORM(TfrmSepetData),
        FORM(TfrmSigortaDagit),
        FORM(TfrmSistemDisi),
        FORM(TfrmSonucGoster),
        FORM(TfrmTasimaSenediSatirGir),
        FORM(TfrmTedarikciBeyan),
        FORM(TfrmTedarikciBeyanRapor),
        FORM(TfrmTesnarDekontBagla),
        FORM(TfrmTesnarDosyaBagla),
        FORM(TfrmTesnarEsleme),
        FORM(TfrmTesnarFaturaBagla),
        FORM(TfrmTesnarKDIsEmriIsle),
        {"TfrmVergiGonderGoruntule",
         [this] {
             // Opened on the data file's log of sends, as the sending form does.
             ov::Dataset& z = *demo.dm.AQZevExport;
             z.close();
             z.paramByName(QStringLiteral("DOSYAID")).setValue(0);
             z.open();
             return std::unique_ptr<QWidget>(new TfrmVergiGonderGoruntule);
         }},
        FORM(TfrmVeriGonder),
        FORM(TfrmYurtIciYurtDisiDagit),
    };
    for (const auto& f : formlar) {
        SCOPED_TRACE(f.ad);
        try {
            std::unique_ptr<QWidget> w = f.yap();
            denetle(*w);
            w->hide();
        } catch (const ov::DbError& e) {
            ADD_FAILURE() << e.text().toStdString();
        }
        ui.clear();
    }
    ov::setUi(oncekiUi);
}

}  // namespace
