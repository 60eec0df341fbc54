#pragma once

#include <QDialog>
#include <memory>

#include "boom/SistemDisiFatura.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Sistem Dışı Faturalar": loads e-invoices issued outside the system, lists and searches them,
// matches their lines to declaration lines, edits, deletes and exports the list. The work is
// done by the functions of SistemDisiFatura.h; this window only gathers and shows.
class TfrmSistemDisi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSistemDisi(QWidget* parent = nullptr);
    ~TfrmSistemDisi() override;

    QTabWidget* PageControl1;
    QWidget* TabSheetListe;
    QWidget* TabSheetYukle;
    // list tab
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    TRadioGroup* RadioGroup1;  // " Sorgu Tarih Alanı "
    QPlainTextEdit* MemoFaturaNo;
    QPlainTextEdit* MemoBeyanFaturaNo;
    QCheckBox* CheckBoxBeyanname;
    QCheckBox* CheckBoxKalemBelge;
    QPushButton* Button1;  // "X": empties both number boxes
    QPushButton* BitBtnBUL;
    QPushButton* BitBtn7;  // "&Beyanname Tara"
    QPushButton* BitBtn6;  // "Excel Dosyası Olarak Kaydet..."
    ov::DataGrid* cxGrid1;
    QWidget* Navigator;
    QAction* Faturasil1;
    // load tab
    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // "Yüklenecek Fatura Seçimi > > >"
    QPushButton* BitBtn5;  // "Ekle + > > >"
    QPushButton* BitBtn4;  // "X "
    QPushButton* BitBtn2;  // "> > > Seçilen Faturaları Yükle . . ."
    QCheckBox* CheckBox1;  // "Önceden yüklenenleri sil ve tekrar yükle"
    // below both tabs
    QPushButton* BitBtn3;  // "&Kapat"
    QProgressBar* ProgressBar1;

    ov::Dataset& AQOV_SistemDisiFaturaJoined() { return *liste_; }

    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtnBULClick();
    void Button1Click();
    void BitBtn7Click();
    void Faturasil1Click();
    void BitBtn6Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* listeSekmesi();
    QWidget* yuklemeSekmesi();
    QStringList dosyaSec();
    QStringList dosyalar() const;

    std::unique_ptr<ov::Dataset> liste_;
    bool gosterildi_ = false;
};
