#include "invoices/InvoiceCommands.h"

#include "core/Commands.h"

void FaturaKomutlariniKaydet(TKomutKayitlari& k) {
    (void)k;  // no form of this folder is built yet
}
