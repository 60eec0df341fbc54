#include <gtest/gtest.h>

#include "messaging/TescilKapanisFixture.h"

using ov::test::TescilKapanisTest;

namespace {

QStringList isEmirleri(const TMesajStrList& liste) {
    QStringList s;
    for (const TMesajStrType& p : liste)
        s << p.IsEmriNo;
    return s;
}

// Per document: its JobOrderID and the invoice numbers it holds, with their line numbers.
QStringList icerik(const TMesajStrList& liste) {
    QStringList s;
    for (const TMesajStrType& p : liste) {
        const auto o = TescilKapanisTest::oku(p);
        QString d = o.woin->Get_JobOrder()->Get_JobOrderID() + QLatin1Char(':');
        IXMLWoIn_InvoiceList* inv = o.woin->Get_Invoice();
        for (int i = 0; i < inv->Count(); ++i) {
            d += QLatin1Char(' ') + inv->Get_Item(i)->Get_InvoiceNo() + QLatin1Char('[');
            IXMLWoIn_Invoice_InvoiceLineList* l = inv->Get_Item(i)->Get_InvoiceLine();
            for (int j = 0; j < l->Count(); ++j)
                d += QString::number(l->Get_Item(j)->Get_LineNo());
            d += QLatin1Char(']');
        }
        s << d;
    }
    return s;
}

}  // namespace

TEST_F(TescilKapanisTest, OneDocumentPerJobOrderAndOneInvoiceElementPerInvoice) {
    beyanname("IM");
    const int a1 = fatura("FA-1", "A"), a2 = fatura("FA-2", "A"), b = fatura("FB-1", "B");
    satir(b, 1);
    satir(a1, 2);
    satir(a2, 1);
    satir(a1, 1);

    const TMesajStrList liste = paketle(kPaketTescil);
    EXPECT_EQ(isEmirleri(liste), QStringList({"A", "B"}));
    EXPECT_EQ(icerik(liste), QStringList({"A: FA-1[12] FA-2[1]", "B: FB-1[1]"}));
    EXPECT_EQ(OnBeyannameIsEmriNolari(ob.OnBeyannameID), QStringList({"A", "B"}));

    // A chosen job order builds only its own document.
    const TMesajStrList b2 = paketle(kPaketTescil, QStringLiteral("B"));
    EXPECT_EQ(icerik(b2), QStringList({"B: FB-1[1]"}));
    EXPECT_TRUE(paketle(kPaketTescil, QStringLiteral("C")).isEmpty());
}

TEST_F(TescilKapanisTest, AnInvoiceUnderIthalatNo2JoinsTheDocumentOfThatNumber) {
    beyanname("IM");
    // By IthalatNo the invoices come A, B, C; the third travels under A through IthalatNo2.
    const int a = fatura("FA", "A"), b = fatura("FB", "B"), c = fatura("FC", "C", "A");
    satir(a, 1);
    satir(b, 1);
    satir(c, 1);
    const TMesajStrList liste = paketle(kPaketKapanis);
    EXPECT_EQ(isEmirleri(liste), QStringList({"A", "B"}));
    EXPECT_EQ(icerik(liste), QStringList({"A: FA[1] FC[1]", "B: FB[1]"}));
    EXPECT_EQ(OnBeyannameIsEmriNolari(ob.OnBeyannameID), QStringList({"A", "B"}));
    EXPECT_EQ(icerik(paketle(kPaketKapanis, QStringLiteral("A"))), QStringList({"A: FA[1] FC[1]"}));
}

TEST_F(TescilKapanisTest, InvoicesWithoutJobOrderFormOneDocumentWithAnEmptyJobOrderID) {
    beyanname("IM");
    satir(fatura("F1", ""), 1);
    satir(fatura("F2", ""), 1);
    const TMesajStrList liste = paketle(kPaketTescil);
    EXPECT_EQ(icerik(liste), QStringList({": F1[1] F2[1]"}));
    EXPECT_EQ(OnBeyannameIsEmriNolari(ob.OnBeyannameID), QStringList({""}));
}

