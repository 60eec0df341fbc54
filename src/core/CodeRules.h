#pragma once

#include <QString>

// Fixed customs rules: declaration types, unit and code conversions, the regime code of the
// customs-declaration message and the 2018 additional-duty tests. Pure: no database, no state.
// "Upper-cased" below means the letters a-z only (İ, ı and the like stay as they are);
// every other comparison is exact.

// Declaration type of a regime code: "AN", "IM", "EX" or "TR"; any other code leaves
// BeyanTuru as the caller set it.
void BeyanTuruGetir(const QString& RejimKodu, QString& BeyanTuru);

// A unit with its quantity.
struct TBirimMiktar {
    QString Birim;
    double Miktar = 0;

    bool operator==(const TBirimMiktar&) const = default;
};

// Yon "IN"/"GELEN" (upper-cased): the customer's unit to the customs unit (HedefBirim unused);
// "OUT"/"GİDEN": a customs unit to the customer's HedefBirim. No rounding. An unknown unit or
// direction gives the unit and quantity back exactly as given.
TBirimMiktar BirimCevir(const QString& Yon, const QString& Birim, const QString& HedefBirim,
                        double Miktar);

// Customer payment code (upper-cased) to customs payment code; empty when unknown.
QString OdemeSekliGumrukKodu(const QString& OdemeSekli);
// Customs payment code to one customer payment code; empty when unknown.
QString OdemeSekliMusteriKodu(const QString& GumrukKodu);
// Customer transport-mode code ("001" or "0001" form) to the customs transport mode; empty
// when unknown.
QString NakilAracTuruGumrukKodu(const QString& NakilAracTuru);

// Export declaration: type "EX" or one of the export regime codes.
bool IhracatBeyaniMi(const QString& BeyanTuru, const QString& RejimKodu);
// True when either code is one of the 92 special additional codes.
bool EkKodKarsilastir(const QString& EkKod1, const QString& EkKod2);
// The regime code the customs-declaration message carries for a declared regime code and its
// first and second additional codes.
QString RejimKoduOlustur(const QString& RejimKodu, const QString& EkKod1, const QString& EkKod2);

// Additional-duty decision 2018/11799: the tariff origin listed, or an origin document given
// and the origin listed.
bool IKDV11799Kontrol(const QString& MenseBelgeReferansi, const QString& MenseiUlke,
                      const QString& TarifeMenseiUlke);
// Additional-duty decision 2018/11973: origin or tariff origin "400" and a listed prefix of the
// dotted GTIP.
bool IKDV11973Kontrol(const QString& GTIP, const QString& MenseiUlke,
                      const QString& TarifeMenseiUlke);
