#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/text/DateTime.h"

namespace ov {
class Connection;
class Dataset;
}  // namespace ov
struct TOVMasterDataType;

// The invoice line's DİİB register work: which register row a line code names, whether a
// candidate code of the part's master data can take the line, and the DİİB number of a code.

// The first register row of a line code (from the list its code belongs to).
struct TDIIBListeSatiri {
    bool var = false;
    QString belgeNo;
    QString gtip;
    QString birim;
    double miktar = 0;
    ov::TDateTime ithalatSuresi, uzatilmisIthalatSuresi, ihracatSuresi, uzatilmisIhracatSuresi;
    bool kapatildi = false;
    int listeId = 0;
};

// What the search reads from the line.
struct TDIIBKalemi {
    QString faturaTipi;  // "IM" or "EX"
    QString gtip;
    QString miktarBirimi;
    double miktar = 0;
    QString istatistikiMiktarBirimi;
    double istatistikiMiktar = 0;
    double netKG = 0;
};

struct TDIIBEslesme {
    bool uygun = false;
    QString birim;  // the line's quantity in the register's unit
    double miktar = 0;
};

// Whether a candidate's register row takes the line: deadline (the extended one when set) on
// or after `bugun`, not closed, the line's GTIP begins with the register's, a unit matches, and
// the balance covers the quantity.
TDIIBEslesme DIIBAdayDegerlendir(const TDIIBKalemi& k, const TDIIBListeSatiri& s, double bakiye,
                                 const QDate& bugun);
// The register quantity less the declared sum, plus the list's minus and less its plus
// differences; an empty sum (NULL) is 0.
double DIIBBakiye(double listeMiktari, const QVariant& beyanEdilen, const QVariant& fark1,
                  const QVariant& fark2);
// The DİİB number of a dot-less code: from its register row, else built from the code.
QString DIIBNoTuret(const QString& noktasizKod, const QString& belgeYil, const QString& alan1,
                    const QString& alan2, bool satirVar);

// The register row of a dotted line code, every value bound.
TDIIBListeSatiri DIIBListeSatiriOku(ov::Connection& db, const QString& kod);
double DIIBBakiyeOku(ov::Connection& db, const QString& kod, const TDIIBListeSatiri& s);
// DIIBNo for a typed line code: nothing below 8 dot-less characters; empty when nothing to set.
QString DIIBNoBul(ov::Connection& db, const QString& satirKodu);

// The search over the master data's candidate codes; writes the line's fields in `kalem` and
// gives the report lines. `md` is the part's master data (found or not).
QStringList DIIBAdaylariniAra(ov::Connection& db, ov::Dataset& kalem, const QString& faturaTipi,
                              const TOVMasterDataType& md, const QDate& bugun);