TEST_F(TescilKapanisTest, RegistrationAndClosingDifferInActionCodeClosureAndDuties) {
    struct Durum {
        const char* beyanTuru;
        QString tip;
        const char* actionCode;   // nullptr: none
        const char* closureDate;  // nullptr: none
        bool processBased;
        const char* bwhCode;  // nullptr: none
        int duty;
    };
    const Durum durumlar[] = {
        {"IM", kPaketTescil, "CDI", nullptr, false, nullptr, 0},
        {"IM", kPaketKapanis, "SC", "2024-03-04", true, nullptr, 1},
        {"AN", kPaketKapanis, "SC", "2024-03-04", true, nullptr, 1},
        {"EX", kPaketTescil, "T", nullptr, false, nullptr, 0},
        {"EX", kPaketKapanis, "IN", "2024-03-10", true, "2024-03-10", 1},
        {"XX", kPaketKapanis, nullptr, "2024-03-01", true, nullptr, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.beyanTuru) + " " + d.tip.toStdString());
        TearDown();
        SetUp();
        beyanname(d.beyanTuru);
        faaliyetRaporu(1, "2024-03-04 10:00:00.000", "2024-03-10 00:00:00.000");
        const int parca = tesnarParcasi(1);
        insert("KALEMGIDENVERGILER", {{"KALEMID", scalar("SELECT KALEMID FROM KALEMDIGER")},
                                      {"VERGIKODU", "40"},
                                      {"VERGIMATRAHI", 100},
                                      {"MIKTAR", 18},
                                      {"TIPI", "P"}});
        satir(fatura("F1", "A"), 1, {{"BeyannameKalemDigerID", parca}});

        const TMesajStrList liste = paketle(d.tip);
        ASSERT_EQ(liste.size(), 1);
        const auto o = oku(liste.at(0));
        EXPECT_EQ(var(o.woin, "ActionCode"), d.actionCode != nullptr);
        if (d.actionCode) {
            EXPECT_EQ(o.woin->Get_ActionCode(), QString::fromLatin1(d.actionCode));
        }
        EXPECT_EQ(o.woin->Get_ProcessType(), QString::fromLatin1(d.beyanTuru));
        EXPECT_FALSE(var(o.woin, "Guid"));
        IXMLWoIn_Invoice_InvoiceLine* l = ilkSatir(o);
        IXMLWoIn_Invoice_InvoiceLine_RegistrationInfo* r = l->Get_RegistrationInfo()->Get_Item(0);
        EXPECT_EQ(var(r, "ClosureDate"), d.closureDate != nullptr);
        if (d.closureDate) {
            EXPECT_EQ(r->Get_ClosureDate(), QString::fromLatin1(d.closureDate));
        }
        EXPECT_EQ(var(l, "ProcessBasedFields"), d.processBased);
        if (d.processBased) {
            IXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields* p = l->Get_ProcessBasedFields();
            EXPECT_EQ(p->Get_TaxReceiptNo(), QStringLiteral("VM-88"));
            EXPECT_EQ(p->Get_TaxReceiptDate(), QStringLiteral("2024-03-04"));
            EXPECT_EQ(var(p, "BwhCode"), d.bwhCode != nullptr);
            EXPECT_FALSE(var(p, "ProofOfExitDate"));
            if (d.bwhCode) {
                EXPECT_EQ(p->Get_BwhCode(), QString::fromLatin1(d.bwhCode));
            }
        }
        EXPECT_EQ(l->Get_Duty()->Count(), d.duty);
    }
}

