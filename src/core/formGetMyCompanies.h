#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Yetkili Olunan Firmalar": the OV_KullaniciFirma rows of one user. As a picker (SecimEkrani)
// "&SEÇ" returns the current row's firm in SecilenFirmaID; closing otherwise leaves the field
// as the opener set it. Set the public fields between creating the form and exec().
class TfrmGetMyCompanies : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGetMyCompanies(QWidget* parent = nullptr);
    ~TfrmGetMyCompanies() override;

    bool SecimEkrani = false;
    int KullaniciId = 0;
    int SecilenFirmaID = 0;

    // Closes at once, without showing, when KullaniciId is 0 or less.
    int exec() override;
    void done(int result) override;

    std::unique_ptr<ov::Dataset> AQOV_KullaniciFirma;
    ov::DataGrid* DBGrid1;
    QLineEdit* EditKullanici;
    QPushButton* BtnSec;
    QPushButton* BtnKapat;

    // What "&SEÇ" and a double click on the list do.
    void Sec();
};
