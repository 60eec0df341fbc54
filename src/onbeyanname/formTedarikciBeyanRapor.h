#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "onbeyanname/TedarikciBeyanYukleme.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCalisilanFirmaKutusu;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Tedarikçi Beyan Rapor": the Tesnar declaration lines of a list of parts (and senders) that
// carry a supplier declaration number, registered from a date on, with the invoice of each.
// Set FirmaID ("0" for none) before showing it.
class TfrmTedarikciBeyanRapor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTedarikciBeyanRapor(QWidget* parent = nullptr);
    ~TfrmTedarikciBeyanRapor() override;

    QString FirmaID = QStringLiteral("0");

    TCalisilanFirmaKutusu* GroupFirma;
    QDateEdit* DateTarih;  // "Geriye Doğru Sorgulama Yapılacak Tarih"
    QPushButton* BtnSorgula;
    QPushButton* BtnSatirEkle;
    QPushButton* BtnSatirSil;
    QTableWidget* ParcaListesi;
    QLineEdit* EditIlkSatir;
    QPushButton* BtnExceldenYukle;
    QPushButton* BtnListeyiTemizle;
    ov::DataGrid* cxGrid1;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    std::unique_ptr<ov::Dataset> AQRapor;

    void done(int result) override;

    void ListeyiSifirla();
    void SatirSil();
    void ParcaListesiYukle();
    void Sorgula();
    void ExceleKaydet();
    // The list's rows as they stand (the empty ones too).
    QList<TParcaListeType> Liste() const;

protected:
    // The date a year back, the firm, an empty part list.
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool acik_ = false;  // set up for this showing
};
