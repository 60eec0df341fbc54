// The header of the declaration and its parties.
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

namespace {

QString ondalik(ov::Currency c) {
    return CurrencyToXMLDecimal(c);
}

}  // namespace

// The six address elements of a party, from its ADRES row (all empty when it has none).
template <class P>
void TDerleyici::adres(int AdresID, P* parti) {
    const TAdresBilgileri& a = adresBilgileri(AdresID);
    parti->Set_AddrName(a.ADI);
    parti->Set_AddrStreet(a.CADDE);
    parti->Set_AddrLoc(a.ILILCE);
    parti->Set_AddrCtry(a.ULKEKODU);
    parti->Set_AddrZip(a.POSTAKODU);
    parti->Set_AddrTaxNo(a.VERGINO);
}

void TDerleyici::baslikBasi() {
    QString sirket = Get_InvoiceCompanyCode(onBeyannameID_);
    if (sirket.isEmpty())
        sirket = DM1->SBT_Company;
    head_->Set_Company(sirket);
    head_->Set_Plant(sirket);

    // An empty job-order number of an invoice adds nothing, so no stray "," is left.
    QStringList isEmirleri;
    for (const TSatir& s : satirlar(
             QStringLiteral("SELECT DISTINCT F.IthalatNo FROM OV_OnBeyannameKalem AS OBK "
                            "WITH(NOLOCK) LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON "
                            "OBK.FaturaKalemID = FK.FaturaKalemID LEFT JOIN OV_Fatura AS F "
                            "WITH(NOLOCK) ON F.FaturaID = FK.FaturaID WHERE OBK.OnBeyannameID = ?"),
             {onBeyannameID_})) {
        const QString no = s.metin("IthalatNo");
        if (!no.trimmed().isEmpty())
            isEmirleri << no;
    }
    head_->Set_JobOrderNo(isEmirleri.join(u','));
}

void TDerleyici::faaliyetRaporu() {
    const std::optional<TSatir> r = ilkSatir(
        QStringLiteral("SELECT * FROM FAALIYETRAPOREK WITH(NOLOCK) WHERE DOSYAID = ?"), {dosyaID_});
    if (!r)
        return;
    const QString tur = dosya_.metin("BEYANTURU");
    if (head_->Get_JobOrderNo().isEmpty() && !r->bos("ISEMRINUMARASI"))
        head_->Set_JobOrderNo(r->metin("ISEMRINUMARASI"));
    if (tur == u"AN" && head_->Get_JobOrderNo().trimmed().isEmpty())
        head_->Set_JobOrderNo(QStringLiteral("ANTREPO"));
    if ((tur == u"EX" || tur == u"IM" || dosya_.metin("REJIMKODU") == u"TRIM") &&
        head_->Get_JobOrderNo().trimmed().isEmpty())
        head_->Set_JobOrderNo(QStringLiteral("ISEMRIYOK"));

    const int damping = r->tam("DAMPINGFIRMAID");
    head_->Set_DampingCompDesc(AdresAdiGetir(damping));
    head_->Set_DampingCompCode(AdresVergiNoGetir(damping));
    if (const int tasiyici = r->tam("TASIYICIFIRMAID"); tasiyici > 0)
        head_->Set_TransportCompany(adresBilgileri(tasiyici).ADI);
    if (!r->bos("GECITHSONAERMETARIHI"))
        head_->Set_ExpiryDateOfTempImp(XMLTarih(r->tarih("GECITHSONAERMETARIHI")));
    head_->Set_TempImpExplanation(r->metin("GECITHTANIMLAMA"));
    head_->Set_OvertimeReason(r->metin("MESAIONAYACIKLAMA"));
    head_->Set_NumberOfVehicles(r->tam("ARACSAYISI"));
    head_->Set_UpdateExplanation(r->metin("DEGISIKLIKACIKLAMASI"));
}

