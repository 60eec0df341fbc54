#include "messaging/CBFeePaketi.h"

#include <QUuid>

#include "core/Lookups.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/PaketDegerleri.h"
#include "partnerdocs/CBFee.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/Clock.h"
#include "platform/xml/Xml.h"

namespace {

QString para(ov::Currency c) {
    return CurrencyToXMLDecimal(c);
}

// The linked declaration file.
struct Dosya {
    bool var = false;
    int DOSYAID = 0;
    QString TESCILNO;
    ov::TDateTime TESCILTARIHI;
    QString BEYANTURU;
    QString REJIMKODU;
    int DOSYAYIL = 0;
    int GONDERICIADRESID = 0;
    int ALICIADRESID = 0;
    QString ODEMESEKLIKODU;
    ov::Currency SIGORTATUTARI;
    QString SIGORTADK;
    ov::Currency SIGORTATLKARSILIGI;
    ov::Currency NAVLUNTUTARI;
    QString NAVLUNDK;
    ov::Currency NAVLUNTLKARSILIGI;
    QString CIKISTAKIARACINKIMLIGI;
};

Dosya dosyaGetir(int TesnarDosyaID) {
    if (TesnarDosyaID <= 0)
        return {};
    OkumaSorgusu s(QStringLiteral("SELECT * FROM DOSYALAR WITH(NOLOCK) WHERE DOSYAID = ?"),
                   {TesnarDosyaID});
    if (s.bos())
        return {};
    return {true,
            s.tam("DOSYAID"),
            s.metin("TESCILNO"),
            s.tarih("TESCILTARIHI"),
            s.metin("BEYANTURU"),
            s.metin("REJIMKODU"),
            s.tam("DOSYAYIL"),
            s.tam("GONDERICIADRESID"),
            s.tam("ALICIADRESID"),
            s.metin("ODEMESEKLIKODU"),
            s.para("SIGORTATUTARI"),
            s.metin("SIGORTADK"),
            s.para("SIGORTATLKARSILIGI"),
            s.para("NAVLUNTUTARI"),
            s.metin("NAVLUNDK"),
            s.para("NAVLUNTLKARSILIGI"),
            s.metin("CIKISTAKIARACINKIMLIGI")};
}

// The broker's invoice.
struct Fatura {
    struct Serbest {
        QString STR;
        QString KODU;
        ov::Currency DEGER;
    };
    bool var = false;
    int EFATURATYPE = 0;
    QString FTFATURASERI;
    QString FTFATURANO;
    ov::TDateTime FTFATURATARIHI;
    int FTLIRATURU = 0;
    QString FTREFERANSNUMARASI;
    ov::Currency FTCIFKIYMETI;
    ov::TDateTime FTTESCILTARIHI;
    ov::Currency FTTOPLAMTUTAR;
    ov::Currency FTONTOPLAMTUTAR;
    ov::Currency FTKDVTUTARI;
    ov::Currency FTKDV;
    int FTKONTEYNERSAYISI = 0;
    QString FTACIKLAMA;
    QList<Serbest> Serbestler;  // FTSERBEST1.. FTSERBEST14
};

Fatura faturaGetir(int TesnarFaturaID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM FTFATURA WITH(NOLOCK) WHERE FTFATURAID = ?"),
                   {TesnarFaturaID < 1 ? 0 : TesnarFaturaID});
    Fatura f;
    if (s.bos())
        return f;
    f.var = true;
    f.EFATURATYPE = s.tam("EFATURATYPE");
    f.FTFATURASERI = s.metin("FTFATURASERI");
    f.FTFATURANO = s.metin("FTFATURANO");
    f.FTFATURATARIHI = s.tarih("FTFATURATARIHI");
    f.FTLIRATURU = s.tam("FTLIRATURU");
    f.FTREFERANSNUMARASI = s.metin("FTREFERANSNUMARASI");
    f.FTCIFKIYMETI = s.para("FTCIFKIYMETI");
    f.FTTESCILTARIHI = s.tarih("FTTESCILTARIHI");
    f.FTTOPLAMTUTAR = s.para("FTTOPLAMTUTAR");
    f.FTONTOPLAMTUTAR = s.para("FTONTOPLAMTUTAR");
    f.FTKDVTUTARI = s.para("FTKDVTUTARI");
    f.FTKDV = s.para("FTKDV");
    f.FTKONTEYNERSAYISI = s.tam("FTKONTEYNERSAYISI");
    f.FTACIKLAMA = s.metin("FTACIKLAMA");
    for (int i = 1; i <= 14; ++i) {
        const QByteArray ad = "FTSERBEST" + QByteArray::number(i);
        f.Serbestler.append({s.metin(ad + "STR"), s.metin(ad + "KODU"), s.para(ad + "DEGER")});
    }
    return f;
}

