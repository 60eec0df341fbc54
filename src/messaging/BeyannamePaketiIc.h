#pragma once

// Inside the customs declaration package builder: the rows it reads, the working values of one
// build and one method per block of the document. The blocks live in files named after what
// they build (BeyannameBaslik, BeyannameTasima, BeyannameHesap, BeyannameKiymet,
// BeyannameKalemleri, BeyannameKalemHesap).

#include <QHash>
#include <QVariantList>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CurrencyRules.h"
#include "core/Lookups.h"
#include "core/Records.h"
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketi.h"
#include "partnerdocs/CustDec.h"
#include "platform/text/Currency.h"

namespace ov {
class Connection;
}

namespace beyanname {

// Texts compared the way the database compares codes: Turkish case-insensitive, trailing
// blanks ignored.
bool AyniMetin(const QString& a, const QString& b);

// An inland cost row of the head and of an item: its code, description and amount column.
struct TYurticiMasraf {
    const char* kod;
    const char* aciklama;
    const char* kolon;
};
std::span<const TYurticiMasraf> YurticiMasraflar();

// A Tesnar table read for every line of the file (or every line answer of the approved
// response) at once, with the columns the builder reads from it: only those are read, and a
// column read that is not listed throws "HATA: Sorgu X alanını vermedi.".
struct TTablo {
    const char* ad;
    const char* kolonlar;  // separated by ", "
};
namespace tablo {
inline constexpr TTablo Kalemler{
    "KALEMLER",
    "KALEMID, KALEMSIRANO, GTIP, ULUSLARARASIANLASMAKODU, IKINCILISLEMGORMUS, FATURATUTARI, "
    "FATURADK, FATURATLKARSILIGI, NETAGIRLIK, BRUTAGIRLIK, MIKTAR31, OLCUBIRIMI31, "
    "MIKTARISTATISTIKI, OLCUBIRIMIISTATISTIKI, KAPATMAMIKTARI, KAPATMABIRIMI, MIKTARALGILAMA1, "
    "OLCUBIRIMIALGILAMA1, MIKTARALGILAMA2, OLCUBIRIMIALGILAMA2, MIKTARALGILAMA3, "
    "OLCUBIRIMIALGILAMA3, MENSEIULKEKODU, AMBALAJKODU, IMALATCIID, MAHRECEIADE, ODEMESEKLI, "
    "KALEMISLEMNITELIGI, GIRISCIKISAMACI, BEDELLIBEDELSIZ, ALTREJIM1KODU, ALTREJIM2KODU, "
    "ALTREJIM3KODU, KOTAKODU, SATIRKODU, ESYABELIRTECI, ACIKLAMA_44, CIFDOLAR, "
    "ISTATISTIKIKIYMET, NAVLUNTUTARI, NAVLUNDK, SIGORTATUTARI, SIGORTADK, "
    "YURTDISIHARCAMALARDK, KAPADEDI, KAPCINSI, KAPKONTEYNERMARKASI, KAPKONTEYNERNUMARASI, "
    "TICARITANIMI, TICARITANIMIMUHTEVIYAT"};
// By KALEMID.
inline constexpr TTablo KalemOdemeSekli{"KALEMODEMESEKLI", "KALEMID, ODEMESEKLIKODU"};
inline constexpr TTablo Marka{"MARKA",
                              "KALEMID, MARKA_TURU, MARKA_TESCIL_NO, MARKA_ADI, REFERANS_NO, "
                              "MODEL_YILI, MODEL, MOTOR_HACMI, SILINDIR_ADEDI, RENK"};
inline constexpr TTablo KalemYurtdisiTutarDetay{
    "KALEMYURTDISITUTARDETAY",
    "KALEMID, KOMISYONLAR, DEPOLAMA, BANKA, ROYALTILISANSTUTARI, KALEMKAYITBELGEFARKI, "
    "GOZETIMTUTARI, YURTDISIDETAYDIGER, YURTDISIDETAYDIGERACIKLAMA"};
inline constexpr TTablo KalemYurticiTutarDetay{
    "KALEMYURTICITUTARDETAY",
    "KALEMID, BANKAKOMISYONU, ARDIYE, TAHLIYE, LIMAN, KULTURFONU, KKDF, CEVRE, "
    "YURTICIDETAYDIGER"};
inline constexpr TTablo TcgbAcma{
    "TCGBACMA",
    "KALEMID, ACILACAKBEYANNAMENUMARASI, ACILACAKKALEMSIRANO, ACMAMIKTARI, "
    "BILGININTANIMI"};
inline constexpr TTablo TarifeSorusu{"TARIFESORUSU", "KALEMID, TARIFESORUSUKODU, CEVAP"};
inline constexpr TTablo Belgeler{
    "BELGELER", "KALEMID, BELGEKODU, BELGEADI, VARLIGI, REFERANSI, TAMAMLAMATARIHI"};
inline constexpr TTablo Konteyner{"KONTEYNER", "KALEMID, KONTEYNERNO, ULKEKODU"};
inline constexpr TTablo KalemGidenVergiler{
    "KALEMGIDENVERGILER", "KALEMID, VERGIKODU, ACIKLAMA, VERGIMATRAHI, ORAN, MIKTAR, TIPI"};
inline constexpr TTablo TamamlayiciBilgiler{
    "TAMAMLAYICIBILGILER", "KALEMID, TAMAMLAYICIBILGIKODU, TAMAMLAYICIBILGININDEGERI"};
// By KALEMCEVAPID.
inline constexpr TTablo KalemVergiler{
    "KALEMVERGILER", "KALEMCEVAPID, VERGIKODU, TANIMI, VERGIMATRAHI, VERGININORANI, TUTARI, TIPI"};
inline constexpr TTablo KalemTarifeMesajlari{"KALEMTARIFEMESAJLARI",
                                             "KALEMCEVAPID, TIPI, KOD, MESAJ"};
}  // namespace tablo

// One row of a query, read by column name (case-insensitive). A column the query does not
// return throws ov::DbError: a Tesnar database without it cannot give the package.
class TSatir {
public:
    bool isNull(const char* kolon) const;
    // The value as text; NULL gives "".
    QString metin(const char* kolon) const;
    // NULL or empty text: what "its text is empty" means for a column.
    bool bos(const char* kolon) const;
    int tam(const char* kolon) const;
    double sayi(const char* kolon) const;
    // A money or Double column as Currency: rounded to 4 decimals.
    ov::Currency para(const char* kolon) const;
    ov::TDateTime tarih(const char* kolon) const;
    bool mantik(const char* kolon) const;
    // Whether the row comes before `diger` by the column, as ORDER BY puts them: NULL first,
    // then numbers, then texts (by their characters).
    bool once(const TSatir& diger, const char* kolon) const;

private:
    friend class TSorgu;
    // A value of a row: a number, a date (days) or a piece of one of the query's text buffers
    // (UTF-8 as the database keeps it, made a QString only when read; or UTF-16).
    struct THucre {
        union {
            double sayi = 0;
            quint32 yer[2];  // start and length in the buffer
        };
        enum Tur : quint8 { Bos, Sayi, Tarih, Metin8, Metin16 } tur = Bos;
    };
    // The rows of one query in a few buffers (cells row after row, and all their texts), shared
    // by the rows: a copy of a row is a reference, and a query costs a few allocations, not a
    // few per row. The columns by upper-case name, and by the address of the literal a caller
    // names them with (found once per query and literal: the lookup of every value read).
    struct TSonuc {
        static constexpr std::size_t kIsaretSayisi = 256;  // a power of two
        struct TIsaret {
            const char* kolon = nullptr;
            int sira = 0;
        };
        QHash<QString, int> ad;
        mutable std::array<TIsaret, kIsaretSayisi> isaret{};
        mutable std::size_t isaretDolu = 0;
        std::vector<THucre> hucreler;
        std::string metinler8;
        QString metinler16;
        int sira(const char* kolon) const;
    };
    const THucre& hucre(const char* kolon) const;
    QString metinOf(const THucre& h) const;

