#pragma once

#include <QColor>
#include <QDateTime>
#include <optional>

#include "platform/text/DateTime.h"

// The colours of one invoice row; an unset colour keeps the view's own.
struct TSatirRengi {
    std::optional<QColor> zemin;
    std::optional<QColor> yazi;
    bool operator==(const TSatirRengi&) const = default;
};

// The invoice list's colours: rows not created in the invoice form (FaturaOlusturanID null or
// 0), then open invoices whose vehicle arrived more than Gun1, then more than Gun2 days ago
// (the later rule wins). Text on a fill of these rules is black or white, as reads better.
TSatirRengi FaturaSatirRengi(int FaturaOlusturanID, ov::TDateTime AracGelisZamani, bool Kapatildi,
                             bool Secili, ov::TDateTime Simdi, int Gun1, int Gun2);
// The export list's colours: selected sky blue; an unsent file registered at least UyariGun
// days ago a light grey fill; text black.
TSatirRengi DosyaSatirRengi(bool DataExported, ov::TDateTime TescilTarihi, bool Secili,
                            ov::TDateTime Simdi, int UyariGun);
