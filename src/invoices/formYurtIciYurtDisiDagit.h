#pragma once

#include "invoices/Dagitimlar.h"
#include "invoices/TopluDialogFormu.h"

class QComboBox;

// "Yurt İçi & Yurt Dışı Bilgileri Dağıtma": a domestic or foreign cost document spread by value
// over the selected invoices, one cost row per invoice or per invoice line. It only adds.
class TfrmYurtIciYurtDisiDagit : public TTopluDialogFormu {
public:
    explicit TfrmYurtIciYurtDisiDagit(QWidget* parent = nullptr);

    void BitBtn1Click();  // "&DAĞIT"

    QLineEdit* EditBelgeNo;
    QLineEdit* EditBelgeTarihi;
    QLineEdit* EditTutar;
    QLineEdit* EditDoviz;
    QPushButton* Button1;
    QComboBox* ComboBox1;
    TRadioGroup* RadioGroup1;
    QPushButton* BitBtn1;
};
