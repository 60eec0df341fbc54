#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "core/Records.h"
#include "core/SqlCondition.h"
#include "onbeyanname/OnBeyannameKurallari.h"
#include "platform/db/DbError.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}

// Reading the selected invoice lines and writing a pre-declaration from them, on the data
// module's connection. Database errors reach the caller as ov::DbError.

// The selection: whole invoices (`master`, FaturaID) first, then single lines (`detail`,
// FaturaKalemID), as "(F.FaturaID IN (...)) OR (FK.FaturaKalemID IN (...))" over the line
// table joined to its invoice (FK, F), each list bound as ov::inList binds it. Empty when both
// are empty.
TSqlKosul SecimKosulu(const QList<int>& master, const QList<int>& detail);
// The list of the selected lines: every line column and the invoice's columns the dialog
// shows and uses, in the database's order.
TSqlKosul SecilmisKalemlerSQL(const QList<int>& master, const QList<int>& detail);
// The current row of that list.
TSecilmisKalem SecilmisKalemOku(ov::Dataset& Liste);
// Every row of that list, read through a query of its own.
QList<TSecilmisKalem> SecilmisKalemleriGetir(const QList<int>& master, const QList<int>& detail);

// The documents of the lines' invoices and of the lines that still wait for their application
// result, as the entries the dialog lists; every document row is examined, each invoice once.
THataTipi_Array BelgeOnayiBekleyenler(const QList<TSecilmisKalem>& Kalemler);

// The invoice lines among `FaturaKalemIDleri` that already belong to a pre-declaration of
// that declaration type.
QSet<int> OnBeyannamesiOlanKalemler(const QString& BeyanTuru, const QList<int>& FaturaKalemIDleri);

// What the new header takes besides the lines.
struct TOnBeyannameTaslagi {
    QString RejimKodu;
    QString BeyanTuru;  // "AN", "IM", "EX" or "TR"
    int SorumluPersonelID = 0;
    QString imGumrukKodu;  // the default customs offices and bank of the settings
    QString exGumrukKodu;
    QString BankaKodu;
    ov::TDateTime KayitZamani;
};

// The build refused because lines are already in a pre-declaration of its type; the text is
// the message the user sees.
class TKullanilmisKalemHatasi : public ov::DbError {
public:
    using ov::DbError::DbError;
};

// The lock every build holds while it checks and writes (see OnBeyannameVeriKaydet).
extern const char* const kOnBeyannameKilidi;

// Writes the header and one line per selected line, in their order, in one transaction: a
// failure leaves nothing written. The transaction takes the build's write lock first and then
// checks again that no line is in a pre-declaration of the type, so two workstations building
// from the same lines cannot both write them: the second waits for the first and is refused
// with TKullanilmisKalemHatasi. The year's number is reserved before the transaction begins
// (a failed build leaves a gap in the numbers). `ilerleme` is told each line written (1-based).
// `kontrolSonrasi` runs between the check and the first write (tests). Returns the new
// OnBeyannameID.
int OnBeyannameVeriKaydet(const TOnBeyannameTaslagi& Taslak, const QList<TSecilmisKalem>& Kalemler,
                          const std::function<void(int)>& ilerleme = {},
                          const std::function<void()>& kontrolSonrasi = {});
