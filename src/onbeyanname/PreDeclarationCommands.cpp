#include "onbeyanname/PreDeclarationCommands.h"

#include "core/Commands.h"
#include "onbeyanname/formIhrBeyan.h"
#include "onbeyanname/formTedarikciBeyan.h"
#include "platform/ui/FormKit.h"

void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("AdvGlowButton10Click"), TKomutKaydi([](TKomutOrtami& o) {
                 korumali([&] {
                     TfrmIhrBeyan f(o.pencere);
                     f.exec();
                 });
                 return false;
             }));
}
