#pragma once

#include "invoices/FaturaGirisFormu.h"

class QCheckBox;
class QLineEdit;

// "Fatura Belgeleri Giriş ve Düzenleme": one document of the invoice (AQOV_FaturaBelgeler).
class TfrmFaturaBelgeler : public TFaturaGirisFormu {
    Q_OBJECT
public:
    explicit TfrmFaturaBelgeler(QWidget* parent = nullptr);

    TKodKutusu* BelgeKodu;
    QLineEdit* DBEdit_BelgeNo;
    QLineEdit* DBEdit_BelgeTarihi;
    QCheckBox* DBCB_BasvuruSonucuBeklenecek;

protected:
    // The form on another document list.
    TfrmFaturaBelgeler(ov::Dataset* ds, const QString& baslik, QWidget* parent, ov::Dataset* ust,
                       const QString& anahtar);
    void varsayilanlar() override;
};