struct Dekont {
    bool var = false;
    int FTDEKONTID = 0;
    int FTDSIRANO = 0;
    ov::TDateTime FTDTARIH;
    QString FTDACIKLAMA;
};

Dekont dekontGetir(int FTDEKONTID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) WHERE FTDEKONTID = ?"),
                   {FTDEKONTID});
    if (s.bos())
        return {};
    return {true, s.tam("FTDEKONTID"), s.tam("FTDSIRANO"), s.tarih("FTDTARIH"),
            s.metin("FTDACIKLAMA")};
}

struct DekontKalemi {
    QString Adi;  // FTBELGEADI trimmed, upper-cased by Turkish rules
    ov::Currency FTTUTAR;
    ov::Currency FTKDV;
    QString MASRAFTURU;
    QString MASRAFTEDARIKCIKODU;
    QString FTBELGEKODU;
    ov::TDateTime FTBELGETARIHI;
    bool ODENMIS = false;
};

QList<DekontKalemi> dekontKalemleri(int FTDEKONTID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM FTDEKONTDETAIL WITH(NOLOCK) WHERE FTDEKONTID = ?"),
                   {FTDEKONTID});
    QList<DekontKalemi> liste;
    for (; !s.sonda(); s.sonraki())
        liste.append({TurkceUpperCase(s.metin("FTBELGEADI").trimmed()), s.para("FTTUTAR"),
                      s.para("FTKDV"), s.metin("MASRAFTURU"), s.metin("MASRAFTEDARIKCIKODU"),
                      s.metin("FTBELGEKODU"), s.tarih("FTBELGETARIHI"), s.bayrak("ODENMIS")});
    return liste;
}

bool toplamKdv(const DekontKalemi& k) {
    return k.Adi == QStringLiteral("TOPLAM KDV");
}

// The registered declarations of the party in the year up to this one.
int beyannameSayisi(const Dosya& d) {
    if (!d.var)
        return 0;
    const bool ihr = d.BEYANTURU == QLatin1String("EX");
    return TesnarBaglantisi()
        .scalar(QStringLiteral("SELECT COUNT(*) AS TOPLAM FROM DOSYALAR WITH(NOLOCK) WHERE "
                               "BEYANTURU = ? AND %1 = ? AND DOSYAYIL = ? AND DOSYAID <= ? AND "
                               "TESCILNO <> ''")
                    .arg(ihr ? QLatin1String("GONDERICIADRESID") : QLatin1String("ALICIADRESID")),
                {d.BEYANTURU, ihr ? d.GONDERICIADRESID : d.ALICIADRESID, d.DOSYAYIL, d.DOSYAID})
        .toInt();
}

struct UsdDegeri {
    ov::Currency Deger;
    double SatisKuru = 0;
};

// The customs value in USD of the invoice; an empty Hata means it could be computed.
UsdDegeri usdDegeri(const Fatura& f, const Dosya& d, QString& Hata) {
    if (!TarihVar(f.FTTESCILTARIHI)) {
        Hata = QStringLiteral(
            "Hizmet faturasında tescil tarihi girilmemiş, USD kuru "
            "alınamadı! Paket gönderilemez.");
        return {};
    }
    double alis = 0, satis = 0;
    DolarKuru(f.FTTESCILTARIHI, alis, satis);
    const bool alisKuru =
        d.BEYANTURU == QLatin1String("EX") || d.REJIMKODU == QLatin1String("TREX");
    const double kur = alisKuru ? alis : satis;
    if (kur <= 0) {
        Hata = f.FTTESCILTARIHI.date().toString(ov::RegionalSettings::current().shortDateFormat) +
               QStringLiteral(" tarihli USD ") +
               (alisKuru ? QStringLiteral("alış") : QStringLiteral("satış")) +
               QStringLiteral(" kuru girilmemiş! Paket gönderilemez.");
        return {};
    }
    return {f.FTCIFKIYMETI / kur, satis};
}

