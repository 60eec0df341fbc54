#pragma once

#include "invoices/TopluAlanlar.h"
#include "invoices/TopluDialogFormu.h"

class QCheckBox;

// The bulk field dialogs: one value, or a few, written onto every selected invoice header.

// "İthalat/İhracat No Dağıtımı".
class TfrmIthalatNoDagit : public TTopluDialogFormu {
public:
    explicit TfrmIthalatNoDagit(QWidget* parent = nullptr);
    void BitBtnDagitClick();

    QLineEdit* EditIthalatNo;  // the value written (it does not filter here)
    QPushButton* BitBtnDagit;
};

// "Konşimento,Gönderici,Alıcı Dağıt": bill of lading, intermediate bill, seller and buyer.
class TfrmKonsimentoDagit : public TTopluDialogFormu {
public:
    explicit TfrmKonsimentoDagit(QWidget* parent = nullptr);
    void DagitSil(int IslemTipi);

    QCheckBox* ChkKonsimentoNo;
    QLineEdit* EditKonsimentoNo;  // the value written (it does not filter here)
    QCheckBox* ChkAraKonsimentoNo;
    QLineEdit* EditAraKonsimentoNo;
    QCheckBox* ChkSatici;
    QPushButton* Button2;
    QPushButton* Button3;
    QLineEdit* EditSaticiFirmaAdi;
    QLineEdit* EditSaticiFirmaVergiNo;
    QCheckBox* ChkAlici;
    QPushButton* Button1;
    QPushButton* Button4;
    QLineEdit* EditAliciFirmaAdi;
    QLineEdit* EditAliciFirmaVergiNo;
    QPushButton* BitBtnDagit;
    QPushButton* BitBtnSil;

private:
    QString SaticiFirmaID = QStringLiteral("0");
    QString AliciFirmaID = QStringLiteral("0");
};

// "Araç Geliş Zamanı İşleme".
class TfrmAracGelisZamaniIsle : public TTopluDialogFormu {
public:
    explicit TfrmAracGelisZamaniIsle(QWidget* parent = nullptr);
    void BitBtnIsleClick();

    QLineEdit* EditAracGelisZamani;
    QPushButton* Button1;  // "<": now
    QPushButton* BitBtnIsle;
};

// "Toplu ATR Bilgileri İşleme".
class TfrmATRBilgileriIsle : public TTopluDialogFormu {
public:
    explicit TfrmATRBilgileriIsle(QWidget* parent = nullptr);
    void BitBtnIsleClick();

    QLineEdit* EditATRNo;
    QLineEdit* EditATRTarihi;
    TRadioGroup* RadioGroupATROrjinalKopya;
    QPushButton* BitBtnIsle;
};

// "Fatura Üzerine Toplu Belge İşleme...": a document added to, updated on or deleted from every
// selected invoice.
class TfrmFaturaBelgeIsle : public TTopluDialogFormu {
public:
    explicit TfrmFaturaBelgeIsle(QWidget* parent = nullptr);
    void FaturaBelgeIsleSil(int IslemTipi);

    QLineEdit* EditBelgeNo;
    QLineEdit* EditBelgeTarihi;
    QLineEdit* EditBelgeKodu;
    QPushButton* Button_BelgeKodu;
    QLineEdit* Edit_BelgeAciklama;
    QCheckBox* ChkBasvuruSonucuBeklenecek;
    QPushButton* BitBtnIsle;
    QPushButton* BitBtnSil;
};
