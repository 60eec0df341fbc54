// Transport, transit, guarantee, the earlier documents drawn down and the export block.
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

namespace {

// Guarantee kinds whose total is the share of the taxes the approved response guarantees.
bool globalTeminat(const QString& tur) {
    return tur == u"GLOBAL" || tur == u"GTRANT" || tur == u"GTR1" || tur == u"GTR2" ||
           tur == u"UND" || tur == u"GTR10";
}

}  // namespace

void TDerleyici::tasima() {
    const TSatir& d = dosya_;
    IXMLCustDec_Head_CustTrans* t = head_->Get_CustTrans()->Add();
    const auto ulke = [&](const char* kolon,
                          void (IXMLCustDec_Head_CustTrans::*kod)(const QString&),
                          void (IXMLCustDec_Head_CustTrans::*ad)(const QString&)) {
        const QString k = d.metin(kolon);
        (t->*kod)(k);
        (t->*ad)(kodAdi("ULKELER", k));
    };
    ulke("GIDECEGISEVKULKESIKODU", &IXMLCustDec_Head_CustTrans::Set_LastDspcCtry,
         &IXMLCustDec_Head_CustTrans::Set_LastDspcCtryDesc);
    ulke("TICARETYAPILANULKEKODU", &IXMLCustDec_Head_CustTrans::Set_Cot,
         &IXMLCustDec_Head_CustTrans::Set_CotDesc);
    ulke("CIKISULKEKODU", &IXMLCustDec_Head_CustTrans::Set_DspcCtry,
         &IXMLCustDec_Head_CustTrans::Set_DspcCtryDesc);
    ulke("GIDECEGIULKEKODU", &IXMLCustDec_Head_CustTrans::Set_DestPlace,
         &IXMLCustDec_Head_CustTrans::Set_DestPlaceDesc);
    if (d.mantik("KONTEYNER"))
        t->Set_ContInicator(QStringLiteral("X"));
    t->Set_ContNo(QString());
    const QString sinir = d.metin("SINIRGUMRUKKODU");
    t->Set_OfficeEntryCode(sinir);
    t->Set_OfficeEntry(kodAdi("GUMRUKLER", sinir));

    IXMLCustDec_Head_CustTrans_MotInl* ic = t->Get_MotInl();
    ic->Set_Type(kodAdi("TASIMAARACLARI", d.metin("CIKISTAKIARACINTIPININKODU")));
    ic->Set_Contry(d.metin("CIKISTAKIARACINULKEKODU"));
    ic->Set_VehicleId(d.metin("CIKISTAKIARACINKIMLIGI"));
    ic->Set_Mode(d.metin("DAHILITASIMASEKLIKODU"));
    ic->Set_ModeDesc(kodAdi("TASIMASEKILLERI", d.metin("DAHILITASIMASEKLIKODU")));

    IXMLCustDec_Head_CustTrans_MontBrd* sn = t->Get_MontBrd();
    sn->Set_Type(kodAdi("TASIMAARACLARI", d.metin("SINIRDAKIARACINTIPINIKODU")));
    sn->Set_Contry(d.metin("SINIRDAKIARACINULKESI"));
    sn->Set_VehicleId(d.metin("SINIRDAKIARACINKIMLIGI"));
    sn->Set_Mode(d.metin("SINIRDAKITASIMASEKLIKODU"));
    sn->Set_ModeDesc(kodAdi("TASIMASEKILLERI", d.metin("SINIRDAKITASIMASEKLIKODU")));
}

void TDerleyici::transit() {
    const TSatir& d = dosya_;
    IXMLCustDec_Head_Transit* t = head_->Get_Transit();
    t->Set_DspcCustOffCode(d.metin("SINIRGUMRUKKODU"));
    t->Set_DspcCustOffDesc(kodAdi("GUMRUKLER", d.metin("SINIRGUMRUKKODU")));
    t->Set_DspcCustOffice(d.metin("VARISGUMRUKKODU"));
    t->Set_DspcCustOfficeDesc(kodAdi("GUMRUKLER", d.metin("VARISGUMRUKKODU")));
    t->Set_FinalDestCustOff(d.metin("TRANSITGUZERGAHI"));
    t->Set_BtoFlag(QString());  // "X" once a line is a re-export of returned goods
}

