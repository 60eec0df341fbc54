#include "messaging/TescilKapanisPaketi.h"

#include <algorithm>
#include <optional>

#include "core/Loaders.h"
#include "core/Lookups.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/PaketDegerleri.h"
#include "partnerdocs/WoIn.h"
#include "platform/db/Connection.h"
#include "platform/ui/Clock.h"
#include "platform/xml/Xml.h"

namespace {

// One pre-declaration line with the invoice it belongs to.
struct Satir {
    int OnBeyannameKalemID = 0;
    int FaturaID = 0;
    int Sira = 0;
    QString IsEmriNo;
    ov::Currency KKDFTutari;
};

// The lines in package order: by the job-order number the package carries, then invoice and
// invoice line, so every job order forms one run and every invoice one run inside it.
QList<Satir> satirlar(int OnBeyannameID) {
    OkumaSorgusu s(
        QStringLiteral(
            "SELECT OBK.OnBeyannameKalemID,OB.OnBeyannameID,OB.TesnarDosyaID,FK.Sira,F.IthalatNo,"
            "F.IthalatNo2,F.FaturaID,F.KKDFTutari FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
            "LEFT JOIN OV_OnBeyanname AS OB WITH(NOLOCK) ON OB.OnBeyannameID = OBK.OnBeyannameID "
            "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID "
            "LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID "
            "WHERE OBK.OnBeyannameID = ? ORDER BY F.IthalatNo,F.FaturaID,FK.Sira"),
        {OnBeyannameID});
    QList<Satir> liste;
    for (; !s.sonda(); s.sonraki())
        liste.append({s.tam("OnBeyannameKalemID"), s.tam("FaturaID"), s.tam("Sira"),
                      IsEmriNumarasi(s.metin("IthalatNo"), s.metin("IthalatNo2")),
                      s.para("KKDFTutari")});
    std::stable_sort(liste.begin(), liste.end(), [](const Satir& a, const Satir& b) {
        if (a.IsEmriNo != b.IsEmriNo)
            return a.IsEmriNo < b.IsEmriNo;
        if (a.FaturaID != b.FaturaID)
            return a.FaturaID < b.FaturaID;
        return a.Sira < b.Sira;
    });
    return liste;
}

bool ithalat(const QString& BeyanTuru) {
    return BeyanTuru == QLatin1String("IM") || BeyanTuru == QLatin1String("AN");
}

bool ihracat(const QString& BeyanTuru) {
    return BeyanTuru == QLatin1String("EX");
}

// The registration of the linked Tesnar file and its activity report.
struct Tescil {
    bool var = false;
    QString BEYANTURU;
    QString TESCILNO;
    ov::TDateTime TESCILTARIHI;
};

struct FaaliyetRaporu {
    bool var = false;
    int HATDURUMU = 0;
    ov::TDateTime VERGIMAKBUZLARIALINMAZAMANI;
    QString VERGIMAKBUZLARINO;
    ov::TDateTime INTACTARIHI;
    ov::TDateTime GECITHSONAERMETARIHI;
};

Tescil tescilGetir(int TesnarDosyaID) {
    OkumaSorgusu s(QStringLiteral("SELECT DOSYAID,BEYANTURU,TESCILNO,TESCILTARIHI FROM DOSYALAR "
                                  "WITH(NOLOCK) WHERE DOSYAID = ?"),
                   {TesnarDosyaID});
    if (s.bos())
        return {};
    return {true, s.metin("BEYANTURU"), s.metin("TESCILNO"), s.tarih("TESCILTARIHI")};
}

FaaliyetRaporu faaliyetRaporuGetir(int TesnarDosyaID) {
    OkumaSorgusu s(QStringLiteral("SELECT FAALIYETRAPOREKID,HATDURUMU,VERGIMAKBUZLARIALINMAZAMANI,"
                                  "VERGIMAKBUZLARINO,INTACTARIHI,GECITHSONAERMETARIHI FROM "
                                  "FAALIYETRAPOREK WITH(NOLOCK) WHERE DOSYAID = ?"),
                   {TesnarDosyaID});
    if (s.bos())
        return {};
    return {true,
            s.tam("HATDURUMU"),
            s.tarih("VERGIMAKBUZLARIALINMAZAMANI"),
            s.metin("VERGIMAKBUZLARINO"),
            s.tarih("INTACTARIHI"),
            s.tarih("GECITHSONAERMETARIHI")};
}

// The Tesnar line of the part a pre-declaration line is matched to.
struct TesnarKalemi {
    bool var = false;
    int KAPADEDI = 0;
    QString SATIRKODU;
    bool KITH = false;
};

TesnarKalemi tesnarKalemiGetir(int KalemDigerID) {
    OkumaSorgusu s(
        QStringLiteral("SELECT KD.KALEMDIGERID,KL.KAPADEDI,KL.SATIRKODU,KL.ALTREJIM1KODU,"
                       "KL.ALTREJIM2KODU,KL.ALTREJIM3KODU,KL.ALTREJIM4KODU,"
                       "KL.ALTREJIM5KODU FROM KALEMDIGER AS KD WITH(NOLOCK) "
                       "LEFT JOIN KALEMLER AS KL WITH(NOLOCK) ON KL.KALEMID = KD.KALEMID "
                       "WHERE KD.KALEMDIGERID = ?"),
        {KalemDigerID});
    if (s.bos())
        return {};
    TesnarKalemi k{true, s.tam("KAPADEDI"), s.metin("SATIRKODU"), false};
    for (const char* alan :
         {"ALTREJIM1KODU", "ALTREJIM2KODU", "ALTREJIM3KODU", "ALTREJIM4KODU", "ALTREJIM5KODU"})
        k.KITH = k.KITH || s.metin(alan) == QLatin1String("KITH");
    return k;
}

// The inward-processing authorisation of a line code: from the export list when its third
// character is "1" or "3", otherwise from the import list; built from the code itself when the
// register has no row.
QString tescilDefteriNo(const QString& SatirKodu) {
    if (SatirKodu.isEmpty())
        return {};
    const bool ihr = SatirKodu.size() >= 3 &&
                     (SatirKodu.at(2) == QLatin1Char('1') || SatirKodu.at(2) == QLatin1Char('3'));
    OkumaSorgusu s(
        QStringLiteral("SELECT DD.BELGEYIL,DD.BELGEKODALAN1,DD.BELGEKODALAN2 FROM %1 AS L "
                       "WITH(NOLOCK) INNER JOIN DAHILDEISLEME AS DD WITH(NOLOCK) ON "
                       "DD.DAHILDEISLEMEID = L.DAHILDEISLEMEID WHERE L.SATIRKODU = ?")
            .arg(ihr ? QLatin1String("IHRACATLISTESI") : QLatin1String("ITHALATLISTESI")),
        {SatirKodu});
    if (!s.bos())
        return QString::number(s.tam("BELGEYIL")).left(4) + QLatin1Char('/') +
               s.metin("BELGEKODALAN1") + QLatin1Char('-') + s.metin("BELGEKODALAN2");
    const QString kod = NoktaSil(SatirKodu);
    return QStringLiteral("20") + kod.mid(0, 2) + QStringLiteral("/D1-") + kod.mid(3, 5);
}

QString hatDurumu(int HATDURUMU, bool& yaz) {
    static const char* const kHarfler[] = {"", "Y", "B", "R", "G"};
    yaz = HATDURUMU >= 0 && HATDURUMU <= 4;
    return yaz ? QString::fromLatin1(kHarfler[HATDURUMU]) : QString();
}

void acmalariYaz(int OnBeyannameKalemID, IXMLWoIn_Invoice_InvoiceLine* satir) {
    OkumaSorgusu s(
        QStringLiteral(
            "SELECT * FROM OV_OnBeyannameAcma WITH(NOLOCK) WHERE OnBeyannameKalemID = ?"),
        {OnBeyannameKalemID});
    for (; !s.sonda(); s.sonraki()) {
        IXMLWoIn_Invoice_InvoiceLine_RegimeSpecific* a = satir->Get_RegimeSpecific()->Add();
        a->Set_DeclarationType(s.metin("BeyannameTuru"));
        a->Set_RefInvoiceNo(s.metin("ReferansFaturaNumarasi"));
        a->Set_RefInvoiceLineNo(s.tam("ReferansFaturaPozisyonu"));
        a->Set_RefRegistrationNo(s.metin("AcilacakBeyannameNo"));
        const ov::TDateTime t = s.tarih("AcilacakBeyannameTarihi");
        a->Set_RefRegistrationDate(TarihVar(t) ? XMLTarih(t) : QString());
        a->Set_RefRegistrationLineNo(s.tam("AcilacakSatirNo"));
        a->Set_Quantity(XMLOndalik(s.ondalik("Miktar")));
        a->Set_QuantityUom(s.metin("MiktarOlcuBirimi"));
        a->Set_BwhCode(s.metin("AntrepoKodu"));
        a->Set_AddInfo(s.metin("DetayBilgiler"));
        a->Set_IprCertificate(s.metin("DIIBNumarasi"));
        a->Set_IprLine(NoktaSil(s.metin("DIIBSatirNumarasi")));
    }
}

void ekAlanEkle(IXMLWoIn_Invoice_InvoiceLine* satir, const QString& tip, const QString& deger) {
    IXMLWoIn_Invoice_InvoiceLine_AdditionalFields* a = satir->Get_AdditionalFields()->Add();
    a->Set_Type(tip);
    a->Set_Value(deger);
}

// The correction the linked Tesnar line calls for, if any.
std::optional<TRejimDuzeltmesi> rejimDuzeltmesi(const TOVOnBeyannameKalemType& k,
                                                const TesnarKalemi& t, const QString& defterNo) {
    const bool tesnarKoduBos = t.SATIRKODU.trimmed().isEmpty();
    TRejimDuzeltmesi d;
    d.OnBeyannameKalemID = k.OnBeyannameKalemID;
    d.FaturaKalemID = k.FaturaKalemID > 0 ? k.FaturaKalemID : 0;
    if (k.RejimKodu == QLatin1String("5171") && !k.DIIBSatirKodu.isEmpty() &&
        (tesnarKoduBos || t.KITH)) {
        d.RejimKodu = QStringLiteral("4071");
        return d;
    }
    if (k.RejimKodu == QLatin1String("4071") && k.DIIBSatirKodu.isEmpty() && !tesnarKoduBos) {
        d.RejimKodu = QStringLiteral("5171");
        d.DIIBSatirKodu = t.SATIRKODU;
        d.DIIBNo = defterNo;
        return d;
    }
    return std::nullopt;
}

// Everything of the call that every line reads.
struct Baglam {
    const TOVOnBeyannameType& OnBeyanname;
    const TTescilKapanisSecenekleri& Secenekler;
    bool kapanis = false;
    Tescil tescil;
    FaaliyetRaporu rapor;
};

void tescilBilgisiYaz(const Baglam& b, const TOVOnBeyannameKalemType& k, const TesnarKalemi& t,
                      IXMLWoIn_Invoice_InvoiceLine* satir) {
    if (!b.tescil.var)
        return;
    IXMLWoIn_Invoice_InvoiceLine_RegistrationInfo* r = satir->Get_RegistrationInfo()->Add();
    r->Set_RegistrationType(b.tescil.BEYANTURU);
    r->Set_RegistrationNumber(b.tescil.TESCILNO);
    r->Set_RegistrationDate(XMLTarih(b.tescil.TESCILTARIHI));
    r->Set_RegistrationLineNo(k.BeyannameKalemSiraNo);
    if (b.kapanis)
        r->Set_ClosureDate(XMLTarih(b.tescil.TESCILTARIHI));
    if (t.var)
        r->Set_RegistrationPackageCount(t.KAPADEDI);
    if (!b.rapor.var)
        return;
    if (b.kapanis && ithalat(b.tescil.BEYANTURU) && TarihVar(b.rapor.VERGIMAKBUZLARIALINMAZAMANI))
        r->Set_ClosureDate(XMLTarih(b.rapor.VERGIMAKBUZLARIALINMAZAMANI));
    if (b.kapanis && ihracat(b.tescil.BEYANTURU) && TarihVar(b.rapor.INTACTARIHI))
        r->Set_ClosureDate(XMLTarih(b.rapor.INTACTARIHI));
    bool yaz = false;
    const QString durum = hatDurumu(b.rapor.HATDURUMU, yaz);
    if (yaz)
        r->Set_LineInformation(durum);
    if (TarihVar(b.rapor.GECITHSONAERMETARIHI))
        r->Set_Tempstockexpirydate(XMLTarih(b.rapor.GECITHSONAERMETARIHI));
}

void vergiMakbuzuYaz(const Baglam& b, IXMLWoIn_Invoice_InvoiceLine* satir) {
    if (!b.kapanis || !b.rapor.var)
        return;
    IXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields* p = satir->Get_ProcessBasedFields();
    if (TarihVar(b.rapor.VERGIMAKBUZLARIALINMAZAMANI))
        p->Set_TaxReceiptDate(XMLTarih(b.rapor.VERGIMAKBUZLARIALINMAZAMANI));
    p->Set_TaxReceiptNo(b.rapor.VERGIMAKBUZLARINO);
    // The exit date travels in BwhCode, where the partner reads it.
    if (ihracat(b.tescil.BEYANTURU) && TarihVar(b.rapor.INTACTARIHI))
        p->Set_BwhCode(XMLTarih(b.rapor.INTACTARIHI));
}

void vergileriYaz(const Baglam& b, const TOVOnBeyannameKalemType& k,
                  IXMLWoIn_Invoice_InvoiceLine* satir) {
    if (!b.kapanis)
        return;
    for (const TParcaBazliVergi& v : b.Secenekler.ParcaBazliVergiler) {
        if (v.KalemDigerID != k.BeyannameKalemDigerID)
            continue;
        IXMLDuty* d = satir->Get_Duty()->Add();
        d->Set_DutyCode(v.Vergi.VergiKodu);
        d->Set_DutyDesc(v.Vergi.Aciklama);
        d->Set_DutyBase(CurrencyToXMLDecimal(v.Vergi.Matrah));
        d->Set_DutyRate(XMLOndalik(v.Vergi.Oran));
        d->Set_DutyValue(CurrencyToXMLDecimal(v.Vergi.Tutar));
        d->Set_DutyPaymentType(v.Vergi.Tipi);
    }
}

// One InvoiceLine of the line; returns the correction of its regime code, if any.
std::optional<TRejimDuzeltmesi> kalemYaz(const Baglam& b, const TOVOnBeyannameKalemType& k,
                                         IXMLWoIn_Invoice_InvoiceLine* satir) {
    const TOVFaturaKalemType& fk = k.FaturaKalem;
    satir->Set_LineNo(fk.Sira);
    satir->Set_JobOrderLine(fk.Sira);
    satir->Get_PaymentInformation()->Set_PaymentType(fk.OdemeSekli);
    satir->Set_Amount(CurrencyToXMLDecimal(k.FaturaTutari));
    satir->Set_GWeight(XMLOndalik(k.BtutKG));
    satir->Set_NWeight(XMLOndalik(k.NetKG));
    satir->Set_Quantity(XMLOndalik(k.Miktar));
    satir->Set_Unit(k.MiktarBirimi);
    satir->Set_RegimeCode(k.RejimKodu);
    IXMLWoIn_Invoice_InvoiceLine_Item* item = satir->Get_Item();
    item->Set_ItemNo(IkinciNoktaTire(fk.ParcaKodu));
    item->Set_ItemDesc(fk.ParcaTanimi);
    item->Set_HsCode(NoktaSil(fk.GTIP));
    item->Set_Coo(UlkeISOKoduGetir(fk.MenseiUlke));
    item->Set_StatisticalQuantity(XMLOndalik(k.IstatistikiMiktar));
    item->Set_StatisticalUom(k.IstatistikiMiktarBirimi);
    item->Set_UnitPrice(CurrencyToXMLDecimal(fk.BirimFiyati));
    if (!fk.SiparisNo.isEmpty())
        item->Set_OrderNo(fk.SiparisNo);
    if (!fk.IrsaliyeNo.isEmpty())
        item->Set_DelNoteNo(fk.IrsaliyeNo);
    if (TarihVar(fk.IrsaliyeTarihi))
        item->Set_DelNoteDate(XMLTarih(fk.IrsaliyeTarihi));

    acmalariYaz(k.OnBeyannameKalemID, satir);
    const TesnarKalemi t = tesnarKalemiGetir(k.BeyannameKalemDigerID);
    tescilBilgisiYaz(b, k, t, satir);
    vergiMakbuzuYaz(b, satir);

    const QString defterNo = tescilDefteriNo(t.SATIRKODU);
    if (!t.SATIRKODU.isEmpty()) {
        ekAlanEkle(satir, QStringLiteral("IPRCERTIFICATE"), defterNo);
        ekAlanEkle(satir, QStringLiteral("IPRLINE"), NoktaSil(t.SATIRKODU));
    }
    const auto duzeltme = rejimDuzeltmesi(k, t, defterNo);
    if (fk.found) {
        if (!fk.AracMotorNumarasi.isEmpty())
            ekAlanEkle(satir, QStringLiteral("ENGINENUMBER"), fk.AracMotorNumarasi);
        if (!fk.AracSaseNumarasi.isEmpty())
            ekAlanEkle(satir, QStringLiteral("VINNUMBER"), fk.AracSaseNumarasi);
    }
    vergileriYaz(b, k, satir);
    return duzeltme;
}

void faturaYaz(const Baglam& b, const Satir& r, const TOVFaturaType& f, IXMLWoIn_Invoice* inv) {
    inv->Set_InvGUID(f.invGUID2.isEmpty() ? f.invGUID : f.invGUID2);
    inv->Set_InvoiceNo(f.FaturaNo);
    inv->Set_InvoiceDate(XMLTarih(f.FaturaTarihi));
    const QString company = f.Company.isEmpty() ? DM1->SBT_Company : f.Company;
    inv->Set_Company(company);
    inv->Set_Plant(company);
    auto ekAlan = [&](const QString& tip, const QString& deger) {
        IXMLWoIn_Invoice_AdditionalFields* a = inv->Get_AdditionalFields()->Add();
        a->Set_Type(tip);
        a->Set_Value(deger);
    };
    if (ithalat(b.OnBeyanname.BeyanTuru) && r.KKDFTutari > ov::Currency())
        ekAlan(QStringLiteral("KKDFVAR"), QStringLiteral("X"));
    if (!f.ATRNo.isEmpty())
        ekAlan(QStringLiteral("ATRNO"), f.ATRNo);
    if (TarihVar(f.ATRTarihi))
        ekAlan(QStringLiteral("ATRTARIHI"), XMLTarih(f.ATRTarihi));
}

void kokYaz(const Baglam& b, const QString& isEmriNo, IXMLWoIn* w) {
    const QString& tur = b.OnBeyanname.BeyanTuru;
    if (ithalat(tur))
        w->Set_ActionCode(b.kapanis ? QStringLiteral("SC") : QStringLiteral("CDI"));
    else if (ihracat(tur))
        w->Set_ActionCode(b.kapanis ? QStringLiteral("IN") : QStringLiteral("T"));
    w->Set_Source(QStringLiteral("Velmora"));
    w->Set_Version(QStringLiteral("1"));
    w->Set_CreatedAt(XMLTarihSaat(ov::TDateTime::fromDateTime(ov::clock().now())));
    w->Set_ProcessType(tur);
    w->Set_Cb(DM1->SBT_GumrukMusaviriKodu);
    w->Get_JobOrder()->Set_JobOrderID(isEmriNo);
}

}  // namespace

