#pragma once

#include "invoices/formFaturaMasraf.h"

// "Fatura Kalem - Masraflar": one cost of the current invoice line (AQOV_FaturaKalemMasraf), with
// the invoice cost's currency and delivery-term rules; a new one starts without a code.
class TfrmFaturaKalemMasraf : public TfrmFaturaMasraf {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemMasraf(QWidget* parent = nullptr);

protected:
    void varsayilanlar() override {}
};