void TDerleyici::teminat() {
    const std::optional<TSatir> t = ilkSatir(
        QStringLiteral("SELECT * FROM TEMINAT WITH(NOLOCK) WHERE DOSYAID = ?"), {dosyaID_});
    if (!t)
        return;
    const QString tur = t->metin("TEMINATTURUKODU");
    ov::Currency toplam = t->para("TOPLAMTEMINATTUTARI");
    if (onayliCevap_ && globalTeminat(tur)) {
        const long double vergi = onayliCevap_->sayi("TEMINATABAGLANACAKTOPLAMVERGITUTARI");
        const long double sonuc =
            vergi * t->sayi("TEMINATDEGERYUZDESI") / 100 * t->sayi("ORAN") / 100;
        toplam = ov::Currency::fromDouble(static_cast<double>(sonuc));
    }
    IXMLCustDec_Head_Bonds* b = head_->Get_Bonds();
    b->Set_DepositCode(tur);
    b->Set_Deposit(kodAdi("TEMINATTURLERI", tur));
    b->Set_CashAmount(CurrencyToXMLDecimal(t->para("NAKDITEMINATTUTARI")));
    b->Set_BankDepositAmount(CurrencyToXMLDecimal(t->para("TEMINATMEKTUBUTUTARI")));
    b->Set_OtherDepositAmount(CurrencyToXMLDecimal(t->para("DIGERTEMINATTUTARI")));
    b->Set_TotalDepositAmount(CurrencyToXMLDecimal(toplam));
    b->Set_OtherDespositRef(t->metin("DIGERTEMINATNO"));
    b->Set_GlobalDepositRef(t->metin("GLOBALTEMINATNO"));
    b->Set_DepositPercentage(CurrencyToXMLDecimal(t->para("ORAN")));
    b->Set_Explanation(t->metin("ACIKLAMA"));
}

void TDerleyici::oncekiBelgeler() {
    const auto ekle = [&](const TSatir& ozet, const QString& senetNo, const TSatir& satir) {
        IXMLCustDec_Head_PrevDecl* p = head_->Get_PrevDecl()->Add();
        p->Set_DeclarationNo(ozet.metin("OZETBEYANNO"));
        p->Set_DeclarationDate(XMLTarih(ozet.tarih("OZETBEYANTARIHI")));
        p->Set_HandlingInfo(senetNo);
        const QString ambar = satir.metin("AMBARKODU");
        p->Set_Bwh(ambar);
        p->Set_BwhDesc(kodAdi("AMBARLAR", ambar));
        if (ozet.metin("TSTUMUBIRKISMI") == u"3")
            p->Set_Partial(QStringLiteral("X"));
        if (ozet.metin("BASKABIRREJILEACILACAK") == u"1")
            p->Set_OtherRegime(QStringLiteral("X"));
        p->Set_HandlingLineNo(satir.tam("SATIRNO"));
        p->Set_PackageCount(static_cast<int>(satir.sayi("ACMAMIKTARI")));  // fraction cut off
    };
    for (const TSatir& ozet :
         satirlar(QStringLiteral("SELECT * FROM OZETBEYAN WITH(NOLOCK) WHERE DOSYAID = ?"),
                  {dosyaID_})) {
        const int ozetID = ozet.tam("OZETBEYANID");
        if (ozet.tam("TASIMASENEDITEKLICOKLU") != 0) {
            for (const TSatir& senet :
                 satirlar(QStringLiteral("SELECT * FROM OBTASIMASENETLERI "
                                         "WITH(NOLOCK) WHERE OZETBEYANID = ?"),
                          {ozetID}))
                for (const TSatir& satir :
                     satirlar(QStringLiteral("SELECT * FROM OBTSTASIMASENEDISATIRLARI "
                                             "WITH(NOLOCK) WHERE TASIMASENETID = ?"),
                              {senet.tam("TASIMASENETID")}))
                    ekle(ozet, senet.metin("TASIMASENEDINO"), satir);
        } else {
            for (const TSatir& satir :
                 satirlar(QStringLiteral("SELECT * FROM TASIMASENEDISATIRLARI "
                                         "WITH(NOLOCK) WHERE OZETBEYANID = ?"),
                          {ozetID}))
                ekle(ozet, ozet.metin("TASIMASENEDINO"), satir);
        }
    }
}

void TDerleyici::ihracat() {
    const std::optional<TSatir> m =
        ilkSatir(QStringLiteral("SELECT * FROM EBIRLIKMESAJ WITH(NOLOCK) WHERE DOSYAID = ? ORDER "
                                "BY KACINCI DESC"),
                 {dosyaID_});
    if (!m)
        return;
    IXMLCustDec_Head_Export* e = head_->Get_Export();
    e->Set_ExportsUnionCode(m->metin("GENSEK"));
    e->Set_ExportsUnionDesc(kodAdi("GENELSEKRETERLIKLER", m->metin("GENSEK")));
    e->Set_CriptoCode(m->metin("CRYPTO"));
}

}  // namespace beyanname
