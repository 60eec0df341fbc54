#pragma once

#include <QString>
#include <QStringList>

#include "onbeyanname/KalemKomutlari.h"

// The DİİB line codes of a pre-declaration's lines, chosen by what Tesnar's DİİB registers
// still allow. Codes are dotted (2.1.5.3) in the lists and on the line, dot-less in KALEMLER.

// The list a code belongs to, by the third character of the dot-less code: "1" or "3" the
// export list (LISTETUR 1), any other the import list (LISTETUR 2).
int DIIBListeTuru(const QString& NoktasizKod);

// What a list row still allows: its quantity, less what registered declarations took, plus
// and minus its list differences, less what this run gave to earlier lines.
double DIIBKalanBakiye(double ListeMiktari, double BeyanEdilen, double FarkArti, double FarkEksi,
                       double BuCalismadaVerilen);

// "DİİB Belirleme": after the question, gives each line the first candidate code of its part
// with enough balance for the line's statistical quantity, writing each line by itself. The
// result's text is "İŞLEM TAMAMLANDI." and the report, one entry per line.
TKalemKomutSonucu DIIBBelirle(const TOnBeyannameBasligi& Baslik,
                              const TOnay& Onayla = UiOnayi(ov::Ui::Buttons::YesNo));
