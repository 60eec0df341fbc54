#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// What an answer to the priority question asks for.
struct TOncelikCevabi {
    enum class Tur { Degismez, Yeni, Hatali };
    Tur tur = Tur::Degismez;
    int deger = 0;

    bool operator==(const TOncelikCevabi&) const = default;
};
// `cevap`: the input box's answer (nullopt when cancelled); `simdiki`: the priority as text.
// An empty answer or the current text changes nothing; a whole number is the new priority.
TOncelikCevabi OncelikCevabiYorumla(const std::optional<QString>& cevap, const QString& simdiki);

// "Firmaların Çalıştığı Bankaları Belirleme": the firms that have banks in OV_FirmaBanka on
// the left, the current firm's banks on the right. Checks no rights: the opener lets only
// full-rights users in.
class TfrmFirmaBankaListe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFirmaBankaListe(QWidget* parent = nullptr);
    ~TfrmFirmaBankaListe() override;

    std::unique_ptr<ov::Dataset> QryFirmalar;
    std::unique_ptr<ov::Dataset> QryBankalar;
    ov::DataGrid* GridFirmalar;
    ov::DataGrid* GridBankalar;
    QPushButton* BtnEkle;
    QPushButton* BtnSil;
    QPushButton* BtnOncelik;
    QPushButton* BtnKapat;

    void Ac();  // opens the firms list; the constructor does it
    void FirmaBankaEkle();
    void Sil();
    void OncelikDegistir();
    void done(int result) override;

private:
    void bankalariAc();
};
