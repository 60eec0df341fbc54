#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/text/Currency.h"

// The currency table, the incoterm table, the currency choice of a pre-declaration and the
// arithmetic of amount conversion. Pure: the rate lookup reads the KURLAR row and hands it in.

// True exactly for the 42 codes of the currency table (case-sensitive).
bool DovizKoduGecerli(const QString& Doviz);
// The KURLAR column number (1..36) of a code; 0 for "TRY", "YTL", "TRL" (fixed rates) and for
// codes outside the table.
int DovizKurKolonu(const QString& Doviz);
// Column name of a KURLAR rate: "SATIS01".."SATIS36", or "ALIS01".."ALIS36" when Alis.
QString KurKolonAdi(bool Alis, int Kolon);

// The rate columns of one KURLAR row; a NULL column is 0.
struct TKurSatiri {
    std::array<double, 36> SATIS{};  // SATIS01..SATIS36 at index 0..35
    std::array<double, 36> ALIS{};   // ALIS01..ALIS36

    double satis(int kolon) const { return SATIS.at(kolon - 1); }
    double alis(int kolon) const { return ALIS.at(kolon - 1); }
};

// The lira value of one unit of Doviz by the currency table from one side's columns:
// 1 for "TRY", "YTL" and codes outside the table, 0.000001 for "TRL", column 19 / 100 for
// "ITL", otherwise the column value.
double TablodanKur(const QString& Doviz, const std::array<double, 36>& Kolonlar);

// The rate steps of KurGetir on the day's row (nullptr: the day has no row). Yon "DEFAULT"
// or "IM" reads the selling side, "EX" the buying side; another direction keeps Kur 1 and
// leaves USDKuru and EURKuru untouched. AlisKuru is untouched without a row. True when the
// row exists and the code is valid; an invalid code gives Kur 1 and zero USD and EUR rates.
// TutarCevir starts its USD and EUR rates at 0, so another direction gives it zero dollar and
// euro amounts.
bool KurSatirindanKurlar(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir,
                         double& Kur, double& AlisKuru, double& USDKuru, double& EURKuru,
                         bool& KodGecerli);

// True when a valid foreign currency has a zero rate: TutarCevir then tells the user
// "Döviz kuru hatalı yada girilmemiş! Lütfen düzeltin..." and fails.
bool DovizKuruEksik(const QString& Doviz, double Kur, bool KodGecerli);

struct TCevrilmisTutar {
    ov::Currency TLTutar;
    ov::Currency USDTutar;
    ov::Currency EURTutar;

    bool operator==(const TCevrilmisTutar&) const = default;
};

// RoundTo(Tutar x Carpan, -2): the exact amount times the factor, rounded once to 2 decimals
// with halves to even (3.33 x 0.5 gives 1.66). The one rounding of conversions and shares.
ov::Currency CarpVeYuvarla(ov::Currency Tutar, double Carpan);
// RoundTo(Tutar / Bolen, -2) the same way; Bolen must not be 0.
ov::Currency BolVeYuvarla(ov::Currency Tutar, double Bolen);

// The amounts of TutarCevir: lira = Tutar x Kur, dollars and euros = lira / their rate (0
// when the rate is not positive; the amount itself when it is in that currency), each
// rounded to 2 decimals with halves to even.
TCevrilmisTutar TutarCevirHesapla(const QString& Doviz, ov::Currency Tutar, double Kur,
                                  double USDKuru, double EURKuru);

// What kept a conversion from giving usable amounts.
enum class TKurHatasi {
    Yok,          // converted
    SatirYok,     // the day has no rate row
    KodGecersiz,  // the code is outside the currency table
    KurSifir,     // a foreign currency of the table with rate 0
};
// The rates of a currency that TutarCevir converts with on a day's row (nullptr: the day has
// no row), and what keeps them from being usable; for callers converting many amounts.
struct TDovizKuru {
    TKurHatasi Hata = TKurHatasi::Yok;
    double Kur = 1;
    double USDKuru = 0;
    double EURKuru = 0;
};
TDovizKuru DovizKuruBul(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir);
// TutarCevir on the rates of a day already read (nullptr: the day has no row), telling the
// user nothing: Sonuc gets the amounts TutarCevir would give, the result says what failed.
TKurHatasi TutarCevirSatirdan(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir,
                              ov::Currency Tutar, TCevrilmisTutar& Sonuc);

// Whether a freight and whether an insurance expense may be added under a delivery term;
// BeyanTuru is the invoice's FaturaTipi.
struct TNavlunSigorta {
    bool NavlunEkle = true;
    bool SigortaEkle = true;

    bool operator==(const TNavlunSigorta&) const = default;
};
TNavlunSigorta TeslimSekliNavlunSigorta(const QString& TeslimSekli, const QString& BeyanTuru);

// One (Dovizi, Kodu) pair of an invoice or invoice-line expense.
struct TMasrafDovizi {
    QString Dovizi;
    QString Kodu;
};

// The currencies of a pre-declaration.
struct TOnBeyannameDovizleri {
    QString FaturaDovizi;
    QString SigortaDovizi;
    QString NavlunDovizi;
    QString YDMasrafDovizi;

    bool operator==(const TOnBeyannameDovizleri&) const = default;
};

// The currency choice of OnBeyannameDovizleri from what its queries return, in their order:
// the invoice currencies of the pre-declaration's invoices, the expense pairs of those
// invoices, then the expense pairs of its invoice lines. With several currencies "EUR" wins
// over "USD" and both win over others; an expense currency follows an invoice currency of
// "EUR" or "USD" when it is mixed; nothing found gives "EUR".
TOnBeyannameDovizleri OnBeyannameDovizleriSec(const QStringList& FaturaDovizleri,
                                              const QList<TMasrafDovizi>& FaturaMasraflari,
                                              const QList<TMasrafDovizi>& KalemMasraflari);
