#pragma once

#include <QString>
#include <optional>

#include "core/CurrencyRules.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// Exchange rates of a day from Tesnar's KURLAR and the conversion every distribution, report
// and package builder uses, on the data module's connection. The rules themselves are in
// CurrencyRules.h.

// The rates of the first KURLAR row of the day; nothing when the day has none.
std::optional<TKurSatiri> GununKurlari(ov::TDateTime Tarih);

// The rate of Doviz on the day of Tarih for direction Yon ("DEFAULT"/"IM" selling, "EX"
// buying), with the buying rate and the USD and EUR rates of the same side. True when the day
// has a rate row and the code is valid; false gives Kur 1 and zero USD and EUR rates.
[[nodiscard]] bool KurGetir(const QString& Yon, const QString& Doviz, double& Kur,
                            ov::TDateTime Tarih, double& AlisKuru, double& USDKuru, double& EURKuru,
                            bool& KodGecerli);

// Converts Tutar, given in Doviz, to lira, dollars and euros at the rates of Tarih, each step
// rounded to 2 decimals. True only when the rates were found and usable: without a rate row,
// with a code outside the currency table or with a zero rate the result is false and the
// amounts are no conversion (they are what the rate 1 or 0 gives) — a caller must not use
// them then. A zero rate of a valid foreign currency also tells the user "Döviz kuru hatalı
// yada girilmemiş! Lütfen düzeltin...". Hata, when given, receives why it failed.
[[nodiscard]] bool TutarCevir(const QString& Yon, const QString& Doviz, ov::Currency& TLTutar,
                              ov::TDateTime Tarih, ov::Currency Tutar, ov::Currency& USDTutar,
                              ov::Currency& EURTutar, QString* Hata = nullptr);

// Why a conversion of Doviz at the rates of Tarih failed, as TutarCevir tells it; empty for
// TKurHatasi::Yok.
QString KurHatasiMetni(TKurHatasi Hata, ov::TDateTime Tarih, const QString& Doviz);

// The currencies of a pre-declaration: of its invoices, and of their and its invoice lines'
// insurance, freight and foreign-cost expenses (rules of OnBeyannameDovizleriSec).
TOnBeyannameDovizleri OnBeyannameDovizleri(int OnBeyannameID);