    std::shared_ptr<const TSonuc> sonuc_;
    qsizetype ilk_ = 0;  // the row's first cell
};
using TSatirlar = QList<TSatir>;
// The rows of one line (or line answer) in a table read for all of them.
using TSatirAraligi = std::span<const TSatir>;

// One element per inland cost of a detail row whose amount is above 0, in the table's order;
// the head's rows and an item's differ only in their class and the amount's element.
template <class E>
void YurticiMasraflariYaz(const TSatir& satir, ov::xml::List<E>* liste,
                          void (E::*tutarYaz)(const QString&)) {
    for (const TYurticiMasraf& m : YurticiMasraflar()) {
        const ov::Currency tutar = satir.para(m.kolon);
        if (tutar <= ov::Currency())
            continue;
        E* e = liste->Add();
        e->Set_ExpCode(QString::fromUtf8(m.kod));
        e->Set_ExpDesc(QString::fromUtf8(m.aciklama));
        (e->*tutarYaz)(CurrencyToXMLDecimal(tutar));
    }
}

// The rows of one statement with bound values.
class TSorgu {
public:
    static TSatirlar satirlar(ov::Connection& c, const QString& sql,
                              const QVariantList& params = {});
    static std::optional<TSatir> ilkSatir(ov::Connection& c, const QString& sql,
                                          const QVariantList& params = {});
};

// One build of the package.
class TDerleyici {
public:
    TDerleyici(ov::Connection& c, const TBeyannamePaketSecenekleri& s);
    TBeyannamePaketSonucu derle(int OnBeyannameID, int TesnarDosyaID);

private:
    // Head (header and parties).
    void kok();
    void baslikBasi();
    void faaliyetRaporu();
    void beyanname();
    void taraflar();
    template <class P>
    void adres(int AdresID, P* parti);
    void garantorVeTemsilci();
    // Transport, guarantee, earlier documents, export block.
    void tasima();
    void transit();
    void teminat();
    void oncekiBelgeler();
    void ihracat();
    // Head totals and costs; the duty totals after the last item.
    void baslikHesap();
    void vergiToplamlari();
    // Value declaration.
    void kiymetBeyani();
    // Items and their calculation.
    void kalemler();
    void kalem(const TSatir& k);
    void kalemHesap(const TSatir& k, IXMLCustDec_Head_Item_Calc* calc);
    void ediler(const TSatir& k, const std::optional<TSatir>& kalemCevap,
                IXMLCustDec_Head_Item_Calc* calc);
    void vergiler(const std::optional<TSatir>& kalemCevap, TSatirAraligi cevapVergileri,
                  const TSatir& k, IXMLCustDec_Head_Item_Calc* calc);
    void tamamlayiciBilgiler(const TSatir& k, const TSatir& kalemCevap,
                             IXMLCustDec_Head_Item_Calc* calc);

