#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "core/TDM1Datasets.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

using ov::Dataset;
using ov::test::TestDatabase;

namespace {

class Datasets : public ::testing::Test {
protected:
    void SetUp() override { v.VerileriOlustur(t.db(), &beyanTurleriGoster); }

    // The calculated field's value on the current row; "<null>" for no value, so an unset field
    // and an empty text are told apart.
    static QString deger(Dataset& ds, const char* alan) {
        const ov::Field& f = ds.fieldByName(QLatin1String(alan));
        return f.isNull() ? QStringLiteral("<null>") : f.asString();
    }
    static void satiraGit(Dataset& ds, const char* alan, const QVariant& deger) {
        ASSERT_TRUE(ds.locate(QLatin1String(alan), deger)) << alan;
    }

    struct Beklenen {
        const char* alan;
        const char* deger;
    };
    static void beklenenler(Dataset& ds, std::initializer_list<Beklenen> l, const QString& satir) {
        for (const Beklenen& b : l)
            EXPECT_EQ(deger(ds, b.alan), QString::fromUtf8(b.deger))
                << satir.toStdString() << ": " << b.alan;
    }

    TestDatabase t = TestDatabase::create();
    bool beyanTurleriGoster = false;
    TDM1Veriler v;
};

}  // namespace

TEST_F(Datasets, EveryDatasetOpensWithItsOwnSqlOnTheProgramDatabase) {
    const std::pair<const char*, std::unique_ptr<Dataset> TDM1Veriler::*> hepsi[] = {
        {"AQOV_Kullanici", &TDM1Veriler::AQOV_Kullanici},
        {"AQOV_Sabitler", &TDM1Veriler::AQOV_Sabitler},
        {"AQOV_Fatura", &TDM1Veriler::AQOV_Fatura},
        {"AQOV_FaturaKalem_Grid", &TDM1Veriler::AQOV_FaturaKalem_Grid},
        {"AQOV_FaturaKalem", &TDM1Veriler::AQOV_FaturaKalem},
        {"AQOV_FaturaBelgeler", &TDM1Veriler::AQOV_FaturaBelgeler},
        {"AQOV_FaturaMasraf", &TDM1Veriler::AQOV_FaturaMasraf},
        {"AQOV_FaturaYanMasraf", &TDM1Veriler::AQOV_FaturaYanMasraf},
        {"AQOV_FaturaKalemBelgeler", &TDM1Veriler::AQOV_FaturaKalemBelgeler},
        {"AQOV_FaturaKalemMasraf", &TDM1Veriler::AQOV_FaturaKalemMasraf},
        {"AQOV_MasterData", &TDM1Veriler::AQOV_MasterData},
        {"AQOV_Sepet", &TDM1Veriler::AQOV_Sepet},
        {"AQOV_OnBeyanname", &TDM1Veriler::AQOV_OnBeyanname},
        {"AQOV_OnBeyannameKalem", &TDM1Veriler::AQOV_OnBeyannameKalem},
        {"AQOV_OnBeyannameKalem_Grid", &TDM1Veriler::AQOV_OnBeyannameKalem_Grid},
        {"AQOV_obFaturaKalem", &TDM1Veriler::AQOV_obFaturaKalem},
        {"AQOV_OnBeyannameAcma", &TDM1Veriler::AQOV_OnBeyannameAcma},
        {"AQOV_OzetBeyanAcma", &TDM1Veriler::AQOV_OzetBeyanAcma},
        {"AQOV_TasimaSenediSatirlari", &TDM1Veriler::AQOV_TasimaSenediSatirlari},
        {"AQOV_OBTasimaSenetleri", &TDM1Veriler::AQOV_OBTasimaSenetleri},
        {"AQOV_OBTSTasimaSenediSatirlari", &TDM1Veriler::AQOV_OBTSTasimaSenediSatirlari},
        {"AQOV_EkDekontlar", &TDM1Veriler::AQOV_EkDekontlar},
        {"AQOV_IhrBeyan", &TDM1Veriler::AQOV_IhrBeyan},
        {"AQOV_TedarikciBeyan", &TDM1Veriler::AQOV_TedarikciBeyan},
        {"AQOV_ParcaVergiRapor", &TDM1Veriler::AQOV_ParcaVergiRapor},
        {"AQKalemVergiler", &TDM1Veriler::AQKalemVergiler},
        {"AQKalemGidenVergiler", &TDM1Veriler::AQKalemGidenVergiler},
        {"AQOV_ExportAlanlar", &TDM1Veriler::AQOV_ExportAlanlar},
        {"AQZevSabit", &TDM1Veriler::AQZevSabit},
        {"AQZevExport", &TDM1Veriler::AQZevExport},
        {"AQZevExportAdet", &TDM1Veriler::AQZevExportAdet},
        {"AQDosyalar", &TDM1Veriler::AQDosyalar},
        {"AQOV_BOOM", &TDM1Veriler::AQOV_BOOM},
        {"AQOV_BOOMProcess", &TDM1Veriler::AQOV_BOOMProcess},
        {"AQOV_BOOMRapor", &TDM1Veriler::AQOV_BOOMRapor},
        {"AQOV_BoomTesnarHareket", &TDM1Veriler::AQOV_BoomTesnarHareket},
    };
    for (const auto& [ad, uye] : hepsi) {
        Dataset& ds = *(v.*uye);
        EXPECT_NO_THROW(ds.open()) << ad;
        EXPECT_TRUE(ds.active()) << ad;
    }
    v.VerileriKapat();
    for (const auto& [ad, uye] : hepsi)
        EXPECT_FALSE((v.*uye)->active()) << ad;
    EXPECT_EQ(t->openDatasets(), 0);
}

