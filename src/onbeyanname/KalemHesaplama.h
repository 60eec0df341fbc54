#pragma once

#include <QString>
#include <optional>

#include "platform/text/Currency.h"

struct TPayFaturasi;

// The rules of the pre-declaration line screen (TfrmOnBeyannameKalem): the proportional
// recalculation of a partly declared invoice line, the marks that say the line no longer
// agrees with its matched Tesnar part row, and the administrator's repairs of either.

// What the recalculation reads of the invoice line (OV_FaturaKalem).
struct TKalemHesapKaynagi {
    int FaturaKalemID = 0;
    ov::Currency Tutari;
    double Miktar = 0;
    double BrutKG = 0;
    double NetKG = 0;
    double IstatistikiMiktar = 0;
    double MiktarZEV = 0;
};

// "Hesapla" for a declared quantity: the calculation panel and the values written into the
// line. The discount and side-cost shares are KalemTutarPayi's, each with the remainder it
// added (not zero only on the invoice's last line).
struct TKalemHesabi {
    // False when the invoice line's quantity is 0 and a different quantity is declared: there
    // is no proportion, and nothing is computed.
    bool Hesaplandi = false;
    ov::Currency HamTutar;
    ov::Currency IskontoPayi;
    ov::Currency IskontoKusurat;
    ov::Currency TDYMPayi;
    ov::Currency TDYMKusurat;
    ov::Currency Tutari;  // HamTutar - IskontoPayi + TDYMPayi
    double BtutKG = 0;
    double NetKG = 0;
    double IstatistikiMiktar = 0;
    double MiktarZEV = 0;
};
TKalemHesabi KalemHesapla(const TPayFaturasi& Fatura, const TKalemHesapKaynagi& FaturaKalemi,
                          double Miktar);

// The value rounded to `basamak` decimals, a tie going to the even digit.
double OndalikYuvarla(double deger, int basamak);

// "Kaleme Düşen İskonto": the line's amount times the invoice discount over the invoice
// amount, unrounded; 0 for an invoice amount of 0.
double KalemeDusenIskonto(ov::Currency KalemTutari, ov::Currency IskontoTutar,
                          ov::Currency FaturaTutari);

// The marks, read from Tesnar's tables on the data module's connection.
// The matched part row's STOKKODU differs from the invoice line's part code; false without a
// match (KalemDigerID <= 0) or when the part row is gone.
bool ParcaKoduFarklilikVar(int KalemDigerID, const QString& FaturaParcaKodu);
// The Tesnar GTIP of the matched part row (empty without one) and the invoice line's GTIP.
QString TesnarKalemGTIP(int KalemDigerID);
QString FaturaKalemGTIP(int FaturaKalemID);
// The line's GTIP differs from the Tesnar one or from the invoice one, dots ignored.
bool GTIPlerFarkli(const QString& KalemGTIP, const QString& TesnarGTIP, const QString& FaturaGTIP);
bool GTIPFarklilikVar(const QString& KalemGTIP, int KalemDigerID, int FaturaKalemID);

// The texts of the repairs.
extern const char* const kParcaKoduZatenUyumlu;
extern const char* const kGTIPZatenUyumlu;
extern const char* const kYoneticiYetkisiGerekli;
extern const char* const kGuncellemeTamamlandi;

// Why the part-code repair does not run: the "already agrees" note when there is no mark, the
// right, then an empty part code or a line without a match. Empty when it may ask.
struct TOnarimReddi {
    QString Mesaj;
    bool IsaretYenilensin = false;  // the mark is read again after the refusal
};
std::optional<TOnarimReddi> ParcaKoduOnarimReddi(bool IsaretVar, int SuperKullanici,
                                                 const QString& FaturaParcaKodu, int KalemDigerID);
// Writes the invoice line's part code into STOKKODU of the matched part row, bound.
void TesnarParcaKoduGuncelle(int KalemDigerID, const QString& ParcaKodu);

// The GTIP repair: the refusal, or the code to write (the invoice's, grouped 4.2.2.2.2).
struct TGTIPOnarimi {
    std::optional<TOnarimReddi> Red;
    QString YeniGTIP;
};
TGTIPOnarimi GTIPOnarimi(bool IsaretVar, int SuperKullanici, const QString& TesnarGTIP,
                         const QString& FaturaGTIP);
