#include "boom/BoomCommands.h"

#include "boom/formBOOM.h"
#include "boom/formBoomIslemler.h"
#include "boom/formNavlunSigortaRapor.h"
#include "boom/formParcaVergiRapor.h"
#include "boom/formSistemDisi.h"
#include "core/Commands.h"
#include "platform/ui/FormKit.h"

namespace {

// The main window opens each screen of this folder modally, without parameters.
template <class TForm>
TKomutKaydi ekran() {
    return TKomutKaydi([](TKomutOrtami& o) {
        korumali([&] {
            TForm f(o.pencere);
            f.exec();
        });
        return false;
    });
}

}  // namespace

void BoomKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("BOOMlemler1Click"), ekran<TfrmBoomIslemler>());
    k.kaydet(QStringLiteral("BOOMDataEski1Click"), ekran<TfrmBOOM>());
    k.kaydet(QStringLiteral("NavlunSigortaRaporu1Click"), ekran<TfrmNavlunSigortaRapor>());
    k.kaydet(QStringLiteral("ParaBazndaVergiRaporu1Click"), ekran<TfrmParcaVergiRapor>());
    k.kaydet(QStringLiteral("KapsamDFaturaRaporlar1Click"), ekran<TfrmSistemDisi>());
}
