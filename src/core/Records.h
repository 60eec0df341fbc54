#pragma once

#include <QList>
#include <QString>

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// The records through which invoices, their lines, pre-declarations and their lines, parts
// master data, exporter's declarations and Tesnar addresses pass between screens, loaders and
// package builders. Plain values: a record holds its own copy of a nested record, copying a
// record copies its texts and lists, and records compare by value. `found` is true only when
// the loader found the row.

// A text of capacity one character: storing a longer text keeps its first character.
class TChar1 {
public:
    TChar1() = default;
    TChar1(const QString& text) : value_(text.left(1)) {}  // NOLINT: assigned like a text
    TChar1& operator=(const QString& text) {
        value_ = text.left(1);
        return *this;
    }
    operator QString() const { return value_; }  // NOLINT: read like a text
    const QString& text() const { return value_; }
    bool isEmpty() const { return value_.isEmpty(); }

    bool operator==(const TChar1&) const = default;
    bool operator==(const QString& other) const { return value_ == other; }

private:
    QString value_;
};

// ---- Error list -------------------------------------------------------------------------

struct THataTipi {
    QString AlanAdi;  // the field the entry is about; HataEkle leaves it empty
    bool Hata = false;
    QString HataTipi;  // the message text

    bool operator==(const THataTipi&) const = default;
};
using arrayOfHataTipi = QList<THataTipi>;

struct THataTipi_Array {
    arrayOfHataTipi Hata;              // entries in the order they were added
    bool mesajGonderilebilir = false;  // HataEkle does not change it
    int Sayisi = 0;                    // number of entries added by HataEkle

    bool operator==(const THataTipi_Array&) const = default;
};

// Appends one entry (AlanAdi empty) and counts it.
void HataEkle(THataTipi_Array& Liste, bool Hata, const QString& HataTipi);
// The list as it is shown: for every entry, CR LF, its AlanAdi and its HataTipi.
QString HataListesiMetni(const THataTipi_Array& Liste);

// ---- Taxes --------------------------------------------------------------------------------

// One tax of one declaration line (or one part's share of it).
struct TVergi {
    int KalemSira = 0;  // KALEMSIRANO of the declaration line
    QString VergiKodu;
    QString Aciklama;
    ov::Currency Matrah;
    double Oran = 0;
    ov::Currency Tutar;
    QString Tipi;

    bool operator==(const TVergi&) const = default;
};
using TVergiler = QList<TVergi>;

// ---- Parts master data, exporter's declarations, addresses ------------------------------

// One row of OV_MasterData; flags are stored as "X" / "." in their columns.
struct TOVMasterDataType {
    int MASTERDATAID = 0;
    int FIRMAID = 0;
    QString PARCAKODU;
    QString PARCAKODU2;
    QString PARCATANIMIORJ;
    QString PARCATANIMITR;
    QString GTIP;
    QString TICARITANIMI;
    QString MENSEIULKE;
    QString TARIFEMENSEIULKE;
    QString IHRBEYANTIPI;
    QString IHRBEYANNO;
    ov::TDateTime IHRBEYANTARIHI;
    double KDVORANI = 0;
    QString KISITLAMALAR;
    bool DIIBYAPILMAYACAK = false;
    bool DIIBVAR = false;
    QString GOZETIMBELGESINO;
    ov::TDateTime GOZETIMBELGESITARIHI;
    QString GOZETIMGRUBU;
    QString ACIKLAMA1;
    QString ACIKLAMA2;
    ov::TDateTime EKLEMETARIH;
    QString IRISKAPSAMIESYA;
    QString TAHLIL;
    QString GOZETIM;
    QString OLCUAYAR;
    QString KAYITBELGESI;
    QString ZIRAIKARANTINAGIDATEMAS;
    QString IHTISASTEBLIG;
    QString YETKILIITHALATCI;
    QString GAZYAZISIGEREKENLER;
    QString MENSEIBELGESIGEREKENLER;
    QString BANDROLGEREKENLER;
    QString ISGUM;
    QString HARITABILGISIICERENLER;
    QString IMEIKAYDIGEREKENLER;
    QString ASKERIESYAKAPSAMIPARCALAR;
    QString TAREKSTEBLIG;
    QString TAREKSNO;
    ov::TDateTime TAREKSTARIH;
    QString TAREKSIZINKODU;
    QString DAGGTIP;
    QString SFTP;
    bool KKDFMUAFPARCALAR = false;
    bool DAMPING = false;
    QString DAMPINGULKELER;
    bool EKMALIYUKUMLULUK = false;
    bool KOTA = false;
    bool AMBARGOLU = false;
    QString IRISNO;
    ov::TDateTime IRISTARIH;
    ov::TDateTime GECERLILIKTARIH;
    TChar1 ITKIBDENETLEME;  // the stored "X" or "." itself, not a flag
    QString SATIRKODU;
    QString DIIBISMI;
    QString SATIRKODU2;
    QString DIIBISMI2;
    QString SATIRKODU3;
    QString DIIBISMI3;
    QString SATIRKODU4;
    QString DIIBISMI4;
    QString SATIRKODU5;
    QString DIIBISMI5;
    QString LISTENUMARASI;
    ov::TDateTime DEGISTIRMETARIHI;
    QString ONCEKIGTIP;
    bool NKIST = false;
    bool AKTIFPARCA = false;
    bool KAST = false;
    bool found = false;

