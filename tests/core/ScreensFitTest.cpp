// Every screen of the core opens within a 1366x768 screen (less the title and task bars).
#include <QDialog>
#include <functional>
#include <memory>

#include "core/formAbout.h"
#include "core/formFirmaBankaGir.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetFirmaBankalar.h"
#include "core/formGetMyCompanies.h"
#include "core/formGuncellemeSorusu.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formLogon.h"
#include "core/formSabitler.h"
#include "core/formSabitlerFixture.h"
#include "core/formSecim.h"

namespace ov::test {
namespace {

class EkranSigmaTest : public AyarEkraniTest {};

TEST_F(EkranSigmaTest, EveryScreenFitsTheSmallScreen) {
    const struct {
        const char* ad;
        std::function<std::unique_ptr<QDialog>()> yap;
    } ekranlar[] = {
        {"Sabitler", [] { return std::make_unique<TfrmSabitler>(); }},
        {"Kullanıcı / Firma", [] { return std::make_unique<TfrmKullaniciFirmaListe>(); }},
        {"Firma Banka", [] { return std::make_unique<TfrmFirmaBankaListe>(); }},
        {"Firma Banka Giriş", [] { return std::make_unique<TfrmFirmaBankaGir>(); }},
        {"Yetkili Olunan Firmalar", [] { return std::make_unique<TfrmGetMyCompanies>(); }},
        {"Firma Bankaları", [] { return std::make_unique<TfrmGetFirmaBankalar>(); }},
        {"Seçim",
         [this] {
             dm->SecimTablo = QStringLiteral("ULKELER");
             dm->SecimListelenecek = QStringLiteral("KODU,ADI");
             dm->SecimDonecekAlan = QStringLiteral("KODU");
             dm->SecimAdresTuru = 9;
             dm->QryGenel->setConnection(dm->TesnarDB.get());
             return std::make_unique<TfrmSecim>();
         }},
        {"Hakkında", [] { return std::make_unique<TfrmAbout>(); }},
        {"Güncelleme", [] { return std::make_unique<TfrmGuncellemeSorusu>(); }},
        {"Giriş", [] { return std::make_unique<TfrmLogon>(QStringList{}); }},
    };
    for (const auto& e : ekranlar) {
        SCOPED_TRACE(e.ad);
        std::unique_ptr<QDialog> d = e.yap();
        d->show();
        QApplication::processEvents();
        const QSize en = d->minimumSizeHint().expandedTo(d->minimumSize());
        EXPECT_LE(en.width(), 1366);
        EXPECT_LE(en.height(), 728);
        EXPECT_LE(d->width(), 1366);
        EXPECT_LE(d->height(), 728);
        d->reject();
    }
}

}  // namespace
}  // namespace ov::test
