#include <gtest/gtest.h>

#include <QRegularExpression>

#include "messaging/CBFeePaketi.h"
#include "messaging/PaketFixture.h"
#include "partnerdocs/CBFee.h"

namespace {

ov::Currency c(double v) {
    return ov::Currency::fromDouble(v);
}

QList<ov::Currency> tutarlar(std::initializer_list<double> l) {
    QList<ov::Currency> r;
    for (double v : l)
        r << c(v);
    return r;
}

}  // namespace

TEST(CBFeeDegerleri, InvoiceIdAndSupplierCode) {
    EXPECT_EQ(InvoiceIdOlustur(QStringLiteral("ABC"), 2023, 45),
              QStringLiteral("ABC2023000000045"));
    EXPECT_EQ(InvoiceIdOlustur(QStringLiteral("GIB"), 2024, 1234567890),
              QStringLiteral("GIB2024123456789"));
    EXPECT_EQ(MasrafTedarikciKodu(QStringLiteral(" 123 ")), QStringLiteral("0000000123"));
    EXPECT_EQ(MasrafTedarikciKodu(QStringLiteral("0000000123")), QStringLiteral("0000000123"));
    EXPECT_EQ(MasrafTedarikciKodu(QStringLiteral("12345678901")), QStringLiteral("1234567890"));
}

