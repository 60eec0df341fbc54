#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "../core/DataModuleFixture.h"
#include "core/FaturaPDFYolu.h"
#include "core/TDM1.h"
#include "invoices/FaturaKurallari.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

using ov::Currency;
using O = TFaturaOdak;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// ---- the save rules over answers given by the test ------------------------------------------

// An existing export invoice under FOB that passes every rule; each row changes one thing.
TFaturaKayitGirdisi gecerliFatura() {
    TFaturaKayitGirdisi g;
    g.yeniKayit = false;
    g.faturaID = 5;
    g.ihracat = true;
    g.faturaTipi = QStringLiteral("EX");
    g.faturaGUID = QStringLiteral("G1");
    g.firmaID = 7;
    g.teslimSekli = QStringLiteral("FOB");
    g.faturaDovizi = QStringLiteral("USD");
    g.saticiID = 3;
    g.firmaAdi = QStringLiteral("FİRMA");
    g.faturaNo = QStringLiteral("F-1");
    g.brutKG = QStringLiteral("10");
    g.netKG = QStringLiteral("9");
    g.kapAdet = QStringLiteral("1");
    return g;
}

struct Cevaplar {
    std::optional<int> guid, noSatici, noFirma;
    bool dovizVar = true;
    QString saticiDovizi = QStringLiteral("USD");
};

TFaturaKayitSorgulari sorgular(const Cevaplar& c) {
    TFaturaKayitSorgulari s;
    s.ayniGUID = [c](int, const QString&, const QString&, int) { return c.guid; };
    s.dovizVar = [c](const QString&) { return c.dovizVar; };
    s.saticiDovizi = [c](int) { return c.saticiDovizi; };
    s.ayniNoSatici = [c](int, const QString&, const QString&) { return c.noSatici; };
    s.ayniNoFirma = [c](int, const QString&, const QString&, int) { return c.noFirma; };
    return s;
}

struct KuralSatiri {
    const char* ad;
    std::function<void(TFaturaKayitGirdisi&, Cevaplar&)> degistir;
    const char* mesaj;  // empty: saved
    O odak;
};

class KayitKurallari : public ::testing::TestWithParam<KuralSatiri> {};

TEST_P(KayitKurallari, FirstFailingRuleGivesItsMessageAndFocus) {
    TFaturaKayitGirdisi g = gecerliFatura();
    Cevaplar c;
    GetParam().degistir(g, c);
    const TFaturaKayitSonucu r = FaturaKayitDenetle(g, sorgular(c));
    EXPECT_EQ(r.mesaj, u(GetParam().mesaj));
    EXPECT_EQ(r.odak, GetParam().odak);
}

using G = TFaturaKayitGirdisi;
using C = Cevaplar;
const char kAyniNo[] =
    "F-1 no''lu fatura numarasından daha önceden girilmiş Lütfen kontrol ediniz!";

