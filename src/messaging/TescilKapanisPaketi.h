#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/Records.h"
#include "messaging/PaketOrtak.h"
#include "messaging/ParcaVergileri.h"

// The registration (TESCİL) and closing (KAPANIŞ) packages of a pre-declaration: one WoIn
// document per job order of the invoices behind its lines.

// The message kinds of this builder, as the sending routine names them.
inline const QString kPaketTescil = QStringLiteral("TESCİL");
inline const QString kPaketKapanis = QStringLiteral("KAPANIŞ");
// The job-order choice that means every job order.
inline const QString kTumIsEmirleri = QStringLiteral("TÜMÜ");

// The job-order number a line's invoice travels under: IthalatNo2 when set, else IthalatNo.
QString IsEmriNumarasi(const QString& IthalatNo, const QString& IthalatNo2);

// The job-order numbers of the pre-declaration's invoices, each once, in the order of the
// packages: for the job-order choice of the message form (after "TÜMÜ").
QStringList OnBeyannameIsEmriNolari(int OnBeyannameID);

// A regime-code correction that a package found for a pre-declaration line and its invoice
// line: the linked Tesnar line shows the inward-processing code to be missing or wrong. It is
// not written while the package is built: the sending routine applies the corrections of a
// package after that package went (with the sent flag), so a cancelled or failed send
// leaves the lines as they were.
struct TRejimDuzeltmesi {
    int PaketSira = 0;  // index in the package list of the package that found it
    int OnBeyannameKalemID = 0;
    int FaturaKalemID = 0;  // 0: the invoice line is left alone
    QString RejimKodu;      // new OV_OnBeyannameKalem.RejimKodu
    QString DIIBSatirKodu;  // new DIIBSatirKodu of the line and of its invoice line
    QString DIIBNo;         // new OV_FaturaKalem.DIIBNo

    bool operator==(const TRejimDuzeltmesi&) const = default;
};
using TRejimDuzeltmeleri = QList<TRejimDuzeltmesi>;

struct TTescilKapanisSecenekleri {
    QString PaketTipi = kPaketTescil;       // kPaketTescil or kPaketKapanis
    QString IsEmriSecimi = kTumIsEmirleri;  // one job-order number, or kTumIsEmirleri
    // The closing's duties per part (ParcaVergileriHesapla of the linked Tesnar file); not
    // read for the registration.
    TParcaBazliVergiler ParcaBazliVergiler;
};

// Builds the packages of the pre-declaration (OnBeyannameID and BeyanTuru are read; the form
// passes the record of its current pre-declaration, e.g. loaded with OnBeyannameGetir after
// its last post) and appends one entry per document to MesajStrList (MesajStr the XML text,
// IsEmriNo the job order) and the corrections the lines need to Duzeltmeler. Shows nothing and
// writes nothing; database errors throw ov::DbError.
void Tescil_Kapanis_PaketHazirla(const TOVOnBeyannameType& OnBeyanname,
                                 const TTescilKapanisSecenekleri& Secenekler,
                                 TMesajStrList& MesajStrList, TRejimDuzeltmeleri& Duzeltmeler);

// Writes the corrections of package PaketSira (all of them with -1) in one transaction on the
// data module's connection; the sending routine calls it once that package has gone.
void RejimDuzeltmeleriniUygula(const TRejimDuzeltmeleri& Duzeltmeler, int PaketSira);
