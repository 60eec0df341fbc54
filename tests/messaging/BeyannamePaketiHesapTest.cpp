// Head totals and costs, the value declaration, and the packages refused for a missing rate.
#include "messaging/BeyannamePaketiFixture.h"

namespace ov::test {
namespace {

using Hesap = BeyannamePaketiTest;

const QVariant kNull;

NamedValues cifDosyasi(const char* beyanTuru, const char* rejim) {
    return {{"BEYANTURU", beyanTuru},     {"REJIMKODU", rejim},
            {"FATURATLKARSILIGI", 10000}, {"NAVLUNTLKARSILIGI", 500},
            {"SIGORTATLKARSILIGI", 20},   {"YURTDISIHARCAMALARTLKARSILIGI", 0},
            {"NAVLUNTUTARI", 100},        {"NAVLUNDK", "USD"},
            {"SIGORTATUTARI", 4},         {"YURTICIHARCAMALARTUTARI", 75.5}};
}

TEST_F(Hesap, CifValueAndItsUsdBase) {
    const struct {
        const char* beyanTuru;
        const char* rejim;
        const char* usd;
    } cases[] = {
        {"IM", "4000", "2104"},  // 10520 / selling rate 5
        {"EX", "1000", "2630"},  // 10520 / buying rate 4
        {"AN", "TREX", "2630"},  // export by regime
        {"AN", "7100", "2104"},
    };
    for (const auto& c : cases) {
        auto doc = paket(dosya(cifDosyasi(c.beyanTuru, c.rejim)));
        EXPECT_EQ(deger(*doc, "Head/Calc/CifValueTl"), "10520") << c.beyanTuru << c.rejim;
        EXPECT_EQ(deger(*doc, "Head/Calc/BaseForCustTaxUSD"), c.usd) << c.beyanTuru << c.rejim;
    }
}

TEST_F(Hesap, CalcWithoutApprovedResponse) {
    auto doc =
        paket(dosya(birlestir(cifDosyasi("IM", "4000"), {{"YURTDISIHARCAMALARTLKARSILIGI", 12.5},
                                                         {"ODEMESEKLIKODU2", "K1"}})));
    EXPECT_EQ(adlar(*doc, "Head/Calc"),
              (QStringList{"DeclTotalAmountTl", "DeclFreightCostTl", "DeclFreightCost",
                           "DeclFreightCostCurr", "DeclInsuranceCostTL", "CifValueTl",
                           "BaseForCustTaxUSD", "TotalInlandExpTl", "TotalOverseasExpTL",
                           "DefeerredPayment", "TaxPaymentCode", "TaxPaymentDesc"}));
    const struct {
        const char* e;
        const char* v;
    } cases[] = {
        {"DeclTotalAmountTl", "10000"}, {"DeclFreightCostTl", "500"},   {"DeclFreightCost", "100"},
        {"DeclFreightCostCurr", "USD"}, {"DeclInsuranceCostTL", "20"},  {"CifValueTl", "10532.5"},
        {"TotalInlandExpTl", "75.5"},   {"TotalOverseasExpTL", "12.5"}, {"DefeerredPayment", ""},
        {"TaxPaymentCode", "K"},        {"TaxPaymentDesc", "gümkart"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Calc/") + c.e), c.v) << c.e;
}

TEST_F(Hesap, FreightAndInsuranceOnlyWithTheirAmounts) {
    auto doc = paket(dosya({{"NAVLUNTUTARI", 0},
                            {"NAVLUNTLKARSILIGI", 500},
                            {"SIGORTATUTARI", kNull},
                            {"SIGORTATLKARSILIGI", 20}}));
    for (const char* e :
         {"DeclFreightCostTl", "DeclFreightCost", "DeclFreightCostCurr", "DeclInsuranceCostTL"})
        EXPECT_EQ(sayi(*doc, "Head/Calc", e), 0) << e;
}

TEST_F(Hesap, ApprovedResponseReplacesInPlaceAndAddsItsTotals) {
    const int id = dosya(cifDosyasi("IM", "4000"));
    insert("DOSYACEVAP", {{"DOSYAID", id},
                          {"CEVAPTURU", 2},
                          {"ONAYLI", true},
                          {"TOPLAMCIFDEGERITUTARI", 11000},
                          {"TOPLAMGUMRUKVERGISIMATRAHITUTARI", 10900},
                          {"TOPLAMGUMRUKVERGISITUTARI", 218},
                          {"TOPLAMYURTICIHARCAMALARTUTARI", 80},
                          {"TOPLAMYURTDISIHARCAMALARTUTARI", 15},
                          {"TOPLAMKDVMATRAHITUTARI", 11300}});
    // Not approved or of another kind: not the response.
    insert("DOSYACEVAP",
           {{"DOSYAID", id}, {"CEVAPTURU", 2}, {"ONAYLI", false}, {"TOPLAMCIFDEGERITUTARI", 1}});
    auto doc = paket(id);
    EXPECT_EQ(adlar(*doc, "Head/Calc"),
              (QStringList{"DeclTotalAmountTl", "DeclFreightCostTl", "DeclFreightCost",
                           "DeclFreightCostCurr", "DeclInsuranceCostTL", "CifValueTl",
                           "BaseForCustTaxUSD", "CustTaxBaseTL", "CustTaxValueTL",
                           "TotalInlandExpTl", "TotalOverseasExpTL", "CustomsVATBaseTL",
                           "DefeerredPayment", "TaxPaymentCode", "TaxPaymentDesc"}));
    const struct {
        const char* e;
        const char* v;
    } cases[] = {
        {"CifValueTl", "11000"},       {"BaseForCustTaxUSD", "2200"}, {"CustTaxBaseTL", "10900"},
        {"CustTaxValueTL", "218"},     {"TotalInlandExpTl", "80"},    {"TotalOverseasExpTL", "15"},
        {"CustomsVATBaseTL", "11300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Calc/") + c.e), c.v) << c.e;
}

TEST_F(Hesap, TaxPaymentCodeAndDescription) {
    const struct {
        QVariant kod;
        const char* code;
        const char* desc;
    } cases[] = {{"K", "K", "gümkart"}, {"KX", "K", "gümkart"}, {"P2", "P", "peşin (cash)"},
                 {"Y", "Y", ""},        {"", "", ""},           {kNull, "", ""}};
    for (const auto& c : cases) {
        auto doc = paket(dosya({{"ODEMESEKLIKODU2", c.kod}}));
        EXPECT_EQ(deger(*doc, "Head/Calc/TaxPaymentCode"), c.code)
            << c.kod.toString().toStdString();
        EXPECT_EQ(deger(*doc, "Head/Calc/TaxPaymentDesc"), c.desc)
            << c.kod.toString().toStdString();
    }
}

TEST_F(Hesap, OverseasAndInlandCostRows) {
    const int id = dosya({{"YURTDISIHARCAMALARDK", "EUR"}});
    insert("YURTDISITUTARDETAY", {{"DOSYAID", id},
                                  {"KOMISYONLAR", 10},
                                  {"DEPOLAMA", 0},
                                  {"ROYALTILISANSTUTARI", kNull},
                                  {"BANKA", 2.5},
                                  {"YURTDISIDETAYDIGER", 0},
                                  {"GOZETIMTUTARI", 30}});
    insert("YURTICITUTARDETAY", {{"DOSYAID", id},
                                 {"BANKAKOMISYONU", 1},
                                 {"ARDIYE", 0},
                                 {"KKDF", 6},
                                 {"YURTICIDETAYDIGER", 8.25}});
    auto doc = paket(id);
    EXPECT_EQ(sayi(*doc, "Head/Calc", "OverSeaExpTL"), 0);  // YURTDISIDETAYDIGER is 0
    const struct {
        const char* yol;
        const char* v;
    } cases[] = {
        {"OverseasExp[0]/ExpCode", "001"},
        {"OverseasExp[0]/ExpDesc", "KOMİSYONLAR"},
        {"OverseasExp[0]/ExpAmount", "10"},
        {"OverseasExp[0]/ExpCurr", "EUR"},
        {"OverseasExp[0]/ExpAmountTL", "350"},
        {"OverseasExp[1]/ExpCode", "004"},
        {"OverseasExp[1]/ExpDesc", "FAİZ (BANKA)"},
        {"OverseasExp[1]/ExpAmountTL", "87.5"},
        {"OverseasExp[2]/ExpCode", "005"},
        {"OverseasExp[2]/ExpDesc", "YURT DIŞI DETAY DİĞER"},
        {"OverseasExp[2]/ExpAmount", "30"},
        {"OverseasExp[3]/ExpCode", "<yok>"},
        {"InlandExp[0]/ExpCode", "010"},
        {"InlandExp[0]/ExpDesc", "BANKA KOMİSYONU"},
        {"InlandExp[0]/ExpAmountTL", "1"},
        {"InlandExp[1]/ExpCode", "015"},
        {"InlandExp[1]/ExpDesc", "KKDF TUTARI"},
        {"InlandExp[2]/ExpCode", "017"},
        {"InlandExp[2]/ExpDesc", "YURT İÇİ DİĞER"},
        {"InlandExp[2]/ExpAmountTL", "8.25"},
        {"InlandExp[3]/ExpCode", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Calc/") + c.yol), c.v) << c.yol;
    EXPECT_EQ(adlar(*doc, "Head/Calc/OverseasExp[0]"),
              (QStringList{"ExpCode", "ExpDesc", "ExpAmount", "ExpCurr", "ExpAmountTL"}));

    const int ikinci = dosya({{"YURTDISIHARCAMALARDK", "USD"}});
    insert("YURTDISITUTARDETAY", {{"DOSYAID", ikinci}, {"YURTDISIDETAYDIGER", 7}});
    auto doc2 = paket(ikinci);
    EXPECT_EQ(deger(*doc2, "Head/Calc/OverSeaExpTL"), "35");
    const QStringList calc = adlar(*doc2, "Head/Calc");
    EXPECT_EQ(calc.indexOf("BaseForCustTaxUSD") + 1, calc.indexOf("OverSeaExpTL"));
}

// A rate the package needs and the day lacks refuses it, naming currency, date and element;
// nothing is shown on the way (the scripted dialogs fail the test on any box).
TEST_F(Hesap, AMissingRateRefusesThePackage) {
    insert("KURLAR", {{"KURTARIHI", "2024-04-01 00:00:00.000"}, {"SATIS01", 0.0}, {"ALIS01", 0.0}});
    const struct {
        NamedValues dosya;
        NamedValues yurtdisi;  // YURTDISITUTARDETAY row, when given
        QString hata;          // each element that needs the rate is named once
    } cases[] = {
        {{{"YURTDISIHARCAMALARDK", "GBP"}},
         {{"YURTDISIDETAYDIGER", 7}},
         "HATA: 15.03.2024 tarihli GBP kuru hatalı yada girilmemiş (0)! (OverSeaExpTL)\r\n"
         "HATA: 15.03.2024 tarihli GBP kuru hatalı yada girilmemiş (0)! (OverseasExp)"},
        {{{"YURTDISIHARCAMALARDK", "XYZ"}},
         {{"KOMISYONLAR", 7}},
         "HATA: Döviz kodu geçersiz: \"XYZ\"! (OverseasExp)"},
        {{{"TESCILTARIHI", "2024-03-18 00:00:00.000"}},
         {},
         "HATA: 18.03.2024 tarihli USD kuru bulunamadı! (BaseForCustTaxUSD)"},
        {{{"TESCILTARIHI", "2024-04-01 00:00:00.000"}},
         {},
         "HATA: 01.04.2024 tarihli USD kuru hatalı yada girilmemiş (0)! (BaseForCustTaxUSD)"},
        {{{"TESCILTARIHI", kNull}, {"EVRAKTARIHI", "2024-03-15 00:00:00.000"}},
         {},
         "HATA: Beyannamenin tescil tarihi yok, USD kuru alınamadı! (BaseForCustTaxUSD)"},
    };
    for (const auto& c : cases) {
        ScriptedUiGuard ui;
        const int id = dosya(c.dosya);
        if (!c.yurtdisi.empty())
            insert("YURTDISITUTARDETAY", birlestir({{"DOSYAID", id}}, c.yurtdisi));
        const TBeyannamePaketSonucu r = derle(id);
        EXPECT_FALSE(r.Hazir()) << c.hata.toStdString();
        EXPECT_TRUE(r.Paketler.isEmpty()) << c.hata.toStdString();
        EXPECT_EQ(r.GitmemeNedeni(), QStringLiteral("\r\n") + c.hata);
    }
}

TEST_F(Hesap, WithoutDeclarationRowNoPackageButTheReason) {
    const int id = insert("DOSYALAR", {{"BEYANTURU", "IM"}, {"TESCILTARIHI", kTescil}});
    ScriptedUiGuard ui;
    const TBeyannamePaketSonucu r = derle(id);
    EXPECT_TRUE(r.Paketler.isEmpty());
    ASSERT_EQ(r.Hatalar.Sayisi, 1);
    EXPECT_EQ(r.Hatalar.Hata.first().HataTipi,
              "HATA: Tesnar beyanname önyüzü henüz oluşturulmamış! Lütfen önce Tesnar üzerinden "
              "Beyanname ana form dökümünüzü alıp daha sonra paketinizi gönderiniz.");
}

TEST_F(Hesap, WithoutFileRowTheBareRoot) {
    const TBeyannamePaketSonucu r = derle(999);
    ASSERT_TRUE(r.Hazir());
    auto doc = xml::Document::fromText(r.Paketler.first().MesajStr);
    EXPECT_EQ(doc->documentElement()->localName(), "CustDec");
    EXPECT_TRUE(adlar(*doc, {}).isEmpty());
    EXPECT_EQ(r.Paketler.first().IsEmriNo, "");
}

// --- value declaration ---

class Kiymet : public BeyannamePaketiTest {
protected:
    int kiymet(int id, const NamedValues& satir = {}) {
        return insert("GUMRUKKIYMETLER",
                      birlestir({{"DOSYAID", id}, {"FATURATARIHSAYISI", "F-1 01.03.2024"}}, satir));
    }
    int kalem(int id, const NamedValues& v = {}) {
        return insert("KALEMLER", birlestir({{"DOSYAID", id},
                                             {"KALEMSIRANO", 1},
                                             {"GTIP", "8708.29.90.00.19"},
                                             {"FATURADK", "USD"}},
                                            v));
    }
};

TEST_F(Kiymet, WorkedExampleAndBoxOrder) {
    t->db().exec("UPDATE KURLAR SET SATIS01 = 30");
    const int id = dosya();
    const int g = kiymet(id);
    const int k = kalem(id, {{"FATURATUTARI", 1000}});
    insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", g},
                              {"KIYMETKALEMNO", 1},
                              {"KALEMID", k},
                              {"TELLALIYE", 100},
                              {"KAPAMBALAJBEDELI", 50},
                              {"GIRISSONRASINAKLIYE", 20}});
    auto doc = paket(id);
    const struct {
        const char* e;
        const char* v;
    } cases[] = {
        {"DeclItemNo", "1"}, {"HsCode", "870829900019"}, {"Field11a", "1000"},
        {"Field11b", "0"},   {"Field11bExcRate", "30"},  {"Field12", "30000"},
        {"Field13b", "100"}, {"Field13c", "50"},         {"Field18", "150"},
        {"Field19", "20"},   {"Field23", "20"},          {"Field24", "30170"},
        {"Field21b", ""},    {"Field13a", "<yok>"},      {"Field17b", "<yok>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Vdf/VdfItem/") + c.e), c.v) << c.e;
    EXPECT_EQ(adlar(*doc, "Head/Vdf/VdfItem"),
              (QStringList{"DeclItemNo", "HsCode",   "Field11a", "Field11b", "Field11bExcRate",
                           "Field12",    "Field13b", "Field13c", "Field14a", "Field14b",
                           "Field14c",   "Field14d", "Field16",  "Field18",  "Field19",
                           "Field20",    "Field21a", "Field21b", "Field22",  "Field23",
                           "Field24"}));
    const QStringList head = adlar(*doc, "Head");
    EXPECT_EQ(head.indexOf("Calc") + 1, head.indexOf("Vdf"));
}

TEST_F(Kiymet, ConvertedAdditionsStandBeforeTheValueLineBoxes) {
    const int id = dosya();
    const int g = kiymet(id);
    const int k = kalem(id, {{"FATURATUTARI", 100},
                             {"NAVLUNTUTARI", 2},
                             {"NAVLUNDK", "USD"},
                             {"SIGORTATUTARI", 10},
                             {"SIGORTADK", "EUR"},
                             {"YURTDISIHARCAMALARDK", "EUR"}});
    insert("KALEMYURTDISITUTARDETAY",
           {{"KALEMID", k}, {"KOMISYONLAR", 1}, {"ROYALTILISANSTUTARI", 2}});
    insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", g},
                              {"KIYMETKALEMNO", 1},
                              {"KALEMID", k},
                              {"DOLAYLIODEME", 4},
                              {"DOLAYLIINTIKAL", 1},
                              {"VERGIHARCFON", 3},
                              {"DIGERODEMELERNITELIGI", "Diğer"}});
    auto doc = paket(id);
    const struct {
        const char* e;
        const char* v;
    } cases[] = {
        {"Field11b", "4"},  {"Field12", "520"},  // (100 + 4) USD x 5
        {"Field13a", "35"}, {"Field15", "70"},  {"Field17a", "10"}, {"Field17b", "350"},
        {"Field16", "1"},   {"Field18", "466"},  // 35 + 70 + 10 + 350 + 1
        {"Field22", "3"},   {"Field23", "3"},   {"Field24", "989"}, {"Field21b", "Diğer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deger(*doc, QStringLiteral("Head/Vdf/VdfItem/") + c.e), c.v) << c.e;
    const QStringList kutular = adlar(*doc, "Head/Vdf/VdfItem");
    EXPECT_EQ(kutular.mid(5, 6),
              (QStringList{"Field12", "Field13a", "Field15", "Field17a", "Field17b", "Field13b"}));
}

TEST_F(Kiymet, ValueLinesInTheirOrderAndWithoutDeclarationLine) {
    const int id = dosya();
    const int g = kiymet(id);
    const int k1 = kalem(id, {{"KALEMSIRANO", 1}, {"FATURATUTARI", 1}});
    const int k2 = kalem(id, {{"KALEMSIRANO", 2}, {"FATURATUTARI", 2}});
    insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", g}, {"KIYMETKALEMNO", 2}, {"KALEMID", k1}});
    insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", g}, {"KIYMETKALEMNO", 1}, {"KALEMID", k2}});
    insert("KIYMETKALEMLER",
           {{"GUMRUKKIYMETID", g}, {"KIYMETKALEMNO", 3}, {"KALEMID", 999}, {"TELLALIYE", 5}});
    // A value line may name a line of another file: it is read on its own.
    const int baska =
        kalem(dosya(), {{"KALEMSIRANO", 8}, {"FATURATUTARI", 3}, {"YURTDISIHARCAMALARDK", "USD"}});
    insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", g}, {"KIYMETKALEMNO", 4}, {"KALEMID", baska}});
    insert("KALEMYURTDISITUTARDETAY", {{"KALEMID", baska}, {"KOMISYONLAR", 1}});
    auto doc = paket(id);
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[3]/DeclItemNo"), "8");
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[3]/Field12"), "15");
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[3]/Field13a"), "5");
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[0]/DeclItemNo"), "2");
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[1]/DeclItemNo"), "1");
    EXPECT_EQ(adlar(*doc, "Head/Vdf/VdfItem[2]").first(), "Field13b");
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[2]/Field24"), "5");
    // A value line without overseas detail adds no commission or royalty.
    EXPECT_EQ(deger(*doc, "Head/Vdf/VdfItem[0]/Field18"), "0");
}

TEST_F(Kiymet, AnswersOfTheForm) {
    const struct {
        QVariant iliski;
        NamedValues satir;
        const char* f7a;
        const char* f7b;
        const char* f7c;
    } cases[] = {
        {"0", {{"MUNASEBET", "E"}, {"EMSAL", "H"}}, "VAR", "EVET", "HAYIR"},
        {"0", {{"MUNASEBET", ""}, {"EMSAL", ""}}, "VAR", "HAYIR", "<yok>"},
        {"0", {{"MUNASEBET", kNull}, {"EMSAL", "X"}}, "VAR", "HAYIR", "<yok>"},
        {"0", {{"MUNASEBET", "X"}, {"EMSAL", "Evet"}}, "VAR", "<yok>", "EVET"},
        {"6", {{"MUNASEBET", "E"}, {"EMSAL", "E"}}, "YOK", "<yok>", "<yok>"},
        {"05", {{"MUNASEBET", "E"}}, "VAR", "<yok>", "<yok>"},
        {"3", {}, "", "<yok>", "<yok>"},
        {"", {{"MUNASEBET", "E"}}, "<yok>", "<yok>", "<yok>"},
        {kNull, {}, "<yok>", "<yok>", "<yok>"},
    };
    for (const auto& c : cases) {
        const int id = dosya({{"ALICISATICIILISKISIKODU", c.iliski}});
        kiymet(id, c.satir);
        auto doc = paket(id);
        const std::string ad = c.iliski.toString().toStdString();
        EXPECT_EQ(deger(*doc, "Head/Vdf/Field7a"), c.f7a) << ad;
        EXPECT_EQ(deger(*doc, "Head/Vdf/Field7b"), c.f7b) << ad;
        EXPECT_EQ(deger(*doc, "Head/Vdf/Field7c"), c.f7c) << ad;
    }
    const struct {
        const char* kolon;
        const char* eleman;
    } evetHayir[] = {{"KISITLAMALAR", "Field8a"},
                     {"EDIM", "Field8b"},
                     {"ROYALTI", "Field9a"},
                     {"SATICIYAINTIKAL", "Field9b"}};
    const struct {
        QVariant deger;
        const char* beklenen;
    } cevaplar[] = {
        {"E", "EVET"}, {"HAYIR", "HAYIR"}, {"X", "<yok>"}, {"", "<yok>"}, {kNull, "<yok>"}};
    for (const auto& e : evetHayir)
        for (const auto& c : cevaplar) {
            const int id = dosya();
            kiymet(id, {{e.kolon, c.deger}});
            auto doc = paket(id);
            EXPECT_EQ(deger(*doc, QStringLiteral("Head/Vdf/") + e.eleman), c.beklenen)
                << e.kolon << " " << c.deger.toString().toStdString();
        }
}

TEST_F(Kiymet, HeaderColumnsAndOrder) {
    const int id = dosya({{"ALICISATICIILISKISIKODU", "0"}});
    kiymet(id, {{"MUNASEBET", "E"},
                {"EMSAL", "E"},
                {"ALICISATICIAYRINTILAR", "Ayrıntı"},
                {"KISITLAMALAR", "H"},
                {"EDIM", "H"},
                {"KISITLAMALARAYRINTILAR", "Kısıt"},
                {"ROYALTI", "E"},
                {"SATICIYAINTIKAL", "H"},
                {"SEHIRYER", "BURSA"}});
    auto doc = paket(id);
    EXPECT_EQ(adlar(*doc, "Head/Vdf"),
              (QStringList{"InvoiceNumber", "InvoiceDate", "Field7a", "Field7b", "Field7c",
                           "Field7cDetail", "Field8a", "Field8b", "Field8bDetail", "Field9a",
                           "Field9b", "Field10bPlace", "Field10bDate"}));
    EXPECT_EQ(deger(*doc, "Head/Vdf/InvoiceNumber"), "F-1 01.03.2024");
    EXPECT_EQ(deger(*doc, "Head/Vdf/InvoiceDate"), "2024-03-15");
    EXPECT_EQ(deger(*doc, "Head/Vdf/Field7cDetail"), "Ayrıntı");
    EXPECT_EQ(deger(*doc, "Head/Vdf/Field8bDetail"), "Kısıt");
    EXPECT_EQ(deger(*doc, "Head/Vdf/Field10bPlace"), "BURSA");
    EXPECT_EQ(deger(*doc, "Head/Vdf/Field10bDate"), "2024-03-15");
    // No value declaration: no Vdf.
    auto bos = paket(dosya());
    EXPECT_EQ(sayi(*bos, "Head", "Vdf"), 0);
}

}  // namespace
}  // namespace ov::test