QString vendorDocNo(const Fatura& f, bool& yaz, QString& Hata) {
    yaz = true;
    if (f.EFATURATYPE == 0)
        return f.FTFATURASERI + QLatin1Char('-') + f.FTFATURANO;
    if (f.EFATURATYPE == 1 || f.EFATURATYPE == 2) {
        bool ok = false;
        const int no = f.FTFATURANO.trimmed().toInt(&ok);
        if (!ok)
            Hata = QStringLiteral("Hizmet faturası numarası (") + f.FTFATURANO +
                   QStringLiteral(") sayı değil! Paket gönderilemez.");
        return InvoiceIdOlustur(f.FTFATURASERI,
                                static_cast<quint16>(f.FTFATURATARIHI.date().year()), no);
    }
    yaz = false;
    return {};
}

QString paraBirimi(int FTLIRATURU) {
    static const char* const kBirimler[] = {"TL", "TRY", "USD", "EUR"};
    return FTLIRATURU >= 0 && FTLIRATURU <= 3 ? QString::fromLatin1(kBirimler[FTLIRATURU])
                                              : QString();
}

// What the expenses of the invoice say for the calculation block.
struct MasrafSayilari {
    int oz1 = 0, oz2 = 0, oz3 = 0, oz4 = 0, oz5 = 0, oz6 = 0, ith11 = 0;
    bool g25 = false, g2 = false, ihr5 = false;

    void say(const QString& t) {
        auto bir = [&](std::initializer_list<const char*> kodlar) {
            for (const char* k : kodlar)
                if (t == QString::fromUtf8(k))
                    return true;
            return false;
        };
        oz1 += bir({"ÖZ-1"});
        oz2 += bir({"ÖZ-2"});
        oz3 += bir({"ÖZ-3"});
        oz4 += bir({"ÖZ-4", "ÖZ-4.1", "ÖZ-4.2", "ÖZ4.1", "ÖZ4.2"});
        oz5 += bir({"ÖZ-5"});
        oz6 += bir({"ÖZ-6"});
        ith11 += bir({"İTH-11", "ITH-11"});
        g25 = g25 || bir({"G25"});
        g2 = g2 || bir({"G2", "G20"});
        ihr5 = ihr5 || bir({"İHR-5", "IHR-5"});
    }

    QString ozelIslemler(bool ihracat) const {
        QStringList l;
        auto ekle = [&](const char* etiket, int n) {
            if (n > 0)
                l << QString::fromLatin1(etiket) + QString::number(n);
        };
        ekle("OZ1,", oz1);
        ekle("OZ2,", oz2);
        ekle("OZ3,", oz3);
        ekle(ihracat ? "OZ4.2," : "OZ4.1,", oz4);
        ekle("OZ5,", oz5);
        ekle("OZ6,", oz6);
        return l.join(QLatin1Char(';'));
    }
};

void masraflariYaz(const Fatura& f, IXMLCBFee_Documents* doc, MasrafSayilari& sayilar) {
    for (const Fatura::Serbest& s : f.Serbestler) {
        if (s.STR.isEmpty() && s.KODU.isEmpty() && s.DEGER.isZero())
            continue;
        IXMLCBFee_Documents_Expense* e = doc->Get_Expense()->Add();
        e->Set_ExpType(s.KODU);
        e->Set_ExpTypeDesc(s.STR);
        e->Set_ExpAmountTL(para(s.DEGER));
        e->Set_VatRatio(para(f.FTKDV));
        sayilar.say(s.KODU);
    }
}

