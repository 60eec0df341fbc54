#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "onbeyanname/EkAtrRaporu.h"
#include "onbeyanname/FormParcalari.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Ek ATR Raporu": one buyer's invoices in a date range with their A.TR certificate data.
class TfrmEkAtrRaporu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEkAtrRaporu(QWidget* parent = nullptr);
    ~TfrmEkAtrRaporu() override;

    QString AliciFirmaID = QStringLiteral("0");  // the chosen buyer's ADRESID, "0" for none

    QDateEdit* DateBaslangic;
    QDateEdit* DateBitis;
    TRadioGroup* RadioGroupTarih;  // " Tarih Sorgu "
    QLineEdit* EditAliciAdi;
    QLineEdit* EditAliciVergiNo;
    QPushButton* BitBtnAlici;         // ">"
    QPushButton* BitBtnAliciTemizle;  // "X"
    std::array<QCheckBox*, kATRTurSayisi> CheckBoxTurler;
    QLineEdit* EditATRNo;
    QPushButton* BitBtnSorgu;
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnKapat;
    ov::DataGrid* cxGrid1;

    ov::Dataset& ADOQuery1() const { return *sorgu_; }
    void BitBtnSorguClick();
    void BitBtnExcelClick();

protected:
    void done(int r) override;

private:
    std::unique_ptr<ov::Dataset> sorgu_;
    TAdresAdlari adlar_;
};
