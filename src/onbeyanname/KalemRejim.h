#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "onbeyanname/KalemKomutlari.h"

// The regime codes of a pre-declaration's lines (RejimKodu of OV_OnBeyannameKalem). Each line
// is written by itself: a failure keeps the lines written before it.

// "Kalem Rejim Kodlarına Ana Rejim Kodunu Ata": the header's regime into every line, after
// the question.
TKalemKomutSonucu AnaRejimKodunuKalemlereAta(
    const TOnBeyannameBasligi& Baslik, const TOnay& Onayla = UiOnayi(ov::Ui::Buttons::OkCancel));

// The input box "Rejim Girişi" / "Rejim : "; nullopt when cancelled.
std::optional<QString> RejimGirisiIste();

// The typed regime as it is written (outer blanks removed, Turkish upper case), or the
// refusal: empty, longer than the column, or not a code of REJIMKODLARI.
struct TRejimDenetimi {
    QString RejimKodu;
    QString Hata;
};
TRejimDenetimi RejimKoduDenetle(const QString& Girilen);

// "Kalem Rejim Belirle": the typed regime into the selected lines, in the order of the
// selection. Nothing happens when the input was cancelled.
TKalemKomutSonucu SecilenKalemlereRejimYaz(const QList<int>& SecilenKalemIDleri,
                                           const std::optional<QString>& Girilen);

// "Kalem Rejim Belirle (DİİB Satır Kodu Dolu)": despite its caption, the typed regime into
// every line of the pre-declaration whose DİİB line code is empty; lines with a code keep theirs.
TKalemKomutSonucu DIIBSatirKodsuzKalemlereRejimYaz(const TOnBeyannameBasligi& Baslik,
                                                   const std::optional<QString>& Girilen);
