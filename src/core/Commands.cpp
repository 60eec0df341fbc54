#include "core/Commands.h"

#include "core/TDM1.h"
#include "core/formAbout.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetMyCompanies.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formSabitler.h"
#include "platform/ui/FormKit.h"

TKomutKayitlari& TKomutKayitlari::genel() {
    static TKomutKayitlari k;
    return k;
}

void TKomutKayitlari::kaydet(const QString& handler, TKomutKaydi kayit) {
    kayitlar_.insert(handler, std::move(kayit));
}

void TKomutKayitlari::sil(const QString& handler) {
    kayitlar_.remove(handler);
}

const TKomutKaydi* TKomutKayitlari::bul(const QString& handler) const {
    auto it = kayitlar_.constFind(handler);
    return it == kayitlar_.constEnd() ? nullptr : &*it;
}

namespace {

// A screen shown modally; what the command does after it runs also when the screen ends with
// an error.
template <typename Form>
TKomutIsleyici ekran(std::function<void(Form&, TDM1&)> hazirla = {}) {
    return [hazirla](TKomutOrtami& o) {
        Form f(o.pencere);
        if (hazirla)
            hazirla(f, o.dm);
        korumali([&] { f.exec(); });
        return false;
    };
}

}  // namespace

void CekirdekKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("Hakknda1Click"), {[](TKomutOrtami& o) {
                 TfrmAbout f(o.pencere);
                 f.exec();
                 return false;
             }});
    k.kaydet(QStringLiteral("AdvGlowButton4Click"),
             {ekran<TfrmGetMyCompanies>([](TfrmGetMyCompanies& f, TDM1& dm) {
                 f.SecimEkrani = false;
                 f.KullaniciId = dm.KullaniciId;
             })});
    k.kaydet(QStringLiteral("BitBtn20Click"), {ekran<TfrmSabitler>()});
    k.kaydet(QStringLiteral("BitBtn1Click"), {ekran<TfrmKullaniciFirmaListe>()});
    k.kaydet(QStringLiteral("BitBtn3Click"), {ekran<TfrmFirmaBankaListe>()});
}
