#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAeroSpeedButton;

namespace ov {
class DataGrid;
class Dataset;
class FieldBinder;
}  // namespace ov

// "Beyanname Kalem Bilgileri": the line current in DM1->AQOV_OnBeyannameKalem, edited in place
// (the row stays in edit state while the form is open), with the invoice line it came from,
// the proportional recalculation and the line's openings (DM1->AQOV_OnBeyannameAcma).
class TfrmOnBeyannameKalem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOnBeyannameKalem(QWidget* parent = nullptr);
    ~TfrmOnBeyannameKalem() override;

    // --- invoice and invoice line, read-only
    TAeroSpeedButton* AeroSpeedButton1;  // opens the invoice
    TAeroSpeedButton* AeroSpeedButton2;  // opens the invoice line
    QLineEdit* EditFaturaNo;
    QLineEdit* EditFaturaTarihi;
    QLineEdit* EditFaturaTutari;
    QLineEdit* EditFaturaDovizi;
    QLineEdit* EditFaturaIskonto;
    QLineEdit* EditFKSira;
    QLineEdit* EditFKTutari;
    QLineEdit* EditFKMiktar;
    QLineEdit* EditFKBirimFiyati;
    QLineEdit* EditFKBrutKG;
    QLineEdit* EditFKNetKG;
    QLineEdit* EditFKIskonto;  // "Kaleme Düşen İskonto"
    QLineEdit* EditFKParcaKodu;
    QLineEdit* EditFKParcaTanimi;
    QLabel* LabelUyari;
    QPushButton* Button1;  // part-code repair
    // --- the line
    QLineEdit* DBEdit_FaturaTutari;
    QLineEdit* DBEdit_BtutKG;
    QLineEdit* DBEdit_NetKG;
    QLineEdit* DBEdit_Miktar;
    QLineEdit* DBEdit_MiktarBirimi;
    QPushButton* Button_MiktarBirimi;
    QLabel* Label_MiktarBirimiAdi;
    QLineEdit* DBEdit_IstatistikiMiktar;
    QLineEdit* DBEdit_IstatistikiMiktarBirimi;
    QPushButton* Button_IstatistikiMiktarBirimi;
    QLabel* Label_IstatistikiMiktarBirimiAdi;
    QLineEdit* DBEdit_GTIP;
    QLabel* LabelUyariGTIP;
    QPushButton* Button2;  // GTIP repair
    QLineEdit* DBEdit_RejimKodu;
    QLineEdit* DBEdit_DIIBSatirKodu;
    QLineEdit* DBEdit_MiktarZEV;
    QLineEdit* DBEdit_MiktarBirimiZEV;
    QCheckBox* DBCheckBox_Kast;
    QCheckBox* DBCheckBox_BOOM;
    QCheckBox* DBCheckBox_Birlestirilmesin;
    // --- calculation panel
    QLineEdit* EditHamTutar;
    QLineEdit* EditIskontoPayi;
    QLineEdit* EditIskontoKusurat;
    QLineEdit* EditTDYMPayi;
    QLineEdit* EditTDYMKusurat;
    QLineEdit* EditHesapTutari;
    // --- openings
    ov::DataGrid* cxGridAcma;
    QPushButton* BitBtn_OBA_Yeni;
    QPushButton* BitBtn_OBA_Guncelle;
    QPushButton* BitBtn_OBA_Sil;
    // --- bottom
    QPushButton* BitBtn1;  // "Hesapla"
    QPushButton* BitBtn_Kaydet;
    QPushButton* BitBtn_Kapat;

    void FormShow();
    void HesaplamaYap(bool VeriGuncelle);
    void Button1Click();
    void Button2Click();
    void BitBtn_OBA_YeniClick();
    void BitBtn_OBA_GuncelleClick();
    void BitBtn_OBA_SilClick();
    void BitBtn_KaydetClick();
    bool DegsiklikVar() const { return DegsiklikVar_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    ov::Dataset& kalem() const;
    ov::Dataset& acma() const;
    void acmaDugmeleri();
    void acmaFormu(bool yeni);
    void birimAdlariniGoster();
    void isaretleriGoster();
    QString faturaParcaKodu() const;
    ov::FieldBinder* baglayici_ = nullptr;
    bool DegsiklikVar_ = false;
    int FaturaIDint_ = 0;
    bool acildi_ = false;
    bool kapandi_ = false;
};
