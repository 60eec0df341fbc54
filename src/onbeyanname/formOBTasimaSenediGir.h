#pragma once

#include <QDialog>

#include "platform/ui/FieldBinder.h"

class QLineEdit;
class QPushButton;

// "Taşıma Senedi Giriş & Güncelleme": one of several transport documents of the current opening
// (AQOV_OBTasimaSenetleri), appended or changed in place.
class TfrmOBTasimaSenediGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOBTasimaSenediGir(QWidget* parent = nullptr);

    // True: append a new document; false: change the current one. Set before showing.
    bool YeniOBTasimaSenedi = true;

    QLineEdit* DBEditTasimaSenediNo;
    QPushButton* BitBtnKaydet;
    QPushButton* BitBtnKapat;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();

    ov::FieldBinder baglayici_;
    bool gosterildi_ = false;
};