TEST_F(TescilKapanisTest, LineInformationFollowsTheLineStateAndTaxReceiptNoIsAlwaysWritten) {
    struct Durum {
        int hatDurumu;
        const char* metin;  // nullptr: no element
    };
    const Durum durumlar[] = {{0, ""}, {1, "Y"}, {2, "B"}, {3, "R"}, {4, "G"}, {5, nullptr}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.hatDurumu);
        TearDown();
        SetUp();
        beyanname("EX");
        faaliyetRaporu(d.hatDurumu, "", "", "");
        satir(fatura("F1", "A"), 1);
        const auto o = oku(paketle(kPaketKapanis).at(0));
        IXMLWoIn_Invoice_InvoiceLine* l = ilkSatir(o);
        IXMLWoIn_Invoice_InvoiceLine_RegistrationInfo* r = l->Get_RegistrationInfo()->Get_Item(0);
        EXPECT_EQ(var(r, "LineInformation"), d.metin != nullptr);
        if (d.metin) {
            EXPECT_EQ(r->Get_LineInformation(), QString::fromLatin1(d.metin));
        }
        // No dates in the report: the registration date stays the closure date.
        EXPECT_EQ(r->Get_ClosureDate(), QStringLiteral("2024-03-01"));
        // Not matched to a Tesnar part: no package count, no inward-processing fields.
        EXPECT_FALSE(var(r, "RegistrationPackageCount"));
        EXPECT_FALSE(var(l, "AdditionalFields"));
        IXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields* p = l->Get_ProcessBasedFields();
        ASSERT_TRUE(var(p, "TaxReceiptNo"));  // written even when empty
        EXPECT_EQ(p->Get_TaxReceiptNo(), QString());
        EXPECT_FALSE(var(p, "TaxReceiptDate"));
        EXPECT_FALSE(var(p, "BwhCode"));
    }
}

TEST_F(TescilKapanisTest, RegimeCorrectionIsReturnedAndWrittenOnlyWhenApplied) {
    struct Durum {
        const char* ad;
        const char* rejim;
        const char* diibSatirKodu;
        ov::NamedValues tesnarKalemi;  // empty: the line has no Tesnar part
        QVariantList once, sonra;
        const char* iprCertificate;  // nullptr: no inward-processing fields
    };
    const Durum durumlar[] = {
        {"4071 with an inward-processing line in Tesnar becomes 5171",
         "4071",
         "",
         {{"SATIRKODU", "23.0.12345.001"}},
         {"4071", "", "", "eski"},
         {"5171", "23.0.12345.001", "23.0.12345.001", "2023/D1-12345"},
         "2023/D1-12345"},
        {"5171 whose Tesnar line is KITH becomes 4071",
         "5171",
         "23.0.12345.001",
         {{"SATIRKODU", "23.0.12345.001"}, {"ALTREJIM3KODU", "KITH"}},
         {"5171", "23.0.12345.001", "", "eski"},
         {"4071", "", "", ""},
         "2023/D1-12345"},
        {"5171 without a Tesnar line code becomes 4071",
         "5171",
         "23.0.12345.001",
         {{"SATIRKODU", "  "}},
         {"5171", "23.0.12345.001", "", "eski"},
         {"4071", "", "", ""},
         "20  /D1-"},
        {"5171 with a Tesnar line code stays",
         "5171",
         "23.0.12345.001",
         {{"SATIRKODU", "23.0.12345.001"}},
         {"5171", "23.0.12345.001", "", "eski"},
         {"5171", "23.0.12345.001", "", "eski"},
         "2023/D1-12345"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TearDown();
        SetUp();
        beyanname("IM");
        const int parca = tesnarParcasi(1, d.tesnarKalemi);
        const int obk = satir(fatura("F1", "A"), 1,
                              {{"BeyannameKalemDigerID", parca},
                               {"RejimKodu", d.rejim},
                               {"DIIBSatirKodu", d.diibSatirKodu}},
                              {{"DIIBNo", "eski"}, {"DIIBSatirKodu", ""}});
        const int fk = faturaKalemleri.last();

        const TMesajStrList liste = paketle(kPaketTescil);
        ASSERT_EQ(liste.size(), 1);
        const auto o = oku(liste.at(0));
        IXMLWoIn_Invoice_InvoiceLine* l = ilkSatir(o);
        // The document carries the regime code as it was.
        EXPECT_EQ(l->Get_RegimeCode(), QString::fromLatin1(d.rejim));
        IXMLWoIn_Invoice_InvoiceLine_AdditionalFieldsList* ek = l->Get_AdditionalFields();
        ASSERT_EQ(ek->Count(), 2);
        EXPECT_EQ(ek->Get_Item(0)->Get_Type(), QStringLiteral("IPRCERTIFICATE"));
        EXPECT_EQ(ek->Get_Item(0)->Get_Value(), QString::fromLatin1(d.iprCertificate));
        EXPECT_EQ(ek->Get_Item(1)->Get_Type(), QStringLiteral("IPRLINE"));

        // Building writes nothing: a package that is not sent leaves the lines alone.
        EXPECT_EQ(satirRejimi(obk, fk), d.once);
        RejimDuzeltmeleriniUygula(duzeltmeler, 1);  // another package's
        EXPECT_EQ(satirRejimi(obk, fk), d.once);
        RejimDuzeltmeleriniUygula(duzeltmeler, 0);
        EXPECT_EQ(satirRejimi(obk, fk), d.sonra);
        // Emptied, not NULL: later searches compare with ''.
        EXPECT_EQ(
            scalar("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE DIIBSatirKodu IS NULL").toInt(),
            0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_FaturaKalem WHERE DIIBSatirKodu IS NULL OR "
                         "DIIBNo IS NULL")
                      .toInt(),
                  0);
        EXPECT_EQ(duzeltmeler.size(), d.once == d.sonra ? 0 : 1);

        // The next package says what the line now holds.
        EXPECT_EQ(ilkSatir(oku(paketle(kPaketTescil).at(0)))->Get_RegimeCode(), d.sonra.at(0));
    }
}

