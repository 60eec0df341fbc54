#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/SqlCondition.h"

// The rules of a line's openings (OV_OnBeyannameAcma) and of the search of the earlier
// declaration an opening draws down among Tesnar's registered part rows. Pure.

// The declaration type an opening is saved with: the given one, or when it is blank and a
// number is given, "IM", "EX" or "AN" by the first of them the number contains (in that
// order); empty when none fits.
QString AcmaBeyanTuru(const QString& BeyannameTuru, const QString& AcilacakBeyannameNo);

// The pre-declaration regimes that may search, the firm searched for and the earlier regimes.
struct TArastirmaRejimi {
    bool SaticiFirma = false;   // the invoice's seller; else its buyer
    QString Gosterim;           // "51XX", "21XX, 23XX", ...
    QStringList RejimOnekleri;  // "51", "53", "21", "23"
};
// nullopt for a regime outside the seven.
std::optional<TArastirmaRejimi> ArastirmaRejimi(const QString& RejimKodu);
extern const char* const kArastirmaRejimHatasi;

// The search over Tesnar's part rows of the part and firm under the earlier regimes, registered
// from the start of the day 365 x `yil` days before `simdi` to the end of its day. Every value
// is bound.
TSqlKosul BeyannameArastirSorgusu(const QString& ParcaKodu, const TArastirmaRejimi& Rejim,
                                  int FirmaID, int yil, const QDateTime& simdi);
