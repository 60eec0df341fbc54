#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Firmanın Çalıştığı Bankalar": one firm's OV_FirmaBanka rows by priority. As a picker
// (SecimEkrani) "&SEÇ" returns the current row's code in SecilenBankaKodu; closing otherwise
// leaves it as the opener set it. Set the public fields between creating the form and exec().
class TfrmGetFirmaBankalar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGetFirmaBankalar(QWidget* parent = nullptr);
    ~TfrmGetFirmaBankalar() override;

    int FirmaId = 0;
    bool SecimEkrani = false;
    QString SecilenBankaKodu;

    // Closes at once, without showing, when FirmaId is 0 or less.
    int exec() override;
    void done(int result) override;

    std::unique_ptr<ov::Dataset> AQOV_FirmaBanka;
    ov::DataGrid* DBGrid1;
    QLineEdit* EditFirma;
    QPushButton* BtnSec;
    QPushButton* BtnKapat;

    // What "&SEÇ" and a double click on the list do.
    void Sec();
};