INSTANTIATE_TEST_SUITE_P(
    Tablo, KayitKurallari,
    ::testing::Values(
        KuralSatiri{"Gecerli", [](G&, C&) {}, "", O::Yok},
        KuralSatiri{"BosGUID", [](G& g, C&) { g.faturaGUID = QStringLiteral("  "); },
                    "HATA: Fatura GUID (Barkod No) alanı boş olamaz!", O::FaturaGUID},
        KuralSatiri{"AyniGUID", [](G&, C& c) { c.guid = 9; },
                    "G1 no''lu FaturaGUID (Barkod) numarasından daha önceden girilmiş Lütfen "
                    "kontrol ediniz!",
                    O::FaturaGUID},
        KuralSatiri{"BosTeslimSekli", [](G& g, C&) { g.teslimSekli = QStringLiteral(" "); },
                    "HATA: Teslim Şekli girişi zorunludur!", O::TeslimSekli},
        // An import invoice must leave the differences empty; 0 counts as entered.
        KuralSatiri{"IthalatNavlunFarkiSifir",
                    [](G& g, C&) {
                        g.ihracat = false;
                        g.faturaTipi = QStringLiteral("IM");
                        g.navlunFarkiMetni = QStringLiteral("0");
                    },
                    "HATA: İhracat (EX) Faturaları dışında NAVLUN farkı girilemez!",
                    O::NavlunFarki},
        KuralSatiri{"IthalatSigortaFarki",
                    [](G& g, C&) {
                        g.ihracat = false;
                        g.faturaTipi = QStringLiteral("IM");
                        g.sigortaFarkiMetni = QStringLiteral("1,00");
                        g.sigortaFarki = Currency::fromInt(1);
                    },
                    "HATA: İhracat (EX) Faturaları dışında SİGORTA farkı girilemez!",
                    O::SigortaFarki},
        // FOB lets freight be added, so a freight difference has no place.
        KuralSatiri{"FOBNavlunFarki", [](G& g, C&) { g.navlunFarkiMetni = QStringLiteral("5"); },
                    "HATA: FOB Teslim şeklinde \"Navlun Farkı\" girilemez!", O::NavlunFarki},
        KuralSatiri{"FOBSigortaFarki", [](G& g, C&) { g.sigortaFarkiMetni = QStringLiteral("5"); },
                    "HATA: FOB Teslim şeklinde \"Sigorta Farkı\" girilemez!", O::SigortaFarki},
        KuralSatiri{"CIFNavlunVeSigortaFarkiSerbest",
                    [](G& g, C&) {
                        g.teslimSekli = QStringLiteral("CIF");
                        g.navlunFarkiMetni = QStringLiteral("5");
                        g.sigortaFarkiMetni = QStringLiteral("5");
                    },
                    "", O::Yok},
        KuralSatiri{"BilinmeyenDoviz", [](G&, C& c) { c.dovizVar = false; },
                    "HATA:  Fatura Para Birimi Hatalı LÜTFEN düzeltiniz!", O::FaturaDovizi},
        KuralSatiri{"BosDovizKodSayilir",
                    [](G& g, C& c) {
                        g.faturaDovizi.clear();
                        c.dovizVar = false;
                    },
                    "", O::Yok},
        KuralSatiri{"SaticiDoviziFarkli", [](G&, C& c) { c.saticiDovizi = QStringLiteral("EUR"); },
                    "HATA: Satıcı firma fatura dövizi (EUR) ile fatura dövizi (USD) farklı olamaz!",
                    O::FaturaDovizi},
        KuralSatiri{"IthalattaSaticiDoviziBakilmaz",
                    [](G& g, C& c) {
                        g.ihracat = false;
                        g.faturaTipi = QStringLiteral("IM");
                        c.saticiDovizi = QStringLiteral("EUR");
                    },
                    "", O::Yok},
        KuralSatiri{"BosSaticiDoviziSerbest", [](G&, C& c) { c.saticiDovizi.clear(); }, "",
                    O::Yok},
        KuralSatiri{"BosFirma", [](G& g, C&) { g.firmaAdi.clear(); },
                    "YEŞİL ile belirtilen alanları boş geçemezsiniz?", O::Yok},
        KuralSatiri{"BosFaturaNo", [](G& g, C&) { g.faturaNo = QStringLiteral(" "); },
                    "YEŞİL ile belirtilen alanları boş geçemezsiniz?", O::Yok},
        KuralSatiri{"BosBrut", [](G& g, C&) { g.brutKG.clear(); },
                    "YEŞİL ile belirtilen alanları boş geçemezsiniz?", O::Yok},
        KuralSatiri{"BosNet", [](G& g, C&) { g.netKG.clear(); },
                    "YEŞİL ile belirtilen alanları boş geçemezsiniz?", O::Yok},
        KuralSatiri{"BosKap", [](G& g, C&) { g.kapAdet.clear(); },
                    "YEŞİL ile belirtilen alanları boş geçemezsiniz?", O::Yok},
        KuralSatiri{"MevcutFaturaFirmadaAyniNo", [](G&, C& c) { c.noFirma = 8; }, kAyniNo,
                    O::FaturaNo},
        // An existing invoice is tested against its owner firm, not its seller.
        KuralSatiri{"MevcutFaturadaSaticiBakilmaz", [](G&, C& c) { c.noSatici = 8; }, "",
                    O::Yok},
        KuralSatiri{"YeniFaturaSaticidaAyniNo",
                    [](G& g, C& c) {
                        g.yeniKayit = true;
                        g.faturaID = 0;
                        c.noSatici = 8;
                    },
                    kAyniNo, O::FaturaNo},
        KuralSatiri{"YeniFaturadaFirmaBakilmaz",
                    [](G& g, C& c) {
                        g.yeniKayit = true;
                        g.faturaID = 0;
                        c.noFirma = 8;
                    },
                    "", O::Yok},
        KuralSatiri{"YeniFaturaSaticisiz",
                    [](G& g, C&) {
                        g.yeniKayit = true;
                        g.faturaID = 0;
                        g.ihracat = false;
                        g.faturaTipi = QStringLiteral("IM");
                        g.saticiID = 0;
                    },
                    "HATA: Satıcı firma seçilmeden yeni fatura kaydedilemez! Lütfen önce satıcı "
                    "firmayı seçiniz.",
                    O::Satici},
        // The order: an empty GUID is reported before an empty delivery term.
        KuralSatiri{"SiraGUIDOnce",
                    [](G& g, C&) {
                        g.faturaGUID.clear();
                        g.teslimSekli.clear();
                    },
                    "HATA: Fatura GUID (Barkod No) alanı boş olamaz!", O::FaturaGUID}),
    [](const ::testing::TestParamInfo<KuralSatiri>& i) { return std::string(i.param.ad); });

