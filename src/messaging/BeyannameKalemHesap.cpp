// The calculation block of an item: costs, tariff answers and documents, duties, additional
// information, packing and containers; and the duty totals collected over the items.
#include "platform/db/FieldText.h"

#include <QVarLengthArray>

#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

void TDerleyici::kalemHesap(const TSatir& k, IXMLCustDec_Head_Item_Calc* calc) {
    const auto d = [](ov::Currency c) { return CurrencyToXMLDecimal(c); };
    const int kalemID = k.tam("KALEMID");
    const std::optional<TSatir> kalemCevap = kalemCevabi(k.tam("KALEMSIRANO"));
    TSatirAraligi cevapVergileri;
    ov::Currency gumrukMatrahi, kdvMatrahi;
    if (kalemCevap) {
        cevapVergileri = cevapSatirlari(tablo::KalemVergiler, kalemCevap->tam("KALEMCEVAPID"));
        for (const TSatir& v : cevapVergileri) {
            const QString kod = v.metin("VERGIKODU").trimmed();
            if (kod == u"10")
                gumrukMatrahi += v.para("VERGIMATRAHI");
            else if (kod == u"40")
                kdvMatrahi += v.para("VERGIMATRAHI");
        }
    }

    calc->Set_CifValue(d(k.para("CIFDOLAR")));
    calc->Set_FreightCostsInt(d(k.para("NAVLUNTUTARI")));
    calc->Set_InsuranceCosts(d(k.para("SIGORTATUTARI")));
    calc->Set_CustTaxBaseTL(d(gumrukMatrahi));
    calc->Set_CustVATBaseTL(d(kdvMatrahi));
    if (const TSatirAraligi ydSatirlari = kalemSatirlari(tablo::KalemYurtdisiTutarDetay, kalemID);
        !ydSatirlari.empty()) {
        const TSatir* yd = &ydSatirlari.front();
        const QString doviz = k.metin("YURTDISIHARCAMALARDK");
        if (const auto t =
                tl(doviz, yd->para("KOMISYONLAR") + yd->para("DEPOLAMA") + yd->para("BANKA"),
                   "CifOtherExpenses"))
            calc->Set_CifOtherExpenses(d(*t));
        if (const auto t = tl(doviz, yd->para("ROYALTILISANSTUTARI"), "RoyaltyLicense"))
            calc->Set_RoyaltyLicense(d(*t));
        calc->Set_RegDocDiffUSD(d(yd->para("KALEMKAYITBELGEFARKI")));
        if (const auto t = tl(doviz, yd->para("KALEMKAYITBELGEFARKI"), "RegDocDiffTL"))
            calc->Set_RegDocDiffTL(d(*t));
        if (const auto t = tl(doviz, yd->para("GOZETIMTUTARI"), "ValueCompl"))
            calc->Set_ValueCompl(d(*t));
        if (const auto t = tl(doviz, yd->para("YURTDISIDETAYDIGER"), "TotalOverseasExp"))
            calc->Set_TotalOverseasExp(d(*t));
        calc->Set_OverseasExpDesc(yd->metin("YURTDISIDETAYDIGERACIKLAMA"));
    }
    calc->Set_Banderole(QString());  // the base of a tax "60" replaces it
    const TSatirAraligi yiSatirlari = kalemSatirlari(tablo::KalemYurticiTutarDetay, kalemID);
    const TSatir* yi = yiSatirlari.empty() ? nullptr : &yiSatirlari.front();
    if (yi) {
        // Kept: the partner receives KKDF in the regional number form, not as a decimal.
        calc->Set_KKDF(yi->isNull("KKDF") ? QString()
                                          : ov::fieldText(ov::FieldType::Float, yi->sayi("KKDF")));
        calc->Set_KKDFFlag(QString());
        calc->Set_TotalInlandExp(d(yi->para("YURTICIDETAYDIGER")));
    }
    calc->Set_StatisticalValue(d(k.para(ihracatRejimi_ ? "ISTATISTIKIKIYMET" : "CIFDOLAR")));
    const double dolar = ihracatRejimi_ ? dolarAlis_ : dolarSatis_;
    if (dolar > 0)
        calc->Set_ExchangeRateUSD(d(ov::Currency::fromDouble(dolar)));
    else
        dolarKuruHatasi("ExchangeRateUSD");
    if (yi)
        YurticiMasraflariYaz(*yi, calc->Get_InlExp(),
                             &IXMLCustDec_Head_Item_Calc_InlExp::Set_ExpAmountTl);
    for (const TSatir& a : kalemSatirlari(tablo::TcgbAcma, kalemID)) {
        IXMLCustDec_Head_Item_Calc_PrevDecl* p = calc->Get_PrevDecl()->Add();
        p->Set_DeclNo(a.metin("ACILACAKBEYANNAMENUMARASI"));
        p->Set_DeclItemNo(a.tam("ACILACAKKALEMSIRANO"));
        p->Set_DeclItemQty(d(a.para("ACMAMIKTARI")));
        p->Set_Explanation(a.metin("BILGININTANIMI"));
    }
    ediler(k, kalemCevap, calc);
    vergiler(kalemCevap, cevapVergileri, k, calc);
    if (kalemCevap)
        tamamlayiciBilgiler(k, *kalemCevap, calc);

    IXMLCustDec_Head_Item_Calc_Packing* p = calc->Get_Packing();
    p->Set_PCount(k.tam("KAPADEDI"));
    const QString kapCinsi = k.metin("KAPCINSI");
    p->Set_PType(kapCinsi);
    p->Set_PTypeDesc(kodAdi("GMRAMBALAJLAR", kapCinsi));
    p->Set_PBrand(k.metin("KAPKONTEYNERMARKASI"));
    p->Set_PBrandNo(k.metin("KAPKONTEYNERNUMARASI"));
    const QString muhteviyat = k.metin("TICARITANIMIMUHTEVIYAT");
    p->Set_TradeDef(muhteviyat.isEmpty() ? k.metin("TICARITANIMI")
                                         : muhteviyat + u' ' + k.metin("TICARITANIMI"));
    for (const TSatir& c : kalemSatirlari(tablo::Konteyner, kalemID)) {
        IXMLCustDec_Head_Item_Calc_Container* e = calc->Get_Container()->Add();
        e->Set_ContNo(c.metin("KONTEYNERNO"));
        e->Set_ContCtry(c.metin("ULKEKODU"));
        e->Set_ContCtryDesc(kodAdi("ULKELER", c.metin("ULKEKODU")));
    }
}