    // Queries on the build's connection.
    TSatirlar satirlar(const QString& sql, const QVariantList& params = {});
    std::optional<TSatir> ilkSatir(const QString& sql, const QVariantList& params = {});
    // The rows of a table keyed by KALEMID for one line of the file, and of a table keyed by
    // KALEMCEVAPID for one line answer of the approved response. Each table is read once for
    // every line of the file (a declaration of 999 lines would otherwise cost thousands of
    // queries); a line's rows keep the order the database returned them in.
    TSatirAraligi kalemSatirlari(const TTablo& tablo, int kalemID);
    TSatirAraligi cevapSatirlari(const TTablo& tablo, int kalemCevapID);
    // The lines of the file by KALEMSIRANO, and one line of it by KALEMID (read alone when it
    // belongs to another file).
    const TSatirlar& dosyaKalemleri();
    qsizetype kalemSirasi(int kalemID);  // -1 for a line of another file
    std::optional<TSatir> kalemGetir(int kalemID);
    // The approved response's answer of a line.
    std::optional<TSatir> kalemCevabi(int kalemSiraNo);
    // Name of a code in a Tesnar code table, and a party; the same code is read once a build.
    QString kodAdi(const char* tablo, const QString& kod);
    // A code and its name in a code table, into two children of an element.
    template <class E>
    void kodVeAdi(E* e, void (E::*kodYaz)(const QString&), void (E::*adYaz)(const QString&),
                  const char* tablo, const QString& kod) {
        (e->*kodYaz)(kod);
        (e->*adYaz)(kodAdi(tablo, kod));
    }
    const TAdresBilgileri& adresBilgileri(int AdresID);
    // Lira of an amount in a currency on the rate date, with the declaration kind as direction.
    // Nothing when it does not convert; a non-zero amount that does not convert also refuses
    // the package, naming the currency, the date and the element.
    std::optional<ov::Currency> tl(const QString& doviz, ov::Currency tutar, const char* eleman);
    const TKurSatiri* kurSatiri();
    // The USD rate of the registration date is missing (or 0) for an element that needs it.
    void dolarKuruHatasi(const char* eleman);
    void kurHatasi(TKurHatasi neden, const QString& doviz, ov::TDateTime tarih, const char* eleman);
    void hata(const QString& metin);