TEST_F(Datasets, ParametersAreBoundByName) {
    const int fatura = t.insert("OV_Fatura", {{"FaturaNo", "F-1"}});
    t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 2}, {"ParcaKodu", "B"}});
    t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 1}, {"ParcaKodu", "A"}});
    t.insert("OV_FaturaKalem", {{"FaturaID", t.insert("OV_Fatura", {})}, {"Sira", 1}});
    Dataset& k = *v.AQOV_FaturaKalem;
    k.paramByName(QStringLiteral("FaturaID")).setValue(fatura);
    k.open();
    ASSERT_EQ(k.recordCount(), 2);
    EXPECT_EQ(k.fieldByName(QStringLiteral("ParcaKodu")).asString(), QStringLiteral("A"));
    EXPECT_EQ(v.AQOV_BOOMProcess->params().size(), 1u);
    EXPECT_EQ(v.AQOV_BOOM->params().size(), 0u);
}

TEST_F(Datasets, InvoiceRowsShowPartiesStatesAndMarks) {
    const int firma = t.adres(QStringLiteral("ZEV OTOMOTİV A.Ş."), {}, 0, QStringLiteral("111"));
    const int satici = t.adres(QStringLiteral("SELLER GMBH"), {}, 1, QStringLiteral("  "));
    const int alici = t.adres(QStringLiteral("ALICI LTD"), {}, 0, QStringLiteral("2222222222"));
    const int tasiyici =
        t.adres(QStringLiteral("TAŞIYICI NAKLİYAT VE LOJİSTİK HİZMETLERİ "
                               "TİCARET ANONİM ŞİRKETİ İSTANBUL ŞUBESİ"));
    t.insert("ADRESILISKISI", {{"ADRESID", alici}, {"ILISKILIADRESID", satici}});
    t.insert("OV_Fatura", {{"FaturaNo", "F-1"},
                           {"FirmaID", firma},
                           {"SaticiID", satici},
                           {"AliciID", alici},
                           {"TasiyiciID", tasiyici},
                           {"Kapatildi", true},
                           {"Onaylandi", true},
                           {"Gonderildi", true},
                           {"FaturaImageGonderildi", true},
                           {"TesellumOnayi", true},
                           {"FZVGonderildi", true},
                           {"FaturaImagePath", "C:/pdf/F-1.pdf"}});
    t.insert("OV_Fatura", {{"FaturaNo", "F-2"},
                           {"FirmaID", 0},
                           {"SaticiID", 0},
                           {"AliciID", alici},
                           {"Kapatildi", false},
                           {"Onaylandi", false},
                           {"FaturaImagePath", ""}});
    t.insert("OV_Fatura", {{"FaturaNo", "F-3"}, {"SaticiID", alici}, {"AliciID", firma}});

    Dataset& f = *v.AQOV_Fatura;
    f.open();
    satiraGit(f, "FaturaNo", "F-1");
    beklenenler(f,
                {{"FirmaIDStr", "ZEV OTOMOTİV A.Ş."},
                 {"SaticiStr", "SELLER GMBH"},
                 {"SaticiVergiNoStr", "x"},  // the party exists, its tax number is blank
                 {"AliciStr", "ALICI LTD"},
                 {"AliciVergiNoStr", "2222222222"},
                 {"TasiyiciStr", "TAŞIYICI NAKLİYAT VE LOJİSTİK HİZMETLERİ TİCARET ANONİM ŞİRK"},
                 {"TasiyiciVergiNoStr", "x"},
                 {"KapatildiStr", "Kapalı"},
                 {"OnaylandiStr", "Onaylı"},
                 {"BeyanTuru_Str", ""},
                 {"Gonderildi_Str", "X"},
                 {"FaturaImageGonderildi_Str", "X"},
                 {"TesellumOnayi_Str", "X"},
                 {"FaturaPDFBelirlendi_Str", "X"},
                 {"FZVGonderildi_Str", "X"},
                 {"AliciSaticiIliskisiStr", "VAR"}},  // related the other way round
                QStringLiteral("F-1"));
    satiraGit(f, "FaturaNo", "F-2");
    beklenenler(f,
                {{"FirmaIDStr", ""},
                 {"SaticiStr", ""},
                 {"SaticiVergiNoStr", ""},
                 {"AliciStr", "ALICI LTD"},
                 {"TasiyiciStr", ""},  // no carrier id at all
                 {"KapatildiStr", "Açık"},
                 {"OnaylandiStr", "Onaysız"},
                 {"Gonderildi_Str", "<null>"},
                 {"FaturaPDFBelirlendi_Str", "<null>"},
                 {"AliciSaticiIliskisiStr", "<null>"}},  // seller 0: no relation looked up
                QStringLiteral("F-2"));
    satiraGit(f, "FaturaNo", "F-3");
    beklenenler(f, {{"AliciSaticiIliskisiStr", "<null>"}}, QStringLiteral("F-3"));

    EXPECT_EQ(f.fieldByName(QStringLiteral("SaticiStr")).displayLabel(),
              QStringLiteral("Satıcı Firma"));
    EXPECT_EQ(f.fieldByName(QStringLiteral("AliciSaticiIliskisiStr")).displayLabel(),
              QStringLiteral("Alc.Stc.İlş."));
}

