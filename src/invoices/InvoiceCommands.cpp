#include "invoices/InvoiceCommands.h"

#include <QWidget>
#include <memory>

#include "core/Commands.h"
#include "core/TDM1.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/formBrutNetKGDagit.h"
#include "invoices/formFatura.h"
#include "invoices/formFaturaYukle.h"
#include "invoices/formFaturaYukleKV.h"
#include "invoices/formSigortaDagit.h"
#include "invoices/formTopluAlanlar.h"
#include "invoices/formYurtIciYurtDisiDagit.h"
#include "messaging/formMessagesFatura.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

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
    // "Güncelle" and a double click on the invoice list: the invoice the list stands on.
    k.kaydet(QStringLiteral("BitBtnFaturaGuncelleClick"), TKomutKaydi([](TKomutOrtami& o) {
                 if (!listeDolu(o.dm))
                     return false;
                 TfrmFatura f(o.pencere);
                 f.YeniKayit = false;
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
}