// ---- the save queries on a database ---------------------------------------------------------

class KayitSorgulari : public ov::test::DataModuleTest {};

TEST_F(KayitSorgulari, DuplicateTestsSelectTheStatedRows) {
    const int a = insert("OV_Fatura", {{"FirmaID", 7},
                                       {"SaticiID", 3},
                                       {"FaturaNo", "F-1"},
                                       {"FaturaTipi", "IM"},
                                       {"FaturaGUID", "G1"}});
    insert("OV_Fatura", {{"FirmaID", 8},
                         {"SaticiID", 4},
                         {"FaturaNo", "F-2"},
                         {"FaturaTipi", "EX"},
                         {"FaturaGUID", "G2"}});
    const TFaturaKayitSorgulari s = FaturaKayitSorgulari(*dm->TesnarDB);
    EXPECT_EQ(s.ayniGUID(7, "G1", "IM", 0), a);
    EXPECT_EQ(s.ayniGUID(7, "G1", "IM", a), std::nullopt);  // the invoice itself
    EXPECT_EQ(s.ayniGUID(7, "G1", "EX", 0), std::nullopt);
    EXPECT_EQ(s.ayniGUID(8, "G1", "IM", 0), std::nullopt);
    EXPECT_EQ(s.ayniNoSatici(3, "F-1", "IM"), a);
    EXPECT_EQ(s.ayniNoSatici(4, "F-1", "IM"), std::nullopt);
    EXPECT_EQ(s.ayniNoFirma(7, "F-1", "IM", 0), a);
    EXPECT_EQ(s.ayniNoFirma(7, "F-1", "IM", a), std::nullopt);
    EXPECT_EQ(s.ayniNoFirma(7, "F-1", "EX", 0), std::nullopt);
    // A number holding a quote is a value, not SQL.
    EXPECT_EQ(s.ayniNoFirma(7, "F-1' OR '1'='1", "IM", 0), std::nullopt);
    EXPECT_TRUE(s.dovizVar("USD"));
    EXPECT_FALSE(s.dovizVar("XXX"));
}

// ---- new invoice defaults -------------------------------------------------------------------

class YeniFatura : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        dm->AQOV_Fatura->setSql("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = 0");
        dm->AQOV_Fatura->open();
        dm->AQOV_Fatura->append();
    }
    QVariant alan(const char* ad) { return dm->AQOV_Fatura->fieldByName(ad).value(); }
};

