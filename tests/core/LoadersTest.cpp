#include "core/Loaders.h"

#include <gtest/gtest.h>

#include <QDate>

#include "core/DataModuleFixture.h"
#include "platform/db/SqlTrace.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::DataModuleTest;

namespace {

Currency para(double v) {
    return Currency::fromDouble(v);
}

class LoadersTest : public DataModuleTest {};

TEST_F(LoadersTest, AddressFoundAndMissing) {
    const int id = insert("ADRES", {{"ADI", "ZEV"},
                                    {"ULKEKODU", "052"},
                                    {"VERGINOTIPI", 2},
                                    {"BIRLIKKODU", "B1"},
                                    {"IPTAL", true}});
    TOVTesnarAdresType a;
    AdresGetir(id, a);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.ADRESID, id);
    EXPECT_EQ(a.ADI, "ZEV");
    EXPECT_EQ(a.ULKEKODU, "052");
    EXPECT_EQ(a.VERGINOTIPI, 2);
    EXPECT_EQ(a.BIRLIKKODU, "B1");
    EXPECT_TRUE(a.IPTAL);

    TOVTesnarAdresType eski = a;
    AdresGetir(id + 100, a);
    EXPECT_FALSE(a.found);
    eski.found = false;
    EXPECT_EQ(a, eski);  // only found changed
}

TEST_F(LoadersTest, InvoiceWithListsAndParties) {
    const int satici = t->adres(QStringLiteral("SATICI"));
    const int f1 = insert("OV_Fatura", {{"FaturaNo", "F-1"},
                                        {"SaticiID", satici},
                                        {"AliciID", 9999},
                                        {"FaturaTutari", 12.5},
                                        {"Bedelsiz", true},
                                        {"BrutKG", 3.25}});
    for (const char* no : {"B1", "B2", "B3"})
        insert("OV_FaturaBelgeler", {{"FaturaID", f1}, {"BelgeKodu", "0001"}, {"BelgeNo", no}});
    const int f2 = insert("OV_Fatura", {{"FaturaNo", "F-2"}});
    insert("OV_FaturaMasraf", {{"FaturaID", f2}, {"Kodu", "NAVLUN"}, {"Tutari", 4}});
    insert("OV_FaturaYanMasraf", {{"FaturaID", f2}, {"Kodu", "K"}, {"Tutar", 1}});

    TOVFaturaType f;
    FaturaGetir(f1, f);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.FaturaNo, "F-1");
    EXPECT_EQ(f.FaturaTutari, para(12.5));
    EXPECT_DOUBLE_EQ(f.BrutKG, 3.25);
    EXPECT_TRUE(f.Bedelsiz);
    ASSERT_EQ(f.Belgeler.size(), 3);
    EXPECT_EQ(f.Belgeler[2].BelgeNo, "B3");
    EXPECT_TRUE(f.Masraflar.isEmpty());
    EXPECT_TRUE(f.YanMasraflar.isEmpty());
    EXPECT_TRUE(f.SaticiAdres.found);
    EXPECT_EQ(f.SaticiAdres.ADI, "SATICI");
    EXPECT_EQ(f.AliciAdres, TOVTesnarAdresType{});  // missing party: empty, not found
    EXPECT_FALSE(f.TasiyiciAdres.found);

    FaturaGetir(f2, f);  // replaces all three lists
    EXPECT_TRUE(f.Belgeler.isEmpty());
    ASSERT_EQ(f.Masraflar.size(), 1);
    EXPECT_EQ(f.Masraflar[0].Tutari, para(4));
    EXPECT_EQ(f.YanMasraflar.size(), 1);
    EXPECT_EQ(f.SaticiAdres, TOVTesnarAdresType{});

    FaturaGetir(9999, f);
    EXPECT_FALSE(f.found);
    EXPECT_EQ(f.FaturaNo, "F-2");
}

