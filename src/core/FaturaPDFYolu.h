#pragma once

#include <QString>

// The PDF file expected for an invoice: the pool folder, a "\" when it does not end with one,
// the GUID and ".pdf". The separator is the folder setting's own (a Windows path as stored).
// Empty for a GUID holding a path separator: the GUID comes with the invoice's data and names a
// file in the pool, never another folder. The invoice form's fill-in and the bulk command both
// build the path here.
QString FaturaPDFBeklenenYol(const QString& HavuzKlasoru, const QString& FaturaGUID);
