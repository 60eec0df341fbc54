#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/FaturaPDFYolu.h"

namespace ov {
class Connection;
}

// The database side of the bulk invoice commands: counts read fresh from the database (never
// from the grid) and the delete cascade. The main window asks, focuses rows and shows messages.

// How many of the invoices have the flag column (Onaylandi, Kapatildi) equal to Deger; a null
// flag counts as false. Missing invoices are not counted.
int TazeBayrakSay(ov::Connection& Db, const QList<int>& FaturaIDler, const QString& Bayrak,
                  bool Deger);
// How many of the invoices have an empty FaturaImagePath.
int TazePDFYoluBosSay(ov::Connection& Db, const QList<int>& FaturaIDler);
// True when a line of the invoice is used by a pre-declaration line.
bool faturaOnBeyannameYapildimiInfo(ov::Connection& Db, int FaturaID);

// Deletes one invoice with its documents, costs, side costs and lines (and their documents and
// costs) in one transaction; an error rolls all of it back and is thrown on as ov::DbError.
// The message log (OV_Mesaj, OV_MesajBag) is history of what was sent and is kept.
// `BeforeCommit` (tests) runs inside the transaction just before the commit.
void FaturaSilKaskad(ov::Connection& Db, int FaturaID,
                     const std::function<void()>& BeforeCommit = {});

// The delete of the bulk command: the pre-declaration check and the cascade in one transaction.
// False (nothing deleted) when a pre-declaration uses the invoice; errors are thrown on.
bool FaturaKullanilmiyorsaSil(ov::Connection& Db, int FaturaID,
                              const std::function<void()>& BeforeCommit = {});
// The one message after a bulk delete: the counts (the invoices a pre-declaration uses are not
// deleted, so they count as such), then the invoices a pre-declaration uses, then per cause
// of failure (`Hatalar`: "<no> nolu (<guid>)" and the error text) its invoices; at most 20
// named per reason.
QString TopluSilmeOzeti(int Silinen, const QStringList& Kullanilanlar,
                        const QList<QPair<QString, QString>>& Hatalar);
// Deletes one pre-declaration with its lines (and their openings), extra receipts and the
// summary declarations that hang on it, in one transaction; errors are thrown on.
void OnBeyannameSilKaskad(ov::Connection& Db, int OnBeyannameID);