void dekontKalemleriniYaz(const QList<DekontKalemi>& kalemler, IXMLCBFee_Documents* doc) {
    QList<const DekontKalemi*> masraflar;
    QList<ov::Currency> tutarlar, kdvler;
    ov::Currency toplam;
    for (const DekontKalemi& k : kalemler) {
        if (toplamKdv(k)) {
            toplam += k.FTTUTAR;
            continue;
        }
        masraflar.append(&k);
        tutarlar.append(k.FTTUTAR);
        kdvler.append(k.FTKDV);
    }
    const TDekontKdvDagilimi kdv = DekontKdvDagit(tutarlar, kdvler, toplam);
    IXMLCBFee_Documents_InfLet* son = nullptr;
    for (qsizetype i = 0; i < masraflar.size(); ++i) {
        const DekontKalemi& k = *masraflar.at(i);
        IXMLCBFee_Documents_InfLet* e = son = doc->Get_InfLet()->Add();
        e->Set_ExpType(k.MASRAFTURU);
        e->Set_ExpTypeDesc(KodAdiGetir(QStringLiteral("PLV_MASRAFTIPLERI"), k.MASRAFTURU));
        e->Set_ExpAmountTL(para(k.FTTUTAR));
        e->Set_ExpAmountwoVat(para(k.FTTUTAR));
        e->Set_VatAmount(para(kdv.KalemKdv.at(i)));
        const QString brut = para(k.FTTUTAR + XMLDecimalToCurrency(e->Get_VatAmount()));
        e->Set_ExpAmountTL(brut);
        e->Set_ExpAmount(brut);
        e->Set_ExchangeRate(QStringLiteral("1"));
        e->Set_ExpCurr(QStringLiteral("TRY"));
        const QString kod = MasrafTedarikciKodu(k.MASRAFTEDARIKCIKODU);
        e->Set_ExpCompCode(kod);
        TMasrafFirma firma;
        MasrafFirmaGetir(kod, firma);
        e->Set_ExpCompName(firma.ADI);
        e->Set_ExpCompTaxNo(firma.VERGINO);
        e->Set_ExpCompTaxOff(firma.VERGIDAIRESI);
        e->Set_ExpDocNo(k.FTBELGEKODU);
        e->Set_ExpDocDate(XMLTarih(k.FTBELGETARIHI));
        e->Set_Paid(k.ODENMIS ? QStringLiteral("X") : QString());
    }
    // Only the receipt's own last line takes what rounding left; its gross amounts stay.
    if (son && !kdv.Kalan.isZero())
        son->Set_VatAmount(para(XMLDecimalToCurrency(son->Get_VatAmount()) + kdv.Kalan));
}

void nakliyeYaz(const Dosya& d, IXMLCBFee_Documents* doc) {
    IXMLCBFee_Documents_Insurance* s = doc->Get_Insurance();
    s->Set_InsValue(para(d.SIGORTATUTARI));
    s->Set_InsCurr(d.SIGORTADK);
    s->Set_InsValueTL(para(d.SIGORTATLKARSILIGI));

    IXMLCBFee_Documents_Transport* t = doc->Get_Transport();
    t->Set_TrnInvAmount(para(d.NAVLUNTUTARI));
    t->Set_TrnInvCurr(d.NAVLUNDK);
    t->Set_TrnInvAmountTL(para(d.NAVLUNTLKARSILIGI));
    int tasiyici = 0;
    {
        OkumaSorgusu s(
            QStringLiteral("SELECT * FROM FAALIYETRAPOREK WITH(NOLOCK) WHERE DOSYAID = ?"),
            {d.DOSYAID});
        if (!s.bos())
            tasiyici = s.tam("TASIYICIFIRMAID");
    }
    if (tasiyici > 0) {
        const TAdresBilgileri a = AdresBilgileriGetir(tasiyici);
        bool tamSayi = false;
        const int no = a.FIRMAREFERANS.trimmed().toInt(&tamSayi);
        if (tamSayi)
            t->Set_TrnNo(no);
        t->Set_TrnDesc(a.ADI);
    }
    t->Set_Bol(d.CIKISTAKIARACINKIMLIGI);
}

}  // namespace

QString InvoiceIdOlustur(const QString& HarfGrubu, quint16 Yil, int Sira) {
    return HarfGrubu + QString::number(Yil) + SayiSifirDoldur(Sira, 9);
}

QString MasrafTedarikciKodu(const QString& MASRAFTEDARIKCIKODU) {
    return MetinSifirDoldur(MASRAFTEDARIKCIKODU.trimmed(), 10);
}

QList<int> OnBeyannameDekontlari(const TOVOnBeyannameType& OnBeyanname) {
    QList<int> liste;
    if (OnBeyanname.TesnarDekontID > 0)
        liste.append(OnBeyanname.TesnarDekontID);
    OkumaSorgusu s(
        QStringLiteral("SELECT * FROM OV_EkDekontlar WITH(NOLOCK) WHERE OnBeyannameID = ?"),
        {OnBeyanname.OnBeyannameID});
    for (; !s.sonda(); s.sonraki())
        liste.append(s.tam("TesnarDekontID"));
    return liste;
}

