#include "invoices/InvoiceCommands.h"

#include <QWidget>
#include <memory>

#include "core/Commands.h"
#include "core/TDM1.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/formFatura.h"
#include "invoices/formMasterData.h"
#include "invoices/formSepetData.h"
#include "messaging/formMessagesFatura.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

namespace {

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