TEST_F(LoadersTest, LineWhoseInvoiceIsMissing) {
    {
        const UntracedSqlScope sqliteOnly;
        t->db().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    const int k = insert("OV_FaturaKalem", {{"FaturaID", 4242},
                                            {"Sira", 3},
                                            {"Tutari", 99.99},
                                            {"Kast", true},
                                            {"MiktarBirimi", "C62"}});
    insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", k}, {"Kodu", "YD_X"}, {"Tutari", 1}});
    TOVFaturaKalemType kalem;
    kalem.IskontoTutari_Hesaplanmis = para(5);
    kalem.Fatura.FaturaNo = QStringLiteral("eski");
    FaturaKalemGetir(k, kalem);
    EXPECT_TRUE(kalem.found);
    EXPECT_EQ(kalem.Fatura, TOVFaturaType{});
    EXPECT_EQ(kalem.Sira, 3);
    EXPECT_EQ(kalem.Tutari, para(99.99));
    EXPECT_TRUE(kalem.KAST);
    EXPECT_EQ(kalem.MiktarBirimi, "C62");
    EXPECT_EQ(kalem.Masraflar.size(), 1);
    EXPECT_EQ(kalem.IskontoTutari_Hesaplanmis, para(5));  // no column: untouched

    FaturaKalemGetir(k + 1, kalem);
    EXPECT_FALSE(kalem.found);
    EXPECT_EQ(kalem.Sira, 3);
}

TEST_F(LoadersTest, PreDeclarationWithSummaryDeclarationOpenings) {
    const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024},
                                             {"OnBeyannameNo", 12},
                                             {"BeyanTuru", "IM"},
                                             {"TesnarDosyaID", 77}});
    const int tekli = insert("OV_OzetBeyan", {{"OnBeyannameID", ob},
                                              {"OzetBeyanNo", "OB1"},
                                              {"AmbarIci", "E"},
                                              {"TasimaSenediTekliCoklu", 1}});
    insert("OV_TasimaSenediSatirlari", {{"OzetBeyanID", tekli}, {"SatirNo", 1}});
    insert("OV_TasimaSenediSatirlari", {{"OzetBeyanID", tekli}, {"SatirNo", 2}});
    const int coklu = insert("OV_OzetBeyan", {{"OnBeyannameID", ob},
                                              {"OzetBeyanNo", "OB2"},
                                              {"OzetBeyanTarihi", "2024-02-03 00:00:00.000"}});
    const int ts1 =
        insert("OV_OBTasimaSenetleri", {{"OzetBeyanID", coklu}, {"TasimaSenediNo", "T1"}});
    const int ts2 =
        insert("OV_OBTasimaSenetleri", {{"OzetBeyanID", coklu}, {"TasimaSenediNo", "T2"}});
    insert("OV_OBTSTasimaSenediSatirlari", {{"TasimaSenetID", ts1}, {"SatirNo", 5}});
    insert("OV_OBTSTasimaSenediSatirlari", {{"TasimaSenetID", ts2}, {"SatirNo", 6}});
    insert("OV_OBTSTasimaSenediSatirlari", {{"TasimaSenetID", ts2}, {"SatirNo", 7}});

    TOVOnBeyannameType o;
    OnBeyannameGetir(ob, o);
    ASSERT_TRUE(o.found);
    EXPECT_EQ(o.OnBeyannameNo, 12);
    EXPECT_EQ(o.TesnarDosyaID, 77);
    ASSERT_EQ(o.OzetBeyanAcmalar.size(), 2);
    const TOVOzetBeyanAcmaType& a = o.OzetBeyanAcmalar[0];
    EXPECT_EQ(a.AmbarIci, QStringLiteral("E"));
    EXPECT_TRUE(a.TSTumuBirKismi.isEmpty());
    EXPECT_EQ(a.TasimaSenediSatirlar.size(), 2);
    EXPECT_TRUE(a.OBTasimaSenetleri.isEmpty());
    EXPECT_TRUE(a.OzetBeyanTarihi.isNull());
    const TOVOzetBeyanAcmaType& b = o.OzetBeyanAcmalar[1];
    ASSERT_EQ(b.OBTasimaSenetleri.size(), 2);
    EXPECT_EQ(b.OBTasimaSenetleri[0].TasimaSenediNo, "T1");
    EXPECT_EQ(b.OBTasimaSenetleri[0].OBTSTasimaSenediSatirlari.size(), 1);
    ASSERT_EQ(b.OBTasimaSenetleri[1].OBTSTasimaSenediSatirlari.size(), 2);
    EXPECT_EQ(b.OBTasimaSenetleri[1].OBTSTasimaSenediSatirlari[1].SatirNo, 7);
    EXPECT_EQ(b.OzetBeyanTarihi, TDateTime::fromDate(QDate(2024, 2, 3)));
}

