// The items of the customs declaration package and their calculation and duties.
#include "messaging/BeyannamePaketiFixture.h"

namespace ov::test {
namespace {

const QVariant kNull;

class Kalem : public BeyannamePaketiTest {
protected:
    int kalem(int dosyaID, const NamedValues& v = {}) {
        return insert("KALEMLER", birlestir({{"DOSYAID", dosyaID},
                                             {"KALEMSIRANO", 1},
                                             {"GTIP", "8708.29.90.00.19"},
                                             {"FATURADK", "USD"},
                                             {"YURTDISIHARCAMALARDK", "USD"}},
                                            v));
    }
    int onayliCevap(int dosyaID) {
        return insert("DOSYACEVAP", {{"DOSYAID", dosyaID}, {"CEVAPTURU", 2}, {"ONAYLI", true}});
    }
    int kalemCevap(int cevap, int sira) {
        return insert("KALEMCEVAP", {{"DOSYACEVAPID", cevap}, {"KALEMSIRANO", sira}});
    }
    int vergi(const char* tablo, int anahtar, const char* kod, double matrah, double oran,
              double tutar, const char* tipi, const char* aciklama = "VERGİ") {
        const bool giden = QString(tablo) == "KALEMGIDENVERGILER";
        return insert(tablo, {{giden ? "KALEMID" : "KALEMCEVAPID", anahtar},
                              {"VERGIKODU", kod},
                              {giden ? "ACIKLAMA" : "TANIMI", aciklama},
                              {"VERGIMATRAHI", matrah},
                              {giden ? "ORAN" : "VERGININORANI", oran},
                              {giden ? "MIKTAR" : "TUTARI", tutar},
                              {"TIPI", tipi}});
    }
};

struct Kolon {
    const char* tablo;  // "KALEMLER" or a table keyed by KALEMID
    const char* kolon;
    QVariant deger;
    const char* yol;  // under Head/Item
    const char* beklenen;
};

TEST_F(Kalem, ColumnsOfTheItem) {
    const int imalatci = t->adres("İMALATÇI A.Ş.");
    insert("ULUSLARARASIANLASMALAR", {{"KODU", "AB"}, {"ADI", "AVRUPA BİRLİĞİ"}});
    insert("AMBALAJLAR", {{"KODU", "PK"}, {"ADI", "PAKET"}});
    insert("SOZLESMETURLERI", {{"KODU", "11"}, {"ADI", "KESİN ALIM"}});
    insert("GIRISCIKISAMACLARI", {{"KODU", "1"}, {"ADI", QString(310, u'ş')}});
    insert("OZELLIKLER", {{"KODU", "B"}, {"ADI", "BEDELLİ"}});
    insert("MUAFIYETLER", {{"KODU", "KITH"}, {"ADI", "KISMİ TEMİNAT"}});
    insert("GMRAMBALAJLAR", {{"KODU", "CT"}, {"ADI", "KARTON"}});
    const std::string amac300 = QString(300, u'ş').toStdString();
    const Kolon cases[] = {
        {"KALEMLER", "GTIP", "8708.29.90.00.19.10", "HsCode", "870829900019"},
        {"KALEMLER", "GTIP", kNull, "HsCode", ""},
        {"KALEMLER", "KALEMSIRANO", 7, "DeclItemNo", "7"},
        {"KALEMLER", "ULUSLARARASIANLASMAKODU", "AB", "PrefRequestCode", "AB"},
        {"KALEMLER", "ULUSLARARASIANLASMAKODU", "AB", "PrefRequestExpl", "AVRUPA BİRLİĞİ"},
        {"KALEMLER", "IKINCILISLEMGORMUS", "E", "SecondProcProdFlag", "E"},
        {"KALEMLER", "FATURATUTARI", 1250.5, "Price", "1250.5"},
        {"KALEMLER", "FATURATUTARI", kNull, "Price", "0"},
        {"KALEMLER", "FATURADK", "EUR", "PriceCurr", "EUR"},
        {"KALEMLER", "FATURATLKARSILIGI", 43767.5, "PriceTL", "43767.5"},
        {"KALEMLER", "FATURATUTARI", 10, "FobValue", nullptr},  // an import
        {"KALEMLER", "NETAGIRLIK", 10.12345, "NetWeight", "10.1235"},
        {"KALEMLER", "BRUTAGIRLIK", 12.5, "GrossWeight", "12.5"},
        {"KALEMLER", "MIKTAR31", 3, "MaterialQty", "3"},
        {"KALEMLER", "OLCUBIRIMI31", "C62", "MaterialQtyUomDesc", "ADET"},
        {"KALEMLER", "MIKTARISTATISTIKI", 2.5, "StatQty", "2.5"},
        {"KALEMLER", "OLCUBIRIMIISTATISTIKI", "KGM", "StatQtyUomDesc", "KİLOGRAM"},
        {"KALEMLER", "KAPATMAMIKTARI", 4, "ClosureQty", "4"},
        {"KALEMLER", "KAPATMABIRIMI", "LTR", "ClosureQtyUomCode", "LTR"},
        {"KALEMLER", "KAPATMABIRIMI", "LTR", "ClosureQtyUomDecs", "LİTRE"},
        {"KALEMLER", "MIKTARALGILAMA1", 1.5, "UomForMeasure1", "1.5"},
        {"KALEMLER", "OLCUBIRIMIALGILAMA1", "MTR", "UomForMeasure1Code", "MTR"},
        {"KALEMLER", "MIKTARALGILAMA2", kNull, "UomForMeasure2", "0"},
        {"KALEMLER", "OLCUBIRIMIALGILAMA3", "SET", "UomForMeasure3Code", "SET"},
        {"KALEMLER", "MENSEIULKEKODU", "400", "Coo", "400"},
        {"KALEMLER", "AMBALAJKODU", "PK", "PackageCodeDesc", "PAKET"},
        {"KALEMLER", "IMALATCIID", imalatci, "Manufacturer", "İMALATÇI A.Ş."},
        {"KALEMLER", "IMALATCIID", 0, "Manufacturer", nullptr},
        {"KALEMLER", "IMALATCIID", kNull, "Manufacturer", nullptr},
        {"KALEMLER", "MAHRECEIADE", "1", "BtoFlag", "X"},
        {"KALEMLER", "MAHRECEIADE", "0", "BtoFlag", nullptr},
        {"KALEMLER", "MAHRECEIADE", kNull, "BtoFlag", nullptr},
        {"KALEMLER", "ODEMESEKLI", "1", "PaymentTypeCode", "1"},
        {"KALEMLER", "ODEMESEKLI", "1", "PaymentTypeDesc", "PEŞİN"},
        {"KALEMLER", "KALEMISLEMNITELIGI", "11", "TransactionTypeDesc", "KESİN ALIM"},
        {"KALEMLER", "GIRISCIKISAMACI", "1", "EnterExitReasonDesc", amac300.c_str()},
        {"KALEMLER", "BEDELLIBEDELSIZ", "B", "UsageInfoCode", "B"},
        {"KALEMLER", "BEDELLIBEDELSIZ", "B", "UsagePurpose", "BEDELLİ"},
        {"KALEMLER", "KOTAKODU", "K1", "ImportQuota", "K1"},
        {"KALEMLER", "SATIRKODU", "01.2.34567", "IprLineNo", "01.2.34567"},
        {"KALEMLER", "ESYABELIRTECI", "E1", "UsedMaterial", "E1"},
        {"KALEMLER", "ACIKLAMA_44", "Açıklama", "ItemExplanation", "Açıklama"},
        {"KALEMLER", "ALTREJIM1KODU", "KITH", "ExemptionCode1Desc", "KISMİ TEMİNAT"},
        {"KALEMLER", "ALTREJIM2KODU", "KITH", "ExemptionCode2", "KITH"},
        {"KALEMLER", "ALTREJIM3KODU", "YOKKOD", "ExemptionCode3Desc", ""},
        {"KALEMLER", "ALTREJIM3KODU", kNull, "AtrExplanation", ""},
        {"KALEMLER", "ALTREJIM3KODU", kNull, "InvIncentiveLineNo", nullptr},
        {"KALEMLER", "CIFDOLAR", 2000, "Calc/CifValue", "2000"},
        {"KALEMLER", "CIFDOLAR", 2000, "Calc/StatisticalValue", "2000"},  // an import
        {"KALEMLER", "NAVLUNTUTARI", 100, "Calc/FreightCostsInt", "100"},
        {"KALEMLER", "SIGORTATUTARI", kNull, "Calc/InsuranceCosts", "0"},
        {"KALEMLER", "KAPADEDI", 9, "Calc/Packing/PCount", "9"},
        {"KALEMLER", "KAPADEDI", kNull, "Calc/Packing/PCount", "0"},
        {"KALEMLER", "KAPCINSI", "CT", "Calc/Packing/PTypeDesc", "KARTON"},
        {"KALEMLER", "KAPKONTEYNERMARKASI", "ZEV", "Calc/Packing/PBrand", "ZEV"},
        {"KALEMLER", "KAPKONTEYNERNUMARASI", "1-9", "Calc/Packing/PBrandNo", "1-9"},
        {"KALEMLER", "TICARITANIMI", "FREN DİSKİ", "Calc/Packing/TradeDef", "FREN DİSKİ"},
        {"KALEMLER", "TICARITANIMIMUHTEVIYAT", "2 ADET", "Calc/Packing/TradeDef", "2 ADET "},
        {"KALEMODEMESEKLI", "ODEMESEKLIKODU", "1", "PaymentTypeCode", "1"},
        {"KALEMODEMESEKLI", "ODEMESEKLIKODU", kNull, "PaymentTypeCode", ""},
        {"KALEMYURTDISITUTARDETAY", "KOMISYONLAR", 10, "Calc/CifOtherExpenses", "50"},
        {"KALEMYURTDISITUTARDETAY", "ROYALTILISANSTUTARI", 2, "Calc/RoyaltyLicense", "10"},
        {"KALEMYURTDISITUTARDETAY", "KALEMKAYITBELGEFARKI", 3, "Calc/RegDocDiffUSD", "3"},
        {"KALEMYURTDISITUTARDETAY", "KALEMKAYITBELGEFARKI", 3, "Calc/RegDocDiffTL", "15"},
        {"KALEMYURTDISITUTARDETAY", "GOZETIMTUTARI", 4, "Calc/ValueCompl", "20"},
        {"KALEMYURTDISITUTARDETAY", "YURTDISIDETAYDIGER", 6, "Calc/TotalOverseasExp", "30"},
        {"KALEMYURTDISITUTARDETAY", "YURTDISIDETAYDIGER", kNull, "Calc/TotalOverseasExp", "0"},
        {"KALEMYURTDISITUTARDETAY", "YURTDISIDETAYDIGERACIKLAMA", "Diğer", "Calc/OverseasExpDesc",
         "Diğer"},
        {"KALEMLER", "KALEMSIRANO", 1, "Calc/CifOtherExpenses", nullptr},  // no overseas row
        {"KALEMYURTICITUTARDETAY", "KKDF", 1234.5, "Calc/KKDF", "1234,5"},
        {"KALEMYURTICITUTARDETAY", "KKDF", kNull, "Calc/KKDF", ""},
        {"KALEMYURTICITUTARDETAY", "KKDF", 6, "Calc/KKDFFlag", ""},
        {"KALEMYURTICITUTARDETAY", "YURTICIDETAYDIGER", 7.5, "Calc/TotalInlandExp", "7.5"},
        {"KALEMYURTICITUTARDETAY", "YURTICIDETAYDIGER", 7.5, "Calc/InlExp/ExpCode", "017"},
        {"KALEMYURTICITUTARDETAY", "YURTICIDETAYDIGER", 7.5, "Calc/InlExp/ExpAmountTl", "7.5"},
        {"KALEMLER", "KALEMSIRANO", 1, "Calc/KKDF", nullptr},  // no inland row
        {"KONTEYNER", "KONTEYNERNO", "MSCU1234567", "Calc/Container/ContNo", "MSCU1234567"},
        {"KONTEYNER", "ULKEKODU", "004", "Calc/Container/ContCtryDesc", "ALMANYA"},
        {"TCGBACMA", "ACILACAKBEYANNAMENUMARASI", "23IM9", "Calc/PrevDecl/DeclNo", "23IM9"},
        {"TCGBACMA", "ACILACAKKALEMSIRANO", 4, "Calc/PrevDecl/DeclItemNo", "4"},
        {"TCGBACMA", "ACMAMIKTARI", 2.25, "Calc/PrevDecl/DeclItemQty", "2.25"},
        {"TCGBACMA", "BILGININTANIMI", "Bilgi", "Calc/PrevDecl/Explanation", "Bilgi"},
    };
    for (const Kolon& c : cases) {
        const int id = dosya();
        const QString tablo = QString::fromUtf8(c.tablo);
        const int k =
            kalem(id, tablo == u"KALEMLER" ? NamedValues{{c.kolon, c.deger}} : NamedValues{});
        if (tablo != u"KALEMLER")
            t->insert(tablo, {{"KALEMID", k}, {c.kolon, c.deger}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Item/") + c.yol),
                  c.beklenen ? QString::fromUtf8(c.beklenen) : QStringLiteral("<yok>"))
            << c.tablo << "." << c.kolon << " = " << c.deger.toString().toStdString() << " -> "
            << c.yol;
    }
}

TEST_F(Kalem, ItemsInLineOrderAfterTheValueDeclaration) {
    const int id = dosya();
    insert("GUMRUKKIYMETLER", {{"DOSYAID", id}});
    for (const int sira : {3, 1, 2})
        kalem(id, {{"KALEMSIRANO", sira}});
    kalem(id, {{"KALEMSIRANO", kNull}});  // ordered first, as by the database
    auto doc = paket(id);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Item[%1]/DeclItemNo").arg(i)),
                  QString::number(i));
    const QStringList head = adlar(*doc, "Head");
    EXPECT_EQ(head.indexOf("Vdf") + 1, head.indexOf("Item"));
    EXPECT_EQ(head.last(), "Item");
}

TEST_F(Kalem, ElementOrderOfAnItemWithEveryOptionalBlock) {
    const int id = dosya();
    const int cevap = onayliCevap(id);
    const int k = kalem(id, {{"IMALATCIID", t->adres("İMALATÇI")}, {"MAHRECEIADE", "1"}});
    const int kc = kalemCevap(cevap, 1);
    insert("MARKA", {{"KALEMID", k}, {"MARKA_TURU", "1"}});
    insert("KALEMYURTDISITUTARDETAY", {{"KALEMID", k}});
    insert("KALEMYURTICITUTARDETAY", {{"KALEMID", k}, {"KKDF", 1}});
    insert("TCGBACMA", {{"KALEMID", k}});
    insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc}, {"TIPI", "Q"}, {"KOD", "S1"}});
    insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc}, {"TIPI", "E"}, {"KOD", "T1"}});
    insert("BELGELER", {{"KALEMID", k}, {"BELGEKODU", "0100"}});
    vergi("KALEMVERGILER", kc, "40", 100, 20, 20, "1");
    insert("KONTEYNER", {{"KALEMID", k}});
    auto doc = paket(id);
    EXPECT_EQ(adlar(*doc, "Head/Item"), (QStringList{"HsCode",
                                                     "DeclItemNo",
                                                     "PrefRequestCode",
                                                     "PrefRequestExpl",
                                                     "SecondProcProdFlag",
                                                     "Price",
                                                     "PriceCurr",
                                                     "PriceTL",
                                                     "NetWeight",
                                                     "GrossWeight",
                                                     "MaterialQty",
                                                     "MaterialQtyUomDesc",
                                                     "StatQty",
                                                     "StatQtyUomDesc",
                                                     "ClosureQty",
                                                     "ClosureQtyUomCode",
                                                     "ClosureQtyUomDecs",
                                                     "UomForMeasure1",
                                                     "UomForMeasure1Code",
                                                     "UomForMeasure2",
                                                     "UomForMeasure2Code",
                                                     "UomForMeasure3",
                                                     "UomForMeasure3Code",
                                                     "Coo",
                                                     "PackageCode",
                                                     "PackageCodeDesc",
                                                     "Manufacturer",
                                                     "BtoFlag",
                                                     "PaymentTypeCode",
                                                     "PaymentTypeDesc",
                                                     "TransactionTypeCode",
                                                     "TransactionTypeDesc",
                                                     "EnterExitReasonCode",
                                                     "EnterExitReasonDesc",
                                                     "UsageInfoCode",
                                                     "UsagePurpose",
                                                     "Cpc",
                                                     "ImportQuota",
                                                     "IprLineNo",
                                                     "UsedMaterial",
                                                     "ItemExplanation",
                                                     "ExemptionCode1",
                                                     "ExemptionCode1Desc",
                                                     "ExemptionCode2",
                                                     "ExemptionCode2Desc",
                                                     "ExemptionCode3",
                                                     "ExemptionCode3Desc",
                                                     "AtrExplanation",
                                                     "InvIncentiveNo",
                                                     "SurveillanceIncrease",
                                                     "ValidationMethod",
                                                     "Type",
                                                     "RegistrationNo",
                                                     "Brand",
                                                     "ChassisNumber",
                                                     "ModelYear",
                                                     "Model",
                                                     "EngineCapacity",
                                                     "Cylinder",
                                                     "Color",
                                                     "Calc"}));
    EXPECT_EQ(adlar(*doc, "Head/Item/Calc"), (QStringList{"CifValue",
                                                          "FreightCostsInt",
                                                          "InsuranceCosts",
                                                          "CustTaxBaseTL",
                                                          "CustVATBaseTL",
                                                          "CifOtherExpenses",
                                                          "RoyaltyLicense",
                                                          "RegDocDiffUSD",
                                                          "RegDocDiffTL",
                                                          "ValueCompl",
                                                          "TotalOverseasExp",
                                                          "OverseasExpDesc",
                                                          "Banderole",
                                                          "KKDF",
                                                          "KKDFFlag",
                                                          "TotalInlandExp",
                                                          "StatisticalValue",
                                                          "ExchangeRateUSD",
                                                          "InlExp",
                                                          "PrevDecl",
                                                          "Edi",
                                                          "Edi",
                                                          "Duty",
                                                          "ComplInfo",
                                                          "Packing",
                                                          "Container"}));
    EXPECT_EQ(
        adlar(*doc, "Head/Item/Calc/Edi[1]"),
        (QStringList{"TypeCode", "TypeDesc", "EdiCode", "EdiDesc", "DocumentNo", "DocumentDate"}));
    EXPECT_EQ(adlar(*doc, "Head/Item/Calc/Packing"),
              (QStringList{"PCount", "PType", "PTypeDesc", "PBrand", "PBrandNo", "TradeDef"}));
}

