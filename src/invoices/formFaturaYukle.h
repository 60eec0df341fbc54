#pragma once

#include <QDialog>
#include <QString>

#include "invoices/FaturaYukleEkrani.h"
#include "invoices/FaturaYuklemeKaydi.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TRadioGroup;
class TStringGrid;

// "Fatura Yükleme": invoices and their lines read into a grid of 58 text columns (from an
// Excel workbook or from an invoice package file), looked at, then written into OV_Fatura and
// OV_FaturaKalem by "Faturaları Oluştur" (GridToOVFatura). Grid row 0 is the title row;
// rows 1.. are the lines that are loaded.
class TfrmFaturaYukle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaYukle(QWidget* parent = nullptr);
    ~TfrmFaturaYukle() override;

    // The firm the invoices are loaded for (its ADRESID as text); "0": none chosen.
    QString FirmaID = QStringLiteral("0");

    // " Çalışılan Firma "
    QPushButton* Button5;  // ">"
    QLineEdit* Edit3;      // the firm's name
    QLineEdit* Edit21;     // its tax number
    QPushButton* Button6;  // "X"

    QTabWidget* PageControl1;
    // "XML Dosyasından Yükle..."
    QWidget* TabSheetXML;
    QLineEdit* EditXMLDosya;  // the package file read last
    QPushButton* BitBtn4;     // "XML Dosyasından Fatura Yükle..."
    QPushButton* BitBtn1;     // "Faturaları Oluştur"
    // "Excel Dosyasından Yükle..."
    QWidget* TabSheetExcel;
    QLineEdit* EditBaslangicSatir;  // "Excel İçin İlk Satır:"
    QPushButton* BitBtn3;           // "Excel Dosyasından Fatura Yükle..."
    QPushButton* BitBtn5;           // "Faturaları Oluştur"

    TRadioGroup* RadioGroupFaturaTipi;  // "IM - İthalat", "EX - İhracat"
    QCheckBox* CB_OnaysizdaYukleme;
    TStringGrid* StringGrid1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn2;  // "&Kapat"

    // Writes the record into grid row ARow, the part code (column 48) through IlkTireNokta.
    void StringGridFaturaSet(int ARow, const TOVFaturaYuklemeType& Fatura);
    // The program's titles into row 0.
    void StringGridBaslikSet();
    // "&Kapat", both reads and both "Faturaları Oluştur" together.
    void ButonlarAcikKapali(bool AcikKapali);
    // How every read starts: 2 rows, every column 120 wide, row 1 emptied.
    void GridBaslat();

    void Button5Click();
    void Button6Click();
    void BitBtn3Click();  // the Excel read
    void BitBtn4Click();  // the package read (formFaturaYukleXML.cpp)
    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn2Click();
    // Loads the grid's rows 1.. into the invoices.
    void GridToOVFatura();

    // Whether the package read is built in (formFaturaYukleXML.cpp): its button is enabled only
    // then.
    static bool XMLYuklemeVar();

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Escape: "&Kapat"

private:
    void firmaGoster();
    TFaturaYukleFirmaGrubu firma_;
};

// OpenDialogXML of the screen.
inline const QString kFaturaYukleXMLBaslik = QStringLiteral("Lütfen Fatura dosyanınızı seçiniz.");
inline const QString kFaturaYukleXMLFiltre =
    QStringLiteral("Fatura xml (*.xml);;Tüm Dosyalar (*.*)");
