#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "boom/NavlunSigortaRaporu.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TRadioGroup;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Navlun Sigorta Rapor": the freight and insurance documents of a firm's invoices against what
// its registered declarations declared, per part and per document (NavlunSigortaRaporu.h).
class TfrmNavlunSigortaRapor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNavlunSigortaRapor(QWidget* parent = nullptr);
    ~TfrmNavlunSigortaRapor() override;

    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QLineEdit* EditFirmaAdi;
    QPushButton* Button6;  // ">"
    QPushButton* Button1;  // "X"
    TRadioGroup* RGBeyannameler;
    QLineEdit* EditBelgeKodu;
    QCheckBox* ChkNavlun;
    QCheckBox* ChkSigorta;
    QPlainTextEdit* Memo1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;  // "&RAPOR HAZIRLA"
    QPushButton* BitBtn4;  // "&Kapat"
    QTabWidget* PageControl1;
    ov::DataGrid* GridParca;
    ov::DataGrid* GridBelge;
    QPushButton* BitBtn2;  // export of the part rows
    QPushButton* BitBtn3;  // export of the document rows

    std::unique_ptr<ov::Dataset> AQParcaRapor;
    std::unique_ptr<ov::Dataset> AQNavlunSigortaRapor;

    int FirmaID() const { return firmaID_; }

    void Button6Click();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void firmaAyarla(int firma);
    TNavlunSigortaKriteri kriter() const;
    void raporHazirla();
    void log(const QString& metin);
    void disaAktar(ov::Dataset& ds, const QString& baslik, const QString& onEk);

    int firmaID_ = 0;
    std::optional<TKurlar> kurlar_;
    std::optional<TMasrafOranlari> oranlar_;
    bool kapandi_ = false;
    bool genislikUyduruldu_ = false;
};