TEST_F(TescilKapanisTest, TheRegisterNumberComesFromTheListTheLineCodeNames) {
    beyanname("IM");
    const int izin =
        insert("DAHILDEISLEME",
               {{"BELGEYIL", 2022}, {"BELGEKODALAN1", "D1"}, {"BELGEKODALAN2", "000777"}});
    insert("ITHALATLISTESI", {{"DAHILDEISLEMEID", izin}, {"SATIRKODU", "230123456001"}});
    insert("IHRACATLISTESI", {{"DAHILDEISLEMEID", izin}, {"SATIRKODU", "231123456001"}});
    struct Durum {
        const char* satirKodu;
        const char* defterNo;
    };
    const Durum durumlar[] = {
        {"230123456001", "2022/D1-000777"},  // third character 0: import list
        {"231123456001", "2022/D1-000777"},  // 1: export list
        {"233123456001", "2023/D1-12345"},   // 3: export list, no row: built from the code
        {"231999999001", "2023/D1-99999"},   // not in the export list
    };
    for (const Durum& d : durumlar) {
        const int parca = tesnarParcasi(1, {{"SATIRKODU", d.satirKodu}});
        satir(fatura("F", d.satirKodu), 1, {{"BeyannameKalemDigerID", parca}});
    }
    const TMesajStrList liste = paketle(kPaketTescil);
    ASSERT_EQ(liste.size(), 4);
    for (const TMesajStrType& p : liste) {
        const auto o = oku(p);
        const QString kod = o.woin->Get_JobOrder()->Get_JobOrderID();
        SCOPED_TRACE(kod.toStdString());
        const auto it = std::find_if(std::begin(durumlar), std::end(durumlar), [&](const Durum& d) {
            return kod == QLatin1String(d.satirKodu);
        });
        IXMLWoIn_Invoice_InvoiceLine_AdditionalFieldsList* ek = ilkSatir(o)->Get_AdditionalFields();
        EXPECT_EQ(ek->Get_Item(0)->Get_Value(), QString::fromLatin1(it->defterNo));
        EXPECT_EQ(ek->Get_Item(1)->Get_Value(), kod);
    }
}

