#pragma once

#include <QDialog>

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

private:
    bool gosterildi_ = false;
};

// Drops a pending append or change of `ds` (a closed or browsing dataset stays as it is).
void DuzenlemeyiBirak(ov::Dataset& ds);
