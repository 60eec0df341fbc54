#pragma once

#include <QString>
#include <functional>

#include "invoices/DagitimSecimi.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

class TDM1;
namespace ov {
class Connection;
class Dataset;
}  // namespace ov

// The runs of the three distribution dialogs over the invoices their criteria select: weights
// and package count, insurance / freight / carrier, domestic and foreign costs. Each gets what
// the dialog's checks already parsed, shows its questions and messages through ov::ui() and
// returns whether it wrote (DagitimYapildi): false after a refused check, an empty selection or
// Cancel, so the main window then does not search again.

enum class TIslemTipi { Sil = 0, Dagit = 1 };

struct TAgirlikGirdisi {
    TDagitimKriterleri kriterler;
    bool BrutKGDagit = true;
    bool NetKGDagit = true;
    bool KapAdetiDagit = true;
    bool NeteGoreDagit = false;
    bool BruteGoreDagit = false;
    double BrutKG = 0;  // G
    double NetKG = 0;   // N
    int KapAdeti = 0;   // K
    bool KapAdetiGirildi = false;
};
bool AgirlikDagitSil(const TAgirlikGirdisi& g, TIslemTipi islem, TDM1& dm);

// The three modes of the insurance dialog.
enum class TSigortaModu { Sigorta = 0, Navlun = 1, Tasiyici = 2 };

struct TSigortaGirdisi {
    TDagitimKriterleri kriterler;
    TSigortaModu mod = TSigortaModu::Sigorta;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    bool TutarDagitilacak = false;
    ov::Currency Tutar;
    bool ReelDagitilacak = false;
    bool ReelTutarVar = false;  // a real amount was typed (and reads as one)
    ov::Currency ReelTutar;
    QString Doviz;
    bool NavlunKiymeteGore = false;
    int TasiyiciID = 0;
};
bool SigortaDagitSil(const TSigortaGirdisi& g, TIslemTipi islem, TDM1& dm);

// "< %10 A": the real amount plus 10 %, rounded to 2 decimals.
ov::Currency OnPctFazlasi(ov::Currency reel);

struct TMasrafGirdisi {
    TDagitimKriterleri kriterler;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    ov::Currency Tutar;
    QString Doviz;
    QString Kodu;
    bool KalemSeviyesi = false;
};
bool MasrafDagit(const TMasrafGirdisi& g, TDM1& dm);

// The cost codes of the domestic/foreign dialog, in list order.
QStringList YurtIciYurtDisiMasrafKodlari();

// Moves `masraflar` (cost rows of one invoice or line) to the first row of code `kod`, number
// `belgeNo` (exactly) and the date of `tarih`; false when none matches.
bool EslesenMasrafaGit(ov::Dataset& masraflar, const QString& kod, const QString& belgeNo,
                       ov::TDateTime tarih);

// The count question of a run over `q`: false after `bosMesaj` when it is empty, or on Cancel.
bool FaturalarOnaylandi(ov::Dataset& q, const QString& bosMesaj, const QString& soruBasi,
                        const QString& soruSonu);

// Runs `isle` on every row of `q` from the first, each invoice together with what it writes of
// its lines, costs and documents in one transaction of `db`: an invoice is written whole or
// not at all. A database error stops the run; the invoices committed before it stay, and the
// DbError thrown tells how many they are and that running the work again completes it.
void HerFaturaIcinIsle(ov::Dataset& q, ov::Connection& db, const std::function<void()>& isle);
