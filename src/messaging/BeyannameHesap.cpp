// The head totals and costs, and the duty totals written after the last item.
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

namespace {

struct TMasrafSatiri {
    const char* kod;
    const char* aciklama;
    const char* kolonlar[2];  // summed; the second may be null
};

constexpr TYurticiMasraf kYurticiMasraflar[] = {
    {"010", "BANKA KOMİSYONU", "BANKAKOMISYONU"},
    {"011", "DEPOLAMA (ARDİYE)", "ARDIYE"},
    {"012", "TAHLİYE", "TAHLIYE"},
    {"013", "LİMAN", "LIMAN"},
    {"014", "KÜLTÜR FONU", "KULTURFONU"},
    {"015", "KKDF TUTARI", "KKDF"},
    {"016", "ÇEVRE", "CEVRE"},
    {"017", "YURT İÇİ DİĞER", "YURTICIDETAYDIGER"},
};

}  // namespace

std::span<const TYurticiMasraf> YurticiMasraflar() {
    return kYurticiMasraflar;
}

void TDerleyici::baslikHesap() {
    const TSatir& d = dosya_;
    IXMLCustDec_Head_Calc* c = head_->Get_Calc();
    c->Set_DeclTotalAmountTl(CurrencyToXMLDecimal(d.para("FATURATLKARSILIGI")));
    if (d.para("NAVLUNTUTARI") > ov::Currency()) {
        c->Set_DeclFreightCostTl(CurrencyToXMLDecimal(d.para("NAVLUNTLKARSILIGI")));
        c->Set_DeclFreightCost(CurrencyToXMLDecimal(d.para("NAVLUNTUTARI")));
        c->Set_DeclFreightCostCurr(d.metin("NAVLUNDK"));
    }
    if (d.para("SIGORTATUTARI") > ov::Currency())
        c->Set_DeclInsuranceCostTL(CurrencyToXMLDecimal(d.para("SIGORTATLKARSILIGI")));

    const ov::Currency cif = d.para("FATURATLKARSILIGI") + d.para("NAVLUNTLKARSILIGI") +
                             d.para("SIGORTATLKARSILIGI") + d.para("YURTDISIHARCAMALARTLKARSILIGI");
    const double dolarKuru = ihracatRejimi_ ? dolarAlis_ : dolarSatis_;
    c->Set_CifValueTl(
        CurrencyToXMLDecimal(onayliCevap_ ? onayliCevap_->para("TOPLAMCIFDEGERITUTARI") : cif));

    // The customs-duty base in USD is always sent: without the USD rate it refuses the
    // package rather than go as 0.
    std::optional<ov::Currency> usd;
    if (onayliCevap_ && onayliCevap_->para("TOPLAMCIFDEGERITUTARI") > ov::Currency()) {
        TCevrilmisTutar t;
        const TKurSatiri* satir = kurSatiri();
        const double usdKuru =
            !satir ? 0 : (beyanTuru_ == u"EX" ? satir->alis(1) : satir->satis(1));
        if (TutarCevirSatirdan(beyanTuru_, QStringLiteral("TRY"), satir,
                               onayliCevap_->para("TOPLAMCIFDEGERITUTARI"), t) == TKurHatasi::Yok &&
            usdKuru > 0)
            usd = t.USDTutar;
    }
    if (!usd && dolarKuru > 0)
        usd = ov::Currency::fromDouble(cif.toDouble() / dolarKuru);
    if (usd)
        c->Set_BaseForCustTaxUSD(CurrencyToXMLDecimal(*usd));
    else
        dolarKuruHatasi("BaseForCustTaxUSD");

    const std::optional<TSatir> yd =
        ilkSatir(QStringLiteral("SELECT * FROM YURTDISITUTARDETAY WITH(NOLOCK) WHERE DOSYAID = ?"),
                 {dosyaID_});
    const QString ydDoviz = d.metin("YURTDISIHARCAMALARDK");
    if (yd && yd->para("YURTDISIDETAYDIGER") > ov::Currency())
        if (const auto t = tl(ydDoviz, yd->para("YURTDISIDETAYDIGER"), "OverSeaExpTL"))
            c->Set_OverSeaExpTL(CurrencyToXMLDecimal(*t));
    if (onayliCevap_) {
        c->Set_CustTaxBaseTL(
            CurrencyToXMLDecimal(onayliCevap_->para("TOPLAMGUMRUKVERGISIMATRAHITUTARI")));
        c->Set_CustTaxValueTL(
            CurrencyToXMLDecimal(onayliCevap_->para("TOPLAMGUMRUKVERGISITUTARI")));
    }
    c->Set_TotalInlandExpTl(
        CurrencyToXMLDecimal(onayliCevap_ ? onayliCevap_->para("TOPLAMYURTICIHARCAMALARTUTARI")
                                          : d.para("YURTICIHARCAMALARTUTARI")));
    c->Set_TotalOverseasExpTL(
        CurrencyToXMLDecimal(onayliCevap_ ? onayliCevap_->para("TOPLAMYURTDISIHARCAMALARTUTARI")
                                          : d.para("YURTDISIHARCAMALARTLKARSILIGI")));
    if (onayliCevap_)
        c->Set_CustomsVATBaseTL(CurrencyToXMLDecimal(onayliCevap_->para("TOPLAMKDVMATRAHITUTARI")));
    c->Set_DefeerredPayment(QString());
    const QString odeme = d.metin("ODEMESEKLIKODU2").left(1);
    c->Set_TaxPaymentCode(odeme);
    c->Set_TaxPaymentDesc(odeme == u"K"   ? QStringLiteral("gümkart")
                          : odeme == u"P" ? QStringLiteral("peşin (cash)")
                                          : QString());

    if (yd) {
        const TMasrafSatiri satirlar[] = {
            {"001", "KOMİSYONLAR", {"KOMISYONLAR"}},
            {"002", "DEMURAJ(DEPOLAMA)", {"DEPOLAMA"}},
            {"003", "ROYALTİ LİSANS TUTARI", {"ROYALTILISANSTUTARI"}},
            {"004", "FAİZ (BANKA)", {"BANKA"}},
            {"005", "YURT DIŞI DETAY DİĞER", {"YURTDISIDETAYDIGER", "GOZETIMTUTARI"}},
        };
        for (const TMasrafSatiri& m : satirlar) {
            ov::Currency tutar;
            for (const char* kolon : m.kolonlar)
                if (kolon)
                    tutar += yd->para(kolon);
            if (tutar <= ov::Currency())
                continue;
            IXMLCustDec_Head_Calc_OverseasExp* e = c->Get_OverseasExp()->Add();
            e->Set_ExpCode(QString::fromUtf8(m.kod));
            e->Set_ExpDesc(QString::fromUtf8(m.aciklama));
            e->Set_ExpAmount(CurrencyToXMLDecimal(tutar));
            e->Set_ExpCurr(ydDoviz);
            e->Set_ExpAmountTL(
                CurrencyToXMLDecimal(tl(ydDoviz, tutar, "OverseasExp").value_or(ov::Currency())));
        }
    }
    if (const std::optional<TSatir> yi = ilkSatir(
            QStringLiteral("SELECT * FROM YURTICITUTARDETAY WITH(NOLOCK) WHERE DOSYAID = ?"),
            {dosyaID_}))
        YurticiMasraflariYaz(*yi, c->Get_InlandExp(),
                             &IXMLCustDec_Head_Calc_InlandExp::Set_ExpAmountTL);
}

void TDerleyici::vergiToplamlari() {
    if (vergiToplamlari_.isEmpty())
        return;
    IXMLCustDec_Head_Calc* c = head_->Get_Calc();
    for (const TVergi& v : vergiToplamlari_) {
        IXMLDuty* d = c->Get_Duty()->Add();
        d->Set_DutyCode(v.VergiKodu);
        d->Set_DutyDesc(v.Aciklama);
        d->Set_DutyBase(CurrencyToXMLDecimal(v.Matrah));
        d->Set_DutyRate(CurrencyToXMLDecimal(ov::Currency::fromDouble(v.Oran)));
        d->Set_DutyValue(CurrencyToXMLDecimal(v.Tutar));
        d->Set_DutyPaymentType(v.Tipi);
    }
}

}  // namespace beyanname