TEST_F(LoadersTest, MasterDataBySecondCodeAndFlags) {
    const int firma = t->adres(QStringLiteral("F"));
    insert("OV_MasterData", {{"FIRMAID", firma},
                             {"PARCAKODU", "P-1"},
                             {"PARCAKODU2", "ALT-1"},
                             {"PARCATANIMITR", "CIVATA"},
                             {"DIIBVAR", "x"},
                             {"KOTA", "X"},
                             {"ITKIBDENETLEME", "."},
                             {"KDVORANI", 18}});
    TOVMasterDataType m;
    MasterDataGetir(firma, QStringLiteral("ALT-1"), m);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.PARCAKODU, "P-1");
    EXPECT_FALSE(m.DIIBVAR);  // a lower-case x is no mark
    EXPECT_TRUE(m.KOTA);
    EXPECT_EQ(m.ITKIBDENETLEME, QStringLiteral("."));
    EXPECT_DOUBLE_EQ(m.KDVORANI, 18);

    TOVMasterDataType eski = m;
    MasterDataGetir(firma + 1, QStringLiteral("P-1"), m);  // another firm's part
    EXPECT_FALSE(m.found);
    eski.found = false;
    EXPECT_EQ(m, eski);

    TOVMasterDataType yeni;
    yeni.FIRMAID = firma;
    yeni.PARCAKODU = QStringLiteral("ALT-1");  // the existing part's second code
    yeni.PARCATANIMITR = QStringLiteral("X");
    yeni.GTIP = QStringLiteral("8708.99");
    EXPECT_FALSE(MasterDataEkle(firma, yeni));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MasterData"), 1);
}

TEST_F(LoadersTest, MasterDataAddWritesAndRefuses) {
    const int firma = t->adres(QStringLiteral("F"));
    TOVMasterDataType m;
    m.FIRMAID = firma;
    m.PARCAKODU = QStringLiteral("P-9");
    m.PARCATANIMITR = QStringLiteral("SOMUN");
    m.GTIP = QStringLiteral("7318.16");
    m.SATIRKODU5 = QStringLiteral("01.1.00001.001");
    m.DIIBISMI5 = QStringLiteral("DİİB 5");
    m.DAMPING = true;
    m.EKLEMETARIH = TDateTime::fromDate(QDate(2024, 1, 2));

    for (auto bozuk : {&TOVMasterDataType::PARCATANIMITR, &TOVMasterDataType::GTIP,
                       &TOVMasterDataType::PARCAKODU}) {
        TOVMasterDataType eksik = m;
        eksik.*bozuk = QString();
        EXPECT_FALSE(MasterDataEkle(firma, eksik));
    }
    TOVMasterDataType firmasiz = m;
    firmasiz.FIRMAID = 0;
    EXPECT_FALSE(MasterDataEkle(firma, firmasiz));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MasterData"), 0);

    EXPECT_TRUE(MasterDataEkle(firma, m));
    EXPECT_FALSE(MasterDataEkle(firma, m));  // now it exists
    {
        const UntracedSqlScope sqliteOnly;
        EXPECT_EQ(scalar("SELECT DAMPING || KOTA || ITKIBDENETLEME FROM OV_MasterData"), "X..");
    }
    EXPECT_TRUE(scalar("SELECT PARCAKODU2 FROM OV_MasterData").isNull());  // empty: not written
    EXPECT_TRUE(scalar("SELECT KDVORANI FROM OV_MasterData").isNull());

    TOVMasterDataType okunan;
    MasterDataGetir(firma, QStringLiteral("P-9"), okunan);
    EXPECT_EQ(okunan.SATIRKODU5, m.SATIRKODU5);
    EXPECT_EQ(okunan.DIIBISMI5, m.DIIBISMI5);
    EXPECT_TRUE(okunan.DAMPING);
    EXPECT_EQ(okunan.EKLEMETARIH, m.EKLEMETARIH);
}

TEST_F(LoadersTest, ExportersDeclaration) {
    insert("OV_IhrBeyan", {{"FIRMAID", 5},
                           {"IRSALIYENO", "IR-1"},
                           {"PARCANO", "P-1"},
                           {"IHRBEYANNO", "24340100EX000001"},
                           {"ISIBITTI", true}});
    TOVIhrBeyanDataType b;
    IhrBeyanGetir(5, QStringLiteral("IR-1"), QStringLiteral("P-1"), b);
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.IHRBEYANNO, "24340100EX000001");
    EXPECT_TRUE(b.ISIBITTI);
    IhrBeyanGetir(5, QStringLiteral("IR-2"), QStringLiteral("P-1"), b);
    EXPECT_FALSE(b.found);
    EXPECT_EQ(b.IHRBEYANNO, "24340100EX000001");
}

// ---- pre-declaration line loader ----------------------------------------------------------

class PreDeclarationLineTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->BeyanTuru = QStringLiteral("IM");
        dm->KuraEsasTarih = TDateTime::fromDate(QDate(2024, 5, 2));
        insert("KURLAR",
               {{"KURTARIHI", "2024-05-02 00:00:00.000"}, {"SATIS01", 28.0}, {"SATIS12", 30.0}});
        ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}, {"OnBeyannameNo", 1}});
    }
    int obKalem(int faturaKalem, double tutar, double brut, double miktar) {
        return insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                              {"FaturaKalemID", faturaKalem},
                                              {"FaturaTutari", tutar},
                                              {"BtutKG", brut},
                                              {"Miktar", miktar}});
    }
    static TOVOnBeyannameKalemMasraf pay(const char* kodu, double tutar, const char* doviz,
                                         double cevrilmis, const char* cevrilmisDoviz,
                                         const char* belgeNo = "") {
        TOVOnBeyannameKalemMasraf m;
        m.Kodu = QString::fromUtf8(kodu);
        m.Tutari = para(tutar);
        m.Dovizi = QLatin1String(doviz);
        m.Tutari_Cevrilmis = para(cevrilmis);
        m.Dovizi_Cevrilmis = QLatin1String(cevrilmisDoviz);
        m.BelgeNo = QLatin1String(belgeNo);
        if (*belgeNo)
            m.BelgeTarihi = TDateTime::fromDate(QDate(2024, 4, 1));
        return m;
    }
    int ob = 0;
};

TEST_F(PreDeclarationLineTest, PartOfALineSharesItsExpenses) {
    const int f = insert("OV_Fatura", {{"FaturaDovizi", "GBP"},
                                       {"FaturaTipi", "EX"},
                                       {"FaturaTutari", 1000},
                                       {"BrutKG", 100},
                                       {"NavlunFarki", 50},
                                       {"SigortaFarki", 20}});
    const int k1 = insert("OV_FaturaKalem", {{"FaturaID", f},
                                             {"KagitFaturaSira", 1},
                                             {"Sira", 1},
                                             {"Tutari", 600},
                                             {"BrutKG", 60},
                                             {"Miktar", 6}});
    insert("OV_FaturaKalem", {{"FaturaID", f},
                              {"KagitFaturaSira", 1},
                              {"Sira", 2},
                              {"Tutari", 400},
                              {"BrutKG", 40},
                              {"Miktar", 4}});
    const char* belgeTarihi = "2024-04-01 00:00:00.000";
    insert("OV_FaturaKalemMasraf",
           {{"FaturaKalemID", k1}, {"Kodu", "YD_NAKLİYE"}, {"Tutari", 12}, {"Dovizi", "GBP"}});
    insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", k1},
                                    {"Kodu", "NAVLUN"},
                                    {"Tutari", 10},
                                    {"Dovizi", "GBP"},
                                    {"BelgeNo", "N1"},
                                    {"BelgeTarihi", belgeTarihi}});
    insert("OV_FaturaMasraf", {{"FaturaID", f},
                               {"Kodu", "NAVLUN"},
                               {"Tutari", 100},
                               {"Dovizi", "GBP"},
                               {"BelgeNo", "N1"},
                               {"BelgeTarihi", belgeTarihi}});
    insert("OV_FaturaMasraf",
           {{"FaturaID", f}, {"Kodu", "SİGORTA"}, {"Tutari", 30}, {"Dovizi", "GBP"}});

    // Half the line's amount, a third of its weight, half its quantity.
    const int id = obKalem(k1, 300, 20, 3);
    TOVOnBeyannameKalemType r;
    OnBeyannameKalemGetir(id, r);
    ASSERT_TRUE(r.found);
    EXPECT_TRUE(r.OnBeyanname.found);
    EXPECT_TRUE(r.FaturaKalem.found);
    EXPECT_EQ(r.FaturaTutari_Cevrilmis, para(300));  // pre-declaration currency GBP: as it is
    EXPECT_EQ(r.NavlunFarki, para(15));              // 50 x 0.3
    EXPECT_EQ(r.SigortaFarki, para(6));
    EXPECT_EQ(r.NavlunFarki_Cevrilmis, para(15));
    EXPECT_EQ(r.FaturaKalem.IskontoTutari_Hesaplanmis, Currency());
    EXPECT_EQ(r.FaturaKalem.Tutari_Iskontolu, para(600));
    const TOVOnBeyannameKalemMasraflarType beklenen = {
        pay("YD_NAKLİYE", 6, "GBP", 6, "GBP"),
        // 10 x 1/3 = 3.33 of the line's freight and half the line's weight share of the
        // invoice's 100 (60) under the same document: one entry.
        pay("NAVLUN", 33.33, "GBP", 33.33, "GBP", "N1"),
        pay("SİGORTA", 9, "GBP", 9, "GBP"),
    };
    EXPECT_EQ(r.Pay_MASRAF, beklenen);
}

