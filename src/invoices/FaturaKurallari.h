#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/text/Currency.h"

namespace ov {
class Connection;
class Dataset;
}  // namespace ov

// The invoice form's rules kept apart from its widgets: the ordered checks of the save, the
// cost and side-cost rules, a new invoice's defaults and the two ways a line goes away.

// ---- save ---------------------------------------------------------------------------------

// Where the form puts the cursor after a refused save.
enum class TFaturaOdak {
    Yok,
    FaturaGUID,
    TeslimSekli,
    NavlunFarki,
    SigortaFarki,
    FaturaDovizi,
    FaturaNo,
    Satici,
};

// What the save reads from the header, as the edits show it.
struct TFaturaKayitGirdisi {
    bool yeniKayit = false;
    int faturaID = 0;      // 0 on a new invoice
    bool ihracat = false;  // the type radio group shows its second item
    QString faturaTipi;    // the row's FaturaTipi
    QString faturaGUID;    // as typed
    int firmaID = 0;       // owner firm column
    QString teslimSekli;
    QString navlunFarkiMetni;  // the edit's text
    ov::Currency navlunFarki;
    QString sigortaFarkiMetni;
    ov::Currency sigortaFarki;
    QString faturaDovizi;  // the currency edit's text
    int saticiID = 0;      // 0: none
    QString firmaAdi;      // the owner firm's display
    QString faturaNo;      // as typed
    QString brutKG;        // the edits' texts
    QString netKG;
    QString kapAdet;
};

// The database answers the checks need. Each gives the FaturaID of a matching invoice, if any,
// leaving out `haric` (0 leaves out none).
struct TFaturaKayitSorgulari {
    std::function<std::optional<int>(int firmaID, const QString& guid, const QString& tip,
                                     int haric)>
        ayniGUID;
    std::function<bool(const QString& doviz)> dovizVar;  // a DOVIZCINSLERI code
    std::function<QString(int saticiID)> saticiDovizi;
    std::function<std::optional<int>(int saticiID, const QString& no, const QString& tip)>
        ayniNoSatici;
    std::function<std::optional<int>(int firmaID, const QString& no, const QString& tip, int haric)>
        ayniNoFirma;
};

// The first rule the header fails, or an empty message when it may be posted.
struct TFaturaKayitSonucu {
    QString mesaj;
    TFaturaOdak odak = TFaturaOdak::Yok;
    bool tamam() const { return mesaj.isEmpty(); }
};

extern const QString kYesilAlanlarMesaji;
extern const QString kSaticisizYeniFaturaMesaji;

TFaturaKayitSonucu FaturaKayitDenetle(const TFaturaKayitGirdisi& g, const TFaturaKayitSorgulari& s);
// The checks' queries on `db`, every value bound.
TFaturaKayitSorgulari FaturaKayitSorgulari(ov::Connection& db);

// ---- new invoice --------------------------------------------------------------------------

struct TYeniFaturaGirdisi {
    int faturaTipi = 0;  // 0 import, else export
    int kullaniciId = 0;
    int globalFirmaID = 0;     // the main window's firm
    int calisilanFirmaID = 0;  // the settings' working firm
    int tasiyiciFirmaID = 0;   // the settings' carrier
};
// Fills the appended row of `fatura` with a new invoice's values.
void YeniFaturaVarsayilanlari(ov::Dataset& fatura, const TYeniFaturaGirdisi& g);

// A GUID for an invoice whose GUID is blank; a filled one is kept as it is.
QString FaturaGUIDUret(const QString& mevcut);

// ---- lines --------------------------------------------------------------------------------

// Why lines of another invoice may not be copied onto this one; empty when they may.
// `kalemVar`: the invoice has lines, whether the grid shows them or not.
QString KalemGetirmeEngeli(bool onaylandi, bool kapatildi, bool kalemVar);

extern const QString kKarsidaKalemSorusu;
extern const QString kKalemSilSorusu;
extern const QString kGonderilmisFaturaUyarisi;
// The question before a line that is not at the partner goes: the warning first when the
// invoice was sent or came through the service.
QString KalemSilSorusu(bool gonderildi, const QString& invGUID);
QString KalemIsaretlendiMesaji(int sira);

// Marks the current line of `kalemler` as to be removed with the next invoice-data send.
void KalemSilindiIsaretle(ov::Dataset& kalemler);
// Deletes the current line of `kalemler` with its documents and costs in one transaction on
// `db`; an error rolls all of it back, reloads the list and is thrown on as ov::DbError.
// `oncekiCommit` (tests) runs just before the commit.
void KalemCocuklariylaSil(ov::Connection& db, ov::Dataset& kalemler,
                          const std::function<void()>& oncekiCommit = {});

// ---- costs and side costs -----------------------------------------------------------------

// The cost codes of the drop-down list, in their order.
const QStringList& MasrafKodlari();
// Domestic costs are always in lira: the currency is set to "TRY" and locked.
bool MasrafDoviziKilitli(const QString& kodu);
// The delivery-term rules of a cost; empty when it may be saved.
QString MasrafKayitDenetle(const QString& teslimSekli, const QString& faturaTipi,
                           const QString& kodu);

// The side-cost kinds of the radio group: "900", "901", "902" and their descriptions.
QString YanMasrafKodu(int itemIndex);
QString YanMasrafAciklamasi(int itemIndex);
int YanMasrafKodIndeksi(const QString& kodu);  // -1: unknown
// The side costs' total, 4 decimals.
ov::Currency YanMasrafToplami(ov::Dataset& yanMasraflar);
// On closing the side-cost list: unless the invoice is approved or closed, a total that differs
// from TedarikDisiYanMasraf is written into the invoice row and posted at once (no save rules),
// and the row is put back into edit mode. True when it posted.
bool YanMasrafToplaminiIsle(ov::Dataset& fatura, ov::Dataset& yanMasraflar);
