#pragma once

#include "onbeyanname/formTasimaSenediSatirGir.h"

class QAction;

// "Taşıma Senedi Satır Giriş & Güncelleme": a line of one of the opening's several transport
// documents (AQOV_OBTSTasimaSenediSatirlari, owned by the current AQOV_OBTasimaSenetleri). F4 in
// the warehouse code box opens its pick list.
class TfrmOBTasimaSenediSatirGir : public TTasimaSenediSatirFormu {
    Q_OBJECT
public:
    explicit TfrmOBTasimaSenediSatirGir(QWidget* parent = nullptr);
    bool& YeniOBTSTasimaSenediSatir = yeni();
    QAction* Action2;
};