TEST_F(YeniFatura, OwnerIsTheWorkingFirmAndTheMainWindowFirmIsThePartyOfItsSide) {
    struct Satir {
        int tip, global, calisilan, tasiyici;
        const char* faturaTipi;
        QVariant alici, satici, tasiyiciID;
    };
    const Satir satirlar[] = {
        {0, 12, 7, 0, "IM", 12, QVariant(), QVariant()},
        {1, 12, 7, 4, "EX", QVariant(), 12, 4},
        {0, 0, 7, 0, "IM", QVariant(), QVariant(), QVariant()},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.faturaTipi);
        dm->AQOV_Fatura->cancel();
        dm->AQOV_Fatura->append();
        YeniFaturaVarsayilanlari(*dm->AQOV_Fatura, {s.tip, 33, s.global, s.calisilan, s.tasiyici});
        EXPECT_EQ(alan("FaturaTipi").toString(), s.faturaTipi);
        EXPECT_EQ(alan("FirmaID").toInt(), s.calisilan);
        EXPECT_EQ(alan("AliciID"), s.alici);
        EXPECT_EQ(alan("SaticiID"), s.satici);
        EXPECT_EQ(alan("TasiyiciID"), s.tasiyiciID);
        EXPECT_EQ(alan("FaturaOlusturanID").toInt(), 33);
        EXPECT_EQ(alan("ATROrjinalKopya").toInt(), 0);
        for (const char* b : {"Bedelsiz", "Kapatildi", "Onaylandi", "TesellumOnayi", "Gonderildi"})
            EXPECT_FALSE(alan(b).isNull()) << b;
        EXPECT_FALSE(dm->AQOV_Fatura->fieldByName("KayitZamani").isNull());
        EXPECT_FALSE(dm->AQOV_Fatura->fieldByName("FaturaOlusturmaZamani").isNull());
    }
}

TEST(FaturaGUID, AFilledGuidIsNeverReplaced) {
    EXPECT_EQ(FaturaGUIDUret("ABC"), "ABC");
    EXPECT_EQ(FaturaGUIDUret(" ABC "), " ABC ");
    const QString yeni = FaturaGUIDUret("  ");
    EXPECT_EQ(yeni.size(), 32);
    EXPECT_FALSE(yeni.contains('-'));
    EXPECT_FALSE(yeni.contains('{'));
    EXPECT_NE(FaturaGUIDUret(""), yeni);
}

TEST(FaturaPDFYolu, AGuidWithASeparatorPointsNowhere) {
    EXPECT_EQ(FaturaPDFBeklenenYol("C:\\Havuz", "ABC"), "C:\\Havuz\\ABC.pdf");
    EXPECT_EQ(FaturaPDFBeklenenYol("/srv/havuz/", "ABC"), "/srv/havuz/ABC.pdf");
    EXPECT_EQ(FaturaPDFBeklenenYol("/srv/havuz", "../gizli"), "");
    EXPECT_EQ(FaturaPDFBeklenenYol("C:\\Havuz", "..\\gizli"), "");
}

// ---- line delete ----------------------------------------------------------------------------

class KalemSilme : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        fatura = insert("OV_Fatura", {{"FaturaNo", "F-1"}, {"FaturaTipi", "IM"}});
        kalem = insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 1}, {"RemovedLine", 0}});
        insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 2}, {"RemovedLine", 0}});
        insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", kalem}, {"BelgeKodu", "0001"}});
        insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", kalem}, {"Kodu", "NAVLUN"}});
        ov::Dataset& k = *dm->AQOV_FaturaKalem;
        k.setSql(QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE (FaturaID = ") +
                 QString::number(fatura) + QStringLiteral(") ORDER BY KagitFaturaSira,Sira"));
        k.open();
        ASSERT_TRUE(k.locate("FaturaKalemID", kalem));
    }
    int say(const char* tablo) {
        return scalar((std::string("SELECT COUNT(*) FROM ") + tablo + " WHERE FaturaKalemID = ?")
                          .c_str(),
                      {kalem})
            .toInt();
    }
    int fatura = 0, kalem = 0;
};