TEST_F(Datasets, DeclarationKindsOfAnInvoiceOnlyWhenAsked) {
    const int fatura = t.insert("OV_Fatura", {{"FaturaNo", "F-1"}});
    const int bos = t.insert("OV_Fatura", {{"FaturaNo", "F-2"}});
    const int k1 = t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 1}});
    const int k2 = t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 2}});
    for (auto [kalem, tur] : {std::pair{k1, "IM"}, std::pair{k2, "EX"}}) {
        const int ob = t.insert("OV_OnBeyanname", {{"BeyanTuru", tur}});
        t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem}});
    }
    Dataset& f = *v.AQOV_Fatura;
    f.open();
    EXPECT_EQ(deger(f, "BeyanTuru_Str"), QString());

    beyanTurleriGoster = true;
    f.close();
    f.open();
    satiraGit(f, "FaturaID", fatura);
    const QString turler = deger(f, "BeyanTuru_Str");
    EXPECT_TRUE(turler == QStringLiteral("IM, EX") || turler == QStringLiteral("EX, IM"))
        << turler.toStdString();
    satiraGit(f, "FaturaID", bos);
    EXPECT_EQ(deger(f, "BeyanTuru_Str"), QString());  // one NULL kind adds nothing

    // A third kind and a line without pre-declaration: cut at 8 characters.
    const int k3 = t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 3}});
    t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 4}});
    const int ob = t.insert("OV_OnBeyanname", {{"BeyanTuru", "TR"}});
    t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k3}});
    f.requery();
    satiraGit(f, "FaturaID", fatura);
    EXPECT_EQ(deger(f, "BeyanTuru_Str").size(), 8);
}

