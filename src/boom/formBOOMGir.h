#pragma once

#include <QDialog>

#include "platform/ui/FieldBinder.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "BOOM Kayıt Güncelleme": edits the current row of DM1->AQOV_BOOM; "Ka&ydet" saves it, any
// other way out cancels what was not saved.
class TfrmBOOMGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMGir(QWidget* parent = nullptr);
    ~TfrmBOOMGir() override;

    QLineEdit* DBEditArac;
    QLineEdit* DBEditParcaKodu;
    QLineEdit* DBEditParcaTanimi;
    QLineEdit* DBEditZEVMiktar;
    QLineEdit* DBEditZEVMiktarBirimi;
    QLineEdit* DBEditMiktar;
    QLineEdit* DBEdit7;    // MiktarBirimi
    QPushButton* Button1;  // ">"
    QLabel* LabelBirimAdi;
    QLineEdit* DBEditTedarikciKodu;
    QLineEdit* DBEditTedarikciAdi;
    QLineEdit* DBEditYuklemeGUID;
    QLineEdit* DBEditYuklemeZamani;
    QLineEdit* DBEditOncekiIslemMiktar;
    QLineEdit* DBEditOncekiIslemAciklama;
    QPushButton* BitBtn1;  // "Ka&ydet"
    QPushButton* BitBtnKapat;

    void done(int result) override;

private:
    void BirimAdiGoster();

    ov::FieldBinder baglayici_;
    bool DegerBulundu = false;
};