TEST_F(KalemSilme, MarkingKeepsTheLineWithRemovedLine) {
    KalemSilindiIsaretle(*dm->AQOV_FaturaKalem);
    EXPECT_EQ(say("OV_FaturaKalem"), 1);
    EXPECT_EQ(
        scalar("SELECT RemovedLine FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {kalem}).toInt(),
        1);
    EXPECT_EQ(say("OV_FaturaKalemBelgeler"), 1);
}

TEST_F(KalemSilme, DeleteTakesDocumentsAndCostsAlong) {
    KalemCocuklariylaSil(*dm->TesnarDB, *dm->AQOV_FaturaKalem);
    EXPECT_EQ(say("OV_FaturaKalem"), 0);
    EXPECT_EQ(say("OV_FaturaKalemBelgeler"), 0);
    EXPECT_EQ(say("OV_FaturaKalemMasraf"), 0);
    EXPECT_EQ(dm->AQOV_FaturaKalem->recordCount(), 1);
}

TEST_F(KalemSilme, AFailureBeforeCommitRollsEverythingBackAndTheListShowsTheLine) {
    EXPECT_THROW(KalemCocuklariylaSil(*dm->TesnarDB, *dm->AQOV_FaturaKalem,
                                      [] { throw ov::DbError(QStringLiteral("kesildi")); }),
                 ov::DbError);
    EXPECT_EQ(say("OV_FaturaKalem"), 1);
    EXPECT_EQ(say("OV_FaturaKalemBelgeler"), 1);
    EXPECT_EQ(say("OV_FaturaKalemMasraf"), 1);
    EXPECT_EQ(dm->AQOV_FaturaKalem->recordCount(), 2);
    EXPECT_FALSE(dm->TesnarDB->inTransaction());
}

TEST(KalemSilSorusu, TheWarningComesFirstOnASentInvoice) {
    EXPECT_EQ(KalemSilSorusu(false, ""), u("Bu Fatura Kalemi Silinsin mi?"));
    EXPECT_TRUE(KalemSilSorusu(true, "").startsWith(u("UYARI: Bu fatura karşı tarafa")));
    EXPECT_TRUE(KalemSilSorusu(false, "X1").endsWith(u("\r\rBu Fatura Kalemi Silinsin mi?")));
}

// ---- costs and side costs -------------------------------------------------------------------

TEST(MasrafKurallari, DeliveryTermsDecideFreightAndInsurance) {
    struct Satir {
        const char *teslim, *tip, *kodu, *mesaj;
    };
    const Satir satirlar[] = {
        {"", "IM", "NAVLUN",
         "HATA: Faturanın \"Teslim Şekli\" belirlenmeden NAVLUN,SİGORTA girişi yapılamaz!"},
        {" ", "IM", "SİGORTA",
         "HATA: Faturanın \"Teslim Şekli\" belirlenmeden NAVLUN,SİGORTA girişi yapılamaz!"},
        {"", "IM", "YD_DEPOLAMA", ""},
        {"CIF", "IM", "NAVLUN", "HATA: CIF Teslim şeklinde NAVLUN girişi yapılamaz!"},
        {"CIF", "IM", "SİGORTA", "HATA: CIF Teslim şeklinde SİGORTA girişi yapılamaz!"},
        {"CPT", "IM", "NAVLUN", "HATA: CPT Teslim şeklinde NAVLUN girişi yapılamaz!"},
        {"CPT", "IM", "SİGORTA", ""},
        {"CFR", "IM", "SİGORTA", ""},
        {"CFR", "EX", "SİGORTA", "HATA: CFR Teslim şeklinde SİGORTA girişi yapılamaz!"},
        {"CI", "EX", "NAVLUN", ""},
        {"CI", "EX", "SİGORTA", "HATA: CI Teslim şeklinde SİGORTA girişi yapılamaz!"},
        {"FOB", "EX", "NAVLUN", ""},
        {"CIF", "IM", "Yİ_LİMAN", ""},
    };
    for (const Satir& s : satirlar)
        EXPECT_EQ(MasrafKayitDenetle(u(s.teslim), u(s.tip), u(s.kodu)), u(s.mesaj))
            << s.teslim << " " << s.tip << " " << s.kodu;
}

TEST(MasrafKurallari, DomesticCodesLockTheCurrency) {
    int kilitli = 0;
    for (const QString& k : MasrafKodlari()) {
        EXPECT_EQ(MasrafDoviziKilitli(k), k.startsWith(u("Yİ_"))) << k.toStdString();
        kilitli += MasrafDoviziKilitli(k);
    }
    EXPECT_EQ(kilitli, 8);
    EXPECT_FALSE(MasrafDoviziKilitli("YD_DEPOLAMA"));
    EXPECT_FALSE(MasrafDoviziKilitli("YI_DEPOLAMA"));  // a dotless I is another letter
}

TEST(YanMasrafKodlari, RadioItemsGiveCodeAndDescription) {
    const char* beklenen[][2] = {{"900", "NAVLUN"}, {"901", "GÜMRÜKLEME"}, {"902", "PAKETLEME"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(YanMasrafKodu(i), u(beklenen[i][0]));
        EXPECT_EQ(YanMasrafAciklamasi(i), u(beklenen[i][1]));
        EXPECT_EQ(YanMasrafKodIndeksi(u(beklenen[i][0])), i);
    }
    EXPECT_EQ(YanMasrafKodIndeksi("903"), -1);
}

class YanMasraf : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
    }
    using NamedValuesList = std::vector<ov::NamedValues>;
    void ac(const NamedValuesList& yanlar, bool onayli, bool kapali) {
        fatura = insert("OV_Fatura", {{"FaturaNo", "F-1"},
                                      {"FaturaTipi", "IM"},
                                      {"TedarikDisiYanMasraf", 0},
                                      {"Onaylandi", onayli},
                                      {"Kapatildi", kapali},
                                      {"Notlar", "ESKİ"}});
        for (ov::NamedValues v : yanlar) {
            v.append({"FaturaID", fatura});
            insert("OV_FaturaYanMasraf", v);
        }
        const QString id = QString::number(fatura);
        dm->AQOV_Fatura->setSql("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = " + id);
        dm->AQOV_Fatura->open();
        dm->AQOV_Fatura->edit();
        dm->AQOV_Fatura->fieldByName("Notlar").setAsString("YENİ");  // unsaved on the form
        dm->AQOV_FaturaYanMasraf->setSql(
            "SELECT * FROM OV_FaturaYanMasraf WITH(NOLOCK) WHERE (FaturaID = " + id + ")");
        dm->AQOV_FaturaYanMasraf->open();
    }
    int fatura = 0;
};

