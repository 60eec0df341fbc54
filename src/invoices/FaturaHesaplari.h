#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/text/Currency.h"

// The invoice form's computations over its lines, apart from the widgets.

// A weight spread over the lines: the header weight goes to the lines by their amount's share
// of the value key (FaturaTutari - TedarikDisiYanMasraf + IskontoTutar), or by their share of
// the other weight when the basis box is ticked; on an export invoice without the basis box
// every line gets the same share. Each share is rounded to 2 decimals (halves to even) and
// floored at 0; the last line takes what the rounding left over (so it may end below 0).
struct TAgirlikDagitimKalemi {
    ov::Currency Tutari;
    double Esas = 0;  // the line's other weight (basis box ticked)
};

struct TAgirlikDagitimGirdisi {
    bool Ihracat = false;
    bool EsasaGore = false;      // "Net'e göre" / "Brüt'e göre"
    double BaslikAgirlik = 0;    // the header weight spread
    double BaslikEsas = 0;       // the header's other weight
    ov::Currency DegerAnahtari;  // the value key
    QList<TAgirlikDagitimKalemi> Kalemler;
};

struct TAgirlikDagitimSonucu {
    QList<double> Agirliklar;  // one per line, in order
    QString Hata;              // why nothing could be spread; empty on success
};

TAgirlikDagitimSonucu AgirlikPaylari(const TAgirlikDagitimGirdisi& g);

// A weight as the program compares and shows totals: at most 15 significant digits, the
// regional decimal separator.
QString AgirlikMetni(double v);

// The invoice id of an item of the closing list, "(" id ") " text: the digits between the
// first character and the first ")"; 0 when there is no ")" or nothing between.
int GetFaturaID(const QString& Metin);

// The value summary: totals per currency code in the order met, and the EUR total of the
// positive amounts with its 3 % and 10 % (rounded to 2 decimals, halves to even).
struct TKiymetSatiri {
    QString Doviz;
    ov::Currency Tutar;
};
struct TKiymetOzeti {
    QList<TKiymetSatiri> Dovizler;
    ov::Currency EuroToplam;
    ov::Currency EuroYuzde3() const;
    ov::Currency EuroYuzde10() const;
    void ekle(const QString& Doviz, ov::Currency Tutar);
};
