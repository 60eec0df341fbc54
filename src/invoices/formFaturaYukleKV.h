#pragma once

#include <QDialog>
#include <QString>

#include "invoices/FaturaYukleEkrani.h"
#include "invoices/FaturaYukleKV.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TStringGrid;

// "Excel'den Fatura Yükleme & Güncelleme (Geniş Format)": invoices created and updated from a
// workbook of the wide 36-column layout. Grid row 0 holds the program's titles; rows 1.. are
// loaded by "Faturaları Oluştur/Güncelle".
class TfrmFaturaYukleKV : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaYukleKV(QWidget* parent = nullptr);
    ~TfrmFaturaYukleKV() override;

    // The firm the invoices belong to (ADRESID as text); "0": none chosen.
    QString FirmaID = QStringLiteral("0");

    QPushButton* Button5;
    QLineEdit* Edit3;
    QLineEdit* Edit21;
    QPushButton* Button6;
    QTabWidget* PageControl1;
    QLineEdit* EditBaslangicSatir;
    QPushButton* BitBtn3;  // "Excel Dosyasından Fatura Yükle..."
    QPushButton* BitBtn5;  // "Faturaları Oluştur/Güncelle"
    QCheckBox* CB_OnaysizdaYukleme;
    TStringGrid* StringGrid1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn2;  // "&Kapat"

    void StringGridBaslikSet();
    // The record into grid row ARow, the part code (column 25) through IlkTireNokta.
    void StringGridFaturaSet(int ARow, const FaturaYukleKV::TOVFaturaYuklemeType& Fatura);
    void ButonlarAcikKapali(bool AcikKapali);

    void Button5Click();
    void Button6Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void GridToOVFatura();

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Escape: "&Kapat"

private:
    TFaturaYukleFirmaGrubu firma_;
};
