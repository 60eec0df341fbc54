#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TParcaFirmaKutusu;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Sepet Data": the basket rows of a firm on DM1->AQOV_Sepet, edited in the grid, loaded from
// the 5-column workbook and exported.
class TfrmSepetData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSepetData(QWidget* parent = nullptr);

    TParcaFirmaKutusu* GroupFirma;
    QTabWidget* PageControl1;
    QLineEdit* EditParcaKodu;  // "Sepet (Parça) Kodu"
    QLineEdit* EditGTIP;       // "GTİP"
    QPushButton* BtnBul;
    QPushButton* BtnAraTemizle;
    QLineEdit* EditIlkSatir;
    QCheckBox* CheckOncedenSil;
    QPushButton* BtnYukle;
    QPushButton* BtnExcelKaydet;
    ov::DataGrid* cxGrid1;
    QPushButton* BtnEkle;    // the navigator's insert
    QPushButton* BtnSil;     // delete
    QPushButton* BtnKaydet;  // post
    QPushButton* BtnVazgec;  // cancel
    QPushButton* BtnKapat;

    void Ara();  // "BUL"
    void AramaTemizle();
    void Ekle();
    void ExceldenYukle();
    void ExceleKaydet();

protected:
    void done(int result) override;

private:
    ov::Dataset& ds_;
};
