#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "BOOM Liste Kayıt Silme": the confirmation of a bulk delete by vehicle ("ARAÇ"), part code
// ("PARÇAKODU") or upload id ("GUID"); Onaylandi with the key in EditDeger.
class TfrmBOOMSilOnay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMSilOnay(QWidget* parent = nullptr);

    QString SilmeAlan;
    bool Onaylandi = false;

    QLabel* LabelAnahtar;
    QLineEdit* EditDeger;
    QPlainTextEdit* MemoAciklama;
    QCheckBox* CheckBoxOnay;
    QPushButton* BitBtnSil;
    QPushButton* BitBtnVazgec;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BitBtnSilClick();
};
