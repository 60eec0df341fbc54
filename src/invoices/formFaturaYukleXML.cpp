// The import screen's package read ("XML Dosyasından Fatura Yükle..."): not built yet, so its
// button stays disabled.
#include "invoices/formFaturaYukle.h"

bool TfrmFaturaYukle::XMLYuklemeVar() {
    return false;
}

void TfrmFaturaYukle::BitBtn4Click() {}