// The values read for many rows at once are those the per-row statements give.
TEST_F(Datasets, ManyRowsGiveWhatEachRowsOwnQueryGives) {
    constexpr int kSatir = 950;  // more than two slices of keys
    t->beginTransaction();
    for (int i = 0; i < kSatir; ++i) {
        const int s = t.adres(QStringLiteral("SATICI %1").arg(i), {}, 1,
                              i % 3 ? QString::number(1000 + i) : QString());
        const int a = t.adres(QStringLiteral("ALICI %1").arg(i % 7));
        if (i % 5 == 0)
            t.insert("ADRESILISKISI", {{"ADRESID", s}, {"ILISKILIADRESID", a}});
        t.insert("OV_Fatura", {{"FaturaNo", QStringLiteral("F-%1").arg(i)},
                               {"SaticiID", s},
                               {"AliciID", a},
                               {"Kapatildi", i % 2 == 0}});
    }
    t->commit();
    Dataset& f = *v.AQOV_Fatura;
    f.open();
    ASSERT_EQ(f.recordCount(), kSatir);
    for (f.last(); !f.bof(); f.prior()) {  // from the end, so the first miss is not row 1
        const int id = f.fieldByName(QStringLiteral("FaturaID")).asInteger();
        const int s = f.fieldByName(QStringLiteral("SaticiID")).asInteger();
        const int a = f.fieldByName(QStringLiteral("AliciID")).asInteger();
        const QString vergi = t->scalar(QStringLiteral("SELECT VERGINO FROM ADRES WITH(NOLOCK) "
                                                       "WHERE ADRESID = ?"),
                                        {s})
                                  .toString();
        EXPECT_EQ(
            deger(f, "SaticiStr"),
            t->scalar(QStringLiteral("SELECT ADI FROM ADRES WHERE ADRESID = ?"), {s}).toString());
        EXPECT_EQ(deger(f, "SaticiVergiNoStr"),
                  vergi.trimmed().isEmpty() ? QStringLiteral("x") : vergi);
        EXPECT_EQ(
            deger(f, "KapatildiStr"),
            t->scalar(QStringLiteral("SELECT Kapatildi FROM OV_Fatura WHERE FaturaID = ?"), {id})
                    .toBool()
                ? QStringLiteral("Kapalı")
                : QStringLiteral("Açık"));
        const bool iliskili =
            t->scalar(QStringLiteral("SELECT COUNT(*) FROM ADRESILISKISI WITH(NOLOCK) WHERE "
                                     "(ADRESID = ? AND ILISKILIADRESID = ?) OR (ADRESID = ? AND "
                                     "ILISKILIADRESID = ?)"),
                      {s, a, a, s})
                .toInt() > 0;
        EXPECT_EQ(deger(f, "AliciSaticiIliskisiStr"),
                  iliskili ? QStringLiteral("VAR") : QStringLiteral("<null>"));
    }
}

TEST_F(Datasets, APostedRowReadsItsStatesAgain) {
    const int firma = t.adres(QStringLiteral("ESKİ AD"));
    t.insert("OV_Fatura", {{"FaturaNo", "F-1"}, {"FirmaID", firma}, {"Kapatildi", false}});
    Dataset& f = *v.AQOV_Fatura;
    f.open();
    EXPECT_EQ(deger(f, "KapatildiStr"), QStringLiteral("Açık"));
    EXPECT_EQ(deger(f, "FirmaIDStr"), QStringLiteral("ESKİ AD"));

    f.edit();
    f.fieldByName(QStringLiteral("Kapatildi")).setAsBoolean(true);
    f.post();
    EXPECT_EQ(deger(f, "KapatildiStr"), QStringLiteral("Kapalı"));

    // Names are kept while the list is open and read again when it is reopened.
    t->exec(QStringLiteral("UPDATE ADRES SET ADI = ? WHERE ADRESID = ?"),
            {QStringLiteral("YENİ AD"), firma});
    f.close();
    f.open();
    EXPECT_EQ(deger(f, "FirmaIDStr"), QStringLiteral("YENİ AD"));
}

