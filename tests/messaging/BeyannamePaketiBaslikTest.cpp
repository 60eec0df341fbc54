// The head of the customs declaration package: header, parties, transport, guarantee, earlier
// documents, totals and costs, value declaration.
#include "messaging/BeyannamePaketiFixture.h"

namespace ov::test {
namespace {

// One source column and the element it fills; beklenen nullptr: the element is absent.
struct Kolon {
    const char* tablo;  // "DOSYALAR", "BEYANNAME1", "FAALIYETRAPOREK", "TEMINAT", ...
    const char* kolon;
    QVariant deger;
    const char* yol;
    const char* beklenen;
};

class Baslik : public BeyannamePaketiTest {
protected:
    // Builds one file per case, the column set on its row of the table, and checks the element.
    void kolonlariDene(const std::vector<Kolon>& cases);
};

void Baslik::kolonlariDene(const std::vector<Kolon>& cases) {
    for (const Kolon& c : cases) {
        const QString tablo = QString::fromUtf8(c.tablo);
        NamedValues d, b;
        if (tablo == u"DOSYALAR")
            d = {{c.kolon, c.deger}};
        if (tablo == u"BEYANNAME1")
            b = {{c.kolon, c.deger}};
        const int id = dosya(d, b);
        if (tablo != u"DOSYALAR" && tablo != u"BEYANNAME1")
            t->insert(tablo, {{"DOSYAID", id}, {c.kolon, c.deger}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, QString::fromUtf8(c.yol)),
                  c.beklenen ? QString::fromUtf8(c.beklenen) : QStringLiteral("<yok>"))
            << c.tablo << "." << c.kolon << " = " << c.deger.toString().toStdString();
    }
}

const QVariant kNull;

TEST_F(Baslik, RootAndHeadStartInTheirOrder) {
    const int id = dosya();
    auto doc = paket(id);
    EXPECT_EQ(adlar(*doc, {}),
              (QStringList{"ActionCode", "Guid", "Source", "Cb", "Version", "CreatedAt", "Head"}));
    EXPECT_EQ(deger(*doc, "ActionCode"), "DECL");
    EXPECT_EQ(deger(*doc, "Guid"), "0F8FAD5BD9CB469FA16570867728950E");
    EXPECT_EQ(deger(*doc, "Source"), "Velmora");
    EXPECT_EQ(deger(*doc, "Cb"), "4711");
    EXPECT_EQ(deger(*doc, "Version"), "1");
    EXPECT_EQ(deger(*doc, "CreatedAt"), "2024-03-16T09:05:07.042Z");
    const QStringList head = adlar(*doc, "Head");
    EXPECT_EQ(head.mid(0, 3), (QStringList{"Company", "Plant", "JobOrderNo"}));
    // Without activity report the block goes straight on with the declaration.
    EXPECT_EQ(head.at(3), "CbRefernceNo");
    // The blocks follow the parties in this order; Export only for "EX", Vdf only with a
    // value declaration.
    QStringList bloklar;
    for (const QString& a : head)
        if (QStringList{"IncoTerm", "CustTrans", "Transit", "Bonds", "Guarantor", "Repr",
                        "PrevDecl", "Calc", "Export", "Vdf", "Item"}
                .contains(a))
            bloklar << a;
    EXPECT_EQ(bloklar, (QStringList{"IncoTerm", "CustTrans", "Transit", "Repr", "Calc"}));
}

TEST_F(Baslik, CompanyFallsBackToTheSettings) {
    const struct {
        QStringList sirketler;  // Company of the pre-declaration's invoices, in line order
        const char* beklenen;
    } cases[] = {
        {{}, "0400"},
        {{"", "  "}, "0400"},
        {{"", " 0410 ", "0420"}, "0410"},
    };
    for (const auto& c : cases) {
        t->db().exec("DELETE FROM OV_OnBeyannameKalem");
        for (const QString& s : c.sirketler) {
            const int f = insert("OV_Fatura", {{"Company", s}});
            const int fk = insert("OV_FaturaKalem", {{"FaturaID", f}});
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", onBeyanname}, {"FaturaKalemID", fk}});
        }
        auto doc = paket(dosya());
        EXPECT_EQ(deger(*doc, "Head/Company"), c.beklenen) << c.sirketler.join('|').toStdString();
        EXPECT_EQ(deger(*doc, "Head/Plant"), c.beklenen);
    }
}

TEST_F(Baslik, JobOrderNumbersAndTheirFallbacks) {
    const struct {
        QStringList ithalatNo;  // IthalatNo of the pre-declaration's invoices
        const char* beyanTuru;
        const char* rejim;
        bool faaliyetRaporu;
        const char* isEmri;  // ISEMRINUMARASI of the activity report
        const char* beklenen;
    } cases[] = {
        {{"IE-1", "IE-2"}, "IM", "4000", false, "", "IE-1,IE-2"},
        // An empty number leaves no stray ",".
        {{"", "IE-2"}, "IM", "4000", false, "", "IE-2"},
        {{"IE-1", ""}, "IM", "4000", false, "", "IE-1"},
        {{"IE-1", "  ", "IE-3"}, "IM", "4000", false, "", "IE-1,IE-3"},
        {{}, "IM", "4000", false, "", ""},
        {{}, "IM", "4000", true, "FR-9", "FR-9"},
        {{"IE-1"}, "IM", "4000", true, "FR-9", "IE-1"},
        {{}, "AN", "7100", true, "", "ANTREPO"},
        {{}, "IM", "4000", true, "", "ISEMRIYOK"},
        {{}, "EX", "1000", true, "", "ISEMRIYOK"},
        {{}, "TR", "TRIM", true, "", "ISEMRIYOK"},
        {{}, "TR", "8000", true, "", ""},
        {{}, "AN", "7100", false, "", ""},
    };
    for (const auto& c : cases) {
        t->db().exec("DELETE FROM OV_OnBeyannameKalem");
        for (const QString& no : c.ithalatNo) {
            const int f = insert("OV_Fatura", {{"IthalatNo", no}});
            const int fk = insert("OV_FaturaKalem", {{"FaturaID", f}});
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", onBeyanname}, {"FaturaKalemID", fk}});
        }
        const int id = dosya({{"BEYANTURU", c.beyanTuru}, {"REJIMKODU", c.rejim}});
        if (c.faaliyetRaporu)
            insert("FAALIYETRAPOREK", {{"DOSYAID", id}, {"ISEMRINUMARASI", c.isEmri}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/JobOrderNo"), c.beklenen)
            << c.ithalatNo.join('|').toStdString() << " " << c.beyanTuru << " " << c.rejim;
    }
}

TEST_F(Baslik, ActivityReportColumns) {
    const int damping = t->adres("DAMPİNG A.Ş.", {}, 0, "1234567890");
    const int vergisiz = t->adres("VERGİSİZ LTD.");
    const int tasiyici = t->adres("NAKLİYE A.Ş.");
    kolonlariDene({
        {"FAALIYETRAPOREK", "DAMPINGFIRMAID", damping, "Head/DampingCompDesc", "DAMPİNG A.Ş."},
        {"FAALIYETRAPOREK", "DAMPINGFIRMAID", damping, "Head/DampingCompCode", "1234567890"},
        {"FAALIYETRAPOREK", "DAMPINGFIRMAID", vergisiz, "Head/DampingCompCode", "x"},
        {"FAALIYETRAPOREK", "DAMPINGFIRMAID", kNull, "Head/DampingCompDesc", ""},
        {"FAALIYETRAPOREK", "TASIYICIFIRMAID", tasiyici, "Head/TransportCompany", "NAKLİYE A.Ş."},
        {"FAALIYETRAPOREK", "TASIYICIFIRMAID", 0, "Head/TransportCompany", nullptr},
        {"FAALIYETRAPOREK", "TASIYICIFIRMAID", kNull, "Head/TransportCompany", nullptr},
        {"FAALIYETRAPOREK", "GECITHSONAERMETARIHI", "2024-09-30 00:00:00.000",
         "Head/ExpiryDateOfTempImp", "2024-09-30"},
        {"FAALIYETRAPOREK", "GECITHSONAERMETARIHI", kNull, "Head/ExpiryDateOfTempImp", nullptr},
        {"FAALIYETRAPOREK", "GECITHTANIMLAMA", "Geçici", "Head/TempImpExplanation", "Geçici"},
        {"FAALIYETRAPOREK", "GECITHTANIMLAMA", kNull, "Head/TempImpExplanation", ""},
        {"FAALIYETRAPOREK", "MESAIONAYACIKLAMA", "Mesai", "Head/OvertimeReason", "Mesai"},
        {"FAALIYETRAPOREK", "ARACSAYISI", 3, "Head/NumberOfVehicles", "3"},
        {"FAALIYETRAPOREK", "ARACSAYISI", kNull, "Head/NumberOfVehicles", "0"},
        {"FAALIYETRAPOREK", "DEGISIKLIKACIKLAMASI", "Düzeltme", "Head/UpdateExplanation",
         "Düzeltme"},
    });
    // Without an activity report none of its elements is written.
    auto doc = paket(dosya());
    for (const char* e : {"DampingCompDesc", "DampingCompCode", "TempImpExplanation",
                          "OvertimeReason", "NumberOfVehicles", "UpdateExplanation"})
        EXPECT_EQ(sayi(*doc, "Head", e), 0) << e;
}

TEST_F(Baslik, DeclarationColumns) {
    insert("ODEMESEKILLERI", {{"KODU", "9"}, {"ADI", "UZUN ÖDEME ŞEKLİ ADI"}});
    kolonlariDene({
        {"DOSYALAR", "REFERANSNUMARASI", "R-1", "Head/CbRefernceNo", "R-1"},
        {"DOSYALAR", "REFERANSNUMARASI", kNull, "Head/CbRefernceNo", ""},
        {"DOSYALAR", "TESCILNO", "24IM1", "Head/DeclarationNo", "24IM1"},
        {"DOSYALAR", "TESCILTARIHI", kTescil, "Head/DeclarationDate", "2024-03-15"},
        {"DOSYALAR", "BEYANTURU", "IM", "Head/DeclarationType", "IM"},
        {"DOSYALAR", "BEYANTURU", "EX", "Head/DeclarationType", "EX"},
        {"DOSYALAR", "BEYANTURU", kNull, "Head/DeclarationType", ""},
        {"DOSYALAR", "REJIMKODU", "TREX", "Head/DeclarationType", "TX"},
        {"DOSYALAR", "REJIMKODU", "TREX", "Head/CustomsProcedure", "TREX"},
        {"DOSYALAR", "GONDERILENGUMRUKKODU", "340100", "Head/DeclCustOfficeCode", "340100"},
        {"BEYANNAME1", "BEYAN1", "B1", "Head/DeclarationField1", "B1"},
        {"BEYANNAME1", "BEYAN2", "B2", "Head/DeclarationField2", "B2"},
        {"BEYANNAME1", "BEYAN3", "2", "Head/NumberOfDeclForms", "2"},
        {"BEYANNAME1", "BEYAN3", kNull, "Head/NumberOfDeclForms", ""},
        {"DOSYALAR", "YUKBELGELERISAYISI", 4, "Head/BillOfLading", "4"},
        {"DOSYALAR", "KALEMSAYISI", 7, "Head/NumberOfItems", "7"},
        {"DOSYALAR", "KALEMSAYISI", kNull, "Head/NumberOfItems", "0"},
        {"DOSYALAR", "KAPADEDI", 12, "Head/PackageCount", "12"},
        {"DOSYALAR", "BRUTAGIRLIK", 1234.56789, "Head/TotalGrossWeight", "1234.5679"},
        {"DOSYALAR", "BRUTAGIRLIK", kNull, "Head/TotalGrossWeight", "0"},
        {"DOSYALAR", "FATURATUTARI", 10000.5, "Head/DeclValue", "10000.5"},
        {"DOSYALAR", "FATURADK", "EUR", "Head/DeclCurrency", "EUR"},
        {"BEYANNAME1", "DOVIZKURU", 30.123456, "Head/ExchangeRate", "30.1235"},
        {"BEYANNAME1", "DOVIZKURU", kNull, "Head/ExchangeRate", "0"},
        {"DOSYALAR", "BANKAKODU", "0010", "Head/PaymentBankCode", "0010"},
        {"DOSYALAR", "BANKAKODU", "0010", "Head/PaymentBank", "T.C. ZİRAAT BANKASI MERKEZ"},
        {"DOSYALAR", "BANKAKODU", "9999", "Head/PaymentBank", ""},
        {"DOSYALAR", "ODEMESEKLIKODU", "1", "Head/PaymentType", "PEŞİN"},
        {"DOSYALAR", "ODEMESEKLIKODU", "9", "Head/PaymentType", "UZUN ÖDEME"},
        {"DOSYALAR", "ODEMESEKLIKODU", kNull, "Head/PaymentType", ""},
        {"DOSYALAR", "ANTREPOKODU", "C34000001", "Head/Bwh", "ÖRNEK ANTREPO"},
        {"DOSYALAR", "ANTREPOKODU", "C34000001", "Head/BwhCode", "C34000001"},
        {"DOSYALAR", "ESYANINBULUNDUGUYER", "Liman", "Head/LocationOfGoods", "Liman"},
        {"DOSYALAR", "BASITUSULKODU", "", "Head/SimplifiedProcDesc", ""},
        {"DOSYALAR", "YUKLEMEBOSALTMAYERI", "Gemlik", "Head/PlaceOfLading", "Gemlik"},
        {"DOSYALAR", "ALICISATICIILISKISIKODU", "6", "Head/BuyerSupplRelCode", "6"},
        {"DOSYALAR", "SOZLESMETURUKODU", "11", "Head/TransTypeCode", "11"},
        {"DOSYALAR", "TELAFIEDICIVERGITUTARI", 12.5, "Head/CompensatoryTax", "12.5"},
        {"BEYANNAME1", "EDIKULLANICIADI", "OPERATÖR", "Head/NameOfCBOperator", "OPERATÖR"},
        {"FATURA", "FAXFATURATAKIBI", true, "Head/FaxInvoince", "X"},
        {"FATURA", "FAXFATURATAKIBI", false, "Head/FaxInvoince", ""},
        {"FATURA", "FAXFATURATAKIBI", kNull, "Head/FaxInvoince", ""},
    });
}

TEST_F(Baslik, DeclarationFormsJoinedTrimmedAndCutTo250) {
    const QString kirk = QString(39, u'a') + u' ';
    const int id = dosya({}, {{"BELGELER1", "  " + kirk},
                              {"BELGELER2", kirk},
                              {"BELGELER3", kirk},
                              {"BELGELER4", kirk},
                              {"BELGELER5", kirk},
                              {"BELGELER6", kirk},
                              {"BELGELER7", kirk},
                              {"BELGELER8", kirk}});
    auto doc = paket(id);
    const QString beklenen = (QStringLiteral("  ") + kirk.repeated(8)).trimmed().left(250);
    EXPECT_EQ(deger(*doc, "Head/AddDefinition"), beklenen);
    EXPECT_EQ(deger(*doc, "Head/AddDefinition").size(), 250);
}

TEST_F(Baslik, PartiesInTheirOrder) {
    const int a = t->adres("GÖNDEREN", {}, 0, "111");
    const int b = t->adres("DİĞER GÖNDEREN");
    const int c = t->adres("EK GÖNDEREN 1");
    const int d = t->adres("EK GÖNDEREN 2");
    const int e = t->adres("ALICI");
    const int f = t->adres("EK ALICI");
    const int g = t->adres("MALİ MÜŞAVİR");
    const int h = t->adres("BEYAN SAHİBİ");
    t->db().exec(
        "UPDATE ADRES SET CADDE = 'Cadde 1', ILILCE = 'Osmangazi/Bursa', ULKEKODU = '052', "
        "POSTAKODU = '16000' WHERE ADRESID = ?",
        {a});
    const int id = dosya({{"GONDERICIADRESID", a},
                          {"DIGERGONDERICIADRESID", b},
                          {"ALICIADRESID", e},
                          {"DIGERALICIADRESID", 0},
                          {"MALIMUSAVIRADRESID", g},
                          {"BEYANSAHIBIADRESID", h}},
                         {{"TESLIMSEKLI", "CIF"}, {"TESLIMYERI", "GEMLİK"}});
    insert("DIGERGONDERICIALICILAR",
           {{"DOSYAID", id}, {"GONDERICIALICI", 0}, {"GONDERICIALICIID", c}});
    insert("DIGERGONDERICIALICILAR",
           {{"DOSYAID", id}, {"GONDERICIALICI", 1}, {"GONDERICIALICIID", f}});
    insert("DIGERGONDERICIALICILAR",
           {{"DOSYAID", id}, {"GONDERICIALICI", 0}, {"GONDERICIALICIID", 0}});
    insert("DIGERGONDERICIALICILAR",
           {{"DOSYAID", id}, {"GONDERICIALICI", 0}, {"GONDERICIALICIID", d}});
    auto doc = paket(id);
    EXPECT_EQ(deger(*doc, "Head/IncoTerm/Code"), "CIF");
    EXPECT_EQ(deger(*doc, "Head/IncoTerm/Desc"), "GEMLİK");
    EXPECT_EQ(adlar(*doc, "Head/Supplier"), (QStringList{"AddrName", "AddrStreet", "AddrLoc",
                                                         "AddrCtry", "AddrZip", "AddrTaxNo"}));
    const struct {
        const char* yol;
        const char* beklenen;
    } cases[] = {
        {"Head/Supplier[0]/AddrName", "GÖNDEREN"},
        {"Head/Supplier[0]/AddrStreet", "Cadde 1"},
        {"Head/Supplier[0]/AddrLoc", "Osmangazi/Bursa"},
        {"Head/Supplier[0]/AddrCtry", "052"},
        {"Head/Supplier[0]/AddrZip", "16000"},
        {"Head/Supplier[0]/AddrTaxNo", "111"},
        {"Head/Supplier[1]/AddrName", "DİĞER GÖNDEREN"},
        {"Head/Supplier[1]/AddrTaxNo", ""},
        {"Head/Supplier[2]/AddrName", "EK GÖNDEREN 1"},
        {"Head/Supplier[3]/AddrName", "EK GÖNDEREN 2"},
        {"Head/Supplier[4]/AddrName", "<yok>"},
        {"Head/Consignee[0]/AddrName", "ALICI"},
        {"Head/Consignee[1]/AddrName", "EK ALICI"},
        {"Head/Consignee[2]/AddrName", "<yok>"},
        {"Head/FinAdv/AddrName", "MALİ MÜŞAVİR"},
        {"Head/Declarant/AddrName", "BEYAN SAHİBİ"},
        {"Head/Guarantor", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, c.yol), c.beklenen) << c.yol;
    const QStringList head = adlar(*doc, "Head");
    const qsizetype inco = head.indexOf("IncoTerm");
    EXPECT_EQ(head.mid(inco, 9),
              (QStringList{"IncoTerm", "Supplier", "Supplier", "Supplier", "Supplier", "Consignee",
                           "Consignee", "FinAdv", "Declarant"}));
}

TEST_F(Baslik, GuarantorAndRepresentativeFromTheTesnarUser) {
    const int sorumlu = t->adres("SORUMLU");
    insert("KULLANICI",
           {{"WSKULLANICI", "BK-7"}, {"EDITAMADI", "AYŞE YILMAZ"}, {"KARNENO", "K-55"}});
    const struct {
        const char* bilgeKodu;
        const char* cbName;
        const char* certNo;
    } cases[] = {
        {"BK-7", "AYŞE YILMAZ", "K-55"},
        {"BK-8", "OPERATÖR", "OPERATÖR"},  // no such user: the declaration row's operator
    };
    for (const auto& c : cases) {
        const int id =
            dosya({{"SORUMLUADRESID", sorumlu}, {"TESCILEGIDENBILGEKODU", c.bilgeKodu}},
                  {{"BEYANYERITESCILTARIHI", "BURSA 15.03.2024"}, {"EDIKULLANICIADI", "OPERATÖR"}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Guarantor/AddrName"), "SORUMLU");
        EXPECT_EQ(adlar(*doc, "Head/Repr"),
                  (QStringList{"RepPlace", "RepDate", "RepCBName", "RepCBId", "RepAuthCertNo"}));
        EXPECT_EQ(deger(*doc, "Head/Repr/RepPlace"), "BURSA 15.03.2024");
        EXPECT_EQ(deger(*doc, "Head/Repr/RepDate"), "2024-03-15");
        EXPECT_EQ(deger(*doc, "Head/Repr/RepCBName"), c.cbName);
        EXPECT_EQ(deger(*doc, "Head/Repr/RepCBId"), c.bilgeKodu);
        EXPECT_EQ(deger(*doc, "Head/Repr/RepAuthCertNo"), c.certNo);
        const QStringList head = adlar(*doc, "Head");
        EXPECT_EQ(head.indexOf("Guarantor") + 1, head.indexOf("Repr"));
        EXPECT_EQ(head.indexOf("Transit") + 1, head.indexOf("Guarantor"));
    }
}

TEST_F(Baslik, TransportAndTransitColumns) {
    insert("TASIMAARACLARI", {{"KODU", "30"}, {"ADI", "KAMYON"}});
    kolonlariDene({
        {"DOSYALAR", "GIDECEGISEVKULKESIKODU", "004", "Head/CustTrans/LastDspcCtry", "004"},
        {"DOSYALAR", "GIDECEGISEVKULKESIKODU", "004", "Head/CustTrans/LastDspcCtryDesc", "ALMANYA"},
        {"DOSYALAR", "GIDECEGISEVKULKESIKODU", kNull, "Head/CustTrans/LastDspcCtryDesc", ""},
        {"DOSYALAR", "TICARETYAPILANULKEKODU", "005", "Head/CustTrans/CotDesc", "İTALYA"},
        {"DOSYALAR", "CIKISULKEKODU", "001", "Head/CustTrans/DspcCtryDesc", "FRANSA"},
        {"DOSYALAR", "GIDECEGIULKEKODU", "052", "Head/CustTrans/DestPlaceDesc", "TÜRKİYE"},
        {"DOSYALAR", "GIDECEGIULKEKODU", "999", "Head/CustTrans/DestPlaceDesc", ""},
        {"DOSYALAR", "KONTEYNER", true, "Head/CustTrans/ContInicator", "X"},
        {"DOSYALAR", "KONTEYNER", false, "Head/CustTrans/ContInicator", nullptr},
        {"DOSYALAR", "KONTEYNER", kNull, "Head/CustTrans/ContInicator", nullptr},
        {"DOSYALAR", "KONTEYNER", true, "Head/CustTrans/ContNo", ""},
        {"DOSYALAR", "SINIRGUMRUKKODU", "160100", "Head/CustTrans/OfficeEntryCode", "160100"},
        {"DOSYALAR", "SINIRGUMRUKKODU", "160100", "Head/CustTrans/OfficeEntry",
         "BURSA GÜMRÜK MÜDÜRLÜĞÜ"},
        {"DOSYALAR", "CIKISTAKIARACINTIPININKODU", "30", "Head/CustTrans/MotInl/Type", "KAMYON"},
        {"DOSYALAR", "CIKISTAKIARACINULKEKODU", "052", "Head/CustTrans/MotInl/Contry", "052"},
        {"DOSYALAR", "CIKISTAKIARACINKIMLIGI", "16ABC16", "Head/CustTrans/MotInl/VehicleId",
         "16ABC16"},
        {"DOSYALAR", "DAHILITASIMASEKLIKODU", "3", "Head/CustTrans/MotInl/Mode", "3"},
        {"DOSYALAR", "DAHILITASIMASEKLIKODU", "3", "Head/CustTrans/MotInl/ModeDesc", "KARAYOLU"},
        {"DOSYALAR", "SINIRDAKIARACINTIPINIKODU", "30", "Head/CustTrans/MontBrd/Type", "KAMYON"},
        {"DOSYALAR", "SINIRDAKIARACINULKESI", "004", "Head/CustTrans/MontBrd/Contry", "004"},
        {"DOSYALAR", "SINIRDAKIARACINKIMLIGI", "M-1", "Head/CustTrans/MontBrd/VehicleId", "M-1"},
        {"DOSYALAR", "SINIRDAKITASIMASEKLIKODU", "1", "Head/CustTrans/MontBrd/ModeDesc",
         "DENİZYOLU"},
        {"DOSYALAR", "SINIRGUMRUKKODU", "160100", "Head/Transit/DspcCustOffDesc",
         "BURSA GÜMRÜK MÜDÜRLÜĞÜ"},
        {"DOSYALAR", "VARISGUMRUKKODU", "340100", "Head/Transit/DspcCustOffice", "340100"},
        {"DOSYALAR", "VARISGUMRUKKODU", "340100", "Head/Transit/DspcCustOfficeDesc",
         "İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ"},
        {"DOSYALAR", "TRANSITGUZERGAHI", "G-1", "Head/Transit/FinalDestCustOff", "G-1"},
        {"DOSYALAR", "TRANSITGUZERGAHI", kNull, "Head/Transit/BtoFlag", ""},
    });
    auto doc = paket(dosya());
    EXPECT_EQ(adlar(*doc, "Head/CustTrans"),
              (QStringList{"LastDspcCtry", "LastDspcCtryDesc", "Cot", "CotDesc", "DspcCtry",
                           "DspcCtryDesc", "DestPlace", "DestPlaceDesc", "ContNo",
                           "OfficeEntryCode", "OfficeEntry", "MotInl", "MontBrd"}));
    EXPECT_EQ(adlar(*doc, "Head/CustTrans/MotInl"),
              (QStringList{"Type", "Contry", "VehicleId", "Mode", "ModeDesc"}));
}

TEST_F(Baslik, GuaranteeTotal) {
    const struct {
        const char* tur;
        bool onayliCevap;
        const char* beklenen;
    } cases[] = {
        {"GLOBAL", true, "500"},  // 1000 x 50 % x 100 %
        {"GTR10", true, "500"},      {"UND", true, "500"},
        {"GLOBAL", false, "777.77"},  // the guarantee row's own total
        {"NAKIT", true, "777.77"},   {"", true, "777.77"},
    };
    for (const auto& c : cases) {
        const int id = dosya();
        insert("TEMINAT", {{"DOSYAID", id},
                           {"TEMINATTURUKODU", c.tur},
                           {"TOPLAMTEMINATTUTARI", 777.77},
                           {"TEMINATDEGERYUZDESI", 50},
                           {"ORAN", 100}});
        if (c.onayliCevap)
            insert("DOSYACEVAP", {{"DOSYAID", id},
                                  {"CEVAPTURU", 2},
                                  {"ONAYLI", true},
                                  {"TEMINATABAGLANACAKTOPLAMVERGITUTARI", 1000}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Bonds/TotalDepositAmount"), c.beklenen)
            << c.tur << " " << c.onayliCevap;
    }
}

TEST_F(Baslik, GuaranteeColumns) {
    const int id = dosya();
    insert("TEMINATTURLERI", {{"KODU", "GLOBAL"}, {"ADI", "GLOBAL TEMİNAT"}});
    insert("TEMINAT", {{"DOSYAID", id},
                       {"TEMINATTURUKODU", "GLOBAL"},
                       {"NAKDITEMINATTUTARI", 10.5},
                       {"TEMINATMEKTUBUTUTARI", 20},
                       {"DIGERTEMINATTUTARI", kNull},
                       {"TOPLAMTEMINATTUTARI", 30.5},
                       {"DIGERTEMINATNO", "D-1"},
                       {"GLOBALTEMINATNO", "G-1"},
                       {"ORAN", 12.5},
                       {"ACIKLAMA", "Açıklama"}});
    insert("TEMINAT", {{"DOSYAID", id}, {"TEMINATTURUKODU", "IKINCI"}});
    auto doc = paket(id);
    EXPECT_EQ(sayi(*doc, "Head", "Bonds"), 1);
    EXPECT_EQ(adlar(*doc, "Head/Bonds"),
              (QStringList{"DepositCode", "Deposit", "CashAmount", "BankDepositAmount",
                           "OtherDepositAmount", "TotalDepositAmount", "OtherDespositRef",
                           "GlobalDepositRef", "DepositPercentage", "Explanation"}));
    const struct {
        const char* e;
        const char* v;
    } cases[] = {{"DepositCode", "GLOBAL"},     {"Deposit", "GLOBAL TEMİNAT"},
                 {"CashAmount", "10.5"},        {"BankDepositAmount", "20"},
                 {"OtherDepositAmount", "0"},   {"TotalDepositAmount", "30.5"},
                 {"OtherDespositRef", "D-1"},   {"GlobalDepositRef", "G-1"},
                 {"DepositPercentage", "12.5"}, {"Explanation", "Açıklama"}};
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Bonds/") + c.e), c.v) << c.e;
}

TEST_F(Baslik, EarlierDocumentsOfBothShapes) {
    const int id = dosya();
    insert("AMBARLAR", {{"KODU", "A2"}, {"ADI", "İKİNCİ AMBAR"}});
    // Several transport documents: two documents with three lines each.
    const int coklu = insert("OZETBEYAN", {{"DOSYAID", id},
                                           {"OZETBEYANNO", "OB-1"},
                                           {"OZETBEYANTARIHI", "2024-03-01 00:00:00.000"},
                                           {"TASIMASENEDITEKLICOKLU", 1},
                                           {"TSTUMUBIRKISMI", "3"},
                                           {"BASKABIRREJILEACILACAK", "1"}});
    for (const char* no : {"TS-A", "TS-B"}) {
        const int senet =
            insert("OBTASIMASENETLERI", {{"OZETBEYANID", coklu}, {"TASIMASENEDINO", no}});
        for (int s = 1; s <= 3; ++s)
            insert("OBTSTASIMASENEDISATIRLARI", {{"TASIMASENETID", senet},
                                                 {"SATIRNO", s},
                                                 {"AMBARKODU", "34000001"},
                                                 {"ACMAMIKTARI", 12.9}});
    }
    // One transport document: its number is the summary declaration's own.
    const int tekli = insert("OZETBEYAN", {{"DOSYAID", id},
                                           {"OZETBEYANNO", "OB-2"},
                                           {"OZETBEYANTARIHI", kNull},
                                           {"TASIMASENEDINO", "TS-TEK"},
                                           {"TASIMASENEDITEKLICOKLU", 0},
                                           {"TSTUMUBIRKISMI", "2"}});
    insert("TASIMASENEDISATIRLARI",
           {{"OZETBEYANID", tekli}, {"SATIRNO", 9}, {"AMBARKODU", "A2"}, {"ACMAMIKTARI", kNull}});
    auto doc = paket(id);
    EXPECT_EQ(sayi(*doc, "Head", "PrevDecl"), 7);
    EXPECT_EQ(adlar(*doc, "Head/PrevDecl[0]"),
              (QStringList{"DeclarationNo", "DeclarationDate", "HandlingInfo", "Bwh", "BwhDesc",
                           "Partial", "OtherRegime", "HandlingLineNo", "PackageCount"}));
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"Head/PrevDecl[0]/DeclarationNo", "OB-1"},
        {"Head/PrevDecl[0]/DeclarationDate", "2024-03-01"},
        {"Head/PrevDecl[0]/HandlingInfo", "TS-A"},
        {"Head/PrevDecl[2]/HandlingInfo", "TS-A"},
        {"Head/PrevDecl[3]/HandlingInfo", "TS-B"},
        {"Head/PrevDecl[5]/HandlingLineNo", "3"},
        {"Head/PrevDecl[0]/Bwh", "34000001"},
        {"Head/PrevDecl[0]/BwhDesc", "ÖRNEK AMBAR"},
        {"Head/PrevDecl[0]/Partial", "X"},
        {"Head/PrevDecl[0]/OtherRegime", "X"},
        {"Head/PrevDecl[0]/PackageCount", "12"},
        {"Head/PrevDecl[6]/DeclarationNo", "OB-2"},
        {"Head/PrevDecl[6]/DeclarationDate", "1899-12-30"},
        {"Head/PrevDecl[6]/HandlingInfo", "TS-TEK"},
        {"Head/PrevDecl[6]/BwhDesc", "İKİNCİ AMBAR"},
        {"Head/PrevDecl[6]/Partial", "<yok>"},
        {"Head/PrevDecl[6]/OtherRegime", "<yok>"},
        {"Head/PrevDecl[6]/HandlingLineNo", "9"},
        {"Head/PrevDecl[6]/PackageCount", "0"},
        {"Head/PrevDecl[6]/Warehouse", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, c.yol), c.v) << c.yol;
}

TEST_F(Baslik, ExportBlockOnlyForExportsFromTheLastMessage) {
    insert("GENELSEKRETERLIKLER", {{"KODU", "UIB"}, {"ADI", "ULUDAĞ İHRACATÇI BİRLİKLERİ"}});
    const struct {
        const char* beyanTuru;
        bool mesaj;
        const char* kod;
    } cases[] = {{"EX", true, "UIB"}, {"EX", false, "<yok>"}, {"IM", true, "<yok>"}};
    for (const auto& c : cases) {
        const int id = dosya({{"BEYANTURU", c.beyanTuru}});
        if (c.mesaj) {
            insert("EBIRLIKMESAJ",
                   {{"DOSYAID", id}, {"KACINCI", 1}, {"GENSEK", "ESKI"}, {"CRYPTO", "C1"}});
            insert("EBIRLIKMESAJ",
                   {{"DOSYAID", id}, {"KACINCI", 3}, {"GENSEK", "UIB"}, {"CRYPTO", "C3"}});
            insert("EBIRLIKMESAJ",
                   {{"DOSYAID", id}, {"KACINCI", 2}, {"GENSEK", "ORTA"}, {"CRYPTO", "C2"}});
        }
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Export/ExportsUnionCode"), c.kod) << c.beyanTuru << c.mesaj;
        if (QString(c.kod) == "UIB") {
            EXPECT_EQ(deger(*doc, "Head/Export/ExportsUnionDesc"), "ULUDAĞ İHRACATÇI BİRLİKLERİ");
            EXPECT_EQ(deger(*doc, "Head/Export/CriptoCode"), "C3");
            const QStringList head = adlar(*doc, "Head");
            EXPECT_EQ(head.indexOf("Calc") + 1, head.indexOf("Export"));
        }
    }
}

}  // namespace
}  // namespace ov::test
