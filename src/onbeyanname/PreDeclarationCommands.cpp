#include "onbeyanname/PreDeclarationCommands.h"

#include "core/Commands.h"

void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k) {
    (void)k;  // no form of this folder is built yet
}
