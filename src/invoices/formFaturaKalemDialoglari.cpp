#include "core/TDM1.h"
#include "invoices/formFaturaKalemBelgeler.h"
#include "invoices/formFaturaKalemMasraf.h"
#include "platform/db/Dataset.h"

TfrmFaturaKalemBelgeler::TfrmFaturaKalemBelgeler(QWidget* parent)
    : TfrmFaturaBelgeler(DM1->AQOV_FaturaKalemBelgeler.get(),
                         QStringLiteral("Fatura Kalemi - Belgeler"), parent,
                         DM1->AQOV_FaturaKalem.get(), QStringLiteral("FaturaKalemID")) {}

TfrmFaturaKalemMasraf::TfrmFaturaKalemMasraf(QWidget* parent)
    : TfrmFaturaMasraf(DM1->AQOV_FaturaKalemMasraf.get(),
                       QStringLiteral("Fatura Kalem - Masraflar"), QStringLiteral("Birimi"), false,
                       parent, DM1->AQOV_FaturaKalem.get(), QStringLiteral("FaturaKalemID")) {}