TEST_F(PreDeclarationLineTest, AWholeInvoiceTakesEveryExpenseInFull) {
    const int f = insert("OV_Fatura", {{"FaturaDovizi", "EUR"},
                                       {"FaturaTipi", "IM"},
                                       {"FaturaTutari", 500},
                                       {"BrutKG", 50},
                                       {"NavlunFarki", 9}});
    const int k =
        insert("OV_FaturaKalem", {{"FaturaID", f}, {"Tutari", 500}, {"BrutKG", 50}, {"Miktar", 5}});
    insert("OV_FaturaKalemMasraf",
           {{"FaturaKalemID", k}, {"Kodu", "YD_X"}, {"Tutari", 3}, {"Dovizi", "EUR"}});
    insert("OV_FaturaMasraf",
           {{"FaturaID", f}, {"Kodu", "NAVLUN"}, {"Tutari", 40}, {"Dovizi", "EUR"}});
    insert("OV_FaturaMasraf",
           {{"FaturaID", f}, {"Kodu", "SİGORTA"}, {"Tutari", 7}, {"Dovizi", "EUR"}});
    TOVOnBeyannameKalemType r;
    OnBeyannameKalemGetir(obKalem(k, 500, 50, 5), r);
    EXPECT_EQ(r.NavlunFarki, Currency());  // not an export invoice
    const TOVOnBeyannameKalemMasraflarType beklenen = {
        pay("YD_X", 3, "EUR", 3, "EUR"),
        pay("NAVLUN", 40, "EUR", 40, "EUR"),
        pay("SİGORTA", 7, "EUR", 7, "EUR"),
    };
    EXPECT_EQ(r.Pay_MASRAF, beklenen);
}

TEST_F(PreDeclarationLineTest, DiscountBecomesAForeignCostInItsCurrency) {
    const int f = insert(
        "OV_Fatura",
        {{"FaturaDovizi", "USD"}, {"FaturaTutari", 1000}, {"IskontoTutar", 100}, {"BrutKG", 10}});
    const int k = insert("OV_FaturaKalem",
                         {{"FaturaID", f}, {"Tutari", 1100}, {"BrutKG", 10}, {"Miktar", 10}});
    insert("OV_FaturaMasraf",
           {{"FaturaID", f}, {"Kodu", "YD_NAKLİYE"}, {"Tutari", 50}, {"Dovizi", "EUR"}});
    const int id = obKalem(k, 1100, 10, 10);

    TOVOnBeyannameKalemType r;
    OnBeyannameKalemGetir(id, r);
    EXPECT_EQ(r.FaturaKalem.IskontoTutari_Hesaplanmis, para(100));
    EXPECT_EQ(r.FaturaKalem.Tutari_Iskontolu, para(1000));
    // 100 USD = 2800 TL = 93.33 EUR, the foreign-cost currency.
    TOVOnBeyannameKalemMasraflarType beklenen = {
        pay("YD_DİĞER", 100, "USD", 93.33, "EUR"),
        pay("YD_NAKLİYE", 50, "EUR", 50, "EUR"),
    };
    EXPECT_EQ(r.Pay_MASRAF, beklenen);

    // Without a rate for the day the share stays unconverted.
    dm->KuraEsasTarih = TDateTime::fromDate(QDate(2024, 5, 3));
    OnBeyannameKalemGetir(id, r);
    beklenen[0] = pay("YD_DİĞER", 100, "USD", 100, "USD");
    EXPECT_EQ(r.Pay_MASRAF, beklenen);
}

TEST_F(PreDeclarationLineTest, MissingRowsLeaveTheRecord) {
    TOVOnBeyannameKalemType r;
    r.GTIP = QStringLiteral("eski");
    OnBeyannameKalemGetir(999, r);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.GTIP, "eski");

    {
        const UntracedSqlScope sqliteOnly;
        t->db().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    OnBeyannameKalemGetir(obKalem(888, 10, 1, 1), r);  // its invoice line is gone
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.FaturaKalem.found);
    EXPECT_TRUE(r.Pay_MASRAF.isEmpty());
    EXPECT_EQ(r.FaturaTutari_Cevrilmis, para(10));
}

}  // namespace
