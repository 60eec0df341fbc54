#pragma once

#include <QString>
#include <QStringList>

#include "invoices/FaturaKalemKurallari.h"  // DIIBListeTuru: which register a code is in
#include "onbeyanname/KalemKomutlari.h"

// What a list row still allows: its quantity, less what registered declarations took, plus
// and minus its list differences, less what this run gave to earlier lines.
double DIIBKalanBakiye(double ListeMiktari, double BeyanEdilen, double FarkArti, double FarkEksi,
                       double BuCalismadaVerilen);

// "DİİB Belirleme": after the question, gives each line the first candidate code of its part
// with enough balance for the line's statistical quantity, writing each line by itself. The
// result's text is "İŞLEM TAMAMLANDI." and the report, one entry per line.
TKalemKomutSonucu DIIBBelirle(const TOnBeyannameBasligi& Baslik,
                              const TOnay& Onayla = UiOnayi(ov::Ui::Buttons::YesNo));
