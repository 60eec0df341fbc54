#pragma once

#include <QDialog>
#include <memory>

#include "platform/ui/FieldBinder.h"

class QLineEdit;
class QPushButton;

namespace ov {
class Dataset;
}

// "BOOM Eski İşlem Girişi": the quantity of a part processed before BOOM tracking, one row per
// firm and part code in OV_BOOMProcess.
class TfrmBOOMProcess : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMProcess(QWidget* parent = nullptr);
    ~TfrmBOOMProcess() override;

    QString ParcaKodu;
    QString FIRMAID;

    QLineEdit* EditParcaKodu;
    QLineEdit* DBEditMiktar;
    QPushButton* BitBtnKaydet;
    QPushButton* BitBtnKapat;
    QPushButton* SpeedButton1;  // "Sil"

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    std::unique_ptr<ov::Dataset> AQOV_BOOMProcess;
    ov::FieldBinder baglayici_;
    bool gosterildi_ = false;
};