TEST(CBFeeDegerleri, ReceiptVatIsSpreadOverItsExpenseLines) {
    struct Durum {
        const char* ad;
        QList<ov::Currency> tutar, kendiKdv;
        double toplamKdv;
        QList<ov::Currency> beklenen;
        double kalan;
    };
    const Durum durumlar[] = {
        {"100 and 200 with 60", tutarlar({100, 200}), tutarlar({0, 0}), 60, tutarlar({20, 40}), 0},
        {"three of 10 with 10", tutarlar({10, 10, 10}), tutarlar({0, 0, 0}), 10,
         tutarlar({3.33, 3.33, 3.33}), 0.01},
        {"own VAT kept", tutarlar({100, 300}), tutarlar({1.5, 0}), 8, tutarlar({3.5, 6}), 0},
        {"no total VAT", tutarlar({100}), tutarlar({18}), 0, tutarlar({18}), 0},
        {"expense lines of 0 cannot share", tutarlar({0, 0}), tutarlar({0, 0}), 5, tutarlar({0, 0}),
         5},
        {"no expense line: nothing handed out", {}, {}, 60, {}, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const TDekontKdvDagilimi r = DekontKdvDagit(d.tutar, d.kendiKdv, c(d.toplamKdv));
        EXPECT_EQ(r.KalemKdv, d.beklenen);
        EXPECT_EQ(r.Kalan, c(d.kalan));
    }
}

namespace {

class CBFeeTest : public ov::test::PaketTest {
protected:
    void SetUp() override {
        PaketTest::SetUp();
        saat.setNow(QDateTime(QDate(2024, 3, 12), QTime(9, 30, 5, 42)));
    }

    void dosya(const char* beyanTuru, const char* rejim = "4000") {
        const int alici = t->adres(QStringLiteral("ZEV OTOMOTİV"), QStringLiteral("ZEV01"));
        // Two earlier registered declarations of the party in the year, one unregistered,
        // one of another year.
        for (const char* tescil : {"24000000IM000001", "24000000IM000002", ""})
            insert("DOSYALAR", {{"BEYANTURU", beyanTuru},
                                {"ALICIADRESID", alici},
                                {"GONDERICIADRESID", alici},
                                {"DOSYAYIL", 2024},
                                {"TESCILNO", tescil}});
        insert("DOSYALAR", {{"BEYANTURU", beyanTuru},
                            {"ALICIADRESID", alici},
                            {"GONDERICIADRESID", alici},
                            {"DOSYAYIL", 2023},
                            {"TESCILNO", "23000000IM000009"}});
        ob.TesnarDosyaID = insert("DOSYALAR", {{"BEYANTURU", beyanTuru},
                                               {"REJIMKODU", rejim},
                                               {"TESCILNO", "24341300IM000123"},
                                               {"TESCILTARIHI", "2024-03-01 00:00:00.000"},
                                               {"DOSYAYIL", 2024},
                                               {"ALICIADRESID", alici},
                                               {"GONDERICIADRESID", alici},
                                               {"ODEMESEKLIKODU", "7"},
                                               {"SIGORTATUTARI", 12.5},
                                               {"SIGORTADK", "EUR"},
                                               {"SIGORTATLKARSILIGI", 437.5},
                                               {"NAVLUNTUTARI", 800},
                                               {"NAVLUNDK", "EUR"},
                                               {"NAVLUNTLKARSILIGI", 28000},
                                               {"CIKISTAKIARACINKIMLIGI", "34 ABC 123"}});
    }
    void fatura(const ov::NamedValues& ozel = {}) {
        ov::NamedValues v{{"EFATURATYPE", 1},       {"FTFATURASERI", "ABC"},
                          {"FTFATURANO", "45"},     {"FTFATURATARIHI", "2023-12-28 00:00:00.000"},
                          {"FTLIRATURU", 1},        {"FTREFERANSNUMARASI", "REF-77"},
                          {"FTCIFKIYMETI", 32250},  {"FTTESCILTARIHI", "2024-03-01 00:00:00.000"},
                          {"FTTOPLAMTUTAR", 1200},  {"FTONTOPLAMTUTAR", 1000},
                          {"FTKDVTUTARI", 200},     {"FTKDV", 20},
                          {"FTKONTEYNERSAYISI", 2}, {"FTACIKLAMA", "Müşavirlik"}};
        birlestir(v, ozel);
        ob.TesnarFaturaID = insert("FTFATURA", v);
    }
    int dekont(int sira, const char* aciklama) {
        return insert("FTDEKONT", {{"FTDSIRANO", sira},
                                   {"FTDTARIH", "2024-03-02 00:00:00.000"},
                                   {"FTDACIKLAMA", aciklama}});
    }
    void dekontKalemi(int dekontID, const char* adi, double tutar, const char* tur = "",
                      const char* tedarikci = "") {
        insert("FTDEKONTDETAIL", {{"FTDEKONTID", dekontID},
                                  {"FTBELGEADI", adi},
                                  {"FTTUTAR", tutar},
                                  {"FTKDV", 0},
                                  {"MASRAFTURU", tur},
                                  {"MASRAFTEDARIKCIKODU", tedarikci},
                                  {"FTBELGEKODU", "BK-1"},
                                  {"FTBELGETARIHI", "2024-02-28 00:00:00.000"},
                                  {"ODENMIS", true}});
    }
    void onBeyanname() {
        ob.OnBeyannameID = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024},
                                                     {"OnBeyannameNo", 9},
                                                     {"TesnarDosyaID", ob.TesnarDosyaID},
                                                     {"TesnarFaturaID", ob.TesnarFaturaID},
                                                     {"TesnarDekontID", ob.TesnarDekontID}});
        ob.found = true;
    }
    void ekDekont(int dekontID) {
        insert("OV_EkDekontlar",
               {{"OnBeyannameID", ob.OnBeyannameID}, {"TesnarDekontID", dekontID}});
    }

    std::unique_ptr<ov::xml::Document> paketle() {
        TMesajStrList liste;
        QString hata;
        EXPECT_TRUE(CBFee_PaketHazirla(ob, liste, hata)) << hata.toStdString();
        EXPECT_EQ(liste.size(), 1);
        if (liste.size() != 1)
            return nullptr;
        EXPECT_TRUE(liste.at(0).IsEmriNo.isEmpty());
        metin = liste.at(0).MesajStr;
        auto doc = ov::xml::Document::fromText(metin);
        doc->setNodeAutoCreate(false);
        return doc;
    }
    TOVOnBeyannameType ob;
    QString metin;
};

}  // namespace

TEST_F(CBFeeTest, WithoutReceiptsOneDocumentRepeatsTheInvoiceNumberAndDate) {
    dosya("IM");
    t->kur(QStringLiteral("2024-03-01"), 32.0, 32.25, 35.0, 35.2);
    fatura();
    onBeyanname();
    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee* kok = GetCBFee(*doc);
    ASSERT_EQ(kok->Get_Documents()->Count(), 1);
    IXMLCBFee_Documents* d = kok->Get_Documents()->Get_Item(0);
    EXPECT_EQ(d->Get_VendorDocNo(), QStringLiteral("ABC2023000000045"));
    EXPECT_EQ(d->Get_InfoLetterNo(), QStringLiteral("ABC2023000000045"));
    EXPECT_EQ(d->Get_InfoLetterDate(), QStringLiteral("2023-12-28"));
    EXPECT_EQ(d->Get_VendorDocCurr(), QStringLiteral("TRY"));
    EXPECT_EQ(d->Get_TotAmountInfLet(), QStringLiteral("0"));
    EXPECT_EQ(d->Get_TotAmountInfLetwoVat(), QStringLiteral("0"));
    EXPECT_EQ(d->Get_AmountInfLetVat(), QStringLiteral("0"));
    EXPECT_EQ(d->Get_CustomTaxBaseUSD(), QStringLiteral("1000"));  // 32250 / 32.25
    EXPECT_EQ(d->Get_ExchangeRateUSD(), QStringLiteral("32.25"));
    EXPECT_EQ(d->Get_NumberOfDecl(), 3);
    EXPECT_EQ(d->Get_InfLet()->Count(), 0);
    EXPECT_EQ(d->Get_CbExplanation(), QStringLiteral("FATURA: Müşavirlik"));
    EXPECT_EQ(kok->Get_CreatedAt(), QStringLiteral("2024-03-12T09:30:05.042Z"));
    EXPECT_EQ(kok->Get_Guid().size(), 32);
    EXPECT_FALSE(var(kok, "Source"));
    EXPECT_FALSE(var(kok, "Version"));
}

