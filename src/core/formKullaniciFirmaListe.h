#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Kullanıcı / Firma Yetkilendirme": the users on the left, the current user's firms
// (OV_KullaniciFirma) on the right, with "Firma Ekle" and "Firma Çıkar". Checks no rights: the
// opener lets only full-rights users in.
class TfrmKullaniciFirmaListe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKullaniciFirmaListe(QWidget* parent = nullptr);
    ~TfrmKullaniciFirmaListe() override;

    std::unique_ptr<ov::Dataset> QryKullanici;
    std::unique_ptr<ov::Dataset> QryKullaniciFirma;
    ov::DataGrid* GridKullanici;
    ov::DataGrid* GridFirma;
    QPushButton* BtnFirmaEkle;
    QPushButton* BtnFirmaCikar;
    QPushButton* BtnKapat;

    // Opens the users list; the constructor does it, a test may call it again.
    void Ac();
    void FirmaEkle();
    void FirmaCikar();
    void done(int result) override;

private:
    void firmalariAc();
};