void TDerleyici::beyanname() {
    using H = IXMLCustDec_Head;
    const TSatir& d = dosya_;
    head_->Set_CbRefernceNo(d.metin("REFERANSNUMARASI"));
    head_->Set_DeclarationNo(d.metin("TESCILNO"));
    if (!d.bos("TESCILTARIHI"))
        head_->Set_DeclarationDate(XMLTarih(d.tarih("TESCILTARIHI")));
    head_->Set_DeclarationType(d.metin("BEYANTURU"));
    if (d.metin("REJIMKODU") == u"TREX")
        head_->Set_DeclarationType(QStringLiteral("TX"));
    head_->Set_DeclCustOfficeCode(d.metin("GONDERILENGUMRUKKODU"));
    head_->Set_DeclarationField1(beyan_.metin("BEYAN1"));
    head_->Set_DeclarationField2(beyan_.metin("BEYAN2"));
    head_->Set_NumberOfDeclForms(beyan_.metin("BEYAN3"));
    head_->Set_CustomsProcedure(d.metin("REJIMKODU"));
    head_->Set_BillOfLading(d.metin("YUKBELGELERISAYISI"));
    head_->Set_NumberOfItems(d.tam("KALEMSAYISI"));
    head_->Set_PackageCount(d.tam("KAPADEDI"));
    head_->Set_TotalGrossWeight(ondalik(d.para("BRUTAGIRLIK")));
    head_->Set_DeclValue(ondalik(d.para("FATURATUTARI")));
    head_->Set_DeclCurrency(d.metin("FATURADK"));
    head_->Set_ExchangeRate(ondalik(beyan_.para("DOVIZKURU")));
    kodVeAdi(head_, &H::Set_PaymentBankCode, &H::Set_PaymentBank, "BANKALAR", d.metin("BANKAKODU"));
    const QString odeme = d.metin("ODEMESEKLIKODU");
    head_->Set_PaymentCode(odeme);
    head_->Set_PaymentType(kodAdi("ODEMESEKILLERI", odeme).left(10));
    kodVeAdi(head_, &H::Set_BwhCode, &H::Set_Bwh, "ANTREPOLAR", d.metin("ANTREPOKODU"));
    head_->Set_LocationOfGoods(d.metin("ESYANINBULUNDUGUYER"));
    kodVeAdi(head_, &H::Set_SimplifiedProcCode, &H::Set_SimplifiedProcDesc, "BASITUSULKODLARI",
             d.metin("BASITUSULKODU"));
    QString belgeler;
    for (const char* kolon : {"BELGELER1", "BELGELER2", "BELGELER3", "BELGELER4", "BELGELER5",
                              "BELGELER6", "BELGELER7", "BELGELER8"})
        belgeler += beyan_.metin(kolon);
    head_->Set_AddDefinition(belgeler.trimmed().left(250));
    bool fax = false;
    for (const TSatir& f : satirlar(
             QStringLiteral("SELECT * FROM FATURA WITH(NOLOCK) WHERE DOSYAID = ?"), {dosyaID_}))
        if (f.mantik("FAXFATURATAKIBI")) {
            fax = true;
            break;
        }
    head_->Set_FaxInvoince(fax ? QStringLiteral("X") : QString());
    head_->Set_PlaceOfLading(d.metin("YUKLEMEBOSALTMAYERI"));
    kodVeAdi(head_, &H::Set_BuyerSupplRelCode, &H::Set_BuyerSupplRelDesc, "ALICISATICIILISKILERI",
             d.metin("ALICISATICIILISKISIKODU"));
    kodVeAdi(head_, &H::Set_TransTypeCode, &H::Set_TransTypeDesc, "SOZLESMETURLERI",
             d.metin("SOZLESMETURUKODU"));
    head_->Set_CompensatoryTax(ondalik(d.para("TELAFIEDICIVERGITUTARI")));
    head_->Set_NameOfCBOperator(beyan_.metin("EDIKULLANICIADI"));
}

void TDerleyici::taraflar() {
    IXMLCustDec_Head_IncoTerm* inco = head_->Get_IncoTerm()->Add();
    inco->Set_Code(beyan_.metin("TESLIMSEKLI"));
    inco->Set_Desc(beyan_.metin("TESLIMYERI"));

    // The main party, the other one, then the further senders (0) or receivers (1) of the file.
    const auto digerleri = [&](int gondericiAlici) {
        QList<int> idler;
        for (const TSatir& s : satirlar(QStringLiteral("SELECT * FROM DIGERGONDERICIALICILAR "
                                                       "WITH(NOLOCK) WHERE DOSYAID = ? AND "
                                                       "GONDERICIALICI = ?"),
                                        {dosyaID_, gondericiAlici}))
            if (const int id = s.tam("GONDERICIALICIID"); id > 0)
                idler << id;
        return idler;
    };
    for (const char* kolon : {"GONDERICIADRESID", "DIGERGONDERICIADRESID"})
        if (const int id = dosya_.tam(kolon); id > 0)
            adres(id, head_->Get_Supplier()->Add());
    for (const int id : digerleri(0))
        adres(id, head_->Get_Supplier()->Add());
    for (const char* kolon : {"ALICIADRESID", "DIGERALICIADRESID"})
        if (const int id = dosya_.tam(kolon); id > 0)
            adres(id, head_->Get_Consignee()->Add());
    for (const int id : digerleri(1))
        adres(id, head_->Get_Consignee()->Add());
    if (const int id = dosya_.tam("MALIMUSAVIRADRESID"); id > 0)
        adres(id, head_->Get_FinAdv()->Add());
    if (const int id = dosya_.tam("BEYANSAHIBIADRESID"); id > 0)
        adres(id, head_->Get_Declarant()->Add());
}

void TDerleyici::garantorVeTemsilci() {
    if (const int id = dosya_.tam("SORUMLUADRESID"); id > 0)
        adres(id, head_->Get_Guarantor());
    const QString bilgeKodu = dosya_.metin("TESCILEGIDENBILGEKODU");
    const std::optional<TSatir> kullanici = ilkSatir(
        QStringLiteral("SELECT * FROM KULLANICI WITH(NOLOCK) WHERE WSKULLANICI = ?"), {bilgeKodu});
    IXMLCustDec_Head_Repr* r = head_->Get_Repr();
    r->Set_RepPlace(beyan_.metin("BEYANYERITESCILTARIHI"));
    r->Set_RepDate(XMLTarih(dosya_.tarih("TESCILTARIHI")));
    r->Set_RepCBName(kullanici ? kullanici->metin("EDITAMADI") : beyan_.metin("EDIKULLANICIADI"));
    r->Set_RepCBId(bilgeKodu);
    r->Set_RepAuthCertNo(kullanici ? kullanici->metin("KARNENO") : beyan_.metin("EDIKULLANICIADI"));
}

}  // namespace beyanname
