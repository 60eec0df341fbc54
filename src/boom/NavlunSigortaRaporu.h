#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/CurrencyRules.h"
#include "core/SqlCondition.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}

// The freight and insurance report without its window: the part query, the shares of every
// part row, the share of an expense document among its invoice's documents and the rows per
// declaration, code and document number. Conversions use the selling rates ("DEFAULT").

inline const QString kNavlun = QStringLiteral("NAVLUN");
inline const QString kSigorta = QStringLiteral("SİGORTA");

// What the user asked for.
struct TNavlunSigortaKriteri {
    QDate Baslangic;
    QDate Bitis;
    int FirmaID = 0;
    int BeyannameTuru = 0;  // item of "Beyannameler" (BeyannameTurleri.h)
    QString BelgeNo;        // expense document number, as typed; blank: every document
    bool Navlun = true;
    bool Sigorta = true;
};

// The first reason the report cannot be built, or nothing.
std::optional<QString> NavlunSigortaDenetle(const TNavlunSigortaKriteri& k);

// The part list: one row per part of a declaration line and per freight or insurance
// document of the invoice behind the part, the shown columns first in the grid's order.
TSqlKosul ParcaRaporuSorgusu(const TNavlunSigortaKriteri& k);
// The columns of ParcaRaporuSorgusu the grid does not show.
QStringList ParcaRaporuGizliAlanlar();

// One row of the part list.
struct TParcaSatiri {
    QString BeyanTuru;
    QString RejimKodu;
    QString TescilNo;
    ov::TDateTime TescilTarihi;
    ov::Currency FaturaTutari;  // of the declaration line
    ov::Currency NavlunTutari;
    QString NavlunDK;
    ov::Currency SigortaTutari;
    QString SigortaDK;
    double BrutAgirlik = 0;       // of the declaration line
    ov::Currency KdFaturaTutari;  // of the part
    double BtutKG = 0;            // of the part's pre-declaration line
    int FaturaID = 0;
    ov::TDateTime FaturaTarihi;
    ov::TDateTime KayitZamani;
    int FirmaID = 0;
    int TasiyiciID = 0;
    int MasrafID = 0;
    QString Kodu;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    ov::Currency Tutari;
    ov::Currency ReelBelgeTutari;
    QString Dovizi;
};

// The current row of the part list's dataset.
TParcaSatiri ParcaSatiriOku(ov::Dataset& ds);

// The computed values of a part row. A share whose divisor (the line's invoice amount or gross
// weight) is 0 stays empty, and so do the amounts that follow it: they carry nothing into the
// document rows. The fields of the other code stay empty.
struct TParcaHesabi {
    std::optional<double> FaturaOran;
    std::optional<double> AgirlikOran;
    std::optional<ov::Currency> ParcaNavlunTutari;
    std::optional<ov::Currency> ParcaSigortaTutari;
    double MasrafBelgeOran = 1;
    std::optional<ov::Currency> BelgedenGelenNavlunTutari;
    std::optional<ov::Currency> BelgedenGelenReelNavlunTutari;
    std::optional<ov::Currency> BelgedenGelenSigortaTutari;
    std::optional<ov::Currency> BelgedenGelenReelSigortaTutari;

    bool operator==(const TParcaHesabi&) const = default;
};

// Insurance follows the part's share of the line's invoice amount, freight its share of the
// line's gross weight; the document's share of it is MasrafBelgeOran; the real amount is 0.9
// times the amount. Each product is rounded to 4 decimals, halves to even.
TParcaHesabi ParcaHesapla(const TParcaSatiri& s, double MasrafBelgeOran);

// The rates of the days a report converts at, each day read once. Conversions that fail give
// nothing; their reasons are kept once each, in order.
class TKurlar {
public:
    using Kaynak = std::function<std::optional<TKurSatiri>(const QDate&)>;
    explicit TKurlar(Kaynak kaynak) : kaynak_(std::move(kaynak)) {}