void TDerleyici::ediler(const TSatir& k, const std::optional<TSatir>& kalemCevap,
                        IXMLCustDec_Head_Item_Calc* calc) {
    const int kalemID = k.tam("KALEMID");
    if (kalemCevap)
        for (const TSatir& m :
             cevapSatirlari(tablo::KalemTarifeMesajlari, kalemCevap->tam("KALEMCEVAPID"))) {
            const QString tip = m.metin("TIPI");
            const bool soru = tip == u"Q";
            if (!soru && tip != u"A" && tip != u"D")
                continue;
            const QString kod = m.metin("KOD");
            IXMLCustDec_Head_Item_Calc_Edi* e = calc->Get_Edi()->Add();
            e->Set_TypeCode(soru ? QStringLiteral("1") : QStringLiteral("2"));
            e->Set_TypeDesc(soru ? QStringLiteral("Question") : QStringLiteral("Warning"));
            e->Set_EdiCode(kod);
            e->Set_EdiDesc(m.metin("MESAJ").left(240));
            if (!soru) {
                e->Set_Answer(QString());
                continue;
            }
            if (kod.isEmpty())
                continue;
            const TSatir* cevap = nullptr;
            for (const TSatir& t : kalemSatirlari(tablo::TarifeSorusu, kalemID))
                if (AyniMetin(t.metin("TARIFESORUSUKODU"), kod)) {
                    cevap = &t;
                    break;
                }
            const QString c = cevap ? cevap->metin("CEVAP") : QString();
            if (c.startsWith(u'0'))
                e->Set_Answer(QStringLiteral("Hayır"));
            else if (c.startsWith(u'1'))
                e->Set_Answer(QStringLiteral("Evet"));
        }
    for (const TSatir& b : kalemSatirlari(tablo::Belgeler, kalemID)) {
        IXMLCustDec_Head_Item_Calc_Edi* e = calc->Get_Edi()->Add();
        e->Set_TypeCode(QStringLiteral("3"));
        e->Set_TypeDesc(QStringLiteral("Document"));
        e->Set_EdiCode(b.metin("BELGEKODU"));
        e->Set_EdiDesc(b.metin("BELGEADI").left(240));
        const QString varligi = b.metin("VARLIGI");
        if (varligi.startsWith(u'S'))
            e->Set_Answer(QStringLiteral("Sonra"));
        else if (varligi.startsWith(u'V'))
            e->Set_Answer(QStringLiteral("Var"));
        else if (varligi.startsWith(u'Y'))
            e->Set_Answer(QStringLiteral("Yok"));
        e->Set_DocumentNo(b.metin("REFERANSI"));
        e->Set_DocumentDate(XMLTarih(b.tarih("TAMAMLAMATARIHI")));
    }
}