TEST_F(Datasets, InvoiceLinesShowTheInvoiceFirmsMasterData) {
    const int firma = t.adres(QStringLiteral("FİRMA"));
    const int baska = t.adres(QStringLiteral("BAŞKA"));
    t.insert("OV_MasterData", {{"FIRMAID", firma},
                               {"PARCAKODU", "ABC-1"},
                               {"MENSEIULKE", "052"},
                               {"GTIP", "8708.99.97.90.00"}});
    t.insert("OV_MasterData", {{"FIRMAID", baska}, {"PARCAKODU", "XYZ"}, {"MENSEIULKE", "400"}});
    const int fatura = t.insert("OV_Fatura", {{"FaturaNo", "F-1"}, {"FirmaID", firma}});
    const int firmasiz = t.insert("OV_Fatura", {{"FaturaNo", "F-2"}, {"FirmaID", 0}});
    for (const char* parca : {"abc-1 ", "XYZ", ""})
        t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"ParcaKodu", parca}});
    t.insert("OV_FaturaKalem",
             {{"FaturaID", firmasiz}, {"ParcaKodu", "ABC-1"}, {"KalemKarsidaVar", true}});

    Dataset& f = *v.AQOV_Fatura;
    Dataset& k = *v.AQOV_FaturaKalem;
    Dataset& g = *v.AQOV_FaturaKalem_Grid;
    f.open();
    satiraGit(f, "FaturaID", fatura);
    k.paramByName(QStringLiteral("FaturaID")).setValue(fatura);
    k.open();
    g.open();
    struct Durum {
        const char* parca;
        const char* mensei;
        const char* gtip;
    };
    for (const Durum& d : {Durum{"abc-1 ", "052", "8708.99.97.90.00"},  // case and blanks
                           Durum{"XYZ", "<null>", ""},  // another firm's master data
                           Durum{"", "<null>", "<null>"}}) {
        satiraGit(k, "ParcaKodu", QString::fromUtf8(d.parca));
        beklenenler(k,
                    {{"MDMenseiUlkeStr", d.mensei},
                     {"MD_GTIP_Str", d.gtip},
                     {"KalemKarsidaVar_Str", "<null>"}},
                    QString::fromUtf8(d.parca));
        satiraGit(g, "ParcaKodu", QString::fromUtf8(d.parca));
        EXPECT_EQ(deger(g, "MDMenseUlkeStr"), QString::fromUtf8(d.mensei)) << d.parca;
    }
    EXPECT_EQ(g.findField(QStringLiteral("MD_GTIP_Str")), nullptr);

    // The firm is the current invoice's, for lines of other invoices too.
    k.close();
    k.paramByName(QStringLiteral("FaturaID")).setValue(firmasiz);
    k.open();
    beklenenler(k, {{"MDMenseiUlkeStr", "052"}, {"KalemKarsidaVar_Str", "X"}},
                QStringLiteral("F-2 under F-1"));
}

TEST_F(Datasets, PreDeclarationRowsShowTesnarData) {
    const int kullanici =
        t.kullanici(QStringLiteral("AYSE"), QStringLiteral("x"), QStringLiteral("Ayşe Yılmaz"));
    const int firma = t.adres(QStringLiteral("ZEV OTOMOTİV"));
    const int dekont =
        t.insert("FTDEKONT", {{"FTDSIRANO", 4711}, {"FTDTARIH", "2024-03-05 00:00:00.000"}});
    const int dosya = t.insert("DOSYALAR", {{"DOSYAYIL", 2024},
                                            {"DOSYANO", 123},
                                            {"TESCILNO", "24340100IM000123"},
                                            {"TESCILTARIHI", "2024-03-06 10:30:00.000"}});
    struct Fatura {
        int tur;
        const char* beklenen;
    };
    const Fatura faturalar[] = {
        {0, "A-1001"}, {1, "ZEV2024000000001"}, {2, "ZEV2024000000001"}, {3, ""}};
    int yil = 2024;
    for (const Fatura& fa : faturalar) {
        const int ft = t.insert("FTFATURA", {{"FTFATURASERI", "A"},
                                             {"FTFATURANO", "1001"},
                                             {"EFATURATYPE", fa.tur},
                                             {"EFATURAINVOICEID", "ZEV2024000000001"}});
        t.insert("OV_OnBeyanname", {{"OnBeyannameYili", yil++},
                                    {"OnBeyannameNo", 42},
                                    {"SorumluPersonelID", kullanici},
                                    {"FirmaID", firma},
                                    {"TesnarDekontID", dekont},
                                    {"TesnarDosyaID", dosya},
                                    {"TesnarFaturaID", ft},
                                    {"TescilGitti", true},
                                    {"BeyannameImagePath", "C:/b.pdf"}});
    }
    t.insert("OV_OnBeyanname", {{"OnBeyannameYili", 0}, {"OnBeyannameNo", 5}});

    Dataset& ob = *v.AQOV_OnBeyanname;
    ob.open();
    for (const Fatura& fa : faturalar) {
        EXPECT_EQ(deger(ob, "TesnarFaturaIDStr"), QString::fromUtf8(fa.beklenen)) << fa.tur;
        ob.next();
    }
    ob.first();
    beklenenler(ob,
                {{"SorumluPersonelIDStr", "Ayşe Yılmaz"},
                 {"OnBeyannameNoStr", "OV-2024-000042"},
                 {"OnBeyannameFirmaStr", "ZEV OTOMOTİV"},
                 {"TesnarDekontIDStr", "4711"},
                 {"TesnarDosyaIDStr", "2024/000123"},
                 {"TescilNoStr", "24340100IM000123"},
                 {"TescilTarihiStr", "06.03.2024"},
                 {"TescilGitti_Str", "X"},
                 {"BeyannameGitti_Str", "<null>"},
                 {"BeyannamePDFBelirlendi_Str", "X"}},
                QStringLiteral("first"));
    ob.last();
    beklenenler(ob,
                {{"SorumluPersonelIDStr", "<null>"},
                 {"OnBeyannameNoStr", ""},
                 {"OnBeyannameFirmaStr", "<null>"},
                 {"TesnarDekontIDStr", "<null>"},
                 {"TesnarDosyaIDStr", "<null>"},
                 {"TesnarFaturaIDStr", "<null>"}},
                QStringLiteral("last"));
}