    bool operator==(const TOVMasterDataType&) const = default;
};

// One row of OV_IhrBeyan.
struct TOVIhrBeyanDataType {
    int FIRMAID = 0;
    QString IRSALIYENO;
    QString PARCANO;
    QString IHRBEYANTIPI;
    QString IHRBEYANNO;
    ov::TDateTime IHRBEYANTARIHI;
    QString ACIKLAMA;
    bool ISIBITTI = false;
    ov::TDateTime YUKLEMEZAMANI;
    bool found = false;

    bool operator==(const TOVIhrBeyanDataType&) const = default;
};

// One row of Tesnar's ADRES.
struct TOVTesnarAdresType {
    int ADRESID = 0;
    int ADRESSAHIBICINSI = 0;
    QString ADI;
    QString CADDE;
    QString POSTAKODU;
    QString ILILCE;
    QString TELEFON1;
    QString TELEFON2;
    QString TELEFON3;
    QString FAKSNO1;
    QString FAKSNO2;
    QString EMAIL;
    QString ULKEKODU;
    QString VERGIDAIRESI;
    QString VERGINO;
    int KIMLIKTURUKODU = 0;
    QString FIRMAREFERANS;
    QString ILGILIEPOSTA;
    QString ILGILICEPTEL;
    int VERGINOTIPI = 0;
    QString GENELSEKRETERLIKKODU;
    QString BIRLIKKODU;
    bool IPTAL = false;
    bool found = false;

    bool operator==(const TOVTesnarAdresType&) const = default;
};

// ---- Invoice documents, expenses and side costs -------------------------------------------

struct TOVFaturaBelgeType {  // OV_FaturaBelgeler
    int BelgeID = 0;
    int FaturaID = 0;
    QString BelgeKodu;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    bool BasvuruSonucuBeklenecek = false;

    bool operator==(const TOVFaturaBelgeType&) const = default;
};
using TOVFaturaBelgelerType = QList<TOVFaturaBelgeType>;

struct TOVFaturaKalemBelgeType {  // OV_FaturaKalemBelgeler
    int BelgeID = 0;
    int FaturaKalemID = 0;
    QString BelgeKodu;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    bool BasvuruSonucuBeklenecek = false;

    bool operator==(const TOVFaturaKalemBelgeType&) const = default;
};
using TOVFaturaKalemBelgelerType = QList<TOVFaturaKalemBelgeType>;

struct TOVFaturaMasraf {  // OV_FaturaMasraf
    int MasrafID = 0;
    int FaturaID = 0;
    QString Kodu;  // "NAVLUN", "SİGORTA", "YD_..."
    ov::Currency Tutari;
    QString Dovizi;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;
    ov::Currency ReelBelgeTutari;

