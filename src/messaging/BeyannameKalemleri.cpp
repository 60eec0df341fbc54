// The declaration lines of the package: one Item per Tesnar line.
#include "core/CodeRules.h"
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

namespace {

// MOTOR_HACMI is free text: a number with "." or "," as its decimal separator, else 0.
ov::Currency motorHacmi(const QString& metin) {
    bool ok = false;
    const double d = OndalikNoktaYap(metin.trimmed()).toDouble(&ok);
    return ok ? ov::Currency::fromDouble(d) : ov::Currency();
}

}  // namespace

void TDerleyici::kalemler() {
    for (const TSatir& k : dosyaKalemleri())
        kalem(k);
}

void TDerleyici::kalem(const TSatir& k) {
    const auto d = [](ov::Currency c) { return CurrencyToXMLDecimal(c); };
    const int kalemID = k.tam("KALEMID");
    using I = IXMLCustDec_Head_Item;
    I* i = head_->Get_Item()->Add();
    i->Set_HsCode(NoktaSil(k.metin("GTIP")).left(12));
    i->Set_DeclItemNo(k.tam("KALEMSIRANO"));
    kodVeAdi(i, &I::Set_PrefRequestCode, &I::Set_PrefRequestExpl, "ULUSLARARASIANLASMALAR",
             k.metin("ULUSLARARASIANLASMAKODU"));
    i->Set_SecondProcProdFlag(k.metin("IKINCILISLEMGORMUS"));
    i->Set_Price(d(k.para("FATURATUTARI")));
    i->Set_PriceCurr(k.metin("FATURADK"));
    i->Set_PriceTL(d(k.para("FATURATLKARSILIGI")));
    if (beyanTuru_ == u"EX") {
        const double dosyaToplami = dosya_.sayi("FATURATUTARI");
        const double pay = dosyaToplami != 0 ? k.sayi("FATURATUTARI") / dosyaToplami : 0;
        i->Set_FobValue(
            d(pay > 0 ? CarpVeYuvarla(dosya_.para("FATURAFOBDOLAR"), pay) : ov::Currency()));
    }
    i->Set_NetWeight(d(k.para("NETAGIRLIK")));
    i->Set_GrossWeight(d(k.para("BRUTAGIRLIK")));
    i->Set_MaterialQty(d(k.para("MIKTAR31")));
    i->Set_MaterialQtyUomDesc(kodAdi("OLCUBIRIMLERI", k.metin("OLCUBIRIMI31")));
    i->Set_StatQty(d(k.para("MIKTARISTATISTIKI")));
    i->Set_StatQtyUomDesc(kodAdi("OLCUBIRIMLERI", k.metin("OLCUBIRIMIISTATISTIKI")));
    i->Set_ClosureQty(d(k.para("KAPATMAMIKTARI")));
    kodVeAdi(i, &I::Set_ClosureQtyUomCode, &I::Set_ClosureQtyUomDecs, "OLCUBIRIMLERI",
             k.metin("KAPATMABIRIMI"));
    i->Set_UomForMeasure1(d(k.para("MIKTARALGILAMA1")));
    i->Set_UomForMeasure1Code(k.metin("OLCUBIRIMIALGILAMA1"));
    i->Set_UomForMeasure2(d(k.para("MIKTARALGILAMA2")));
    i->Set_UomForMeasure2Code(k.metin("OLCUBIRIMIALGILAMA2"));
    i->Set_UomForMeasure3(d(k.para("MIKTARALGILAMA3")));
    i->Set_UomForMeasure3Code(k.metin("OLCUBIRIMIALGILAMA3"));
    i->Set_Coo(k.metin("MENSEIULKEKODU"));
    kodVeAdi(i, &I::Set_PackageCode, &I::Set_PackageCodeDesc, "AMBALAJLAR", k.metin("AMBALAJKODU"));
    if (const int imalatci = k.tam("IMALATCIID"); imalatci > 0)
        i->Set_Manufacturer(adresBilgileri(imalatci).ADI);
    if (k.metin("MAHRECEIADE") == u"1") {
        i->Set_BtoFlag(QStringLiteral("X"));
        head_->Get_Transit()->Set_BtoFlag(QStringLiteral("X"));  // stays for the document
    }
    const TSatirAraligi odeme = kalemSatirlari(tablo::KalemOdemeSekli, kalemID);
    const QString odemeKodu =
        odeme.empty() ? k.metin("ODEMESEKLI") : odeme.front().metin("ODEMESEKLIKODU");
    kodVeAdi(i, &I::Set_PaymentTypeCode, &I::Set_PaymentTypeDesc, "ODEMESEKILLERI", odemeKodu);
    kodVeAdi(i, &I::Set_TransactionTypeCode, &I::Set_TransactionTypeDesc, "SOZLESMETURLERI",
             k.metin("KALEMISLEMNITELIGI"));
    const QString amac = k.metin("GIRISCIKISAMACI");
    i->Set_EnterExitReasonCode(amac);
    i->Set_EnterExitReasonDesc(kodAdi("GIRISCIKISAMACLARI", amac).left(300));
    kodVeAdi(i, &I::Set_UsageInfoCode, &I::Set_UsagePurpose, "OZELLIKLER",
             k.metin("BEDELLIBEDELSIZ"));
    const QString altRejim1 = k.metin("ALTREJIM1KODU");
    const QString altRejim2 = k.metin("ALTREJIM2KODU");
    // The file's regime with the line's two additional codes; the same pair is worked out once.
    auto cpc = rejimKodlari_.constFind({altRejim1, altRejim2});
    if (cpc == rejimKodlari_.constEnd())
        cpc =
            rejimKodlari_.insert({altRejim1, altRejim2},
                                 RejimKoduOlustur(dosya_.metin("REJIMKODU"), altRejim1, altRejim2));
    i->Set_Cpc(*cpc);
    i->Set_ImportQuota(k.metin("KOTAKODU"));
    i->Set_IprLineNo(k.metin("SATIRKODU"));
    i->Set_UsedMaterial(k.metin("ESYABELIRTECI"));
    i->Set_ItemExplanation(k.metin("ACIKLAMA_44"));
    kodVeAdi(i, &I::Set_ExemptionCode1, &I::Set_ExemptionCode1Desc, "MUAFIYETLER", altRejim1);
    kodVeAdi(i, &I::Set_ExemptionCode2, &I::Set_ExemptionCode2Desc, "MUAFIYETLER", altRejim2);
    kodVeAdi(i, &I::Set_ExemptionCode3, &I::Set_ExemptionCode3Desc, "MUAFIYETLER",
             k.metin("ALTREJIM3KODU"));
    i->Set_AtrExplanation(QString());
    i->Set_InvIncentiveNo(QString());
    i->Set_SurveillanceIncrease(QString());
    i->Set_ValidationMethod(QString());
    if (const TSatirAraligi marka = kalemSatirlari(tablo::Marka, kalemID); !marka.empty()) {
        const TSatir* m = &marka.front();
        const QString tur = m->metin("MARKA_TURU");
        if (tur.startsWith(u'0'))
            i->Set_Type(QStringLiteral("TESCİLSİZ"));
        else if (tur.startsWith(u'1'))
            i->Set_Type(QStringLiteral("TESCİLLİ"));
        i->Set_RegistrationNo(m->metin("MARKA_TESCIL_NO"));
        i->Set_Brand(m->metin("MARKA_ADI"));
        i->Set_ChassisNumber(m->metin("REFERANS_NO"));
        i->Set_ModelYear(m->metin("MODEL_YILI"));
        i->Set_Model(m->metin("MODEL"));
        i->Set_EngineCapacity(d(motorHacmi(m->metin("MOTOR_HACMI"))));
        i->Set_Cylinder(m->tam("SILINDIR_ADEDI"));
        i->Set_Color(m->metin("RENK"));
    }
    kalemHesap(k, i->Get_Calc());
}

}  // namespace beyanname
