#pragma once

#include "invoices/FaturaGirisFormu.h"

class QComboBox;
class QLineEdit;

// "Fatura Masraf Giriş ve Düzenleme": one cost of the invoice (AQOV_FaturaMasraf). Domestic
// codes ("Yİ...") are in lira: choosing one sets "TRY" and locks the currency.
class TfrmFaturaMasraf : public TFaturaGirisFormu {
    Q_OBJECT
public:
    explicit TfrmFaturaMasraf(QWidget* parent = nullptr);

    QComboBox* DBCB_Kodu;
    QLineEdit* DBEdit_Tutari;
    TKodKutusu* Dovizi;
    QLineEdit* DBEdit_BelgeNo;
    QLineEdit* DBEdit_BelgeTarihi;
    QLineEdit* DBEdit_ReelBelgeTutari = nullptr;

protected:
    // The form on another cost list; without `reelTutar` no "Reel Belge Tutarı" field.
    TfrmFaturaMasraf(ov::Dataset* ds, const QString& baslik, const QString& dovizEtiketi,
                     bool reelTutar, QWidget* parent, ov::Dataset* ust, const QString& anahtar);
    void varsayilanlar() override;
    void acildi() override;
    QString denetle() override;

private:
    void kodSecildi(bool kullanici);
    bool DegerBulundu = false;
};
