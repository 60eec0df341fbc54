#include "onbeyanname/PreDeclarationCommands.h"

#include "core/Commands.h"
#include "onbeyanname/formIhrBeyan.h"
#include "onbeyanname/formTedarikciBeyan.h"
#include "platform/ui/FormKit.h"

namespace {

// A register screen opened modally from the main window; the invoices stay as they are.
template <typename Form>
TKomutKaydi sicilEkrani() {
    return TKomutKaydi([](TKomutOrtami& o) {
        korumali([&] {
            Form f(o.pencere);
            f.exec();
        });
        return false;
    });
}

}  // namespace

void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("AdvGlowButton10Click"), sicilEkrani<TfrmIhrBeyan>());
    k.kaydet(QStringLiteral("AdvGlowButton8Click"), sicilEkrani<TfrmTedarikciBeyan>());
}
