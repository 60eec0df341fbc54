#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace ov {
class Dataset;
}

// A dialog that sets itself up on its first showing (FormShow), however it is shown; a database
// error of the set-up is shown and the dialog stays as it is.
class TIlkGosterimDialogu : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual void FormShow() = 0;
    void showEvent(QShowEvent* e) override;
    // The entry dialogs' "Ka&ydet" (the default button) and "&Kapat" at the right of a row.
    QHBoxLayout* KaydetKapatSatiri(QPushButton*& Kaydet, QPushButton*& Kapat);

private:
    bool gosterildi_ = false;
};

// Drops a pending append or change of `ds` (a closed or browsing dataset stays as it is).
void DuzenlemeyiBirak(ov::Dataset& ds);
