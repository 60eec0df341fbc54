#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/SqlCondition.h"
#include "platform/text/Currency.h"

namespace ov {
class Connection;
}

// The part card's figures of one part of a firm, under an optional vehicle filter (rows whose
// vehicle begins with it).
struct TBOOMParcaKarti {
    QStringList Tanimlar;  // distinct descriptions, over every firm
    int YuklemeSayisi = 0;
    QDateTime IlkBandZamani;  // oldest line time of a row with a quantity above 0
    ov::Currency Yuklenen;
    QString Birimi;             // the first unit met, newest row first
    ov::Currency Diger;         // old quantity; 0 under a vehicle filter
    ov::Currency Beyan;         // declared
    ov::Currency Bakiye;        // loaded - (old + declared)
    QDateTime SonIslemeTarihi;  // latest distribution of the part, over every firm
};

// The card's BOOM rows, newest line time first, with their declared quantity
// `ToplamBeyanMiktar`.
TSqlKosul BOOMKartSatirlariSQL(int FirmaID, const QString& ParcaKodu, const QString& Arac);

TBOOMParcaKarti BOOMParcaKartiHesapla(ov::Connection& db, int FirmaID, const QString& ParcaKodu,
                                      const QString& Arac);
