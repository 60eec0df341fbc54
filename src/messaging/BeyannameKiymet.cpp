// The customs value declaration: the form's answers and one VdfItem per value line.
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

namespace {

// "EVET" for an answer beginning with "E", "HAYIR" for one beginning with "H", else nothing.
std::optional<QString> evetHayir(const QString& cevap) {
    if (cevap.startsWith(u'E'))
        return QStringLiteral("EVET");
    if (cevap.startsWith(u'H'))
        return QStringLiteral("HAYIR");
    return std::nullopt;
}

}  // namespace

void TDerleyici::kiymetBeyani() {
    const std::optional<TSatir> k = ilkSatir(
        QStringLiteral("SELECT * FROM GUMRUKKIYMETLER WITH(NOLOCK) WHERE DOSYAID = ?"), {dosyaID_});
    if (!k)
        return;
    const QString iliski = dosya_.metin("ALICISATICIILISKISIKODU");
    const QString tescil = XMLTarih(dosya_.tarih("TESCILTARIHI"));
    IXMLCustDec_Head_Vdf* v = head_->Get_Vdf();
    v->Set_InvoiceNumber(k->metin("FATURATARIHSAYISI"));
    v->Set_InvoiceDate(tescil);
    if (!iliski.isEmpty())
        v->Set_Field7a(iliski.startsWith(u'0')   ? QStringLiteral("VAR")
                       : iliski.startsWith(u'6') ? QStringLiteral("YOK")
                                                 : QString());
    if (iliski == u"0") {
        const QString munasebet = k->metin("MUNASEBET");
        if (munasebet.isEmpty())
            v->Set_Field7b(QStringLiteral("HAYIR"));
        else if (const auto c = evetHayir(munasebet))
            v->Set_Field7b(*c);
        if (const auto c = evetHayir(k->metin("EMSAL")))
            v->Set_Field7c(*c);
    }
    v->Set_Field7cDetail(k->metin("ALICISATICIAYRINTILAR"));
    if (const auto c = evetHayir(k->metin("KISITLAMALAR")))
        v->Set_Field8a(*c);
    if (const auto c = evetHayir(k->metin("EDIM")))
        v->Set_Field8b(*c);
    v->Set_Field8bDetail(k->metin("KISITLAMALARAYRINTILAR"));
    if (const auto c = evetHayir(k->metin("ROYALTI")))
        v->Set_Field9a(*c);
    if (const auto c = evetHayir(k->metin("SATICIYAINTIKAL")))
        v->Set_Field9b(*c);
    v->Set_Field10bPlace(k->metin("SEHIRYER"));
    v->Set_Field10bDate(tescil);

    for (const TSatir& s :
         satirlar(QStringLiteral("SELECT * FROM KIYMETKALEMLER WITH(NOLOCK) WHERE GUMRUKKIYMETID = "
                                 "? ORDER BY KIYMETKALEMNO"),
                  {k->tam("GUMRUKKIYMETID")})) {
        IXMLCustDec_Head_Vdf_VdfItem* item = v->Get_VdfItem()->Add();
        ov::Currency A, komisyon, royalti, navlun, sigorta;
        const int kalemID = s.tam("KALEMID");
        if (const std::optional<TSatir> l = kalemGetir(kalemID)) {
            const QString doviz = l->metin("FATURADK");
            item->Set_DeclItemNo(l->tam("KALEMSIRANO"));
            item->Set_HsCode(NoktaSil(l->metin("GTIP")).left(12));
            item->Set_Field11a(CurrencyToXMLDecimal(l->para("FATURATUTARI")));
            item->Set_Field11b(CurrencyToXMLDecimal(s.para("DOLAYLIODEME")));
            double kur = 1, alis = 0, usd = 0, eur = 0;
            bool kodGecerli = false;
            if (KurSatirindanKurlar(beyanTuru_, doviz, kurSatiri(), kur, alis, usd, eur,
                                    kodGecerli))
                item->Set_Field11bExcRate(CurrencyToXMLDecimal(ov::Currency::fromDouble(kur)));
            if (const auto t =
                    tl(doviz, l->para("FATURATUTARI") + s.para("DOLAYLIODEME"), "Field12")) {
                A = *t;
                item->Set_Field12(CurrencyToXMLDecimal(A));
            }
            if (const TSatirAraligi ydSatirlari =
                    kalemSatirlari(tablo::KalemYurtdisiTutarDetay, kalemID);
                !ydSatirlari.empty()) {
                const TSatir* yd = &ydSatirlari.front();
                const QString ydDoviz = l->metin("YURTDISIHARCAMALARDK");
                if (yd->para("KOMISYONLAR") > ov::Currency())
                    if (const auto t = tl(ydDoviz, yd->para("KOMISYONLAR"), "Field13a")) {
                        komisyon = *t;
                        item->Set_Field13a(CurrencyToXMLDecimal(komisyon));
                    }
                if (yd->para("ROYALTILISANSTUTARI") > ov::Currency())
                    if (const auto t = tl(ydDoviz, yd->para("ROYALTILISANSTUTARI"), "Field15")) {
                        royalti = *t;
                        item->Set_Field15(CurrencyToXMLDecimal(royalti));
                    }
            }
            if (l->para("NAVLUNTUTARI") > ov::Currency())
                if (const auto t = tl(l->metin("NAVLUNDK"), l->para("NAVLUNTUTARI"), "Field17a")) {
                    navlun = *t;
                    item->Set_Field17a(CurrencyToXMLDecimal(navlun));
                }
            if (l->para("SIGORTATUTARI") > ov::Currency())
                if (const auto t =
                        tl(l->metin("SIGORTADK"), l->para("SIGORTATUTARI"), "Field17b")) {
                    sigorta = *t;
                    item->Set_Field17b(CurrencyToXMLDecimal(sigorta));
                }
        }
        const ov::Currency B = s.para("TELLALIYE") + komisyon + royalti + navlun + sigorta +
                               s.para("KAPAMBALAJBEDELI") + s.para("ITHALAKATILANMALZEME") +
                               s.para("ITHALAURETIMARACLAR") +
                               s.para("ITHALAURETIMTUKETIMMALZEMESI") + s.para("PLANTASLAK") +
                               s.para("DOLAYLIINTIKAL");
        const ov::Currency C = s.para("GIRISSONRASINAKLIYE") + s.para("TEKNIKYARDIM") +
                               s.para("DIGERODEMELER") + s.para("VERGIHARCFON");
        item->Set_Field13b(CurrencyToXMLDecimal(s.para("TELLALIYE")));
        item->Set_Field13c(CurrencyToXMLDecimal(s.para("KAPAMBALAJBEDELI")));
        item->Set_Field14a(CurrencyToXMLDecimal(s.para("ITHALAKATILANMALZEME")));
        item->Set_Field14b(CurrencyToXMLDecimal(s.para("ITHALAURETIMARACLAR")));
        item->Set_Field14c(CurrencyToXMLDecimal(s.para("ITHALAURETIMTUKETIMMALZEMESI")));
        item->Set_Field14d(CurrencyToXMLDecimal(s.para("PLANTASLAK")));
        item->Set_Field16(CurrencyToXMLDecimal(s.para("DOLAYLIINTIKAL")));
        item->Set_Field18(CurrencyToXMLDecimal(B));
        item->Set_Field19(CurrencyToXMLDecimal(s.para("GIRISSONRASINAKLIYE")));
        item->Set_Field20(CurrencyToXMLDecimal(s.para("TEKNIKYARDIM")));
        item->Set_Field21a(CurrencyToXMLDecimal(s.para("DIGERODEMELER")));
        item->Set_Field21b(s.metin("DIGERODEMELERNITELIGI"));
        item->Set_Field22(CurrencyToXMLDecimal(s.para("VERGIHARCFON")));
        item->Set_Field23(CurrencyToXMLDecimal(C));
        item->Set_Field24(CurrencyToXMLDecimal(A + B + C));
    }
}

}  // namespace beyanname
