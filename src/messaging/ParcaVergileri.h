#pragma once

#include <QList>

#include "core/Records.h"

// The taxes of a Tesnar declaration's lines spread over the lines' parts (KALEMDIGER rows),
// which the closing package reports per part.

// One part's share of one line tax; Vergi.KalemSira is the line's KALEMSIRANO.
struct TParcaBazliVergi {
    int KalemDigerID = 0;
    TVergi Vergi;

    bool operator==(const TParcaBazliVergi&) const = default;
};
using TParcaBazliVergiler = QList<TParcaBazliVergi>;

// What the split reads of one declaration line: its number, its invoice amount, its tax rows
// in the order the database gave them and its parts in theirs.
struct TParcaVergiKalemi {
    struct Parca {
        int KalemDigerID = 0;
        ov::Currency FaturaTutari;
    };
    int KalemSira = 0;
    ov::Currency FaturaTutari;
    TVergiler Vergiler;
    QList<Parca> Parcalar;
};

// The share of an amount that falls on a part: Tutar x ParcaTutari / KalemTutari cut toward
// zero to 3 decimals, then rounded to cents with halves to even (100.00 x 123.55 / 1000.00
// gives 12.36). The share is a ratio of two amounts, never a binary fraction, so a
// 5 in the third decimal is a real half. A line amount of 0 gives every part 0.
ov::Currency ParcaPayi(ov::Currency Tutar, ov::Currency ParcaTutari, ov::Currency KalemTutari);

// The split of the lines, in their order: for every part in order, one entry per tax row in
// order. Every part but the last gets ParcaPayi of the row's base and amount; the last part
// gets what the earlier parts left of that row, so the parts' shares of every tax row add up
// to the row exactly. Each row keeps its own remainder: a tax code that stands twice on a
// line, or once per payment type (Tipi), is never summed with its twin.
TParcaBazliVergiler ParcaVergileriDagit(const QList<TParcaVergiKalemi>& Kalemler);

// The approved answer of a file (DOSYACEVAP with ONAYLI = 1 and CEVAPTURU = 2); 0 when none.
int OnayliCevapID(int TesnarDosyaID);
// The answer line of a line number in an answer; 0 when none or when DosyaCevapID is 0.
int CevapKalemID(int DosyaCevapID, int KalemSiraNo);
// The tax rows of a line in the database's order: those customs approved (KALEMVERGILER of
// the answer line) when KalemCevapID is above 0, otherwise the declared ones
// (KALEMGIDENVERGILER of the line), each with KalemSira set.
TVergiler KalemVergileri(int KalemCevapID, int KalemID, int KalemSira);

// The split of every line of the Tesnar declaration file TesnarDosyaID. A line takes the
// taxes that customs approved (KALEMVERGILER of its answer line in the file's approved answer,
// DOSYACEVAP with ONAYLI = 1 and CEVAPTURU = 2) when it has an answer line, otherwise its
// declared taxes (KALEMGIDENVERGILER). Reads only; database errors throw ov::DbError.
TParcaBazliVergiler ParcaVergileriHesapla(int TesnarDosyaID);

// The sum of Tutar of the entries of type "P": when above 0 the closing needs the tax receipt
// number.
ov::Currency PTipiVergiToplami(const TParcaBazliVergiler& Vergiler);
