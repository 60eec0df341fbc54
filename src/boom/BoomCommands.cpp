#include "boom/BoomCommands.h"

#include "boom/formBoomIslemler.h"
#include "boom/formParcaVergiRapor.h"
#include "boom/formSistemDisi.h"
#include "core/Commands.h"
#include "platform/ui/FormKit.h"

void BoomKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("BOOMlemler1Click"), TKomutIsleyici([](TKomutOrtami& o) {
                 korumali([&] {
                     TfrmBoomIslemler f(o.pencere);
                     f.exec();
                 });
                 return false;
             }));
    k.kaydet(QStringLiteral("ParaBazndaVergiRaporu1Click"), {[](TKomutOrtami& o) {
                 TfrmParcaVergiRapor f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }});
    k.kaydet(QStringLiteral("KapsamDFaturaRaporlar1Click"), {[](TKomutOrtami& o) {
                 TfrmSistemDisi f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }});
}
