#pragma once

#include <QString>

namespace ov {
class Dataset;
}

// The invoice data package: one WoIn with the invoice, its parties, additional fields, side
// costs and every line (removed lines too, marked "X").

struct TFaturaPaketi {
    QString Xml;       // the document's text
    QString IsEmriNo;  // the JobOrderID written when the invoice has an IthalatNo, else empty
    QString FaturaNo;  // the InvoiceNo written
};

// Builds the package from the current row of `Fatura` (an OV_Fatura dataset; the values of its
// edit buffer count) and the invoice's lines and side costs as the database holds them.
// Writes nothing; database errors throw ov::DbError.
TFaturaPaketi FaturaPaketHazirla(ov::Dataset& Fatura);
