#pragma once

#include <QString>

// The declaration kinds the reports of this folder filter on, in the order of their
// "Beyannameler" radio group: "IM, TRIM", "AN", "İthalat Beyannameleri", "İhracat
// Beyannameleri", "Tüm Beyannameler". A TRIM declaration is one whose regime code is "TRIM"
// (its BEYANTURU is "IM" or "DEFAULT", never "TRIM"), so every report tells it the same way.
enum class TBeyannameTuru { ImTrim = 0, Antrepo = 1, Ithalat = 2, Ihracat = 3, Tumu = 4 };

// The condition over DOSYALAR D of a kind, without "AND" or parentheses; empty for every
// declaration (and for an index outside the group).
QString BeyannameTuruKosulu(int itemIndex);
