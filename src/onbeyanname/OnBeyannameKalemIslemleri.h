#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "core/SqlCondition.h"

// The line commands of the pre-declaration screen on the data module's connection. Database
// errors reach the caller as ov::DbError.

// Deletes the lines and, first, their openings (so a failure in between never leaves
// openings without their line). Nothing happens for an empty list.
void OnBeyannameKalemleriSil(const QList<int>& OnBeyannameKalemIDleri);

// The invoice lines behind a pre-declaration's lines (the screen's lines level), in key order;
// none for an empty list.
TSqlKosul OnBeyannameFaturaKalemleriSQL(const QVariantList& FaturaKalemIDleri);

// The lines of one job-order number. `Satirlar` are the grid's rows in screen order (line id
// and its "Ithalat No"); `Secili` the selected ones, as indexes into `Satirlar`. The number is
// the selected row's lowest on screen; every row with that number is taken, selected or not.
struct TIsEmriKalemleri {
    QString IsEmriNo;
    QList<int> Kalemler;
};
TIsEmriKalemleri AyniIsEmirliKalemler(const QList<QPair<int, QString>>& Satirlar,
                                      const QList<int>& Secili);

// Copies a line with every value but its key, and with `Acmalariyla` its openings (only their
// declaration number, line number and quantity), in one transaction. Returns the new line's id.
int OnBeyannameKalemKopyala(int OnBeyannameKalemID, bool Acmalariyla);
