#pragma once

#include "onbeyanname/IlkGosterimDialogu.h"

#include <QString>

#include "platform/ui/FieldBinder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ov {
class Dataset;
}

// A line of a transport document (line number, quantity opened, warehouse code) on a dataset of
// the data module, appended for the document that is current in its owner dataset or changed in
// place. The warehouse code is kept only while the opening's goods are inside the warehouse.
class TTasimaSenediSatirFormu : public TIlkGosterimDialogu {
    Q_OBJECT
public:
    // `Satirlar` the line dataset, `Sahip` the dataset whose current row owns a new line, and
    // `SahipAlani` the key it hands over.
    TTasimaSenediSatirFormu(const QString& Baslik, ov::Dataset* Satirlar, ov::Dataset* Sahip,
                            const QString& SahipAlani, QWidget* parent);

    QLineEdit* DBEditSatirNo;
    QLineEdit* DBEditAcmaMiktari;
    QLineEdit* DBEditAmbarKodu;
    QLineEdit* EditAmbarAdi;
    QPushButton* BitBtnAmbarSec;
    QLabel* LabelNot;
    QPushButton* BitBtnKaydet;
    QPushButton* BitBtnKapat;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // True: append a new line; false: change the current one. Set before the dialog is shown.
    bool& yeni() { return yeni_; }

private:
    void FormShow() override;
    void AmbarKoduExit();
    void AmbarSec();
    void Kaydet();

    ov::Dataset* satirlar_;
    ov::Dataset* sahip_;
    QString sahipAlani_;
    ov::FieldBinder baglayici_;
    bool yeni_ = true;
};

// "Taşıma Senedi Satırları Giriş & Güncelleme": a line of the opening's single transport
// document (AQOV_TasimaSenediSatirlari, owned by the current AQOV_OzetBeyanAcma).
class TfrmTasimaSenediSatirGir : public TTasimaSenediSatirFormu {
    Q_OBJECT
public:
    explicit TfrmTasimaSenediSatirGir(QWidget* parent = nullptr);
    bool& YeniTasimaSenediSatiri = yeni();
};