    bool operator==(const TOVFaturaMasraf&) const = default;
};
using TOVFaturaMasraflarType = QList<TOVFaturaMasraf>;

struct TOVFaturaKalemMasraf {  // OV_FaturaKalemMasraf
    int MasrafID = 0;
    int FaturaKalemID = 0;
    QString Kodu;
    ov::Currency Tutari;
    QString Dovizi;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;

    bool operator==(const TOVFaturaKalemMasraf&) const = default;
};
using TOVFaturaKalemMasraflarType = QList<TOVFaturaKalemMasraf>;

struct TOVFaturaYanMasraf {  // OV_FaturaYanMasraf
    int FaturaYanMasrafID = 0;
    int FaturaID = 0;
    QString Kodu;
    QString Aciklama;
    ov::Currency Tutar;

    bool operator==(const TOVFaturaYanMasraf&) const = default;
};
using TOVFaturaYanMasraflarType = QList<TOVFaturaYanMasraf>;

// ---- Invoice and invoice line -------------------------------------------------------------

// One row of OV_Fatura with its lists and its three parties.
struct TOVFaturaType {
    TOVFaturaBelgelerType Belgeler;
    TOVFaturaMasraflarType Masraflar;
    TOVFaturaYanMasraflarType YanMasraflar;
    int FaturaID = 0;
    QString FaturaGUID;
    QString invGUID;
    QString invGUID2;
    int FirmaID = 0;
    ov::TDateTime KayitZamani;
    QString IthalatNo;
    QString IthalatNo2;
    QString LadaListNo;
    QString CmrBelgeNo;
    QString FaturaNo;
    ov::TDateTime FaturaTarihi;
    QString FaturaTipi;  // "EX" marks an export invoice
    int SaticiID = 0;
    TOVTesnarAdresType SaticiAdres;
    int AliciID = 0;
    TOVTesnarAdresType AliciAdres;
    int TasiyiciID = 0;
    TOVTesnarAdresType TasiyiciAdres;
    ov::Currency FaturaTutari;
    QString FaturaDovizi;
    ov::Currency FaturaTutariFOB;
    ov::Currency IskontoTutar;
    double BrutKG = 0;
    double NetKG = 0;
    int KapAdet = 0;
    QString Konsimento;
    QString AraKonsimento;
    bool Bedelsiz = false;
    QString TeslimSekli;
    QString TeslimYeri;
    QString ProformaFaturaNo;
    ov::Currency TedarikDisiYanMasraf;
    QString NakilAracTuru;
    QString TercihEdilenAntrepo;
    QString TicaretYapilanUlke;
    QString TPSOnayKodu;
    ov::TDateTime TPSOnayTarihi;
    ov::Currency ToplamIthalatBedeli;
    QString ATRNo;
    ov::TDateTime ATRTarihi;
    int ATROrjinalKopya = 0;
    QString BankaYazisiNo;
    QString BTBFormNo;
    ov::TDateTime BTBFormTarihi;
    QString OdemeSekli;
    ov::TDateTime OdemeTarihi;
    QString BankaKodu;
    ov::TDateTime AracGelisZamani;
    QString IhrBeyanTipi;
    QString IhrBeyanNo;
    ov::TDateTime IhrBeyanTarihi;
    int UzatmaGunSayisi = 0;
    QString UzatmaGunNedeni;
    QString Notlar;
    ov::Currency NavlunFarki;
    ov::Currency SigortaFarki;
    ov::Currency KKDFTutari;
    bool Onaylandi = false;
    bool Kapatildi = false;
    QString Company;
    QString GenelIrsaliyeNo;
    ov::TDateTime GenelIrsaliyeTarihi;
    bool found = false;

    bool operator==(const TOVFaturaType&) const = default;
};

