#pragma once

#include <QList>
#include <QString>

#include "core/Records.h"

// The checks the invoice list makes before it hands a selection to the pre-declaration build:
// `master` the FaturaIDs of whole invoices, `detail` the FaturaKalemIDs of single lines. Each
// reads the data module's connection; database errors reach the caller as ov::DbError.

// The selected lines belong to more than one firm.
bool SecilenFaturalarinFirmaIDInfo(const QList<int>& master, const QList<int>& detail);
// The invoices the currency and country checks compare: the whole invoices when there are
// any, else the invoices of the single lines.
QList<int> KarsilastirilanFaturalar(const QList<int>& master, const QList<int>& detail);
// Those invoices' FaturaDovizi, TicaretYapilanUlke differ.
bool SecilenFaturalarinBirimInfo(const QList<int>& master, const QList<int>& detail);
bool SecilenFaturaTicaretYapilanUlkeInfo(const QList<int>& master, const QList<int>& detail);
// Some seller-buyer pairs of the selection are related (ADRESILISKISI) and some are not.
bool SecilenFaturalarAliciSaticiIliskisiFarkli(const QList<int>& master, const QList<int>& detail);
// An invoice with an A.TR number whose kind is not 1, 2 or 3, or without one whose kind is
// not 4.
bool SecilenFaturalarinATRNoInfo(const QList<int>& master, const QList<int>& detail);
// A selected line's invoice is not approved.
bool SecilenFaturalarOnaylandiInfo(const QList<int>& master, const QList<int>& detail);

// The errors (they forbid the hand-over) and notices (the user may go on) of a selection;
// `Ithalat` is the invoice list's direction (import), which words the country notice.
struct TDevirBulgulari {
    THataTipi_Array Hatalar;
    THataTipi_Array Bilgiler;
};
TDevirBulgulari OnBeyannameDevirKontrolu(const QList<int>& master, const QList<int>& detail,
                                         bool Ithalat);
// The refusal shown for errors, and the question shown for notices.
QString DevirHataMesaji(const THataTipi_Array& Hatalar);
QString DevirBilgiSorusu(const THataTipi_Array& Bilgiler);

extern const QString kDevirSecimYokMesaji;
