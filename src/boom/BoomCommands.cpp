#include "boom/BoomCommands.h"

#include "boom/formBoomIslemler.h"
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
}