// One row of OV_FaturaKalem with its whole invoice and its lists.
struct TOVFaturaKalemType {
    TOVFaturaType Fatura;
    TOVFaturaKalemBelgelerType Belgeler;
    TOVFaturaKalemMasraflarType Masraflar;
    int FaturaKalemID = 0;
    int FaturaID = 0;
    int Sira = 0;
    int KagitFaturaSira = 0;
    ov::Currency Tutari;
    ov::Currency IskontoTutari_Hesaplanmis;  // no column: only the pre-declaration line loader
    ov::Currency Tutari_Iskontolu;           // no column: only the pre-declaration line loader
    ov::Currency TutarCIF;
    double BrutKG = 0;
    double NetKG = 0;
    double Miktar = 0;
    QString MiktarBirimi;
    double MiktarZEV = 0;
    QString MiktarBirimiZEV;
    QString ParcaKodu;
    QString ParcaTanimi;
    QString ZEVParcaTanimi;
    QString ParcaKoduZEV;
    QString GTIP;
    ov::Currency BirimFiyati;
    double IstatistikiMiktar = 0;
    QString IstatistikiMiktarBirimi;
    QString MenseiUlke;
    QString TarifeMenseiUlke;
    QString IrsaliyeNo;
    ov::TDateTime IrsaliyeTarihi;
    QString MalzemeSeriNo;
    double CevrimSonrasiMiktar = 0;
    QString CevrimSonrasiMiktarBirimi;
    double KDVOrani = 0;
    QString DIIBNo;
    QString DIIBSatirKodu;
    double DIIBMiktar = 0;
    QString DIIBMiktarBirimi;
    bool KAST = false;  // column Kast
    bool BOOM = false;
    QString AracMotorNumarasi;
    QString AracSaseNumarasi;
    QString Marka_Turu;
    QString Marka_TescilNo;
    QString Marka_Adi;
    QString Marka_ReferansNo;
    QString Marka_ModelYili;
    QString Marka_Model;
    QString Marka_MotorHacmi;
    int Marka_SilindirAdedi = 0;
    QString Marka_Renk;
    QString Marka_Vites;
    QString Marka_MotorTipi;
    int Marka_MotorGucu = 0;
    QString AmbarKabulNo;
    ov::TDateTime AmbarKabulTarihi;
    QString SiparisNo;
    double SiparisMiktari = 0;
    bool Kapatildi = false;
    bool Bedelsiz = false;
    QString OdemeSekli;
    bool found = false;

    bool operator==(const TOVFaturaKalemType&) const = default;
};

// ---- Summary-declaration openings and transport documents ---------------------------------

struct TOVTasimaSenediSatirType {  // OV_TasimaSenediSatirlari
    int SatirNo = 0;
    double AcmaMiktari = 0;
    QString AmbarKodu;

    bool operator==(const TOVTasimaSenediSatirType&) const = default;
};
using TOVTasimaSenediSatirlarType = QList<TOVTasimaSenediSatirType>;

struct TOVOBTSTasimaSenediSatirType {  // OV_OBTSTasimaSenediSatirlari
    int SatirNo = 0;
    double AcmaMiktari = 0;
    QString AmbarKodu;

    bool operator==(const TOVOBTSTasimaSenediSatirType&) const = default;
};
using TOVOBTSTasimaSenediSatirlariType = QList<TOVOBTSTasimaSenediSatirType>;

struct TOVOBTasimaSenetType {  // OV_OBTasimaSenetleri with its lines
    QString TasimaSenediNo;
    TOVOBTSTasimaSenediSatirlariType OBTSTasimaSenediSatirlari;

    bool operator==(const TOVOBTasimaSenetType&) const = default;
};
using TOVOBTasimaSenetleriType = QList<TOVOBTasimaSenetType>;

struct TOVOzetBeyanAcmaType {                          // OV_OzetBeyan
    TOVTasimaSenediSatirlarType TasimaSenediSatirlar;  // single-document opening
    TOVOBTasimaSenetleriType OBTasimaSenetleri;        // several-document opening
    double Kayit = 0;
    QString OzetBeyanNo;
    TChar1 AmbarIci;
    TChar1 TSTumuBirKismi;
    TChar1 BaskaBirRejIleAcilacak;
    QString TasimaSenediNo;
    int TasimaSenediTekliCoklu = 0;
    ov::TDateTime OzetBeyanTarihi;  // 0 when the column holds no positive date

