#pragma once

#include <QDialog>
#include <memory>

#include "onbeyanname/FormParcalari.h"
#include "platform/text/DateTime.h"

class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Beyanname Araştır": the registered Tesnar part rows of the line's part and firm under the
// earlier regimes of the pre-declaration's regime, matched to a line of some pre-declaration;
// "&SEÇ" hands the chosen row's reference back in the public fields.
class TfrmBeyannameArastir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBeyannameArastir(QWidget* parent = nullptr);
    ~TfrmBeyannameArastir() override;

    // Taken when the form is created: the regime of the screen's pre-declaration.
    QString RejimKodu;
    int OBK_FirmaID = 0;
    QString ParcaKodu;
    bool Secildi = false;
    QString Referans_BeyanTuru;
    QString Referans_BeyannameNo;
    ov::TDateTime Referans_BeyannameTarihi;
    int Rererans_BeyannameKalemSiraNo = 0;  // spelt so
    QString Referans_BeyannameAntrepoKodu;
    QString Referans_DIIBSatirKodu;
    QString Referans_FaturaNo;
    int Referans_FaturaSira = 0;

    QLineEdit* EditRejimKodu;
    QLineEdit* EditAranacakRejim;
    QLineEdit* EditFirmaAdi;
    QLineEdit* EditParcaKodu;
    TRadioGroup* RadioGroupSorguYil;
    QPushButton* BitBtnSorgula;  // "&Tazele"
    QPushButton* BitBtn_Kaydet;  // "&SEÇ"
    QPushButton* BitBtn_Kapat;
    ov::DataGrid* cxGrid1;

    // Prepares the search and shows the form; a search that cannot be prepared says why and
    // returns at once without a choice.
    int exec() override;
    void BitBtnSorgulaClick();
    void BitBtn_KaydetClick();
    ov::Dataset& Sorgu() const { return *sorgu_; }

private:
    bool Hazirla();
    std::unique_ptr<ov::Dataset> sorgu_;
    TAdresAdlari adlar_;
    bool saticiFirma_ = false;
};
