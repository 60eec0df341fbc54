#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "messaging/FaturaMesajKontrolleri.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The selected invoices of a bulk send sorted as its confirmation dialog shows them.
struct TFaturaTopluGonderim {
    TFaturaMesajTipi Tip = TFaturaMesajTipi::Data;
    int SecilenSayisi = 0;
    int GonderilebilirSayisi = 0;  // approved, not yet sent of this kind (PDF: and registered)
    QStringList Onaylanmamislar;   // "FaturaNo/FaturaTarihi" of each
    QStringList Gonderilmisler;    // the same for those already sent of this kind

    struct Fatura {
        int FaturaID = 0;
        QString FaturaNo;
        bool Onaylandi = false;
        bool Gonderilmis = false;      // Gonderildi, or FaturaImageGonderildi for the PDF send
        bool TescilliKalemVar = true;  // PDF: a line on a pre-declaration with a registered file
    };
    QList<Fatura> Faturalar;  // in the order selected

    // The invoices to send: approved; not yet sent of this kind unless TekrarGonder; for the
    // PDF send also with a line on a registered declaration.
    QList<Fatura> Gonderilecekler(bool TekrarGonder) const;
};

// Reads the invoices (OV_Fatura ids, in selection order) for a bulk send of the kind.
TFaturaTopluGonderim FaturaTopluGonderimHazirla(const QList<int>& FaturaIDler,
                                                TFaturaMesajTipi Tip);

// "Fatura DATA Toplu Gönderim Onay" (or "Fatura PDF Toplu Gönderim Onay"): the counts and
// lists of a bulk send; "GÖNDERİM ONAY" sets Onaylandi.
class TfrmFaturaDataGonderimOnay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaDataGonderimOnay(QWidget* parent = nullptr);

    // Fills the dialog for the kind (captions of the PDF variant included).
    void Doldur(const TFaturaTopluGonderim& Gonderim);

    bool Onaylandi = false;

    QLineEdit* EditSecilenToplamFaturaSayisi;
    QLineEdit* EditGonderilebilirFaturaSayisi;
    QLabel* Label3;
    QLineEdit* EditDahaOncedenGonderilenFaturaSayisi;
    QLineEdit* EditOnaylanmamisFaturaSayisi;
    QPlainTextEdit* MemoOnaylanmamisFaturalar;
    QPlainTextEdit* MemoGonderilmisFaturalar;
    QCheckBox* CheckBoxTekrarGonder;
    QCheckBox* ChkTestDosyasiKaydet;
    QPushButton* BtnOnay;   // "GÖNDERİM ONAY"
    QPushButton* BtnKapat;  // "&Kapat"
};