TEST_F(Kalem, FobValueOfExportLines) {
    const struct {
        double dosyaTutari, kalemTutari, fob;
        const char* beklenen;
    } cases[] = {
        {1000, 250, 900, "225"},
        {1000, 333.33, 100, "33.33"},
        {0, 250, 900, "0"},  // a file total of 0 gives the share 0
        {1000, 0, 900, "0"},
    };
    for (const auto& c : cases) {
        const int id = dosya({{"BEYANTURU", "EX"},
                              {"REJIMKODU", "1000"},
                              {"FATURATUTARI", c.dosyaTutari},
                              {"FATURAFOBDOLAR", c.fob}});
        kalem(id, {{"FATURATUTARI", c.kalemTutari}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Item/FobValue"), c.beklenen) << c.kalemTutari;
        EXPECT_EQ(adlar(*doc, "Head/Item").indexOf("FobValue"),
                  adlar(*doc, "Head/Item").indexOf("PriceTL") + 1);
    }
}

TEST_F(Kalem, PaymentBrandAndRegimeCode) {
    const int id = dosya({{"REJIMKODU", "5171"}});
    const int k1 = kalem(id, {{"KALEMSIRANO", 1}, {"ODEMESEKLI", "9"}, {"ALTREJIM1KODU", "KITH"}});
    insert("KALEMODEMESEKLI", {{"KALEMID", k1}, {"ODEMESEKLIKODU", "1"}});
    insert("KALEMODEMESEKLI", {{"KALEMID", k1}, {"ODEMESEKLIKODU", "2"}});
    insert("MARKA", {{"KALEMID", k1},
                     {"MARKA_TURU", "1"},
                     {"MARKA_TESCIL_NO", "TR-1"},
                     {"MARKA_ADI", "ZEV"},
                     {"REFERANS_NO", "WZEV000001"},
                     {"MODEL_YILI", "2024"},
                     {"MODEL", "Z1"},
                     {"MOTOR_HACMI", "1598,5"},
                     {"SILINDIR_ADEDI", 4},
                     {"RENK", "BEYAZ"}});
    insert("MARKA", {{"KALEMID", k1}, {"MARKA_ADI", "İKİNCİ"}});
    const int k2 = kalem(id, {{"KALEMSIRANO", 2}, {"ODEMESEKLI", "9"}, {"ALTREJIM1KODU", ""}});
    insert("MARKA", {{"KALEMID", k2}, {"MARKA_TURU", ""}, {"MOTOR_HACMI", "yok"}});
    kalem(id, {{"KALEMSIRANO", 3}});
    auto doc = paket(id);
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"Item[0]/PaymentTypeCode", "1"},
        {"Item[1]/PaymentTypeCode", "9"},
        {"Item[0]/Cpc", "4071"},
        {"Item[1]/Cpc", "5171"},
        {"Item[0]/Type", "TESCİLLİ"},
        {"Item[0]/RegistrationNo", "TR-1"},
        {"Item[0]/Brand", "ZEV"},
        {"Item[0]/ChassisNumber", "WZEV000001"},
        {"Item[0]/ModelYear", "2024"},
        {"Item[0]/Model", "Z1"},
        {"Item[0]/EngineCapacity", "1598.5"},
        {"Item[0]/Cylinder", "4"},
        {"Item[0]/Color", "BEYAZ"},
        {"Item[1]/Type", "<yok>"},
        {"Item[1]/Brand", ""},
        {"Item[1]/EngineCapacity", "0"},
        {"Item[1]/Cylinder", "0"},
        {"Item[2]/Brand", "<yok>"},
        {"Item[2]/Color", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/") + c.yol), c.v) << c.yol;
    const struct {
        const char* tur;
        const char* beklenen;
    } turler[] = {{"0", "TESCİLSİZ"}, {"1X", "TESCİLLİ"}, {"2", "<yok>"}};
    for (const auto& c : turler) {
        const int d = dosya();
        insert("MARKA", {{"KALEMID", kalem(d)}, {"MARKA_TURU", c.tur}});
        auto m = paket(d);
        EXPECT_EQ(deger(*m, "Head/Item/Type"), c.beklenen) << c.tur;
    }
}

TEST_F(Kalem, OneReExportLineFlagsTheTransit) {
    const int id = dosya();
    kalem(id, {{"KALEMSIRANO", 1}, {"MAHRECEIADE", "0"}});
    kalem(id, {{"KALEMSIRANO", 2}, {"MAHRECEIADE", "1"}});
    kalem(id, {{"KALEMSIRANO", 3}});
    auto doc = paket(id);
    EXPECT_EQ(deger(*doc, "Head/Item[0]/BtoFlag"), "<yok>");
    EXPECT_EQ(deger(*doc, "Head/Item[1]/BtoFlag"), "X");
    EXPECT_EQ(deger(*doc, "Head/Item[2]/BtoFlag"), "<yok>");
    EXPECT_EQ(deger(*doc, "Head/Transit/BtoFlag"), "X");
    auto hic = paket([&] {
        const int d = dosya();
        kalem(d);
        return d;
    }());
    EXPECT_EQ(deger(*hic, "Head/Transit/BtoFlag"), "");
}

TEST_F(Kalem, StatisticalValueAndUsdRateByExportRegime) {
    const struct {
        const char* beyanTuru;
        const char* rejim;
        const char* istatistiki;
        const char* kur;
    } cases[] = {
        {"IM", "4000", "2000", "5"},
        {"EX", "1000", "1900", "4"},
        {"AN", "TREX", "1900", "4"},
    };
    for (const auto& c : cases) {
        const int id = dosya({{"BEYANTURU", c.beyanTuru}, {"REJIMKODU", c.rejim}});
        kalem(id, {{"CIFDOLAR", 2000}, {"ISTATISTIKIKIYMET", 1900}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Item/Calc/StatisticalValue"), c.istatistiki) << c.rejim;
        EXPECT_EQ(deger(*doc, "Head/Item/Calc/ExchangeRateUSD"), c.kur) << c.rejim;
    }
}

// The response's USD total covers the head; the line's USD rate of the registration day still
// refuses the package rather than go as 0.
TEST_F(Kalem, AMissingUsdRateOfTheLineRefusesThePackage) {
    ScriptedUiGuard ui;
    const int id = dosya({{"TESCILTARIHI", kNull}, {"EVRAKTARIHI", kTescil}});
    insert("DOSYACEVAP",
           {{"DOSYAID", id}, {"CEVAPTURU", 2}, {"ONAYLI", true}, {"TOPLAMCIFDEGERITUTARI", 1000}});
    kalem(id, {{"KALEMSIRANO", 1}});
    kalem(id, {{"KALEMSIRANO", 2}});
    const TBeyannamePaketSonucu r = derle(id);
    EXPECT_TRUE(r.Paketler.isEmpty());
    EXPECT_EQ(r.GitmemeNedeni(),
              "\r\nHATA: Beyannamenin tescil tarihi yok, USD kuru alınamadı! (ExchangeRateUSD)");
}

TEST_F(Kalem, DutiesFromTheDeclaredTaxesWithoutResponse) {
    const int id = dosya();
    const int k1 = kalem(id, {{"KALEMSIRANO", 1}});
    const int k2 = kalem(id, {{"KALEMSIRANO", 2}});
    vergi("KALEMGIDENVERGILER", k1, "40", 100, 20, 20, "1", "KDV");
    vergi("KALEMGIDENVERGILER", k1, "60", 12.5, 1, 0.13, "1", "BANDROL");
    vergi("KALEMGIDENVERGILER", k2, "40", 200, 20, 40, "1", "KDV2");
    vergi("KALEMGIDENVERGILER", k2, "40", 50, 10, 5, "1", "KDV");
    vergi("KALEMGIDENVERGILER", k2, "40", 10, 20, 2, "P", "KDV");
    auto doc = paket(id);
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"Item[0]/Calc/CustTaxBaseTL", "0"},
        {"Item[0]/Calc/CustVATBaseTL", "0"},
        {"Item[0]/Calc/Duty[0]/DutyCode", "40"},
        {"Item[0]/Calc/Duty[0]/DutyDesc", "KDV"},
        {"Item[0]/Calc/Duty[0]/DutyBase", "100"},
        {"Item[0]/Calc/Duty[0]/DutyRate", "20"},
        {"Item[0]/Calc/Duty[0]/DutyValue", "20"},
        {"Item[0]/Calc/Duty[0]/DutyPaymentType", "1"},
        {"Item[0]/Calc/Banderole", "12.5"},
        {"Item[1]/Calc/Banderole", ""},
        {"Item[1]/Calc/Duty[2]/DutyPaymentType", "P"},
        // Totals after the last item, in the order first met.
        {"Calc/Duty[0]/DutyCode", "40"},
        {"Calc/Duty[0]/DutyDesc", "KDV"},
        {"Calc/Duty[0]/DutyBase", "300"},
        {"Calc/Duty[0]/DutyValue", "60"},
        {"Calc/Duty[1]/DutyCode", "60"},
        {"Calc/Duty[1]/DutyValue", "0.13"},
        {"Calc/Duty[2]/DutyRate", "10"},
        {"Calc/Duty[2]/DutyBase", "50"},
        {"Calc/Duty[3]/DutyPaymentType", "P"},
        {"Calc/Duty[3]/DutyBase", "10"},
        {"Calc/Duty[4]/DutyCode", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/") + c.yol), c.v) << c.yol;
    EXPECT_EQ(adlar(*doc, "Head/Calc").last(), "Duty");
    EXPECT_EQ(adlar(*doc, "Head/Calc/Duty[0]"),
              (QStringList{"DutyCode", "DutyDesc", "DutyBase", "DutyRate", "DutyValue",
                           "DutyPaymentType"}));
    EXPECT_EQ(sayi(*doc, "Head/Item[0]/Calc", "Edi"), 0);
}

TEST_F(Kalem, DutiesAndAnswersOfTheApprovedResponse) {
    const int id = dosya();
    const int cevap = onayliCevap(id);
    const int k1 = kalem(id, {{"KALEMSIRANO", 1}});
    const int k2 = kalem(id, {{"KALEMSIRANO", 2}});
    kalem(id, {{"KALEMSIRANO", 3}});
    const int kc1 = kalemCevap(cevap, 1);
    const int kc3 = kalemCevap(cevap, 3);
    // Declared taxes do not count once the response is approved.
    vergi("KALEMGIDENVERGILER", k1, "40", 999, 20, 999, "1");
    vergi("KALEMGIDENVERGILER", k2, "40", 999, 20, 999, "1");
    vergi("KALEMVERGILER", kc1, " 10 ", 1000, 2.5, 25, "1", "GÜMRÜK VERGİSİ");
    vergi("KALEMVERGILER", kc1, "40", 1025, 20, 205, "1", "KDV");
    vergi("KALEMVERGILER", kc1, "40", 5, 20, 1, "1", "KDV");
    vergi("KALEMVERGILER", kc3, "40", 100, 20.00001, 20, "1", "KDV");
    auto doc = paket(id);
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"Item[0]/Calc/CustTaxBaseTL", "1000"},
        {"Item[0]/Calc/CustVATBaseTL", "1030"},
        {"Item[0]/Calc/Duty[0]/DutyCode", " 10 "},
        {"Item[0]/Calc/Duty[0]/DutyDesc", "GÜMRÜK VERGİSİ"},
        {"Item[0]/Calc/Duty[0]/DutyRate", "2.5"},
        {"Item[0]/Calc/Duty[3]/DutyCode", "<yok>"},
        // The second line has no answer line: no duties, bases 0.
        {"Item[1]/Calc/CustTaxBaseTL", "0"},
        {"Item[1]/Calc/CustVATBaseTL", "0"},
        {"Item[1]/Calc/Duty", "<yok>"},
        {"Item[2]/Calc/CustVATBaseTL", "100"},
        // Rates compared by their 4-decimal text: 20.00001 joins 20.
        {"Calc/Duty[0]/DutyCode", " 10 "},
        {"Calc/Duty[1]/DutyBase", "1130"},
        {"Calc/Duty[1]/DutyValue", "226"},
        {"Calc/Duty[2]/DutyCode", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/") + c.yol), c.v) << c.yol;
}

TEST_F(Kalem, TariffMessagesDocumentsAndAdditionalInformation) {
    const int id = dosya();
    const int cevap = onayliCevap(id);
    const int k = kalem(id);
    const int kc = kalemCevap(cevap, 1);
    const QString uzun(250, u'm');
    insert("KALEMTARIFEMESAJLARI",
           {{"KALEMCEVAPID", kc}, {"TIPI", "Q"}, {"KOD", "S1"}, {"MESAJ", uzun}});
    insert("KALEMTARIFEMESAJLARI",
           {{"KALEMCEVAPID", kc}, {"TIPI", "Q"}, {"KOD", "S2"}, {"MESAJ", "İkinci"}});
    insert("KALEMTARIFEMESAJLARI",
           {{"KALEMCEVAPID", kc}, {"TIPI", "Q"}, {"KOD", "S3"}, {"MESAJ", "Üçüncü"}});
    insert("KALEMTARIFEMESAJLARI",
           {{"KALEMCEVAPID", kc}, {"TIPI", "D"}, {"KOD", "W1"}, {"MESAJ", "Uyarı"}});
    insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc}, {"TIPI", "X"}, {"KOD", "N1"}});
    insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc},
                                    {"TIPI", "E"},
                                    {"KOD", "E1"},
                                    {"MESAJ", "Beyan edilecek: TB2 değeri"}});
    insert("TARIFESORUSU", {{"KALEMID", k}, {"TARIFESORUSUKODU", "S1"}, {"CEVAP", "1"}});
    insert("TARIFESORUSU", {{"KALEMID", k}, {"TARIFESORUSUKODU", "S2"}, {"CEVAP", "0"}});
    insert("TARIFESORUSU", {{"KALEMID", k}, {"TARIFESORUSUKODU", "S3"}, {"CEVAP", ""}});
    insert("BELGELER", {{"KALEMID", k},
                        {"BELGEKODU", "0100"},
                        {"BELGEADI", "FATURA"},
                        {"VARLIGI", "V"},
                        {"REFERANSI", "F-1"},
                        {"TAMAMLAMATARIHI", "2024-03-10 00:00:00.000"}});
    insert("BELGELER", {{"KALEMID", k},
                        {"BELGEKODU", "0300"},
                        {"BELGEADI", uzun},
                        {"VARLIGI", "S"},
                        {"TAMAMLAMATARIHI", kNull}});
    insert("BELGELER", {{"KALEMID", k}, {"VARLIGI", "Y"}});
    insert("BELGELER", {{"KALEMID", k}, {"VARLIGI", "?"}});
    for (const char* kod : {"TB1", "TB2", "TB3"})
        insert("TAMAMLAYICIBILGILER", {{"KALEMID", k},
                                       {"TAMAMLAYICIBILGIKODU", kod},
                                       {"TAMAMLAYICIBILGININDEGERI", QString(kod) + "-değer"}});
    auto doc = paket(id);
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"Edi[0]/TypeCode", "1"},
        {"Edi[0]/TypeDesc", "Question"},
        {"Edi[0]/EdiCode", "S1"},
        {"Edi[0]/Answer", "Evet"},
        {"Edi[1]/Answer", "Hayır"},
        {"Edi[2]/Answer", "<yok>"},
        {"Edi[3]/TypeCode", "2"},
        {"Edi[3]/TypeDesc", "Warning"},
        {"Edi[3]/EdiDesc", "Uyarı"},
        {"Edi[3]/Answer", ""},
        {"Edi[4]/TypeCode", "3"},
        {"Edi[4]/TypeDesc", "Document"},
        {"Edi[4]/EdiCode", "0100"},
        {"Edi[4]/EdiDesc", "FATURA"},
        {"Edi[4]/Answer", "Var"},
        {"Edi[4]/DocumentNo", "F-1"},
        {"Edi[4]/DocumentDate", "2024-03-10"},
        {"Edi[5]/Answer", "Sonra"},
        {"Edi[5]/DocumentDate", "1899-12-30"},
        {"Edi[6]/Answer", "Yok"},
        {"Edi[7]/Answer", "<yok>"},
        {"Edi[8]/TypeCode", "<yok>"},
        {"ComplInfo/Usage", "E1"},
        {"ComplInfo/UsageDesc", "Beyan edilecek: TB2 değeri"},
        {"ComplInfo/TaxCodeGr1", "TB2"},
        {"ComplInfo/TaxRatioGr2", "TB2-değer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Item/Calc/") + c.yol), c.v) << c.yol;
    EXPECT_EQ(deger(*doc, "Head/Item/Calc/Edi[0]/EdiDesc"), QString(240, u'm'));
    EXPECT_EQ(deger(*doc, "Head/Item/Calc/Edi[5]/EdiDesc"), QString(240, u'm'));
}