    bool operator==(const TOVOzetBeyanAcmaType&) const = default;
};
using TOVOzetBeyanAcmalarType = QList<TOVOzetBeyanAcmaType>;

// ---- Pre-declaration and its line ---------------------------------------------------------

// One row of OV_OnBeyanname.
struct TOVOnBeyannameType {
    TOVOzetBeyanAcmalarType OzetBeyanAcmalar;
    int OnBeyannameID = 0;
    int OnBeyannameYili = 0;
    int OnBeyannameNo = 0;
    int FirmaID = 0;
    QString BeyanTuru;
    QString RejimKodu;
    int SorumluPersonelID = 0;
    ov::TDateTime KayitZamani;
    QString GumrukKodu;
    int KapAdeti = 0;
    QString EsyaninBulunduguYer;
    QString AntrepoKodu;
    QString IsEmriNo;
    QString BankaKodu;
    int TesnarDosyaID = 0;
    int TesnarFaturaID = 0;
    int TesnarDekontID = 0;
    bool found = false;

    bool operator==(const TOVOnBeyannameType&) const = default;
};

// One row of OV_OnBeyannameAcma: an earlier declaration a pre-declaration line draws down.
struct TOVOnBeyannameKalemAcmaType {
    QString AcilacakBeyannameNo;
    int AcilacakSatirNo = 0;
    double Miktar = 0;

    bool operator==(const TOVOnBeyannameKalemAcmaType&) const = default;
};
using TOVOnBeyannameKalemAcmalarType = QList<TOVOnBeyannameKalemAcmaType>;

// One expense share of a pre-declaration line (computed, no table row).
struct TOVOnBeyannameKalemMasraf {
    QString Kodu;
    ov::Currency Tutari;  // in the expense's own currency
    QString Dovizi;
    ov::Currency Tutari_Cevrilmis;  // in the pre-declaration's currency for this kind of expense
    QString Dovizi_Cevrilmis;
    QString BelgeNo;
    ov::TDateTime BelgeTarihi;

    bool operator==(const TOVOnBeyannameKalemMasraf&) const = default;
};
using TOVOnBeyannameKalemMasraflarType = QList<TOVOnBeyannameKalemMasraf>;

// One row of OV_OnBeyannameKalem with its pre-declaration, draw-downs, invoice line and
// computed amounts.
struct TOVOnBeyannameKalemType {
    TOVOnBeyannameType OnBeyanname;
    TOVOnBeyannameKalemAcmalarType Acmalar;
    TOVFaturaKalemType FaturaKalem;
    int OnBeyannameKalemID = 0;
    int OnBeyannameID = 0;
    int FaturaKalemID = 0;
    int BeyannameKalemSiraNo = 0;
    int BeyannameKalemDigerID = 0;
    QString GTIP;
    double Miktar = 0;
    QString MiktarBirimi;
    double MiktarZEV = 0;
    QString MiktarBirimiZEV;
    ov::Currency FaturaTutari;
    ov::Currency FaturaTutari_Cevrilmis;  // no column
    double BtutKG = 0;                    // spelled like its column
    double NetKG = 0;
    double IstatistikiMiktar = 0;
    QString IstatistikiMiktarBirimi;
    QString RejimKodu;
    QString DIIBSatirKodu;
    bool KAST = false;  // column Kast
    bool BOOM = false;
    ov::Currency NavlunFarki;             // no column
    ov::Currency SigortaFarki;            // no column
    ov::Currency NavlunFarki_Cevrilmis;   // no column
    ov::Currency SigortaFarki_Cevrilmis;  // no column
    TOVOnBeyannameKalemMasraflarType Pay_MASRAF;
    bool found = false;

    bool operator==(const TOVOnBeyannameKalemType&) const = default;
};
