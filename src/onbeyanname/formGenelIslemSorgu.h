#pragma once

#include <QDialog>
#include <memory>

#include "onbeyanname/GenelIslemSorgu.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Genel İşlem Sorgu": every pre-declaration line through the whole chain in one row, by the
// registration date of its declaration and up to six further criteria.
class TfrmGenelIslemSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGenelIslemSorgu(QWidget* parent = nullptr);
    ~TfrmGenelIslemSorgu() override;

    QDateEdit* DateBaslangic;
    QDateEdit* DateBitis;
    QPlainTextEdit* MemoOBRejimKodu;   // "Rejim Kodu (Ön Bey.)"
    QPlainTextEdit* MemoOBKRejimKodu;  // "Rejim Kodu (Ö.B.Kalem)"
    QPlainTextEdit* MemoParcaKodu;
    QLineEdit* EditGTIP;
    QLineEdit* EditTescilNo;
    QLineEdit* EditIthalatNo;
    QCheckBox* CB_KapaliFaturalar;    // "Kapalı Faturaları Göster"
    QCheckBox* CB_OnaysizFaturalar;   // "Onaysız Faturaları Göster"
    TRadioGroup* RadioGroupSiralama;  // "Satır Sıralama"
    QPushButton* BitBtnBul;
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnKapat;
    ov::DataGrid* cxGrid1;

    ov::Dataset& ADOQuery1() const { return *sorgu_; }
    TGenelIslemKriterleri Kriterler() const;
    void BitBtnBulClick();
    void BitBtnExcelClick();

protected:
    void done(int r) override;

private:
    std::unique_ptr<ov::Dataset> sorgu_;
};
