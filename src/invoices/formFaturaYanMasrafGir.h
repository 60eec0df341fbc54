#pragma once

#include "invoices/FaturaGirisFormu.h"

class QLineEdit;
class TRadioGroup;

// "Fatura Tedarik Dışı Yan Masraf Giriş & Güncelleme": one side cost (AQOV_FaturaYanMasraf).
// With SaltOkunur (an approved or closed invoice) it only shows the row.
class TfrmFaturaYanMasrafGir : public TFaturaGirisFormu {
    Q_OBJECT
public:
    explicit TfrmFaturaYanMasrafGir(QWidget* parent = nullptr);

    bool SaltOkunur = false;

    TRadioGroup* DBRG_Kodu;
    QLineEdit* DBEdit_Aciklama;
    QLineEdit* DBEdit_Tutar;

protected:
    void varsayilanlar() override;
    void acildi() override;
};