TDekontKdvDagilimi DekontKdvDagit(const QList<ov::Currency>& Tutarlar,
                                  const QList<ov::Currency>& KendiKdvleri, ov::Currency ToplamKdv) {
    ov::Currency matrah;
    for (ov::Currency t : Tutarlar)
        matrah += t;
    const bool dagit = ToplamKdv > ov::Currency() && matrah > ov::Currency();
    TDekontKdvDagilimi r;
    r.Kalan = ToplamKdv;
    for (qsizetype i = 0; i < Tutarlar.size(); ++i) {
        ov::Currency kdv = KendiKdvleri.value(i);
        if (dagit) {
            const ov::Currency pay = OranliPay(Tutarlar.at(i), ToplamKdv, matrah);
            kdv += pay;
            r.Kalan -= pay;
        }
        r.KalemKdv.append(kdv);
    }
    // Without an expense line nothing can take the VAT: it stays with its receipt.
    if (Tutarlar.isEmpty())
        r.Kalan = {};
    return r;
}

bool Dekont_MasrafKodu_Kontrolu(const TOVOnBeyannameType& OnBeyanname, QString& SorunluDekontlar) {
    SorunluDekontlar.clear();
    bool tamam = true;
    for (int dekont : OnBeyannameDekontlari(OnBeyanname)) {
        OkumaSorgusu s(
            QStringLiteral("SELECT FTDD.FTDEKONTDETAILID,FTDD.MASRAFTURU,FTDD.MASRAFTEDARIKCIKODU,"
                           "FTD.FTDSIRANO FROM FTDEKONTDETAIL AS FTDD WITH(NOLOCK) "
                           "LEFT JOIN FTDEKONT AS FTD WITH(NOLOCK) ON FTD.FTDEKONTID = "
                           "FTDD.FTDEKONTID WHERE FTDD.FTDEKONTID = ?"),
            {dekont});
        for (; !s.sonda(); s.sonraki()) {
            const QString kod = s.metin("MASRAFTEDARIKCIKODU").trimmed();
            TMasrafFirma firma;
            const bool gecer = !s.metin("MASRAFTURU").trimmed().isEmpty() && !kod.isEmpty() &&
                               MasrafFirmaGetir(MasrafTedarikciKodu(kod), firma);
            if (gecer)
                continue;
            if (!SorunluDekontlar.isEmpty())
                SorunluDekontlar += QStringLiteral(", ");
            SorunluDekontlar += QString::number(s.tam("FTDSIRANO"));
            tamam = false;
        }
    }
    return tamam;
}

