#include "boom/BoomCommands.h"

#include "boom/formSistemDisi.h"
#include "core/Commands.h"
#include "platform/ui/FormKit.h"

void BoomKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("KapsamDFaturaRaporlar1Click"), {[](TKomutOrtami& o) {
                 TfrmSistemDisi f(o.pencere);
                 korumali([&] { f.exec(); });
                 return false;
             }});
}
