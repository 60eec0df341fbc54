#pragma once

#include "onbeyanname/IlkGosterimDialogu.h"

#include "platform/ui/FieldBinder.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;

namespace ov {
class DataGrid;
}

// "Özet Beyan Açmaları Giriş & Güncelleme": one summary-declaration opening of the current
// pre-declaration (AQOV_OzetBeyanAcma) with its transport documents, entered either as one single
// document with its lines or as several documents each with its lines. The opening stays in edit
// state between saves; the transport parts open once it is saved.
class TfrmOZBYGir : public TIlkGosterimDialogu {
    Q_OBJECT
public:
    explicit TfrmOZBYGir(QWidget* parent = nullptr);

    // True: append a new opening; false: change the current one. Set before showing.
    bool YeniOzetBeyan = true;

    QLineEdit* DBEditOzetBeyanNo;
    QDateEdit* DBEditOzetBeyanTarihi;
    QCheckBox* DBCheckBoxAmbarIci;
    QCheckBox* DBCheckBoxBaskaRejim;
    QGroupBox* DBRadioGroupTumuBirKismi;
    QButtonGroup* TumuBirKismiSecenekleri;  // ids 2 and 3, the stored values
    TRadioGroup* DBRadioGroupTekliCoklu;

    QGroupBox* GroupBoxTekliTS;
    QLineEdit* DBEditTasimaSenediNo;
    QWidget* PanelTSSatirlari;
    ov::DataGrid* cxGridTSSatirlari;
    QPushButton* BitBtnTSSatirEkle;
    QPushButton* BitBtnTSSatirDegistir;
    QPushButton* BitBtnTSSatirSil;

    QGroupBox* GroupBoxCokluTS;
    QWidget* PanelTasimaSenetleri;
    ov::DataGrid* cxGridTasimaSenetleri;
    QPushButton* BitBtnTSEkle;
    QPushButton* BitBtnTSDegistir;
    QPushButton* BitBtnTSSil;
    QWidget* PanelOBTSSatirlari;
    ov::DataGrid* cxGridOBTSSatirlari;
    QPushButton* BitBtnOBTSSatirEkle;
    QPushButton* BitBtnOBTSSatirDegistir;
    QPushButton* BitBtnOBTSSatirSil;

    QPushButton* BitBtnKaydet;
    QPushButton* BitBtnKapat;

    // Sets the transport parts up for the entry kind (0 single, 1 several).
    void GirisTipiBelirle(int TekliCoklu);
    void TTSAcikKapali(bool Stat);
    void TSAcikKapali(bool Stat);
    void TSSAcikKapali(bool Stat);

    void done(int r) override;

private:
    void FormShow() override;
    void Kaydet();
    void acmayiKaydet();  // posts the opening and goes on editing it
    void kutulariGoster();
    void belgeSatirlariniAc();
    void tekliSatirAc(bool yeni);
    void belgeAc(bool yeni);
    void belgeSil();
    void belgeSatiriAc(bool yeni);

    ov::FieldBinder baglayici_;
    bool yukleniyor_ = false;
    int girisTipi_ = -1;  // the kind the parts were last set up for
};
