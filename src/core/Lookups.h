#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "core/SqlCondition.h"
#include "platform/text/DateTime.h"

namespace ov {
class Connection;
class Dataset;
}  // namespace ov

// Lookups of one value, one row or one sum in Tesnar's and the program's tables, on the data
// module's connection. Each reads and closes its query; none writes to the database. Every
// text result is set on every path, so a caller never sees a value of an earlier call.
//
// The functions marked [QryGenel] or [QryGenel2] reuse that shared query of the data module:
// they must not run while the same query is held open for something else (the lookup dialog
// keeps QryGenel open as its list while it is shown). The others use a query of their own.
// Database errors are not caught: they reach the caller as ov::DbError.

// The data module's connection; throws ov::DbError when there is none.
ov::Connection& TesnarBaglantisi();

// The data module's shared lookup queries.
enum class TPaylasilanSorgu { QryGenel, QryGenel2 };
// Opens sql on that shared query, hands it to `oku` on its first row (only when there is one)
// and closes it again, also when `oku` throws. While the shared query is held open elsewhere a
// query of the call's own is used, so the holder's rows are never closed under it.
void PaylasilanSorguOku(TPaylasilanSorgu Sorgu, const QString& sql, const QVariantList& params,
                        const std::function<void(ov::Dataset&)>& oku);

// ---- Countries and users -----------------------------------------------------------------

// [QryGenel2] Customs country code (ULKELER.KODU) of an ISO alpha-2 code; empty when unknown.
QString UlkeKoduGetir(const QString& ISOKodu);
// [QryGenel2] ISO alpha-2 code of a customs country code; empty when unknown.
QString UlkeISOKoduGetir(const QString& UlkeKodu);
// [QryGenel] LOGONADI / ADISOYADI of a KULLANICI; empty when unknown or the id is below 1.
QString KullaniciLogonAdiGetir(int KullaniciID);
QString KullaniciAdiSoyadiGetir(int KullaniciID);

// ---- Parties (Tesnar ADRES) ----------------------------------------------------------------

// The twelve party texts the message builders use; all empty when the row is missing.
struct TAdresBilgileri {
    QString ADI;
    QString CADDE;
    QString POSTAKODU;
    QString ILILCE;
    QString ULKEKODU;
    QString VERGIDAIRESI;
    QString VERGINO;
    QString YETKILI1;
    QString YETKILI2;
    QString TELEFON1;
    QString FAKSNO1;
    QString FIRMAREFERANS;

    bool operator==(const TAdresBilgileri&) const = default;
};
// [QryGenel]
TAdresBilgileri AdresBilgileriGetir(int AdresID);

// [QryGenel] The address id is given as text (a field's text, as the grids hold it) or as a
// number. An empty id, or a text that is no integer, gives an empty result without a query.
QString AdresAdiGetir(const QString& AdresID);
QString AdresAdiGetir(int AdresID);
// VERGINO as stored; "x" when the row exists and its tax number is blank.
QString AdresVergiNoGetir(const QString& AdresID);
QString AdresVergiNoGetir(int AdresID);
// FIRMAREFERANS as stored; empty when blank.
QString AdresFirmaReferansGetir(const QString& AdresID);
QString AdresFirmaReferansGetir(int AdresID);
// FATURADOVIZ (the party's default invoice currency) as stored; empty when blank.
QString AdresFaturaDovizGetir(const QString& AdresID);
QString AdresFaturaDovizGetir(int AdresID);
// [QryGenel] ADRESID of the first party with that firm reference; 0 when none or the
// reference is empty.
int AdresIDGetir(const QString& FirmaReferans);

// ---- Code tables ---------------------------------------------------------------------------

// [QryGenel2] The name of a code of a Tesnar code table (any table with a KODU column): ADI;
// for "BANKALAR" ADI + " " + SUBE; for "EKKODLAR" the KODU itself. Bulundu is false and the
// name empty when the code is not in the table; an empty code counts as found with an empty
// name. Tablo is a table name of the program's own code, never input: anything but a plain
// identifier throws ov::DbError.
QString KodAdiGetir(const QString& Tablo, const QString& Kod, bool& Bulundu);
QString KodAdiGetir(const QString& Tablo, const QString& Kod);

// ---- Pre-declaration numbers ---------------------------------------------------------------

// The next pre-declaration number of a year: one above the highest number of the year's
// pre-declarations and above every number handed out before. Each call reserves its number
// on the database in one transaction, so two workstations never receive the same one (a
// number handed out and never saved leaves a gap).
int YeniOnBeyannameNo(int Yil);
// The same on a connection of the caller's.
int YeniOnBeyannameNo(int Yil, ov::Connection& c);

// ---- USD rates of a day (Tesnar KURLAR) ----------------------------------------------------

// ALIS01 / SATIS01 of the first rate row of the day; 0 when the day has none.
double DolarAlisKuru(ov::TDateTime Tarih);
double DolarSatisKuru(ov::TDateTime Tarih);

// ---- Firm rights and banks -----------------------------------------------------------------

// True when the user has at least one OV_KullaniciFirma row.
bool KullaniciFirmaYetkisiVar(int KullaniciID);
// The condition that limits a search to the user's firms, "(FirmaID IN (?, ...))" (ov::inList) with
// the firm ids bound; empty (sql and params) when the user has no firm rows. Alan is the
// column the condition tests ("F.FirmaID" in a joined search): a column of the caller's own
// SQL, never input.
TSqlKosul KullaniciFirmaFiltresi(int KullaniciID, const QString& Alan = QStringLiteral("FirmaID"));
// True when the firm has at least one OV_FirmaBanka row.
bool FirmaBankaVar(int FirmaID);

// ---- BOOM balance, preferential origin, expense firm ---------------------------------------

struct TBOOMBakiye {
    int BOOMToplam = 0;     // OV_BOOM quantity of the part for the firm
    int OncekiIslenen = 0;  // OV_BOOMProcess quantity processed before
    int TesnarMiktar = 0;   // stock quantity of BOOM lines on the firm's import declarations
    int Bakiye = 0;         // BOOMToplam - OncekiIslenen - TesnarMiktar

    bool operator==(const TBOOMBakiye&) const = default;
};
// The BOOM balance of a part of a firm; true when it is above 0. Sums are truncated to whole
// pieces; an empty sum is 0.
bool BOOMParcaBakiye(int FirmaID, const QString& ParcaKodu, TBOOMBakiye& Bakiye);

// TercihliMenseiUlkeKodu of the supplier declaration of that firm, sender and part whose
// validity period (both ends inclusive, compared with midnight of Tarih) holds the day; empty
// when none, and without a query when FirmaID is below 1, a text is empty or Tarih is not
// positive.
QString TercihliMenseiGetir(int FirmaID, const QString& GondericiFirmaReferansNo,
                            const QString& ParcaKodu, ov::TDateTime Tarih);

struct TMasrafFirma {
    QString ADI;
    QString VERGIDAIRESI;
    QString VERGINO;

    bool operator==(const TMasrafFirma&) const = default;
};
// The expense firm of FTMASRAFFIRMA with code KOD1; false and empty texts when none or the
// code is empty.
bool MasrafFirmaGetir(const QString& Kod, TMasrafFirma& Firma);
