#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "invoices/FaturaYuklemeKaydi.h"

// What a read of an invoice package file gave: one import row per line of an invoice with a
// barcode, in document order, and why the read stopped early (the XML layer's text), if it did.
// The rows read before a failure are kept.
struct TFaturaPaketiOkumasi {
    QList<TOVFaturaYuklemeType> Satirlar;
    QString Hata;
};

// Reads the package file (root "VeriPaket") into import rows: only what the 58-column layout
// carries. Texts marked trimmed lose blanks and control characters at both ends; amounts,
// dates, Bedelsiz, GumrukYeri and NakilAraciTuru pass as written. `Ilerleme` is called before
// each invoice with its 1-based number and the number of invoices.
TFaturaPaketiOkumasi FaturaPaketiOku(const QString& Dosya,
                                     const std::function<void(int, int)>& Ilerleme = {});
