#pragma once

#include "invoices/formFaturaBelgeler.h"

// "Fatura Kalemi - Belgeler": one document of the current invoice line
// (AQOV_FaturaKalemBelgeler).
class TfrmFaturaKalemBelgeler : public TfrmFaturaBelgeler {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemBelgeler(QWidget* parent = nullptr);
};
