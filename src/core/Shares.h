#pragma once

#include <QList>

#include "platform/text/Currency.h"

// Shares of an invoice-level amount (freight, insurance, other expenses) over the invoice's
// lines. Every line's share is rounded to 2 decimals on its own and the last line takes the
// rounding remainder, so the full-quantity shares of all lines add up to the amount.
// Pure: the caller reads the invoice and its lines and hands them in.

// What the shares read of an invoice line (OV_FaturaKalem).
struct TPayKalemi {
    int FaturaKalemID = 0;
    int KagitFaturaSira = 0;
    int Sira = 0;
    ov::Currency Tutari;
    double BrutKG = 0;
    double Miktar = 0;
};

// What the shares read of an invoice (OV_Fatura) and its lines, in any order: the lines are
// taken in KagitFaturaSira, Sira order.
struct TPayFaturasi {
    ov::Currency FaturaTutari;
    ov::Currency IskontoTutar;
    ov::Currency TedarikDisiYanMasraf;
    double BrutKG = 0;
    QList<TPayKalemi> Kalemler;
};

// The share of Tutar that falls on line FaturaKalemID for quantity Miktar, in proportion to
// the lines' amounts over FaturaTutari + IskontoTutar - TedarikDisiYanMasraf. SonKalem: the
// line is the invoice's last; Kalan: the remainder included in the result (0 unless last).
// A Miktar other than the line's own scales the share and the remainder by Miktar / the
// line's Miktar, rounding each again. A line not on the invoice gives 0.
// A zero denominator gives every line a share of 0, so the last line takes the whole amount;
// a line quantity of 0 gives a partial quantity a share of 0.
ov::Currency KalemTutarPayi(const TPayFaturasi& Fatura, int FaturaKalemID, bool& SonKalem,
                            ov::Currency& Kalan, double Miktar, ov::Currency Tutar);
// The same in proportion to the lines' BrutKG over the invoice header's BrutKG.
ov::Currency KalemAgirlikPayi(const TPayFaturasi& Fatura, int FaturaKalemID, bool& SonKalem,
                              ov::Currency& Kalan, double Miktar, ov::Currency Tutar);
