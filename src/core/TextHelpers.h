#pragma once

#include <QChar>
#include <QString>
#include <QUuid>

#include "core/SqlCondition.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// Text, number and date helpers shared by every screen. Pure: no state, no database, no
// message. Positions are 1-based where a result is a position.

// The text without any ".": how GTIP, part and DİİB codes are compared and stored.
QString NoktaSil(const QString& Metin);
// Dot-less GTIP grouped 4.2.2.2.2 as far as it reaches; empty below 4 characters; characters
// after the 12th are dropped.
QString GTIPFormatla(const QString& GTIP);
// Dot-less part code grouped 2.5.rest; empty below 2 characters.
QString ParcaKoduFormatla(const QString& ParcaKodu);
// Dot-less DİİB line code grouped 2.1.5.3; empty below 2 characters; characters after the
// 11th are dropped.
QString DIIBSatirKoduFormatla(const QString& Kod);

// Every "," and "." replaced by the regional decimal separator (spreadsheet cell texts).
QString OndalikAyiracDuzelt(const QString& Metin);
// Every "," and "." replaced by ".".
QString OndalikNoktaYap(const QString& Metin);
// Every "/" and "." replaced by the regional date separator.
QString TarihAyiracDuzelt(const QString& Metin);

// Tesnar file number: year, "/", number padded with zeros to 6 (a longer one kept whole);
// at most 16 characters.
QString DosyaNoFormatla(int Yil, int No);
// 32 upper-case hexadecimal digits, no braces or hyphens.
QString GUIDTiresiz(const QUuid& GUID);
// The number's decimal text padded in front with "0" to Uzunluk, or cut to its first Uzunluk
// characters when not shorter (a sign stays inside the padding: -5 to 3 gives "0-5").
QString SayiSifirDoldur(int Sayi, quint8 Uzunluk);
// The same rule for a text.
QString MetinSifirDoldur(const QString& Metin, quint8 Uzunluk);
// Pre-declaration reference "OV-<year>-<number padded to 6>"; a longer number is kept whole;
// empty when the year or the number is below 1.
QString OnBeyannameReferansNo(int Yil, int No);

// Condition covering the whole calendar days from Tarih1 to Tarih2 (times ignored):
// "<Alan> >= ? AND <Alan> < ?" bound to the start of Tarih1 and the start of the day after
// Tarih2. Alan is a column expression of the caller's own SQL, never user input.
TSqlKosul TarihAraligiSQL(const QString& Alan, ov::TDateTime Tarih1, ov::TDateTime Tarih2);

// Turkish upper case of one character: a-h, j-z, i -> İ, ı -> I, ç ö ü ğ ş; every other
// character (â, î, û, other accented letters) unchanged.
QChar TurkceBuyukHarf(QChar Karakter);
QString TurkceUpperCase(const QString& Metin);

// XML Schema decimal text of an amount: "." point, no grouping, no exponent, no trailing
// zeros ("12.5", "100", "-3.25", "0").
QString CurrencyToXMLDecimal(ov::Currency Tutar);
// An XML Schema decimal text read into an amount, rounded to 4 decimals (halves to even);
// 0 when the text is no such number or does not fit.
ov::Currency XMLDecimalToCurrency(const QString& Metin);

// Weights and quantities come from columns of 4 decimals: true when both round to the same
// 4-decimal value, so a binary rounding difference of a sum never decides.
bool DortHaneEsit(double a, double b);

// The second "." replaced by "-"; unchanged with fewer than two dots.
QString IkinciNoktaTire(const QString& Metin);
// The first "-" replaced by "."; unchanged without one.
QString IlkTireNokta(const QString& Metin);
// Position of the first character that is not a space, "-", ".", "/" or a digit; 0 if none.
int SayisalOlmayanKarakterPos(const QString& Metin);
// The text without spaces, "-", "." and "/".
QString AyiraclariTemizle(const QString& Metin);
