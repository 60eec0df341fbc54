#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The ordered checks of "&Kaydet" of the firm-bank entry: the first failure, or the priority
// read from its box.
struct TFirmaBankaGirisSonucu {
    enum class Odak { Yok, Oncelik, Firma, BankaKodu };
    QString mesaj;  // empty: the entry is complete
    Odak odak = Odak::Yok;
    int oncelik = 0;

    bool tamam() const { return mesaj.isEmpty(); }
};
TFirmaBankaGirisSonucu FirmaBankaGirisDenetle(const QString& oncelikMetni, const QString& firmaID,
                                              const QString& bankaKodu);

// "Firma Banka Eşleme Giriş": one firm-bank pair. Afterwards the opener reads FirmaID,
// BankaKodu and Oncelik; a pair is to be added when FirmaID is not "0" and BankaKodu is not
// empty. Only "&Kaydet" sets BankaKodu; "&Kapat" also resets FirmaID to "0".
class TfrmFirmaBankaGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFirmaBankaGir(QWidget* parent = nullptr);

    QString FirmaID = QStringLiteral("0");
    QString BankaKodu;
    int Oncelik = 0;

    // Fills the firm's name and tax number, then shows the dialog modally.
    int exec() override;

    QPushButton* BtnFirmaSec;
    QLineEdit* EditFirmaAdi;
    QLineEdit* EditFirmaVergiNo;
    QLineEdit* EditBankaKodu;
    QPushButton* BtnBankaSec;
    QLineEdit* EditBankaAdi;
    QLineEdit* EditOncelik;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

    void Kaydet();
    void Kapat();

private:
    void firmaGoster();
    void bankaAdiGoster();
};
