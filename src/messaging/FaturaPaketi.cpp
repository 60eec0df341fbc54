#include "messaging/FaturaPaketi.h"

#include "core/Lookups.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/PaketDegerleri.h"
#include "messaging/PaketOrtak.h"
#include "partnerdocs/WoIn.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Clock.h"
#include "platform/xml/Xml.h"

namespace {

// The columns of one row, read by name from a dataset or a query alike.
class Satir {
public:
    explicit Satir(ov::Dataset& d) : d_(d) {}
    QString metin(const char* ad) const { return alan(ad).asString(); }
    QString ondalik(const char* ad) const { return CurrencyToXMLDecimal(para(ad)); }
    ov::Currency para(const char* ad) const { return alan(ad).asCurrency(); }
    int tam(const char* ad) const { return alan(ad).asInteger(); }
    bool bayrak(const char* ad) const { return alan(ad).asBoolean(); }
    ov::TDateTime tarih(const char* ad) const { return alan(ad).asDateTime(); }

private:
    ov::Field& alan(const char* ad) const { return d_.fieldByName(QLatin1String(ad)); }
    ov::Dataset& d_;
};

template <typename L>
void ekAlan(L* liste, const QString& tip, const QString& deger) {
    auto* a = liste->Add();
    a->Set_Type(tip);
    a->Set_Value(deger);
}

void tarafYaz(IXMLWoIn_Invoice* inv, const char* tip, int adresID) {
    if (adresID <= 0)
        return;
    const TAdresBilgileri a = AdresBilgileriGetir(adresID);
    IXMLWoIn_Invoice_Partners* p = inv->Get_Partners()->Add();
    p->Set_PartnerType(QString::fromLatin1(tip));
    p->Set_TINumber(a.VERGINO);
    IXMLWoIn_Invoice_Partners_PartnerAddress* adr = p->Get_PartnerAddress();
    adr->Set_AddrNo(a.FIRMAREFERANS);
    adr->Set_AddrName(a.ADI);
    adr->Set_AddrStreet(a.CADDE);
    adr->Set_AddrCity(a.ILILCE);
    adr->Set_AddrCtry(UlkeISOKoduGetir(a.ULKEKODU));
    adr->Set_AddrZip(a.POSTAKODU);
}

void kalemYaz(const Satir& f, const Satir& k, IXMLWoIn_Invoice_InvoiceLine* s) {
    s->Set_LineNo(k.tam("Sira"));
    s->Set_JobOrderLine(k.tam("Sira"));
    s->Set_Amount(k.ondalik("Tutari"));
    s->Set_GWeight(k.ondalik("BrutKG"));
    s->Set_NWeight(k.ondalik("NetKG"));
    s->Set_Quantity(k.ondalik("Miktar"));
    s->Set_Unit(k.metin("MiktarBirimi"));
    IXMLWoIn_Invoice_InvoiceLine_Item* item = s->Get_Item();
    item->Set_ItemNo(IkinciNoktaTire(k.metin("ParcaKodu")));
    item->Set_ItemDesc(k.metin("ParcaTanimi"));
    item->Set_UnitPrice(k.ondalik("BirimFiyati"));
    item->Set_HsCode(NoktaSil(k.metin("GTIP")));
    item->Set_StatisticalQuantity(k.ondalik("IstatistikiMiktar"));
    item->Set_StatisticalUom(k.metin("IstatistikiMiktarBirimi"));
    item->Set_Coo(UlkeISOKoduGetir(k.metin("MenseiUlke")));
    if (!k.metin("SiparisNo").isEmpty())
        item->Set_OrderNo(k.metin("SiparisNo"));
    // The line's delivery note, else the invoice's general one, each with its own date.
    QString irsaliyeNo = k.metin("IrsaliyeNo");
    ov::TDateTime irsaliyeTarihi = k.tarih("IrsaliyeTarihi");
    if (irsaliyeNo.isEmpty()) {
        irsaliyeNo = f.metin("GenelIrsaliyeNo");
        irsaliyeTarihi = f.tarih("GenelIrsaliyeTarihi");
    }
    if (!irsaliyeNo.isEmpty()) {
        item->Set_DelNoteNo(irsaliyeNo);
        if (TarihVar(irsaliyeTarihi))
            item->Set_DelNoteDate(XMLTarih(irsaliyeTarihi));
    }
    s->Get_PaymentInformation()->Set_PaymentType(k.metin("OdemeSekli"));

    const QString tps = f.metin("TPSOnayKodu");
    if (!tps.isEmpty()) {
        const int kagitSira = k.tam("KagitFaturaSira");
        s->Get_ProcessBasedFields()->Set_TpsApprovalId(
            kagitSira < 1 ? tps : tps + u'/' + QString::number(kagitSira));
    }
    if (TarihVar(f.tarih("TPSOnayTarihi")))
        s->Get_ProcessBasedFields()->Set_TpsApprovalDate(XMLTarih(f.tarih("TPSOnayTarihi")));

    auto* ek = s->Get_AdditionalFields();
    const ov::Currency sifir;
    if (k.para("SiparisMiktari") > sifir)
        ekAlan(ek, QStringLiteral("SIPARISMIKTARI"), k.ondalik("SiparisMiktari"));
    if (!k.metin("AracMotorNumarasi").isEmpty())
        ekAlan(ek, QStringLiteral("ENGINENUMBER"), k.metin("AracMotorNumarasi"));
    if (!k.metin("AracSaseNumarasi").isEmpty())
        ekAlan(ek, QStringLiteral("VINNUMBER"), k.metin("AracSaseNumarasi"));
    if (!k.metin("DIIBNo").isEmpty())
        ekAlan(ek, QStringLiteral("IPRCERTIFICATE"), k.metin("DIIBNo"));
    if (!k.metin("DIIBSatirKodu").isEmpty())
        ekAlan(ek, QStringLiteral("IPRLINE"), NoktaSil(k.metin("DIIBSatirKodu")));
    if (k.para("KDVOrani") > sifir)
        ekAlan(ek, QStringLiteral("VATRATE"), k.ondalik("KDVOrani"));
    if (k.para("CevrimSonrasiMiktar") > sifir) {
        ekAlan(ek, QStringLiteral("CONVERSIONFACTOR"), k.ondalik("CevrimSonrasiMiktar"));
        ekAlan(ek, QStringLiteral("UNITDELIVERY"), k.metin("CevrimSonrasiMiktarBirimi"));
    }
    // Without TPS data the element comes into being here, after the additional fields.
    if (k.bayrak("RemovedLine"))
        s->Get_ProcessBasedFields()->Set_RemovedLine(QStringLiteral("X"));
}

}  // namespace