    ov::Connection& c_;
    TBeyannamePaketSecenekleri secenekler_;
    TBeyannamePaketSonucu sonuc_;
    int onBeyannameID_ = 0;

    // Working values of the build.
    IXMLCustDec* doc_ = nullptr;
    IXMLCustDec_Head* head_ = nullptr;
    TSatir dosya_;
    TSatir beyan_;
    int dosyaID_ = 0;
    QString beyanTuru_;  // the declaration kind: "IM", "EX" or "DEFAULT"
    ov::TDateTime kurTarihi_;
    bool ihracatRejimi_ = false;  // export by regime: USD buying instead of selling rates
    std::optional<TSatir> onayliCevap_;
    double dolarAlis_ = 0;   // USD rates of the registration date
    double dolarSatis_ = 0;  // (0 without registration date or rate row)
    bool dolarSatiri_ = false;
    TVergiler vergiToplamlari_;

    std::optional<TSatirlar> kalemler_;
    QHash<int, int> kalemSirasi_;  // KALEMID -> index in kalemler_
    std::optional<QHash<int, TSatir>> kalemCevaplari_;
    // A table's rows ordered by their key (in the database's order within a key) and where
    // each key's rows are: by the line's index in kalemler_ (and the rows of lines of other
    // files, read on their own), or by the line answer. The rows stay where they are for the
    // whole build: a line's range is a view of them.
    struct TAralik {
        qsizetype bas = 0;
        qsizetype adet = 0;
    };
    struct TKalemTablosu {
        std::vector<TSatir> satirlar;
        std::vector<TAralik> kalemler;
        std::map<int, std::vector<TSatir>> digerleri;
    };
    struct TCevapTablosu {
        std::vector<TSatir> satirlar;
        QHash<int, TAralik> cevaplar;
    };
    std::unordered_map<const TTablo*, TKalemTablosu> kalemAltSatirlari_;
    std::unordered_map<const TTablo*, TCevapTablosu> cevapAltSatirlari_;
    // The line last looked up: a line's tables are read one after another.
    int sonKalemID_ = 0;
    qsizetype sonKalemSirasi_ = -2;  // -1: not a line of the file; -2: none looked up yet
    bool kurOkundu_ = false;
    std::optional<TKurSatiri> kurSatiri_;
    QHash<const char*, QHash<QString, QString>> kodAdlari_;  // by table literal, then code
    QHash<int, TAdresBilgileri> adresler_;
    QHash<std::pair<QString, QString>, QString> rejimKodlari_;  // by a line's additional codes
    QHash<QString, TDovizKuru> dovizKurlari_;                   // of the rate date
};

}  // namespace beyanname
