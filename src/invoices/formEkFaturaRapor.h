#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "core/SqlCondition.h"
#include "platform/text/DateTime.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// What the extra invoice report is asked for.
struct TEkFaturaRaporKriteri {
    ov::TDateTime Baslangic, Bitis;
    bool KayitTarihi = false;  // by registration time instead of invoice date
    int AliciFirmaID = 0;
    QString Plaka;
    bool AraKonsimento = false;
    bool AntrepoGoster = true;
    bool SadeceIthalatiOlmayanlar = false;
};
// The report's query with its values bound (the plate included).
TSqlKosul EkFaturaRaporSQL(const TEkFaturaRaporKriteri& k);

// "Ek Fatura Rapor": for one buyer and one vehicle plate (held in the bill-of-lading fields),
// the import invoices with their lines, the pre-declaration lines made of them, what those
// draw down and the Tesnar declaration that registered them; exportable to Excel.
class TfrmEkFaturaRapor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEkFaturaRapor(QWidget* parent = nullptr);
    ~TfrmEkFaturaRapor() override;

    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    TRadioGroup* RGTarihTipi;
    QPushButton* Button2;  // ">" picks the buyer
    QPushButton* Button3;  // "X" clears it
    QLineEdit* EditAliciFirmaAdi;
    QLineEdit* EditAliciFirmaVergiNo;
    QLineEdit* EditPlaka;
    QCheckBox* ChkAraKonsimento;
    QCheckBox* ChkAntrepoGoster;
    QCheckBox* ChkSadeceIthalatiOlmayanlar;
    QPushButton* BtnSorgu;
    QPushButton* BtnExcel;
    QPushButton* BitBtnKapat;
    ov::DataGrid* cxGrid1DBTableView1;
    std::unique_ptr<ov::Dataset> AQRapor;

    void done(int r) override;

private:
    void sorgu();
    void excel();
    void aliciSec();
    QString AliciFirmaID = QStringLiteral("0");
};