TEST_F(Kalem, AdditionalInformationFallsBackToTheOneRow) {
    const struct {
        int mesajlar;
        QStringList bilgiler;
        const char* kod;
    } cases[] = {
        {1, {"TB9"}, "TB9"},  // one message, one row: taken though the text lacks it
        {2, {"TB9"}, "<yok>"}, {1, {"TB8", "TB9"}, "<yok>"},
        {1, {}, "<yok>"},      {1, {""}, ""},  // the single row is taken as it is
    };
    for (const auto& c : cases) {
        const int id = dosya();
        const int k = kalem(id);
        const int kc = kalemCevap(onayliCevap(id), 1);
        for (int i = 0; i < c.mesajlar; ++i)
            insert("KALEMTARIFEMESAJLARI",
                   {{"KALEMCEVAPID", kc}, {"TIPI", "E"}, {"KOD", "E"}, {"MESAJ", "Kodsuz metin"}});
        for (const QString& b : c.bilgiler)
            insert("TAMAMLAYICIBILGILER", {{"KALEMID", k}, {"TAMAMLAYICIBILGIKODU", b}});
        auto doc = paket(id);
        EXPECT_EQ(deger(*doc, "Head/Item/Calc/ComplInfo/TaxCodeGr1"), c.kod)
            << c.mesajlar << " " << c.bilgiler.join('|').toStdString();
        EXPECT_EQ(sayi(*doc, "Head/Item/Calc", "ComplInfo"), c.mesajlar);
    }
    // Without response there is no additional information.
    const int id = dosya();
    const int k = kalem(id);
    insert("TAMAMLAYICIBILGILER", {{"KALEMID", k}, {"TAMAMLAYICIBILGIKODU", "TB1"}});
    auto doc = paket(id);
    EXPECT_EQ(sayi(*doc, "Head/Item/Calc", "ComplInfo"), 0);
}

}  // namespace
}  // namespace ov::test
