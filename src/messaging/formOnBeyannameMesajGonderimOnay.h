#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Toplu Ön Beyanname Mesaj Gönderimi...": the options of a bulk send over pre-declarations.
// The opener writes the count into EditToplamMesaj and reads Onaylandi and the boxes.
class TfrmOnBeyannameMesajGonderimOnay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOnBeyannameMesajGonderimOnay(QWidget* parent = nullptr);

    bool Onaylandi = false;

    QLineEdit* EditToplamMesaj;
    QCheckBox* ChkYenidenGonder;
    QCheckBox* ChkTestDosyasiKaydet;
    QCheckBox* ChkFzvsizlerideGonder;
    QCheckBox* ChkAcmalarKontrolEdilmesin;
    QCheckBox* ChkTescil;
    QCheckBox* ChkKapanis;
    QCheckBox* ChkBeyanname;
    QCheckBox* ChkHizmetFaturasi;
    QCheckBox* ChkBeyannameImajPDF;
    QPushButton* BitBtn1;  // "GÖNDERİM ONAY"
    QPushButton* BitBtn2;  // "&Kapat"

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
};