TEST_F(Datasets, PreDeclarationLinesShowTheirInvoiceLines) {
    const int fatura = t.insert("OV_Fatura", {{"FaturaNo", "F-77"},
                                              {"IthalatNo", "IT-5"},
                                              {"Gonderildi", true},
                                              {"FZVGonderildi", false}});
    const int kalem =
        t.insert("OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 3}, {"ParcaKodu", "P-9"}});
    const int ob = t.insert("OV_OnBeyanname", {});
    t.insert("OV_OnBeyannameKalem",
             {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem}, {"Birlestirilmesin", true}});
    t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"BeyannameKalemSiraNo", 2}});

    Dataset& g = *v.AQOV_OnBeyannameKalem_Grid;
    g.open();
    satiraGit(g, "FaturaKalemID", kalem);
    beklenenler(g,
                {{"SiraStr", "3"},
                 {"FaturaNoStr", "F-77"},
                 {"ParcaKoduStr", "P-9"},
                 {"FaturaGonderildi_Str", "X"},
                 {"FaturaImageGonderildi_str", ""},
                 {"FZVGonderildi_Str", ""},
                 {"Birlestirilmesin_Str", "X"}},
                QStringLiteral("with line"));
    g.last();
    beklenenler(g, {{"FaturaNoStr", "<null>"}, {"FZVGonderildi_Str", "<null>"}},
                QStringLiteral("without line"));

    Dataset& k = *v.AQOV_OnBeyannameKalem;
    k.paramByName(QStringLiteral("OnBeyannameID")).setValue(ob);
    k.open();
    satiraGit(k, "FaturaKalemID", kalem);
    beklenenler(k, {{"IthalatNo_Str", "IT-5"}, {"Birlestirilmesin_Str", "X"}},
                QStringLiteral("line"));

    Dataset& o = *v.AQOV_obFaturaKalem;
    o.open();
    EXPECT_EQ(deger(o, "FaturaNoStr"), QStringLiteral("F-77"));
}