bool CBFee_PaketHazirla(const TOVOnBeyannameType& OnBeyanname, TMesajStrList& MesajStrList,
                        QString& Hata) {
    Hata.clear();
    const Dosya dosya = dosyaGetir(OnBeyanname.TesnarDosyaID);
    const Fatura fatura = faturaGetir(OnBeyanname.TesnarFaturaID);
    const QString islemTuru =
        dosya.REJIMKODU == QLatin1String("TREX") ? QStringLiteral("TX") : dosya.BEYANTURU;

    UsdDegeri usd;
    bool vendorDocNoYaz = false;
    QString faturaNo;
    if (fatura.var) {
        usd = usdDegeri(fatura, dosya, Hata);
        if (Hata.isEmpty())
            faturaNo = vendorDocNo(fatura, vendorDocNoYaz, Hata);
        if (!Hata.isEmpty())
            return false;
    }
    QList<int> dekontlar = OnBeyannameDekontlari(OnBeyanname);
    if (dekontlar.isEmpty())
        dekontlar.append(0);
    QString company = Get_InvoiceCompanyCode(OnBeyanname.OnBeyannameID);
    if (company.isEmpty())
        company = DM1->SBT_Company;
    const int beyannameSirasi = beyannameSayisi(dosya);
    const QString& tur = dosya.BEYANTURU;
    const QString belgeTuru =
        tur == QLatin1String("EB") || tur == QLatin1String("TF") || tur == QLatin1String("MI")
            ? tur
            : QStringLiteral("Invoice");

    ov::xml::Document xml;
    IXMLCBFee* kok = GetCBFee(xml);
    kok->Set_ActionCode(QStringLiteral("CBFEE"));
    kok->Set_Guid(GUIDTiresiz(QUuid::createUuid()));
    kok->Set_CreatedAt(XMLTarihSaat(ov::TDateTime::fromDateTime(ov::clock().now())));
    kok->Set_ProcessType(islemTuru);
    kok->Set_Cb(DM1->SBT_GumrukMusaviriKodu);

    for (qsizetype i = 0; i < dekontlar.size(); ++i) {
        const bool ilk = i == 0;
        const bool faturali = ilk && fatura.var;
        const Dekont dekont = dekontGetir(dekontlar.at(i));
        IXMLCBFee_Documents* d = kok->Get_Documents()->Add();
        d->Set_Company(company);
        d->Set_Plant(company);
        d->Set_OperationCode(QString());
        d->Set_DocumentType(belgeTuru);
        d->Set_DeclarationDate(XMLTarih(dosya.TESCILTARIHI));
        d->Set_DeclarationType(islemTuru);
        d->Set_DeclarationNo(dosya.TESCILNO);
        d->Set_VendorNo(kCBFeeVendorNo);
        if (faturali) {
            if (vendorDocNoYaz)
                d->Set_VendorDocNo(faturaNo);
            d->Set_VendorDocDate(XMLTarih(fatura.FTFATURATARIHI));
            const QString birim = paraBirimi(fatura.FTLIRATURU);
            if (!birim.isEmpty())
                d->Set_VendorDocCurr(birim);
            d->Set_VendorRefNo(fatura.FTREFERANSNUMARASI);
            d->Set_CustomTaxBaseUSD(para(usd.Deger));
            d->Set_CustomTaxBaseTL(para(fatura.FTCIFKIYMETI));
            d->Set_ExchangeRateUSD(XMLOndalik(usd.SatisKuru));
            d->Set_TotAmount(para(fatura.FTTOPLAMTUTAR));
            d->Set_TotAmounTwoVat(para(fatura.FTONTOPLAMTUTAR));
            d->Set_AmountVat(para(fatura.FTKDVTUTARI));
        } else {
            d->Set_VendorDocCurr(QStringLiteral("TL"));
        }
        // Without a receipt the first document repeats the invoice's number and date; read
        // from the document, an element not written yet comes into being empty there.
        if (dekont.var) {
            d->Set_InfoLetterNo(QString::number(dekont.FTDSIRANO));
            d->Set_InfoLetterDate(XMLTarih(dekont.FTDTARIH));
        } else if (ilk) {
            d->Set_InfoLetterNo(d->Get_VendorDocNo());
            d->Set_InfoLetterDate(d->Get_VendorDocDate());
        }
        const QList<DekontKalemi> kalemler =
            dekont.var ? dekontKalemleri(dekont.FTDEKONTID) : QList<DekontKalemi>();
        ov::Currency tutar, kdv;
        for (const DekontKalemi& k : kalemler) {
            tutar += k.FTTUTAR;
            kdv += k.FTKDV;
        }
        d->Set_TotAmountInfLet(para(tutar + kdv));
        d->Set_TotAmountInfLetwoVat(para(tutar));
        d->Set_AmountInfLetVat(para(kdv));
        if (ilk)
            d->Set_TrucksContainers(fatura.var ? fatura.FTKONTEYNERSAYISI : 0);
        d->Set_NumberOfDecl(beyannameSirasi);
        d->Set_Foc(dosya.ODEMESEKLIKODU == QLatin1String("7") ? QStringLiteral("X") : QString());
        d->Set_BusinessCode(QString());
        if (faturali)
            d->Set_CbExplanation(QStringLiteral("FATURA: ") + fatura.FTACIKLAMA);
        if (dekont.var)
            d->Set_CbExplanation(d->Get_CbExplanation() + QStringLiteral(" - DEKONT : ") +
                                 dekont.FTDACIKLAMA);
        MasrafSayilari sayilar;
        if (faturali)
            masraflariYaz(fatura, d, sayilar);
        if (dekont.var)
            dekontKalemleriniYaz(kalemler, d);
        if (ilk && dosya.var)
            nakliyeYaz(dosya, d);
        if (ilk) {
            IXMLCBFee_Documents_Calc* c = d->Get_Calc();
            const QString ozet = sayilar.ihr5 ? QStringLiteral("X") : QString();
            c->Set_SummFlag(ozet);
            c->Set_SecondCustFlag(ozet);
            c->Set_SpecialTrans(sayilar.ozelIslemler(tur == QLatin1String("EX")));
            c->Set_Engagement(QString::number(sayilar.ith11));
            c->Set_NCTSflag(sayilar.g25 ? QStringLiteral("X") : QString());
        }
        d->Set_DeclPrintOutFlag(sayilar.g2 ? QStringLiteral("X") : QString());
    }
    MesajStrList.append({xml.xml(), QString()});
    return true;
}
