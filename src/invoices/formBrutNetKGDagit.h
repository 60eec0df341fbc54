#pragma once

#include "invoices/Dagitimlar.h"
#include "invoices/TopluDialogFormu.h"

class QCheckBox;

// "Brüt KG, Net KG, Kap Adet Dağıtımı": one shipment's gross and net weight spread over the
// selected invoices and their lines, its package count copied onto each; or those cleared.
class TfrmBrutNetKGDagit : public TTopluDialogFormu {
public:
    explicit TfrmBrutNetKGDagit(QWidget* parent = nullptr);

    // 1 distributes ("&DAĞIT"), 0 clears ("&Sil").
    void DagitSil(int IslemTipi);

    QLineEdit* EditBrutKG;
    QLineEdit* EditNetKG;
    QLineEdit* EditKapAdeti;
    QCheckBox* CheckBoxBrutKGDagit;
    QCheckBox* CheckBoxNetKGDagit;
    QCheckBox* CheckBoxKapAdetiDagit;
    QCheckBox* ChkNeteGoreDagit;
    QCheckBox* ChkBruteGoreDagit;
    QPushButton* BitBtnDagit;
    QPushButton* BitBtnSil;
};
