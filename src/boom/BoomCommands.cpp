#include "boom/BoomCommands.h"

#include "core/Commands.h"

void BoomKomutlariniKaydet(TKomutKayitlari& k) {
    (void)k;  // no form of this folder is built yet
}
