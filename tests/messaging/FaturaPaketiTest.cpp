#include "messaging/FaturaPaketi.h"

#include <gtest/gtest.h>

#include "messaging/PaketFixture.h"
#include "partnerdocs/WoIn.h"
#include "platform/db/Dataset.h"

namespace {

using ov::NamedValues;

class FaturaPaketiTest : public ov::test::PaketTest {
protected:
    int fatura(const NamedValues& ozel = {}) {
        NamedValues v{{"FaturaNo", "A-17"},    {"FaturaTarihi", "2024-02-20 00:00:00.000"},
                      {"FaturaTipi", "IM"},    {"FaturaDovizi", "EUR"},
                      {"FaturaTutari", 100.0}, {"IskontoTutar", 0.0},
                      {"BrutKG", 1234.5},      {"NetKG", 1000.0},
                      {"KapAdet", 3},          {"Onaylandi", true}};
        birlestir(v, ozel);
        return insert("OV_Fatura", v);
    }
    int kalem(int faturaID, int sira, const NamedValues& ozel = {}) {
        NamedValues v{{"FaturaID", faturaID},
                      {"Sira", sira},
                      {"ParcaKodu", "12.34567.89"},
                      {"ParcaTanimi", "VIDA"},
                      {"GTIP", "7318.15.90.00.19"},
                      {"Tutari", 60.0},
                      {"BrutKG", 10.25},
                      {"NetKG", 9.0},
                      {"Miktar", 20.0},
                      {"MiktarBirimi", "C62"},
                      {"BirimFiyati", 3.0},
                      {"MenseiUlke", "004"},
                      {"OdemeSekli", "1"}};
        birlestir(v, ozel);
        return insert("OV_FaturaKalem", v);
    }
    TFaturaPaketi paket(int faturaID) {
        ov::Dataset d(dm->TesnarDB.get());
        d.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"));
        d.setParams({faturaID});
        d.open();
        return FaturaPaketHazirla(d);
    }
    static IXMLWoIn* kok(ov::xml::Document& d) { return GetWoIn(d); }
};

// A first send of a free-of-charge invoice with parties, a side cost, a removed line without TPS
// data and a delivery note taken from the invoice.
TEST_F(FaturaPaketiTest, FirstSendOfAnInvoiceWithoutJobOrderMatchesItsGoldenFile) {
    const int satici = insert("ADRES", {{"ADI", "ZEV AG"},
                                        {"CADDE", "Werkstr. 1"},
                                        {"ILILCE", "Köln"},
                                        {"ULKEKODU", "004"},
                                        {"POSTAKODU", "50667"},
                                        {"VERGINO", "DE123"},
                                        {"FIRMAREFERANS", "S-1"}});
    const int f = fatura({{"SaticiID", satici},
                          {"AliciID", 99999},  // no such row: the party travels empty
                          {"Bedelsiz", true},
                          {"FaturaGUID", "GUID-1"},
                          {"TeslimSekli", "FCA"},
                          {"TeslimYeri", "KÖLN"},
                          {"NakilAracTuru", "3"},
                          {"TicaretYapilanUlke", "004"},
                          {"GenelIrsaliyeNo", "GI-5"},
                          {"GenelIrsaliyeTarihi", "2024-02-19 00:00:00.000"},
                          {"Notlar", "not"}});
    insert("OV_FaturaYanMasraf", {{"FaturaID", f}, {"Kodu", "NAV"}, {"Tutar", 12.5}});
    kalem(f, 2, {{"RemovedLine", true}, {"SiparisNo", "PO-9"}});
    kalem(f, 1,
          {{"IrsaliyeNo", "IR-1"},
           {"IrsaliyeTarihi", "2024-02-18 00:00:00.000"},
           {"SiparisMiktari", 20.0},
           {"AracSaseNumarasi", "VIN1"},
           {"DIIBNo", "D1"},
           {"DIIBSatirKodu", "1.2.34567"},
           {"KDVOrani", 20.0},
           {"CevrimSonrasiMiktar", 2.5},
           {"CevrimSonrasiMiktarBirimi", "KGM"}});
    const TFaturaPaketi p = paket(f);
    EXPECT_EQ(p.IsEmriNo, "");
    EXPECT_EQ(p.FaturaNo, "A-17");
    ov::test::dosyaylaKarsilastir(ov::test::girintili(p.Xml), "messaging/WoIn_fatura_I.xml");
}

// A re-send of an invoice on a job order of two invoices, with KKDF and TPS data.
TEST_F(FaturaPaketiTest, UpdateOfAnInvoiceOnAJobOrderMatchesItsGoldenFile) {
    fatura({{"FaturaNo", "B-2"},
            {"IthalatNo", "IS-1"},
            {"BrutKG", 10.0},
            {"NetKG", 5.0},
            {"KKDFTutari", 7.5}});
    const int f = fatura({{"Gonderildi", true},
                          {"IthalatNo", "IS-1"},
                          {"IthalatNo2", "IS-1B"},
                          {"invGUID", "INV1"},
                          {"invGUID2", "INV2"},
                          {"KKDFTutari", 12.5},
                          {"ToplamIthalatBedeli", 1500.0},
                          {"ATRNo", "ATR-1"},
                          {"ATRTarihi", "2024-01-31 00:00:00.000"},
                          {"TPSOnayKodu", "TPS7"},
                          {"TPSOnayTarihi", "2024-02-01 00:00:00.000"},
                          {"Company", "0500"}});
    kalem(f, 1, {{"KagitFaturaSira", 3}, {"AracMotorNumarasi", "M1"}});
    kalem(f, 2, {{"RemovedLine", true}});
    const TFaturaPaketi p = paket(f);
    EXPECT_EQ(p.IsEmriNo, "IS-1B");
    EXPECT_EQ(p.FaturaNo, "A-17");
    ov::test::dosyaylaKarsilastir(ov::test::girintili(p.Xml), "messaging/WoIn_fatura_IU.xml");
}

TEST_F(FaturaPaketiTest, ActionCodeAndJobOrderFollowTheInvoicesState) {
    struct Durum {
        const char* ad;
        NamedValues alanlar;
        const char* actionCode;
        bool jobOrderVar;
        const char* jobOrderID;
        const char* invGUID;
    };
    const Durum durumlar[] = {
        {"never sent, no job order", {}, "I", true, "A-17", ""},
        {"never sent, job order", {{"IthalatNo", "IS-9"}}, "I", true, "IS-9", ""},
        {"never sent, invGUID", {{"invGUID", "G1"}}, "IU", false, "", "G1"},
        {"sent, no job order", {{"Gonderildi", true}}, "IU", false, "", ""},
        {"sent, second job order",
         {{"Gonderildi", true}, {"IthalatNo", "IS-9"}, {"IthalatNo2", "IS-9B"}},
         "IU",
         true,
         "IS-9B",
         ""},
        {"invGUID2 without second job order",
         {{"invGUID", "G1"}, {"invGUID2", "G2"}},
         "IU",
         false,
         "",
         "G1"},
        {"invGUID2 with second job order",
         {{"invGUID", "G1"}, {"invGUID2", "G2"}, {"IthalatNo", "IS-9"}, {"IthalatNo2", "IS-9B"}},
         "IU",
         true,
         "IS-9B",
         "G2"},
    };
    for (const Durum& d : durumlar) {
        const int f = fatura(d.alanlar);
        auto doc = ov::xml::Document::fromText(paket(f).Xml);
        IXMLWoIn* w = kok(*doc);
        EXPECT_EQ(w->Get_ActionCode(), d.actionCode) << d.ad;
        EXPECT_EQ(var(w, "JobOrder"), d.jobOrderVar) << d.ad;
        if (d.jobOrderVar) {
            EXPECT_EQ(w->Get_JobOrder()->Get_JobOrderID(), d.jobOrderID) << d.ad;
        }
        EXPECT_EQ(w->Get_Invoice()->Get_Item(0)->Get_InvGUID(), d.invGUID) << d.ad;
    }
}

TEST_F(FaturaPaketiTest, KKDFFieldsComeAsATripleOnlyWithAnAmount) {
    struct Durum {
        double kkdf;
        const char* ithalatNo;
        QStringList tipler;
    };
    const Durum durumlar[] = {
        {0, "IS-3", {}},
        {12.5, "", {"KKDFVAR=X", "KKDFTUTARI=12.5"}},
        {12.5, "IS-3", {"KKDFVAR=X", "KKDFTUTARI=12.5", "DOSYAKKDFTUTARI=20"}},
    };
    for (const Durum& d : durumlar) {
        // Another invoice of the job order carries 7.50 of its own.
        fatura({{"FaturaNo", "X"}, {"IthalatNo", "IS-3"}, {"KKDFTutari", 7.5}});
        const int f = fatura({{"KKDFTutari", d.kkdf}, {"IthalatNo", d.ithalatNo}});
        auto doc = ov::xml::Document::fromText(paket(f).Xml);
        auto* ek = kok(*doc)->Get_Invoice()->Get_Item(0)->Get_AdditionalFields();
        QStringList tipler;
        for (int i = 0; i < ek->Count(); ++i)
            tipler << ek->Get_Item(i)->Get_Type() + u'=' + ek->Get_Item(i)->Get_Value();
        EXPECT_EQ(tipler, d.tipler) << d.kkdf << d.ithalatNo;
        t->db().exec(QStringLiteral("DELETE FROM OV_Fatura"));
    }
}

TEST_F(FaturaPaketiTest, FocFlagOnlyForAFreeOfChargeInvoice) {
    for (bool bedelsiz : {false, true}) {
        const int f = fatura({{"Bedelsiz", bedelsiz}});
        auto doc = ov::xml::Document::fromText(paket(f).Xml);
        IXMLWoIn_Invoice* inv = kok(*doc)->Get_Invoice()->Get_Item(0);
        EXPECT_EQ(var(inv, "FocFlag"), bedelsiz);
        if (bedelsiz) {
            EXPECT_EQ(inv->Get_FocFlag(), "X");
        }
    }
}

TEST_F(FaturaPaketiTest, TpsApprovalIdCarriesThePaperInvoiceLineWhenThereIsOne) {
    const int f = fatura({{"TPSOnayKodu", "TPS7"}});
    kalem(f, 1, {{"KagitFaturaSira", 3}});
    kalem(f, 2, {{"KagitFaturaSira", 0}});
    auto doc = ov::xml::Document::fromText(paket(f).Xml);
    auto* satirlar = kok(*doc)->Get_Invoice()->Get_Item(0)->Get_InvoiceLine();
    ASSERT_EQ(satirlar->Count(), 2);
    EXPECT_EQ(satirlar->Get_Item(0)->Get_ProcessBasedFields()->Get_TpsApprovalId(), "TPS7/3");
    EXPECT_EQ(satirlar->Get_Item(1)->Get_ProcessBasedFields()->Get_TpsApprovalId(), "TPS7");
    EXPECT_FALSE(var(satirlar->Get_Item(0)->Get_ProcessBasedFields(), "RemovedLine"));
}

TEST_F(FaturaPaketiTest, LinesAreTakenFromTheDatabaseNotFromTheEditBuffer) {
    const int f = fatura();
    kalem(f, 1);
    ov::Dataset d(dm->TesnarDB.get());
    d.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"));
    d.setParams({f});
    d.open();
    d.edit();
    d.fieldByName(QStringLiteral("FaturaNo")).setValue(QStringLiteral("YENI-1"));
    kalem(f, 2);  // saved after the dataset was opened: it travels
    const TFaturaPaketi p = FaturaPaketHazirla(d);
    EXPECT_EQ(p.FaturaNo, "YENI-1");  // the invoice's edit buffer counts
    auto doc = ov::xml::Document::fromText(p.Xml);
    EXPECT_EQ(kok(*doc)->Get_Invoice()->Get_Item(0)->Get_InvoiceLine()->Count(), 2);
}

}  // namespace