    std::optional<TCevrilmisTutar> cevir(const QString& Doviz, ov::TDateTime Tarih,
                                         ov::Currency Tutar);
    const QStringList& hatalar() const { return hatalar_; }

private:
    Kaynak kaynak_;
    QHash<QDate, std::optional<TKurSatiri>> gunler_;
    QStringList hatalar_;
};

// One expense row of an invoice.
struct TMasrafBelgesi {
    int MasrafID = 0;
    QString BelgeNo;
    ov::Currency Tutari;
    QString Dovizi;
};

// The share of document BelgeNo in the lira total of the invoice's documents of one code,
// read in order. A row that cannot be converted is tried at the next date of invoice date,
// record time, today (the date is not reset for the rows after it) and left out when none is
// left; a row converted to a lira amount of 0 or less is done and adds nothing. 1 when the
// total is 0.
double MasrafOran(const QList<TMasrafBelgesi>& Belgeler, const QString& BelgeNo,
                  ov::TDateTime FaturaTarih, ov::TDateTime FaturaKayitTarih, ov::TDateTime Bugun,
                  TKurlar& Kurlar);

// MasrafOran of every part row, the documents of an invoice and code read once.
class TMasrafOranlari {
public:
    using Okuyucu = std::function<QList<TMasrafBelgesi>(int FaturaID, const QString& Kodu)>;
    TMasrafOranlari(Okuyucu okuyucu, TKurlar& kurlar, ov::TDateTime bugun)
        : okuyucu_(std::move(okuyucu)), kurlar_(kurlar), bugun_(bugun) {}

    double oran(const TParcaSatiri& s);

private:
    Okuyucu okuyucu_;
    TKurlar& kurlar_;
    ov::TDateTime bugun_;
    QHash<QString, QList<TMasrafBelgesi>> belgeler_;
    QHash<QString, double> oranlar_;
};

// The expense rows of an invoice and code from OV_FaturaMasraf.
QList<TMasrafBelgesi> FaturaMasraflariOku(int FaturaID, const QString& Kodu);

// A document row of the report (OV_NavlunSigortaRapor).
struct TBelgeSatiri {
    int TasiyiciID = 0;
    int FirmaID = 0;
    QString BeyanTuru;
    QString RejimKodu;
    QString TescilNo;
    ov::TDateTime TescilTarihi;
    QString BelgeKodu;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    ov::Currency BelgeTutar;
    ov::Currency BelgeReelTutar;
    QString BelgeDoviz;
    ov::Currency BeyanEdilenTutar;
    ov::Currency BeyanEdilenReelTutar;
    QString BeyanEdilenDoviz;

    bool operator==(const TBelgeSatiri&) const = default;
};

struct TRaporSatiri {
    TParcaSatiri Satir;
    TParcaHesabi Hesap;
};

// The rows of each run of consecutive part rows with the same registration number, code and
// document number. Each expense row counts once in the document amounts; the attributed
// amounts go into the document's currency at the group's registration date (as they are when
// the line's currency is the document's; nothing for a document outside TRY, USD and EUR or
// when the conversion fails).
QList<TBelgeSatiri> BelgeGruplari(const QList<TRaporSatiri>& Satirlar, TKurlar& Kurlar);

// Writes the document rows of a user (after deleting the user's earlier ones).
void BelgeSatirlariniYaz(int KullaniciID, const QList<TBelgeSatiri>& Satirlar);
// Deletes a user's report rows.
void RaporSatirlariniSil(int KullaniciID);

// The document list of a user with the display columns in the grid's order (party names from
// ADRES, "SGRT"/"NAVL" as MasrafTuru); the user is the :KullaniciID parameter.
QString BelgeRaporuSorgusu();
// The columns of BelgeRaporuSorgusu the grid does not show.
QStringList BelgeRaporuGizliAlanlar();
