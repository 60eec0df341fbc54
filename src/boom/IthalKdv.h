#pragma once

#include <QHash>
#include <QString>

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// The import VAT of a declaration line that cannot be deducted: the VAT on the surveillance
// value and the registration-document difference with the taxes they attract, and on the
// additional duties coded "20" and "39" with the taxes these attract. Only the declared taxes
// (KALEMGIDENVERGILER) count, also when the file has an approved answer.

// RT(Tutar x Carpan / Bolen): the product taken before the division and rounded once to cents
// with halves to even, so that an exact half cent stays exact (0.625 at 20 / 100 is 0.125,
// which goes to 0.12). Bolen must not be 0.
ov::Currency OranlaYuvarla(ov::Currency Tutar, long double Carpan, long double Bolen);

// A declared tax of a line: the rate and amount of its first row; both 0 when not declared.
struct TKalemVergiOrani {
    double Oran = 0;
    ov::Currency Tutar;
};
// The declared taxes of a line by code, first row per code.
using TKalemGidenVergiler = QHash<QString, TKalemVergiOrani>;

// A tax on (Matrah + Ek) at the code's rate, and the VAT on it at KDVOrani; 0 and 0 when the
// line does not declare the code.
struct TEkVergiKDV {
    ov::Currency EkVergi;
    ov::Currency KDV;
};
TEkVergiKDV EkVergiKDVHesapla(const TKalemGidenVergiler& Vergiler, const QString& VergiKodu,
                              double KDVOrani, ov::Currency Ek, ov::Currency Matrah);

// The non-deductible VAT from the lira surveillance value G and document difference B of the
// line and its declared taxes; Muaf39 skips the duty "39" and what it attracts.
ov::Currency IndirilemeyecekKDV(ov::Currency G, ov::Currency B, const TKalemGidenVergiler& Vergiler,
                                bool Muaf39);

// What the computation reads of a declaration line and its file.
struct TIthalKdvKalemi {
    int KalemID = 0;
    int DosyaID = 0;
    QString BeyanTuru;
    ov::TDateTime TescilTarihi;
    QString FaturaDK;
    QString YurtDisiHarcamalarDK;
    QString GTIP;
    QString MenseiUlkeKodu;
    QString TarifeMenseiUlkeKodu;
};

// The additional-duty checks of Tesnar's settings (SABITLER), read before each report run.
struct TIkdvBayraklari {
    bool IKDV_2018_11799_KONTROL = false;
    bool IKDV_2018_11973_KONTROL = false;
};
// Copies the flags of Tesnar's settings row into the data module and returns them; both false
// without a row. Database errors throw.
TIkdvBayraklari IkdvBayraklariniKopyala();

// The line's non-deductible VAT. A foreign amount that cannot be converted to lira (no rate
// row for the registration day, an unknown currency, a zero rate) is never taken as lira:
// Cevrilemedi is then set and Tutar is 0, and the caller reports the line.
struct TIndirilemeyecekKdvSonucu {
    ov::Currency Tutar;
    bool Cevrilemedi = false;
};
// Reads the answer rate, the foreign amount detail, the declared taxes and the origin
// document of the line; shows nothing. Database errors throw ov::DbError.
TIndirilemeyecekKdvSonucu IndirilemeyecekKDVHesapla(const TIthalKdvKalemi& Kalem,
                                                    const TIkdvBayraklari& Bayraklar);