TFaturaPaketi FaturaPaketHazirla(ov::Dataset& Fatura) {
    const Satir f(Fatura);
    TFaturaPaketi sonuc;
    const int faturaID = f.tam("FaturaID");
    const QString ithalatNo = f.metin("IthalatNo");
    const bool guncelleme = f.bayrak("Gonderildi") || !f.metin("invGUID").isEmpty();

    ov::xml::Document doc;
    IXMLWoIn* w = GetWoIn(doc);
    w->Set_ActionCode(guncelleme ? QStringLiteral("IU") : QStringLiteral("I"));
    w->Set_Source(QStringLiteral("Velmora"));
    w->Set_Version(QStringLiteral("1"));
    w->Set_CreatedAt(XMLTarihSaat(ov::TDateTime::fromDateTime(ov::clock().now())));
    w->Set_ProcessType(f.metin("FaturaTipi"));
    w->Set_Cb(DM1->SBT_GumrukMusaviriKodu);

    ov::Currency isEmriKKDF;
    if (!ithalatNo.isEmpty()) {
        const QString ithalatNo2 = f.metin("IthalatNo2");
        sonuc.IsEmriNo = ithalatNo2.isEmpty() ? ithalatNo : ithalatNo2;
        OkumaSorgusu t(QStringLiteral("SELECT SUM(BrutKG) AS BrutKG,SUM(NetKG) AS NetKG,"
                                      "SUM(KKDFTutari) AS KKDFTutari FROM OV_Fatura WITH(NOLOCK) "
                                      "WHERE IthalatNo = ?"),
                       {ithalatNo});
        IXMLWoIn_JobOrder* j = w->Get_JobOrder();
        j->Set_JobOrderID(sonuc.IsEmriNo);
        j->Set_GWeight(CurrencyToXMLDecimal(t.para("BrutKG")));
        j->Set_NWeight(CurrencyToXMLDecimal(t.para("NetKG")));
        isEmriKKDF = t.para("KKDFTutari");
    } else if (!guncelleme) {
        // A first send without a job order travels under the invoice number.
        w->Get_JobOrder()->Set_JobOrderID(f.metin("FaturaNo"));
    }

    IXMLWoIn_Invoice* inv = w->Get_Invoice()->Add();
    inv->Set_InvoiceNo(f.metin("FaturaNo"));
    sonuc.FaturaNo = inv->Get_InvoiceNo();
    inv->Set_InvoiceDate(XMLTarih(f.tarih("FaturaTarihi")));
    const QString invGUID2 = f.metin("invGUID2");
    inv->Set_InvGUID(!invGUID2.isEmpty() && !f.metin("IthalatNo2").isEmpty() ? invGUID2
                                                                             : f.metin("invGUID"));
    const QString company = f.metin("Company").isEmpty() ? DM1->SBT_Company : f.metin("Company");
    inv->Set_Company(company);
    inv->Set_Plant(company);
    inv->Set_GrossAmount(f.ondalik("FaturaTutari"));
    inv->Set_Discount(f.ondalik("IskontoTutar"));
    inv->Set_Currency(f.metin("FaturaDovizi"));
    inv->Set_GWeight(f.ondalik("BrutKG"));
    inv->Set_NWeight(f.ondalik("NetKG"));
    inv->Set_NumberOfPackages(f.tam("KapAdet"));
    inv->Set_BillOfLading(f.metin("Konsimento"));
    inv->Set_HouseBillofLading(f.metin("AraKonsimento"));
    if (f.bayrak("Bedelsiz"))
        inv->Set_FocFlag(QStringLiteral("X"));
    inv->Set_IncoTermCode(f.metin("TeslimSekli"));
    inv->Set_IncoTermdesc(f.metin("TeslimYeri"));
    tarafYaz(inv, "Sa", f.tam("SaticiID"));
    tarafYaz(inv, "Al", f.tam("AliciID"));
    tarafYaz(inv, "Nk", f.tam("TasiyiciID"));
    inv->Get_ProcessBasedFields()->Set_MotType(f.metin("NakilAracTuru"));
    inv->Get_ProcessBasedFields()->Set_TradeCountry(
        UlkeISOKoduGetir(f.metin("TicaretYapilanUlke")));

    auto* ek = inv->Get_AdditionalFields();
    const ov::Currency sifir;
    if (!f.metin("FaturaGUID").isEmpty())
        ekAlan(ek, QStringLiteral("BARKOD"), f.metin("FaturaGUID"));
    if (!f.metin("ATRNo").isEmpty())
        ekAlan(ek, QStringLiteral("ATRNO"), f.metin("ATRNo"));
    if (TarihVar(f.tarih("ATRTarihi")))
        ekAlan(ek, QStringLiteral("ATRTARIHI"), XMLTarih(f.tarih("ATRTarihi")));
    if (f.para("ToplamIthalatBedeli") > sifir)
        ekAlan(ek, QStringLiteral("TOPLAMITHALATBEDELI"), f.ondalik("ToplamIthalatBedeli"));
    if (f.para("KKDFTutari") > sifir) {
        ekAlan(ek, QStringLiteral("KKDFVAR"), QStringLiteral("X"));
        ekAlan(ek, QStringLiteral("KKDFTUTARI"), f.ondalik("KKDFTutari"));
        if (!ithalatNo.isEmpty())
            ekAlan(ek, QStringLiteral("DOSYAKKDFTUTARI"), CurrencyToXMLDecimal(isEmriKKDF));
    }
    if (!f.metin("Notlar").isEmpty())
        ekAlan(ek, QStringLiteral("NOTE"), f.metin("Notlar"));

    {
        OkumaSorgusu m(QStringLiteral("SELECT * FROM OV_FaturaYanMasraf WITH(NOLOCK) WHERE "
                                      "FaturaID = ?"),
                       {faturaID});
        for (; !m.sonda(); m.sonraki()) {
            IXMLWoIn_Invoice_AddCosts* c = inv->Get_AddCosts()->Add();
            c->Set_Type(m.metin("Kodu"));
            c->Set_Amount(CurrencyToXMLDecimal(m.para("Tutar")));
        }
    }
    // Lines as saved: changes still in the invoice form's buffers do not travel.
    OkumaSorgusu k(QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE FaturaID = ? "
                                  "ORDER BY Sira"),
                   {faturaID});
    const Satir kalem(k.q());
    for (; !k.sonda(); k.sonraki())
        kalemYaz(f, kalem, inv->Get_InvoiceLine()->Add());

    sonuc.Xml = doc.xml();
    return sonuc;
}