QString IsEmriNumarasi(const QString& IthalatNo, const QString& IthalatNo2) {
    return IthalatNo2.isEmpty() ? IthalatNo : IthalatNo2;
}

QStringList OnBeyannameIsEmriNolari(int OnBeyannameID) {
    QStringList liste;
    for (const Satir& r : satirlar(OnBeyannameID))
        if (liste.isEmpty() || liste.last() != r.IsEmriNo)
            liste.append(r.IsEmriNo);
    return liste;
}

void Tescil_Kapanis_PaketHazirla(const TOVOnBeyannameType& OnBeyanname,
                                 const TTescilKapanisSecenekleri& Secenekler,
                                 TMesajStrList& MesajStrList, TRejimDuzeltmeleri& Duzeltmeler) {
    Baglam b{OnBeyanname, Secenekler, Secenekler.PaketTipi == kPaketKapanis,
             tescilGetir(OnBeyanname.TesnarDosyaID),
             faaliyetRaporuGetir(OnBeyanname.TesnarDosyaID)};
    const bool hepsi = Secenekler.IsEmriSecimi == kTumIsEmirleri;

    // One document per run of the same job-order number (the rows are ordered by it).
    std::optional<ov::xml::Document> doc;
    IXMLWoIn* w = nullptr;
    std::optional<QString> isEmri;
    std::optional<int> fatura;
    IXMLWoIn_Invoice* inv = nullptr;
    double brut = 0, net = 0;
    auto bitir = [&] {
        if (!doc)
            return;
        w->Get_JobOrder()->Set_GWeight(XMLOndalik(brut));
        w->Get_JobOrder()->Set_NWeight(XMLOndalik(net));
        MesajStrList.append({doc->xml(), *isEmri});
        doc.reset();
    };

    for (const Satir& r : satirlar(OnBeyanname.OnBeyannameID)) {
        if (!hepsi && r.IsEmriNo != Secenekler.IsEmriSecimi)
            continue;
        if (!isEmri || *isEmri != r.IsEmriNo) {
            bitir();
            doc.emplace();
            w = GetWoIn(*doc);
            isEmri = r.IsEmriNo;
            kokYaz(b, r.IsEmriNo, w);
            brut = net = 0;
            fatura.reset();
        }
        TOVOnBeyannameKalemType k;
        OnBeyannameKalemGetir(r.OnBeyannameKalemID, k);
        if (!fatura || *fatura != r.FaturaID) {
            inv = w->Get_Invoice()->Add();
            faturaYaz(b, r, k.FaturaKalem.Fatura, inv);
            fatura = r.FaturaID;
        }
        if (auto d = kalemYaz(b, k, inv->Get_InvoiceLine()->Add())) {
            d->PaketSira = static_cast<int>(MesajStrList.size());
            Duzeltmeler.append(*d);
        }
        brut += k.BtutKG;
        net += k.NetKG;
    }
    bitir();
}

void RejimDuzeltmeleriniUygula(const TRejimDuzeltmeleri& Duzeltmeler, int PaketSira) {
    // Emptied columns hold '', never NULL, whatever the driver makes of a null text.
    auto metin = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    ov::Connection& c = TesnarBaglantisi();
    ov::TransactionScope islem(c);
    for (const TRejimDuzeltmesi& d : Duzeltmeler) {
        if (PaketSira >= 0 && d.PaketSira != PaketSira)
            continue;
        c.exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET RejimKodu = ?, DIIBSatirKodu = ? "
                              "WHERE OnBeyannameKalemID = ?"),
               {metin(d.RejimKodu), metin(d.DIIBSatirKodu), d.OnBeyannameKalemID});
        if (d.FaturaKalemID > 0)
            c.exec(QStringLiteral("UPDATE OV_FaturaKalem SET DIIBSatirKodu = ?, DIIBNo = ? "
                                  "WHERE FaturaKalemID = ?"),
                   {metin(d.DIIBSatirKodu), metin(d.DIIBNo), d.FaturaKalemID});
    }
    islem.commit();
}
