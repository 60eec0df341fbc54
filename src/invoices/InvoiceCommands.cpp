#include "invoices/InvoiceCommands.h"

#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <memory>

#include "core/Commands.h"
#include "core/TDM1.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/formBrutNetKGDagit.h"
#include "invoices/formEkFaturaRapor.h"
#include "invoices/formFatura.h"
#include "invoices/formFaturaBilgilendirme.h"
#include "invoices/formFaturaKopyala.h"
#include "invoices/formFaturaVeriCikar.h"
#include "invoices/formFaturaYukle.h"
#include "invoices/formFaturaYukleKV.h"
#include "invoices/formKiymetOzeti.h"
#include "invoices/formMasterData.h"
#include "invoices/formSepetData.h"
#include "invoices/formSigortaDagit.h"
#include "invoices/formTopluAlanlar.h"
#include "invoices/formYurtIciYurtDisiDagit.h"
#include "messaging/formMessagesFatura.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// A bulk dialog: true when it wrote, also when it ended with an error after writing (the
// catalogue's row searches the invoice list again then).
template <class F>
TKomutKaydi topluDialog() {
    return TKomutKaydi([](TKomutOrtami& o) {
        F f(o.pencere);
        korumali([&] { f.exec(); });
        return f.DagitimYapildi;
    });
}

bool listeDolu(TDM1& dm) {
    return dm.AQOV_Fatura->active() && !dm.AQOV_Fatura->isEmpty();
}

// The invoice message form behind the invoice form's "Veri Gönder (WS)".
class MesajFormu : public IFaturaMesajFormu {
public:
    explicit MesajFormu(QWidget* sahip) : form_(std::make_unique<TfrmMessagesFatura>(sahip)) {}
    void goster(const TFaturaMesajSecenekleri* otomatik) override {
        if (otomatik) {
            form_->OtomatikMesajGonder = otomatik->OtomatikMesajGonder;
            form_->TekrarGonder = otomatik->TekrarGonder;
            form_->TestDosyasiKaydet = otomatik->TestDosyasiKaydet;
            form_->MesajTipi = otomatik->MesajTipi;
        }
        form_->exec();
    }
    bool MesajGitti() const override { return form_->MesajGitti; }
    QString HataMesaji() const override { return form_->HataMesaji; }

private:
    std::unique_ptr<TfrmMessagesFatura> form_;
};