TEST_F(CBFeeTest, VendorDocNoAndCurrencyByInvoiceKind) {
    struct Durum {
        int eFaturaTipi;
        int liraTuru;
        const char* vendorDocNo;    // nullptr: not written, the read-back creates it empty
        const char* vendorDocCurr;  // nullptr: not written
    };
    const Durum durumlar[] = {
        {0, 0, "ABC-45", "TL"},
        {1, 1, "ABC2023000000045", "TRY"},
        {2, 2, "ABC2023000000045", "USD"},
        {3, 3, nullptr, "EUR"},
        {0, 4, "ABC-45", nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.eFaturaTipi * 10 + d.liraTuru);
        TearDown();
        SetUp();
        dosya("IM");
        t->kur(QStringLiteral("2024-03-01"), 32.0, 32.25, 35.0, 35.2);
        fatura({{"EFATURATYPE", d.eFaturaTipi}, {"FTLIRATURU", d.liraTuru}});
        onBeyanname();
        auto doc = paketle();
        ASSERT_TRUE(doc);
        IXMLCBFee_Documents* b = GetCBFee(*doc)->Get_Documents()->Get_Item(0);
        EXPECT_EQ(var(b, "VendorDocCurr"), d.vendorDocCurr != nullptr);
        if (d.vendorDocCurr) {
            EXPECT_EQ(b->Get_VendorDocCurr(), QString::fromLatin1(d.vendorDocCurr));
        }
        EXPECT_EQ(b->Get_InfoLetterNo(),
                  d.vendorDocNo ? QString::fromLatin1(d.vendorDocNo) : QString());
        if (!d.vendorDocNo) {
            // Read for InfoLetterNo, VendorDocNo comes into being empty after what was written.
            EXPECT_TRUE(metin.contains(
                QStringLiteral("<AmountVat>200</AmountVat><VendorDocNo></VendorDocNo>"
                               "<InfoLetterNo></InfoLetterNo>")))
                << metin.toStdString();
        }
    }
}

TEST_F(CBFeeTest, TrexIsSentAsTxAndItsCustomsValueUsesTheBuyingRate) {
    dosya("IM", "TREX");
    t->kur(QStringLiteral("2024-03-01"), 32.25, 40, 35.0, 35.2);
    fatura();
    onBeyanname();
    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee* kok = GetCBFee(*doc);
    EXPECT_EQ(kok->Get_ProcessType(), QStringLiteral("TX"));
    IXMLCBFee_Documents* d = kok->Get_Documents()->Get_Item(0);
    EXPECT_EQ(d->Get_DeclarationType(), QStringLiteral("TX"));
    EXPECT_EQ(d->Get_CustomTaxBaseUSD(), QStringLiteral("1000"));
    EXPECT_EQ(d->Get_ExchangeRateUSD(), QStringLiteral("40"));  // the selling rate, as always
}