TEST_F(YanMasraf, TheTotalIsWrittenAtOnceWithTheRowsCurrentValues) {
    ac({{{"Kodu", "900"}, {"Tutar", 100}}, {{"Kodu", "901"}, {"Tutar", 50.25}}}, false, false);
    EXPECT_EQ(YanMasrafToplami(*dm->AQOV_FaturaYanMasraf), Currency::fromDouble(150.25));
    EXPECT_TRUE(YanMasrafToplaminiIsle(*dm->AQOV_Fatura, *dm->AQOV_FaturaYanMasraf));
    EXPECT_EQ(scalar("SELECT TedarikDisiYanMasraf FROM OV_Fatura WHERE FaturaID = ?", {fatura})
                  .toDouble(),
              150.25);
    EXPECT_EQ(scalar("SELECT Notlar FROM OV_Fatura WHERE FaturaID = ?", {fatura}).toString(),
              u("YENİ"));
    EXPECT_EQ(dm->AQOV_Fatura->state(), ov::DatasetState::Edit);
    // A second closing with the same total writes nothing.
    EXPECT_FALSE(YanMasrafToplaminiIsle(*dm->AQOV_Fatura, *dm->AQOV_FaturaYanMasraf));
}

TEST_F(YanMasraf, AnApprovedOrClosedInvoiceKeepsItsTotal) {
    for (auto [onayli, kapali] : {std::pair{true, false}, std::pair{false, true}}) {
        dm->AQOV_Fatura->close();
        dm->AQOV_FaturaYanMasraf->close();
        ac({{{"Kodu", "900"}, {"Tutar", 100}}}, onayli, kapali);
        EXPECT_FALSE(YanMasrafToplaminiIsle(*dm->AQOV_Fatura, *dm->AQOV_FaturaYanMasraf));
        EXPECT_EQ(scalar("SELECT TedarikDisiYanMasraf FROM OV_Fatura WHERE FaturaID = ?", {fatura})
                      .toDouble(),
                  0.0);
    }
}

}  // namespace
