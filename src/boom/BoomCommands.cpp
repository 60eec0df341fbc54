#include "boom/BoomCommands.h"

#include "boom/formNavlunSigortaRapor.h"
#include "core/Commands.h"
#include "platform/ui/FormKit.h"

void BoomKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("NavlunSigortaRaporu1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] {
                     TfrmNavlunSigortaRapor f(o.pencere);
                     f.exec();
                 });
                 return false;
             }));
}