void TDerleyici::vergiler(const std::optional<TSatir>& kalemCevap, TSatirAraligi cevapVergileri,
                          const TSatir& k, IXMLCustDec_Head_Item_Calc* calc) {
    // An approved response without the line's answer: the line has no duties.
    if (onayliCevap_ && !kalemCevap)
        return;
    const bool beyan = !onayliCevap_;
    const TSatirAraligi giden =
        beyan ? kalemSatirlari(tablo::KalemGidenVergiler, k.tam("KALEMID")) : cevapVergileri;
    // One Duty per tax row, as Tesnar holds them.
    for (const TSatir& v : giden) {
        TVergi vergi;
        vergi.VergiKodu = v.metin("VERGIKODU");
        vergi.Aciklama = v.metin(beyan ? "ACIKLAMA" : "TANIMI");
        vergi.Matrah = v.para("VERGIMATRAHI");
        vergi.Oran = v.sayi(beyan ? "ORAN" : "VERGININORANI");
        vergi.Tutar = v.para(beyan ? "MIKTAR" : "TUTARI");
        vergi.Tipi = v.metin("TIPI");
        IXMLDuty* duty = calc->Get_Duty()->Add();
        duty->Set_DutyCode(vergi.VergiKodu);
        duty->Set_DutyDesc(vergi.Aciklama);
        duty->Set_DutyBase(CurrencyToXMLDecimal(vergi.Matrah));
        const QString oran = CurrencyToXMLDecimal(ov::Currency::fromDouble(vergi.Oran));
        duty->Set_DutyRate(oran);
        duty->Set_DutyValue(CurrencyToXMLDecimal(vergi.Tutar));
        duty->Set_DutyPaymentType(vergi.Tipi);
        if (vergi.VergiKodu.trimmed() == u"60")
            calc->Set_Banderole(duty->Get_DutyBase());

        // Declared rates are compared as numbers, response rates by their written decimal.
        const auto ayni = [&](const TVergi& t) {
            if (t.VergiKodu != vergi.VergiKodu || t.Tipi != vergi.Tipi)
                return false;
            return beyan ? t.Oran == vergi.Oran
                         : CurrencyToXMLDecimal(ov::Currency::fromDouble(t.Oran)) == oran;
        };
        const auto it = std::find_if(vergiToplamlari_.begin(), vergiToplamlari_.end(), ayni);
        if (it != vergiToplamlari_.end()) {
            it->Matrah += vergi.Matrah;
            it->Tutar += vergi.Tutar;
        } else {
            vergiToplamlari_ << vergi;
        }
    }
}

void TDerleyici::tamamlayiciBilgiler(const TSatir& k, const TSatir& kalemCevap,
                                     IXMLCustDec_Head_Item_Calc* calc) {
    QVarLengthArray<const TSatir*, 4> mesajlar;
    for (const TSatir& m :
         cevapSatirlari(tablo::KalemTarifeMesajlari, kalemCevap.tam("KALEMCEVAPID")))
        if (AyniMetin(m.metin("TIPI"), QStringLiteral("E")))
            mesajlar << &m;
    if (mesajlar.isEmpty())
        return;
    const TSatirAraligi bilgiler = kalemSatirlari(tablo::TamamlayiciBilgiler, k.tam("KALEMID"));
    for (const TSatir* m : mesajlar) {
        IXMLCustDec_Head_Item_Calc_ComplInfo* c = calc->Get_ComplInfo()->Add();
        const QString mesaj = m->metin("MESAJ");
        c->Set_Usage(m->metin("KOD"));
        c->Set_UsageDesc(mesaj);
        const TSatir* bulunan = nullptr;
        for (const TSatir& b : bilgiler) {
            const QString kod = b.metin("TAMAMLAYICIBILGIKODU");
            if (!kod.isEmpty() && mesaj.contains(kod)) {
                bulunan = &b;
                break;
            }
        }
        // One message and one additional-information row belong together.
        if (!bulunan && mesajlar.size() == 1 && bilgiler.size() == 1)
            bulunan = &bilgiler.front();
        if (bulunan) {
            c->Set_TaxCodeGr1(bulunan->metin("TAMAMLAYICIBILGIKODU"));
            c->Set_TaxRatioGr2(bulunan->metin("TAMAMLAYICIBILGININDEGERI"));
        }
    }
}

}  // namespace beyanname
