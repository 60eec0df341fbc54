#pragma once

#include "invoices/Dagitimlar.h"
#include "invoices/TopluDialogFormu.h"

class QCheckBox;

// "Sigorta / Navlun Dağıtım": an insurance policy or freight bill spread over the selected
// invoices as cost rows (with the real document amount beside the declared one), such rows
// removed again, or the carrier of the selected invoices written or cleared.
class TfrmSigortaDagit : public TTopluDialogFormu {
public:
    explicit TfrmSigortaDagit(QWidget* parent = nullptr);

    void DagitSil(int IslemTipi);
    void Button2Click();  // "< %10 A"

    TRadioGroup* RadioGroup1;
    QLineEdit* EditBelgeNo;
    QLineEdit* EditBelgeTarihi;
    QLineEdit* EditTutar;
    QCheckBox* ChkDagitilacak;
    QLineEdit* EditDoviz;
    QPushButton* Button1;
    QLineEdit* EditReelTutar;
    QCheckBox* ChkReelDagitilacak;
    QPushButton* Button2;
    QCheckBox* CheckBoxNavlunKiymeteGore;
    QPushButton* Button4;
    QPushButton* Button5;
    QLineEdit* EditTasiyiciAdi;
    QLineEdit* EditTasiyiciVergiNo;
    QPushButton* BitBtnDagit;
    QPushButton* BitBtnSil;

private:
    QString TasiyiciID = QStringLiteral("0");
};
