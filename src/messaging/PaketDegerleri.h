#pragma once

#include <QString>

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// Value forms of the partner packages and the exact share arithmetic of their builders (the
// date forms are in PaketOrtak.h).

// Whether a date is set: the builders write a dated element only for a date after day 0.
inline bool TarihVar(ov::TDateTime Tarih) {
    return Tarih.days() > 0;
}
// A weight, quantity or rate: rounded to 4 decimals and written as an XML Schema decimal.
QString XMLOndalik(double Deger);

// Tutar x Pay / Payda, computed exactly (no binary fraction) and rounded to cents, halves to
// even; 0 when Payda is 0. Throws std::overflow_error when the share does not fit an amount.
ov::Currency OranliPay(ov::Currency Tutar, ov::Currency Pay, ov::Currency Payda);
// The same product cut toward zero to 3 decimals first, then rounded to cents with halves to
// even: the share of a line tax that falls on one part.
ov::Currency KesikOranliPay(ov::Currency Tutar, ov::Currency Pay, ov::Currency Payda);