TEST_F(TescilKapanisTest, ClosingPackageOfAnImportDeclaration) {
    beyanname("IM");
    faaliyetRaporu(2, "2024-03-04 10:00:00.000", "");
    insert("ULKELER", {{"KODU", "400"}, {"ADI", "ABD"}, {"ISO_KOD_A2", "US"}});
    // Two parts on one Tesnar line, 40 and 60 of 100, with two declared taxes.
    const int kalemID = insert("KALEMLER", {{"DOSYAID", dosya},
                                            {"KALEMSIRANO", 1},
                                            {"FATURATUTARI", 100},
                                            {"KAPADEDI", 3},
                                            {"SATIRKODU", "23.0.12345.001"}});
    const int p1 = insert("KALEMDIGER", {{"KALEMID", kalemID}, {"FATURATUTARI", 40}});
    const int p2 = insert("KALEMDIGER", {{"KALEMID", kalemID}, {"FATURATUTARI", 60}});
    insert("KALEMGIDENVERGILER", {{"KALEMID", kalemID},
                                  {"VERGIKODU", "20"},
                                  {"ACIKLAMA", "Gümrük Vergisi"},
                                  {"VERGIMATRAHI", 1000},
                                  {"ORAN", 2.5},
                                  {"MIKTAR", 10.01},
                                  {"TIPI", "P"}});
    insert("KALEMGIDENVERGILER", {{"KALEMID", kalemID},
                                  {"VERGIKODU", "40"},
                                  {"ACIKLAMA", "KDV"},
                                  {"VERGIMATRAHI", 1010.01},
                                  {"ORAN", 20},
                                  {"MIKTAR", 202},
                                  {"TIPI", "P"}});

    const int f = insert("OV_Fatura", {{"FaturaNo", "INV-2024-0042"},
                                       {"FaturaTarihi", "2024-02-20 00:00:00.000"},
                                       {"IthalatNo", "IS-100"},
                                       {"invGUID", "GUID-ESKI"},
                                       {"invGUID2", "GUID2-YENI"},
                                       {"FaturaDovizi", "EUR"},
                                       {"FaturaTutari", 100},
                                       {"KKDFTutari", 6},
                                       {"ATRNo", "A.TR-5"},
                                       {"ATRTarihi", "2024-02-18 00:00:00.000"}});
    const int obk1 = satir(f, 1,
                           {{"BeyannameKalemDigerID", p1},
                            {"FaturaTutari", 40},
                            {"Miktar", 4},
                            {"MiktarBirimi", "C62"},
                            {"IstatistikiMiktar", 1.25},
                            {"IstatistikiMiktarBirimi", "KGM"},
                            {"RejimKodu", "4071"}},
                           {{"ParcaKodu", "12.34567.89"},
                            {"ParcaTanimi", "FREN DİSKİ"},
                            {"GTIP", "8708.30.91.00.00"},
                            {"MenseiUlke", "400"},
                            {"BirimFiyati", 10},
                            {"OdemeSekli", "1"},
                            {"SiparisNo", "PO-9"},
                            {"IrsaliyeNo", "IRS-3"},
                            {"IrsaliyeTarihi", "2024-02-19 00:00:00.000"}});
    insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", obk1},
                                  {"BeyannameTuru", "AN"},
                                  {"ReferansFaturaNumarasi", "REF-1"},
                                  {"ReferansFaturaPozisyonu", 3},
                                  {"AcilacakBeyannameNo", "23341300AN000001"},
                                  {"AcilacakSatirNo", 2},
                                  {"Miktar", 4},
                                  {"MiktarOlcuBirimi", "C62"},
                                  {"AntrepoKodu", "A1234"},
                                  {"DetayBilgiler", "ayrıntı"},
                                  {"DIIBNumarasi", "2023/D1-12345"},
                                  {"DIIBSatirNumarasi", "23.0.12345.001"}});
    satir(f, 2,
          {{"BeyannameKalemDigerID", p2},
           {"FaturaTutari", 60},
           {"Miktar", 1},
           {"MiktarBirimi", "C62"},
           {"BtutKG", 1500.125},
           {"NetKG", 1400}},
          {{"ParcaKodu", "AR.AÇ"},
           {"ParcaTanimi", "ARAÇ"},
           {"AracMotorNumarasi", "MOT-1"},
           {"AracSaseNumarasi", "VIN-1"}});

    const TMesajStrList liste = paketle(kPaketKapanis);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.at(0).IsEmriNo, QStringLiteral("IS-100"));
    EXPECT_TRUE(liste.at(0).MesajStr.startsWith(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));

    ov::test::dosyaylaKarsilastir(ov::test::girintili(liste.at(0).MesajStr),
                                  QStringLiteral("messaging/kapanis_woin.xml"));
}
