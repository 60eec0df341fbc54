#pragma once

#include <QDialog>

#include "boom/ParcaVergiRaporu.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
}  // namespace ov

// "Parça Vergi Rapor": the taxes of registered declarations per part (ParcaVergiRaporu.h), in
// the user's rows of OV_ParcaVergiRapor, with a stop button and the Excel export.
class TfrmParcaVergiRapor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParcaVergiRapor(QWidget* parent = nullptr);
    ~TfrmParcaVergiRapor() override;

    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QLineEdit* EditParcaKodu;
    QLineEdit* EditGTIP;
    QLineEdit* EditFirmaAdi;
    QPushButton* Button6;  // ">"
    QPushButton* Button1;  // "X"
    TRadioGroup* RGBeyannameler;
    TRadioGroup* RadioGroupVergiGrubu;
    QPushButton* BitBtn1;       // "&RAPOR HAZIRLA"
    QPushButton* SpeedButton1;  // "| |": stop
    QProgressBar* ProgressBar1;
    QLabel* LabelSayac;
    QLabel* LabelRaporHazirlaniyor;
    QPushButton* BitBtn3;  // "&Excel dosyası olarak kaydet"
    QPushButton* BitBtn4;  // "&Kapat"
    ov::DataGrid* cxGrid1;

    int FirmaID() const { return firmaID_; }

    void BitBtn1Click();
    void SpeedButton1Click() { durdur_ = true; }
    void Button6Click();
    void Button1Click();
    void BitBtn3Click();

    void done(int result) override;

private:
    void firmaAyarla(int firma);
    void raporuAc();

    int firmaID_ = 0;
    bool durdur_ = false;
    bool kapandi_ = false;
};