// The FaturaIDs of the invoice list's selected rows, in selection order; of every row the list
// holds when none is selected. The status bar's progress bar moves one step per row.
QList<int> listedekiFaturalar(TKomutOrtami& o) {
    QList<int> ids;
    ov::Dataset& f = *o.dm.AQOV_Fatura;
    ov::Field* alan = f.active() ? f.findField(QStringLiteral("FaturaID")) : nullptr;
    if (!alan)
        return ids;
    auto* izgara = o.pencere
                       ? o.pencere->findChild<ov::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"))
                       : nullptr;
    QList<int> satirlar = izgara ? izgara->selectedRows() : QList<int>();
    if (satirlar.isEmpty())
        for (int r = 0; r < f.recordCount(); ++r)
            satirlar << r;
    auto* ilerleme =
        o.pencere ? o.pencere->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    if (ilerleme)
        ilerleme->setRange(0, static_cast<int>(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        ids << f.valueAt(satirlar[i], alan->index()).toInt();
        if (ilerleme) {
            ilerleme->setValue(i + 1);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (ilerleme)
        ilerleme->setValue(0);
    return ids;
}

// "Top.Fat.Veri Gönder/Çıkar": the invoice package export over the approved invoices of the
// list's selection.
void faturaVeriCikar(TKomutOrtami& o) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList liste;
    for (int id : listedekiFaturalar(o)) {
        const QVariant onayli = o.dm.TesnarDB->scalar(
            QStringLiteral("SELECT Onaylandi FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"),
            {id});
        if (onayli.isValid() && onayli.toBool())
            liste << QString::number(id);
    }
    QApplication::restoreOverrideCursor();
    if (liste.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Gönderim yapılacak onaylanmış fatura bulunamadı!"));
        return;
    }
    TfrmFaturaVeriCikar f(o.pencere);
    f.FaturaListe = liste;
    f.exec();
}

}  // namespace

void FaturaKomutlariniKaydet(TKomutKayitlari& k) {
    FaturaMesajFormuKaydet([](QWidget* sahip) { return std::make_unique<MesajFormu>(sahip); });
    // "Yeni Fatura": the kind chosen for the invoice list (0 import, 1 export); the list is
    // searched again when it had rows.
    k.kaydet(QStringLiteral("BitBtnFaturaYeniClick"),
             TKomutKaydi(
                 [](TKomutOrtami& o) {
                     const bool doluydu = listeDolu(o.dm);
                     TfrmFatura f(o.pencere);
                     f.YeniKayit = true;
                     const auto* tur = o.pencere ? o.pencere->findChild<TRadioGroup*>(
                                                       QStringLiteral("RadioGroup_Fat_ImEx"))
                                                 : nullptr;
                     f.FaturaTipi = tur ? tur->itemIndex() : 0;
                     korumali([&] { f.exec(); });
                     return doluydu;
                 },
                 false, {}, TKomutSonrasi::DagitimYapildiysaAra));
    k.kaydet(QStringLiteral("BitBtn4Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] { faturaVeriCikar(o); });
                 return false;
             }));
    // "Güncelle" and a double click on the invoice list: the invoice the list stands on.
    k.kaydet(QStringLiteral("BitBtnFaturaGuncelleClick"), TKomutKaydi([](TKomutOrtami& o) {
                 if (!listeDolu(o.dm))
                     return false;
                 TfrmFatura f(o.pencere);
                 f.YeniKayit = false;
                 korumali([&] { f.exec(); });
                 return false;
             }));
    // The bulk distributions and field dialogs.
    k.kaydet(QStringLiteral("BrtKGNetKGKapAdetiDat1Click"), topluDialog<TfrmBrutNetKGDagit>());
    k.kaydet(QStringLiteral("SigortaNavlunDat1Click"), topluDialog<TfrmSigortaDagit>());
    k.kaydet(QStringLiteral("YurtiYurtDDat1Click"), topluDialog<TfrmYurtIciYurtDisiDagit>());
    k.kaydet(QStringLiteral("KonimentoSatcAlcDat1Click"), topluDialog<TfrmKonsimentoDagit>());
    k.kaydet(QStringLiteral("AraGeliZamanle1Click"), topluDialog<TfrmAracGelisZamaniIsle>());
    k.kaydet(QStringLiteral("ATRBilgilerile1Click"), topluDialog<TfrmATRBilgileriIsle>());
    k.kaydet(QStringLiteral("thalatNole1Click"), topluDialog<TfrmIthalatNoDagit>());
    // The batch documents change no column of the list: it is not searched again.
    k.kaydet(QStringLiteral("FaturaSeviyesiTopluBelgeleme1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 TfrmFaturaBelgeIsle f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }));
    // "Fatura Yükle": the invoice import screen (workbook or package).
    k.kaydet(QStringLiteral("AdvGlowButton1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] {
                     TfrmFaturaYukle f(o.pencere);
                     f.exec();
                 });
                 return false;
             }));
    // "Fatura Yükle (Geniş Format)...": the wide import; the catalogue searches the list again.
    k.kaydet(QStringLiteral("FaturaYkleGemiFormat1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] {
                     TfrmFaturaYukleKV f(o.pencere);
                     f.exec();
                 });
                 return false;
             }));
    // "Kopyala" and "Fatura Kopyala": a copy of the invoice the list stands on; the list is
    // searched again.
    k.kaydet(QStringLiteral("BitBtn_FaturaKopyalaClick"),
             TKomutKaydi(
                 [](TKomutOrtami& o) {
                     if (!listeDolu(o.dm))
                         return false;
                     TfrmFaturaKopyala f(o.pencere);
                     korumali([&] { f.exec(); });
                     return listeDolu(o.dm);
                 },
                 false, {}, TKomutSonrasi::DagitimYapildiysaAra));
    // "Kıymet Özeti": the listed invoices' totals per currency and in EUR.
    k.kaydet(QStringLiteral("BitBtn5Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] {
                     const TKiymetOzeti ozet = KiymetOzetiHesapla(*o.dm.AQOV_Fatura);
                     TfrmKiymetOzeti f(o.pencere);
                     f.Doldur(ozet);
                     f.exec();
                 });
                 return false;
             }));
    k.kaydet(QStringLiteral("EkFaturaRaporu1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 TfrmEkFaturaRapor f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }));
    // "Fatura Bilgilendirme": the pre-declarations of the invoice the list stands on.
    k.kaydet(QStringLiteral("FaturaBilgilendirme1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 if (!listeDolu(o.dm))
                     return false;
                 TfrmFaturaBilgilendirme f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }));
    // "Master Data" (full rights, checked by the catalogue) and "Sepet Data".
    k.kaydet(QStringLiteral("AdvGlowButton2Click"), TKomutKaydi([](TKomutOrtami& o) {
                 TfrmMasterData f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }));
    k.kaydet(QStringLiteral("AdvGlowButton5Click"), TKomutKaydi([](TKomutOrtami& o) {
                 TfrmSepetData f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }));
}