TEST_F(CBFeeTest, AMissingUsdRateIsReportedNotWrittenAsZero) {
    struct Durum {
        const char* ad;
        const char* tescilTarihi;
        double alis, satis;
        const char* beyanTuru;
        const char* hata;
    };
    const Durum durumlar[] = {
        {"no rate row", "2024-03-01 00:00:00.000", -1, -1, "IM",
         "01.03.2024 tarihli USD satış kuru girilmemiş! Paket gönderilemez."},
        {"selling rate 0", "2024-03-01 00:00:00.000", 32, 0, "IM",
         "01.03.2024 tarihli USD satış kuru girilmemiş! Paket gönderilemez."},
        {"buying rate 0 of an export", "2024-03-01 00:00:00.000", 0, 32, "EX",
         "01.03.2024 tarihli USD alış kuru girilmemiş! Paket gönderilemez."},
        {"no registration date", "", 32, 32, "IM",
         "Hizmet faturasında tescil tarihi girilmemiş, USD kuru alınamadı! Paket gönderilemez."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TearDown();
        SetUp();
        dosya(d.beyanTuru);
        if (d.alis >= 0)
            t->kur(QStringLiteral("2024-03-01"), d.alis, d.satis, 35.0, 35.2);
        fatura({{"FTTESCILTARIHI", d.tescilTarihi}});
        onBeyanname();
        TMesajStrList liste;
        QString hata;
        EXPECT_FALSE(CBFee_PaketHazirla(ob, liste, hata));
        EXPECT_EQ(hata, QString::fromUtf8(d.hata));
        EXPECT_TRUE(liste.isEmpty());
    }

    // Without an invoice no customs value is written, so no rate is needed.
    TearDown();
    SetUp();
    dosya("IM");
    onBeyanname();
    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee_Documents* b = GetCBFee(*doc)->Get_Documents()->Get_Item(0);
    EXPECT_FALSE(var(b, "CustomTaxBaseUSD"));
    EXPECT_EQ(b->Get_VendorDocCurr(), QStringLiteral("TL"));
    EXPECT_EQ(b->Get_TrucksContainers(), 0);
}

TEST_F(CBFeeTest, AReceiptWithoutExpenseLinesKeepsItsVatToItself) {
    dosya("IM");
    t->kur(QStringLiteral("2024-03-01"), 32.0, 32.25, 35.0, 35.2);
    fatura();
    ob.TesnarDekontID = dekont(501, "birinci");
    dekontKalemi(ob.TesnarDekontID, "Ardiye", 100, "ARD", "77");
    dekontKalemi(ob.TesnarDekontID, " toplam kdv ", 18);
    onBeyanname();
    const int ikinci = dekont(502, "ikinci");
    dekontKalemi(ikinci, "TOPLAM KDV", 60);
    ekDekont(ikinci);

    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee_DocumentsList* l = GetCBFee(*doc)->Get_Documents();
    ASSERT_EQ(l->Count(), 2);
    IXMLCBFee_Documents_InfLet* e = l->Get_Item(0)->Get_InfLet()->Get_Item(0);
    EXPECT_EQ(e->Get_VatAmount(), QStringLiteral("18"));
    EXPECT_EQ(e->Get_ExpAmountTL(), QStringLiteral("118"));
    EXPECT_EQ(l->Get_Item(1)->Get_InfLet()->Count(), 0);
    EXPECT_EQ(l->Get_Item(1)->Get_TotAmountInfLetwoVat(), QStringLiteral("60"));
    EXPECT_EQ(l->Get_Item(1)->Get_CbExplanation(), QStringLiteral(" - DEKONT : ikinci"));
}

TEST_F(CBFeeTest, TheCheckFindsSuppliersByTheBuildersZeroFilledCode) {
    dosya("IM");
    insert("FTMASRAFFIRMA", {{"KOD1", "0000000077"}, {"ADI", "ARDİYE A.Ş."}});
    ob.TesnarDekontID = dekont(601, "ana");
    dekontKalemi(ob.TesnarDekontID, "Ardiye", 100, "ARD", " 77 ");  // found as 0000000077
    onBeyanname();
    const int ek = dekont(602, "ek");
    dekontKalemi(ek, "Liman", 10, "LMN", "88");  // unknown supplier
    dekontKalemi(ek, "Tahmil", 10, "", "77");    // no expense type
    dekontKalemi(ek, "Hamaliye", 10, "HML", "  ");
    ekDekont(ek);

    QString sorunlu;
    EXPECT_FALSE(Dekont_MasrafKodu_Kontrolu(ob, sorunlu));
    EXPECT_EQ(sorunlu, QStringLiteral("602, 602, 602"));

    // What passed the check is found by the builder.
    t->kur(QStringLiteral("2024-03-01"), 32.0, 32.25, 35.0, 35.2);
    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee_Documents_InfLet* e =
        GetCBFee(*doc)->Get_Documents()->Get_Item(0)->Get_InfLet()->Get_Item(0);
    EXPECT_EQ(e->Get_ExpCompCode(), QStringLiteral("0000000077"));
    EXPECT_EQ(e->Get_ExpCompName(), QStringLiteral("ARDİYE A.Ş."));

    TOVOnBeyannameType sadeceAna = ob;
    sadeceAna.OnBeyannameID = 0;  // no extra receipts
    EXPECT_TRUE(Dekont_MasrafKodu_Kontrolu(sadeceAna, sorunlu));
    EXPECT_TRUE(sorunlu.isEmpty());
}

TEST_F(CBFeeTest, BrokerFeePackageOfTwoReceipts) {
    dosya("IM");
    t->kur(QStringLiteral("2024-03-01"), 32.0, 32.25, 35.0, 35.2);
    const int tasiyici = t->adres(QStringLiteral("NAKLİYAT LTD"), QStringLiteral("4711"));
    insert("FAALIYETRAPOREK", {{"DOSYAID", ob.TesnarDosyaID}, {"TASIYICIFIRMAID", tasiyici}});
    insert("PLV_MASRAFTIPLERI", {{"KODU", "ARD"}, {"ADI", "Ardiye"}, {"IPTAL", false}});
    insert("FTMASRAFFIRMA", {{"KOD1", "0000000077"},
                             {"ADI", "ARDİYE A.Ş."},
                             {"VERGINO", "1234567890"},
                             {"VERGIDAIRESI", "Gebze"}});
    fatura({{"FTSERBEST1STR", "Müşavirlik ücreti"},
            {"FTSERBEST1KODU", "ÖZ-1"},
            {"FTSERBEST1DEGER", 500},
            {"FTSERBEST2KODU", "ÖZ-1"},
            {"FTSERBEST2DEGER", 0},  // a code with 0 still counts
            {"FTSERBEST4STR", "Özet beyan"},
            {"FTSERBEST4KODU", "ÖZ-5"},
            {"FTSERBEST4DEGER", 100},
            {"FTSERBEST6KODU", "G20"},
            {"FTSERBEST6DEGER", 25.5},
            {"FTSERBEST7KODU", "İTH-11"},
            {"FTSERBEST7DEGER", 1},
            {"FTSERBEST8KODU", "ITH-11"},
            {"FTSERBEST8DEGER", 1},
            {"FTSERBEST9KODU", "G25"},
            {"FTSERBEST9DEGER", 1},
            {"FTSERBEST10KODU", "İHR-5"},
            {"FTSERBEST10DEGER", 1},
            {"FTSERBEST11KODU", "ÖZ-4.2"},
            {"FTSERBEST11DEGER", 1}});
    ob.TesnarDekontID = dekont(701, "Ardiye ve liman");
    dekontKalemi(ob.TesnarDekontID, "Ardiye", 100, "ARD", "77");
    dekontKalemi(ob.TesnarDekontID, "Liman", 200, "ARD", "77");
    dekontKalemi(ob.TesnarDekontID, "TOPLAM KDV", 60);
    onBeyanname();
    const int ek = dekont(702, "Hamaliye");
    for (int i = 0; i < 3; ++i)
        dekontKalemi(ek, "Hamaliye", 10, "HML", "88");
    dekontKalemi(ek, "Toplam KDV", 10);
    ekDekont(ek);

    auto doc = paketle();
    ASSERT_TRUE(doc);
    IXMLCBFee_DocumentsList* l = GetCBFee(*doc)->Get_Documents();
    ASSERT_EQ(l->Count(), 2);
    IXMLCBFee_Documents* ikinci = l->Get_Item(1);
    EXPECT_EQ(ikinci->Get_VendorDocCurr(), QStringLiteral("TL"));
    EXPECT_FALSE(var(ikinci, "VendorDocNo"));
    EXPECT_FALSE(var(ikinci, "Expense"));
    EXPECT_FALSE(var(ikinci, "Insurance"));
    EXPECT_FALSE(var(ikinci, "Calc"));
    ASSERT_TRUE(var(ikinci, "DeclPrintOutFlag"));  // present and empty
    EXPECT_EQ(ikinci->findChild("DeclPrintOutFlag")->text(), QString());
    EXPECT_EQ(l->Get_Item(0)->Get_Calc()->Get_SpecialTrans(),
              QStringLiteral("OZ1,2;OZ4.1,1;OZ5,1"));

    // With the new GUID of every package replaced.
    QString yazilan = ov::test::girintili(metin);
    yazilan.replace(QRegularExpression(QStringLiteral("<Guid>[0-9A-F]{32}</Guid>")),
                    QStringLiteral("<Guid>GUID</Guid>"));
    ov::test::dosyaylaKarsilastir(yazilan, QStringLiteral("messaging/hizmet_faturasi_cbfee.xml"));
}
