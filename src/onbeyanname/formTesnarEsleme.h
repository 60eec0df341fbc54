#pragma once

#include <QDialog>

#include "onbeyanname/TesnarEsleme.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Tesnar Kalem Diğer Eşleme": the lines of the screen's current pre-declaration
// (DM1->AQOV_OnBeyanname) against the part rows of its bound Tesnar file. One analysis and
// one match per opening.
class TfrmTesnarEsleme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTesnarEsleme(QWidget* parent = nullptr);

    QLineEdit* EditDosyaNo;
    QLineEdit* EditTescilNo;
    QLineEdit* EditTescilTarihi;
    QLineEdit* EditOnBeyannameKalemSayisi;
    QLineEdit* EditBagli;
    QLineEdit* EditBagsiz;
    QLineEdit* EditEslenebilir;
    QLineEdit* EditEslenemez;
    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;  // "&Analiz Et"
    QPushButton* SpeedButton2;  // "&EŞLE"
    QPushButton* BitBtnKapat;

    int exec() override;

private:
    void AnalizIslem(int Turu);
    int onBeyannameID_ = 0;
    int dosyaID_ = 0;
    int eslenebilir_ = 0;
};

// "Tesnar Kalem Diğer İş Emri İşleme": the invoices' job-order numbers into TALIMATNO of the
// part rows the screen's lines (DM1->AQOV_OnBeyannameKalem) point at.
class TfrmTesnarKDIsEmriIsle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTesnarKDIsEmriIsle(QWidget* parent = nullptr);

    QLineEdit* EditKalem;
    QLineEdit* EditTesnarParca;
    QLineEdit* EditFaturaDolu;
    QLineEdit* EditTesnarDolu;
    QLineEdit* EditFaturaBos;
    QLineEdit* EditTesnarBos;
    QLineEdit* EditFarkli;
    QCheckBox* CheckBoxFarkliGuncelle;
    QPushButton* BitBtn2;  // "İş Emri Güncelle"
    QPushButton* BitBtnKapat;

    int exec() override;

private:
    void RakamlariGuncelle(int Islem);
    TIsEmriSayilari sayilar_;
};
