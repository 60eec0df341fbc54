#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ov {
class Dataset;
class FieldBinder;
}  // namespace ov

// "Ön Beyanname Açma (Rejime Özel Bilgiler)": one opening of the line screen's current line,
// the current row of DM1->AQOV_OnBeyannameAcma (a new one with YeniKayit), posted by
// "Ka&ydet" and cancelled on closing.
class TfrmOnBeyannameAcma : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOnBeyannameAcma(QWidget* parent = nullptr);
    ~TfrmOnBeyannameAcma() override;

    bool YeniKayit = false;
    bool DegerBulundu = false;  // the unit code was found by the last name lookup

    QComboBox* DBComboBox_BeyannameTuru;
    QLineEdit* DBEdit_AcilacakBeyannameNo;
    QDateEdit* DBDateEdit_AcilacakBeyannameTarihi;
    QLineEdit* DBEdit_AcilacakSatirNo;
    QLineEdit* DBEdit_Miktar;
    QLineEdit* DBEdit_MiktarOlcuBirimi;
    QPushButton* Button_FK_MiktarBirimi;
    QLabel* Label_MiktarOlcuBirimiAdi;
    QLineEdit* DBEdit_ReferansFaturaNumarasi;
    QLineEdit* DBEdit_ReferansFaturaPozisyonu;
    QLineEdit* DBEdit_AntrepoKodu;
    QLineEdit* DBEdit_DIIBNumarasi;
    QLineEdit* DBEdit_DIIBSatirNumarasi;
    QPlainTextEdit* DBMemo_DetayBilgiler;
    QPushButton* SpeedButton1;  // "&Araştır"
    QPushButton* BitBtn_Kaydet;
    QPushButton* BitBtn_Kapat;

    void FormShow();
    void SpeedButton1Click();
    void BitBtn_KaydetClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    ov::Dataset& acma() const;
    void birimAdiniGoster();
    ov::FieldBinder* baglayici_ = nullptr;
    bool acildi_ = false;
};
