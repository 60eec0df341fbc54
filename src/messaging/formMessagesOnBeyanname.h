#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "platform/ui/FieldBinder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Ön Beyanname Mesaj Gönderme": the message log and sent flags of the pre-declaration at the
// current row of DM1->AQOV_OnBeyanname, and the sending of its five package kinds.
//
// The pre-declaration screen opens it modally. Unattended (a bulk run) it sets, before
// showing: OtomatikMesajGonder, TestDosyasiKaydet, TekrarGonder, the five Mesaj* kinds and the
// two bypass boxes ChkFZVsizlerideGonder and ChkAcmalarKontrolEdilmesin; the form then sends
// on showing, asks nothing, and closes itself 500 ms after the send; the opener reads
// MesajGitti and GitmemeNedeni.
class TfrmMessagesOnBeyanname : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessagesOnBeyanname(QWidget* parent = nullptr);
    ~TfrmMessagesOnBeyanname() override;

    bool OtomatikMesajGonder = false;  // in
    bool TestDosyasiKaydet = false;    // in (unattended)
    bool TekrarGonder = false;         // in (unattended)
    bool MesajTescil = false;          // in (unattended): the kinds to send
    bool MesajKapanis = false;
    bool MesajBeyanname = false;
    bool MesajHizmetFaturasi = false;
    bool MesajImajPDF = false;
    // out: every kind handled went. A kind that went but whose flag or log row could not be
    // written still counts as gone; its text is in GitmemeNedeni so it is not sent twice.
    bool MesajGitti = false;
    QString GitmemeNedeni;  // out: the failed check, or the failed kinds' texts each after a CR

    TRadioGroup* RGMesajTipi;
    QCheckBox* ChkTescil;
    QCheckBox* ChkBeyanname;
    QCheckBox* ChkHizmetFaturasi;
    QCheckBox* ChkKapanis;
    QCheckBox* ChkImajPDF;
    QCheckBox* ChkTumu;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1;  // "&Mesaj Gönder"
    QPushButton* BitBtn2;  // "Mesaj &Göster"
    QCheckBox* CheckBoxTestDosyasiKaydet;
    QCheckBox* ChkGostermedenGonder;
    QCheckBox* ChkFZVsizlerideGonder;
    QCheckBox* ChkAcmalarKontrolEdilmesin;
    QCheckBox* ChkHataOlustur;
    QCheckBox* DBCBoxTescil;
    QCheckBox* DBCBoxBeyanname;
    QCheckBox* DBCBoxHizmetFaturasi;
    QCheckBox* DBCBoxKapanis;
    QCheckBox* DBCheckBox1;
    QLineEdit* DBEdit17;   // BeyannameImagePath
    QPushButton* BitBtn6;  // ". . ."
    QPushButton* BitBtn7;  // "X"
    QPushButton* BitBtn3;  // "&Kapat"
    ov::DataGrid* DBGrid1;
    std::unique_ptr<ov::Dataset> AQOV_MesajListe;

    void ListeTazele();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn7Click();
    // The kinds the radio group and the boxes choose, in their numbers.
    QList<int> SeciliTurler() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void kapanisZamanla();
    void kayitYaz();

    ov::FieldBinder baglayici_;
    bool gosterildi_ = false;
};
