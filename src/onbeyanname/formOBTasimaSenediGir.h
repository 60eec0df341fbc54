#pragma once

#include "onbeyanname/IlkGosterimDialogu.h"

#include "platform/ui/FieldBinder.h"

class QLineEdit;
class QPushButton;

// "Taşıma Senedi Giriş & Güncelleme": one of several transport documents of the current opening
// (AQOV_OBTasimaSenetleri), appended or changed in place.
class TfrmOBTasimaSenediGir : public TIlkGosterimDialogu {
    Q_OBJECT
public:
    explicit TfrmOBTasimaSenediGir(QWidget* parent = nullptr);

    // True: append a new document; false: change the current one. Set before showing.
    bool YeniOBTasimaSenedi = true;

    QLineEdit* DBEditTasimaSenediNo;
    QPushButton* BitBtnKaydet;
    QPushButton* BitBtnKapat;

    void done(int r) override;

private:
    void FormShow() override;

    ov::FieldBinder baglayici_;
};
