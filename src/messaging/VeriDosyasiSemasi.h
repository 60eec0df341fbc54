#pragma once

#include <QString>
#include <QStringList>

#include "core/TDM1Settings.h"

// The XML schema (XSD) of the declaration data file with the optional part fields that the
// flags choose, for the customer's side; the same whatever the data-send mode.
//
// It describes the file as it is written: the invoice fields in the file's order, dates as
// text (the file writes them in the regional form, which xs:date would refuse) and lists that
// may be empty (the file writes an empty KalemVergiler, ParcaBilgiler, AtrBilgi or ParcaVergiler,
// and no cost or document list for an invoice without them). A file of the classic mode carries
// none of the optional fields, so it matches the schema of all flags off only. The cost and
// document items of an invoice that was not found are written empty, so their fields may be
// missing.
QStringList SemaSatirlari(const TOVExportAlanlarType& Alanlar);

// Writes the lines as UTF-8 with a byte-order mark; false when the file cannot be written.
bool SemaKaydet(const QStringList& Satirlar, const QString& DosyaAdi);