TEST_F(Datasets, DeclarationFilesShowTheirExportState) {
    const int gonderici = t.adres(QStringLiteral("GÖNDERİCİ"), {}, 1, QStringLiteral("9"));
    struct Dosya {
        bool gonderildi;
        int gonderimler;
        const char* durum;
    };
    const Dosya dosyalar[] = {{true, 0, "Evet"}, {false, 2, "Yeniden Gönder"}, {false, 0, "Hayır"}};
    for (const Dosya& d : dosyalar) {
        const int id = t.insert("DOSYALAR", {{"DOSYAYIL", 2024},
                                             {"DOSYANO", 7},
                                             {"BEYANNAMEIPTAL", false},
                                             {"DATAEXPORTED", d.gonderildi},
                                             {"GONDERILENGUMRUKKODU", "340100"},
                                             {"GONDERICIADRESID", gonderici},
                                             {"ALICIADRESID", 0}});
        for (int i = 0; i < d.gonderimler; ++i)
            t.insert("ZEVEXPORT", {{"DOSYAID", id}, {"DATAEXPORTTYPE", i}});
    }
    t.insert("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 8}, {"BEYANNAMEIPTAL", true}});

    Dataset& d = *v.AQDosyalar;
    d.open();
    ASSERT_EQ(d.recordCount(), 3);  // the cancelled file is not listed
    for (const Dosya& e : dosyalar) {
        beklenenler(d,
                    {{"C_DATAEXPORTEDSTR", e.durum},
                     {"C_DOSYANOSTR", "2024/000007"},
                     {"C_GONDERILENGUMRUKADI", "İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ"},
                     {"C_GONDERICIADI", "GÖNDERİCİ"},
                     {"C_GONDERICIVERGINO", "9"},
                     {"C_ALICIADI", ""},
                     {"C_ALICIVERGINO", ""}},
                    QString::fromUtf8(e.durum));
        d.next();
    }

    Dataset& z = *v.AQZevExport;
    z.paramByName(QStringLiteral("DOSYAID")).setValue(2);
    z.open();
    ASSERT_EQ(z.recordCount(), 2);
    EXPECT_EQ(deger(z, "DATAEXPORTTYPESTR"), QStringLiteral("XML"));
    z.next();
    EXPECT_EQ(deger(z, "DATAEXPORTTYPESTR"), QStringLiteral("Text"));
}

TEST_F(Datasets, SmallerListsShowTheirTexts) {
    const int kullanici =
        t.kullanici(QStringLiteral("ALI"), QStringLiteral("x"), QStringLiteral("Ali Kaya"));
    t.adres(QStringLiteral("GÖNDEREN GMBH"), QStringLiteral("REF-1"), 1);

    const int fatura = t.insert("OV_Fatura", {});
    for (bool bekle : {true, false})
        t.insert("OV_FaturaBelgeler", {{"FaturaID", fatura}, {"BasvuruSonucuBeklenecek", bekle}});
    Dataset& b = *v.AQOV_FaturaBelgeler;
    b.paramByName(QStringLiteral("FaturaID")).setValue(fatura);
    b.open();
    EXPECT_EQ(deger(b, "BSB_Str"), QStringLiteral("Bekleniyor"));
    b.next();
    EXPECT_EQ(deger(b, "BSB_Str"), QStringLiteral("Beklenmiyor"));

    const int ob = t.insert("OV_OnBeyanname", {});
    t.insert("OV_OzetBeyan", {{"OnBeyannameID", ob},
                              {"AmbarIci", "1"},
                              {"BaskaBirRejIleAcilacak", "0"},
                              {"TSTumuBirKismi", "2"}});
    t.insert("OV_OzetBeyan", {{"OnBeyannameID", ob}, {"TSTumuBirKismi", "1"}});
    Dataset& o = *v.AQOV_OzetBeyanAcma;
    o.paramByName(QStringLiteral("OnBeyannameID")).setValue(ob);
    o.open();
    beklenenler(o, {{"AMBARICISTR", "X"}, {"BASKAREJIMSTR", "<null>"}, {"TUMUBIRKISMISTR", "TÜMÜ"}},
                QStringLiteral("first"));
    o.next();
    beklenenler(o, {{"AMBARICISTR", "<null>"}, {"TUMUBIRKISMISTR", "BİR KISMI"}},
                QStringLiteral("second"));

    t.insert("OV_TedarikciBeyan",
             {{"GondericiFirmaReferansNo", "ref-1"}, {"TercihliMenseiUlkeKodu", "052"}});
    t.insert("OV_TedarikciBeyan", {{"GondericiFirmaReferansNo", "YOK"}});
    Dataset& tb = *v.AQOV_TedarikciBeyan;
    tb.open();
    beklenenler(
        tb, {{"GondericiFirmaAdiStr", "GÖNDEREN GMBH"}, {"TercihliMenseiUlkeAdiStr", "TÜRKİYE"}},
        QStringLiteral("known sender"));
    tb.next();
    beklenenler(tb, {{"GondericiFirmaAdiStr", ""}, {"TercihliMenseiUlkeAdiStr", ""}},
                QStringLiteral("unknown sender"));

    t.insert("OV_ParcaVergiRapor",
             {{"KullaniciID", kullanici}, {"MenseiUlke", "400"}, {"TicaretYapilanUlke", "999"}});
    Dataset& p = *v.AQOV_ParcaVergiRapor;
    p.paramByName(QStringLiteral("KullaniciID")).setValue(kullanici);
    p.open();
    beklenenler(p,
                {{"MenseiUlkeStr", "AMERİKA BİRLEŞİK DEVLETLERİ"}, {"TicaretYapilanUlkeStr", ""}},
                QStringLiteral("report"));

    const int dekont =
        t.insert("FTDEKONT", {{"FTDSIRANO", 12}, {"FTDTARIH", "2024-01-02 00:00:00.000"}});
    t.insert("OV_EkDekontlar", {{"OnBeyannameID", ob}, {"TesnarDekontID", dekont}});
    Dataset& e = *v.AQOV_EkDekontlar;
    e.paramByName(QStringLiteral("OnBeyannameID")).setValue(ob);
    e.open();
    EXPECT_EQ(e.fieldByName(QStringLiteral("DekontNo")).asInteger(), 12);
    EXPECT_EQ(e.fieldByName(QStringLiteral("DekontTarihi")).asDateTime(),
              ov::TDateTime::fromDate(QDate(2024, 1, 2)));

    const int boom = t.insert("OV_BOOM", {{"KullaniciId", kullanici}, {"ParcaKodu", "P"}});
    Dataset& bm = *v.AQOV_BoomTesnarHareket;
    t.insert("OV_BOOMTesnarHareket", {{"BOOMID", boom}, {"KullaniciId", kullanici}});
    bm.paramByName(QStringLiteral("BOOMID")).setValue(boom);
    bm.open();
    EXPECT_EQ(deger(bm, "KullaniciIdStr"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(bm.fieldByName(QStringLiteral("KullaniciIdStr")).displayLabel(),
              QStringLiteral("Kullanıcı"));
    Dataset& bb = *v.AQOV_BOOM;
    bb.setSql(
        QStringLiteral("SELECT *,CASE WHEN (SELECT COUNT(*) AS TOPLAM FROM OV_MasterData "
                       "WITH(NOLOCK) WHERE FIRMAID = OV_BOOM.FIRMAID AND PARCAKODU = "
                       "OV_BOOM.ParcaKodu) > 0 THEN 'Var' ELSE 'YOK' END AS [MDStr] FROM "
                       "OV_BOOM AS OV_BOOM WITH(NOLOCK) WHERE BOOMID = ?"));
    bb.setParams({boom});
    bb.open();
    EXPECT_EQ(deger(bb, "KullaniciIdStr"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(deger(bb, "MDStr"), QStringLiteral("YOK"));
}

// Where a row needs nothing of another table, that table is not read: with it gone the fields
// still come.
TEST_F(Datasets, RowsThatNeedNoOtherTableDoNotReadIt) {
    t.insert("OV_Fatura", {{"FaturaNo", "F-1"}});
    t.insert(
        "DOSYALAR",
        {{"DOSYAYIL", 2024}, {"DOSYANO", 1}, {"BEYANNAMEIPTAL", false}, {"DATAEXPORTED", true}});
    t->exec(QStringLiteral("ALTER TABLE OV_OnBeyanname RENAME TO OV_OnBeyanname_X"));
    t->exec(QStringLiteral("ALTER TABLE ZEVEXPORT RENAME TO ZEVEXPORT_X"));

    Dataset& f = *v.AQOV_Fatura;
    f.open();
    EXPECT_EQ(deger(f, "BeyanTuru_Str"), QString());  // the kinds are not asked for
    Dataset& d = *v.AQDosyalar;
    d.open();
    EXPECT_EQ(deger(d, "C_DATAEXPORTEDSTR"), QStringLiteral("Evet"));

    beyanTurleriGoster = true;
    f.requery();
    EXPECT_THROW(f.fieldByName(QStringLiteral("BeyanTuru_Str")).asString(), ov::DbError);
}
