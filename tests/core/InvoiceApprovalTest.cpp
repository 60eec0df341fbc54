#include "core/InvoiceApproval.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/DataModuleFixture.h"
#include "platform/db/Dataset.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::DataModuleTest;

namespace {

const QString kBaslik = QStringLiteral("Fatura No: F-1 Fatura GUID: G-1");

// The values with those of `degisen` in place of the same columns, or added.
NamedValues ile(NamedValues v, const NamedValues& degisen) {
    for (const auto& [ad, deger] : degisen) {
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == ad; });
        if (it != v.end())
            it->second = deger;
        else
            v.append({ad, deger});
    }
    return v;
}

class InvoiceApprovalTest : public DataModuleTest {
protected:
    void TearDown() override {
        q.reset();  // before the connection it stands on
        DataModuleTest::TearDown();
    }
    // An invoice of 100.00 (120 - 30 side costs + 10 discount) with gross 3 and net 2.
    int fatura(const NamedValues& degisen = {}) {
        const NamedValues v = {{"FaturaNo", "F-1"},   {"FaturaGUID", "G-1"},
                               {"FaturaTutari", 120}, {"TedarikDisiYanMasraf", 30},
                               {"IskontoTutar", 10},  {"BrutKG", 3},
                               {"NetKG", 2}};
        return insert("OV_Fatura", ile(v, degisen));
    }
    // A complete line; `degisen` overrides columns.
    int kalem(int faturaID, int sira, const NamedValues& degisen = {}) {
        const NamedValues v = {{"FaturaID", faturaID},
                               {"Sira", sira},
                               {"ParcaKodu", QStringLiteral("P-%1").arg(sira)},
                               {"Tutari", 50},
                               {"BrutKG", 1.5},
                               {"NetKG", 1},
                               {"Miktar", 4},
                               {"MiktarBirimi", "C62"},
                               {"IstatistikiMiktar", 4},
                               {"IstatistikiMiktarBirimi", "C62"},
                               {"MenseiUlke", "004"},
                               {"GTIP", "870829900000"}};
        return insert("OV_FaturaKalem", ile(v, degisen));
    }
    Dataset& sorgu(int faturaID) {
        q = std::make_unique<Dataset>(dm->TesnarDB.get());
        q->setSql(QStringLiteral("SELECT * FROM OV_Fatura WHERE FaturaID = ?"));
        q->setParams({faturaID});
        q->open();
        return *q;
    }
    QVariant kolon(int faturaID, const char* ad) {
        return t->db().scalar(
            QStringLiteral("SELECT %1 FROM OV_Fatura WHERE FaturaID = ?").arg(QLatin1String(ad)),
            {faturaID});
    }
    bool onayla(int faturaID, QString& rapor, const char* mod = "Toplu", bool onay = true) {
        return FaturaOnayla(QLatin1String(mod), onay, sorgu(faturaID), faturaID, rapor);
    }
    // The same in a bulk run: the lines read with the batch's.
    bool topluOnayla(int faturaID, QString& rapor, bool onay = true) {
        TFaturaOnayCalismasi calisma;
        calisma.Oku({faturaID}, !onay);
        return FaturaOnayla(QStringLiteral("Toplu"), onay, sorgu(faturaID), faturaID, rapor,
                            &calisma);
    }
    std::unique_ptr<Dataset> q;
};

TEST_F(InvoiceApprovalTest, ConsistentInvoiceIsApprovedWithKKDF) {
    const int f = fatura();
    kalem(f, 1);
    kalem(f, 2, {{"DIIBSatirKodu", ""}, {"RemovedLine", QVariant()}});
    kalem(f, 3, {{"RemovedLine", true}, {"Tutari", 999}, {"MenseiUlke", ""}});  // removed
    QString rapor;
    EXPECT_TRUE(onayla(f, rapor));
    EXPECT_EQ(rapor, kBaslik + "\rFatura onaylandı.\r");
    EXPECT_EQ(kolon(f, "Onaylandi").toBool(), true);
    EXPECT_EQ(kolon(f, "KKDFTutari").toDouble(), 6.0);  // 6 % of 100
}

TEST_F(InvoiceApprovalTest, OneCentOffIsRefusedWithTheFullReport) {
    const int f = fatura({{"Onaylandi", true}});
    kalem(f, 1);
    kalem(f, 2, {{"Tutari", 50.01}});
    QString rapor;
    EXPECT_FALSE(onayla(f, rapor));
    EXPECT_EQ(rapor,
              kBaslik +
                  "\rFaturanın kalem kıymet toplamları,Brüt ve NetKG toplamları fatura toplamları "
                  "ile eşit olmalı, tüm kalemlerin Menşei Ülke bilgisi,İstatistiki Miktar "
                  "bilgileri girilmeli ve miktar birimi KGM olan kalemlerin miktarları Kalem Net "
                  "KG ile tutarlı olmalıdır. Sorun var lütfen kontrol ediniz!\r\r"
                  "Fatura Tutarı: 100  Kalemler Toplamı (+TDYM): 100,01\r"
                  "Fatura Brüt KG: 3  Kalemler Brüt KG Toplamı: 3\r"
                  "Fatura Net KG: 2  Kalemler Net KG Toplamı: 2\r"
                  "Menşei girilmeyen kalemler: \r"
                  "İstatistiki miktar yada birimi girilmeyen kalemler: \r"
                  "NetKG 0 KG olan Kalemler: \r"
                  "Kalem birimi KGM olup kalem miktarı Kalem Net KG'den farklı olan kalemler: \r"
                  "Kalem Sıra No girilmeyen kalemlerin parça kodları:\r"
                  "Faturada Bedelsiz işaretli:Hayır\r"
                  "Bedelsiz Fatura kalemlerinde, DIIB Bilgisi bulunanan sıra numaraları:\r");
    EXPECT_EQ(kolon(f, "Onaylandi").toBool(), false);
}

struct KalemHatasi {
    const char* ad;
    NamedValues kalem2;
    NamedValues fatura;
    const char* raporParcasi;
};

TEST_F(InvoiceApprovalTest, LineFaultsBlockApproval) {
    const KalemHatasi cases[] = {
        {"no origin", {{"MenseiUlke", "  "}}, {}, "Menşei girilmeyen kalemler: 2\r"},
        {"origin of tabs and no-break spaces",
         {{"MenseiUlke", QStringLiteral("\t\u00A0")}},
         {},
         "Menşei girilmeyen kalemler: 2\r"},
        {"no statistical unit",
         {{"IstatistikiMiktarBirimi", ""}},
         {},
         "İstatistiki miktar yada birimi girilmeyen kalemler: 2\r"},
        {"statistical unit of spaces",
         {{"IstatistikiMiktarBirimi", " "}},
         {},
         "İstatistiki miktar yada birimi girilmeyen kalemler: 2\r"},
        {"zero statistical quantity",
         {{"IstatistikiMiktar", 0}},
         {},
         "İstatistiki miktar yada birimi girilmeyen kalemler: 2\r"},
        {"KGM quantity differs from net weight",
         {{"MiktarBirimi", "KGM"}, {"Miktar", 10}, {"NetKG", 9.5}},
         {{"NetKG", 10.5}},
         "Kalem birimi KGM olup kalem miktarı Kalem Net KG'den farklı olan kalemler: 2\r"},
        {"zero net weight", {{"NetKG", 0}}, {{"NetKG", 1}}, "NetKG 0 KG olan Kalemler: 2\r"},
        {"negative line number",
         {{"Sira", -1}},
         {},
         "Kalem Sıra No girilmeyen kalemlerin parça kodları:P-2\r"},
        {"free-of-charge invoice with DİİB",
         {{"DIIBNo", "D-1"}},
         {{"Bedelsiz", true}},
         "Faturada Bedelsiz işaretli:Evet\rBedelsiz Fatura kalemlerinde, DIIB Bilgisi bulunanan "
         "sıra numaraları:2\r"},
        {"free-of-charge line with DİİB",
         {{"Bedelsiz", true}, {"DIIBSatirKodu", "01.1"}},
         {},
         "Faturada Bedelsiz işaretli:Hayır\rBedelsiz Fatura kalemlerinde, DIIB Bilgisi "
         "bulunanan sıra numaraları:2\r"},
        {"free-of-charge line with a DİİB line code of spaces",
         {{"Bedelsiz", true}, {"DIIBSatirKodu", " "}},
         {},
         "Bedelsiz Fatura kalemlerinde, DIIB Bilgisi bulunanan sıra numaraları:2\r"},
        {"empty header weight never matches",
         {},
         {{"BrutKG", QVariant()}},
         "Fatura Brüt KG:   Kalemler Brüt KG Toplamı: 3\r"},
    };
    for (const bool toplu : {false, true}) {
        for (const KalemHatasi& c : cases) {
            SCOPED_TRACE(std::string(c.ad) + (toplu ? ", bulk" : ", alone"));
            const int f = fatura(c.fatura);
            kalem(f, 1);
            kalem(f, 2, c.kalem2);
            QString rapor;
            EXPECT_FALSE(toplu ? topluOnayla(f, rapor) : onayla(f, rapor));
            EXPECT_TRUE(rapor.contains(QString::fromUtf8(c.raporParcasi))) << rapor.toStdString();
            EXPECT_EQ(kolon(f, "Onaylandi").toBool(), false);
        }
    }
}

TEST_F(InvoiceApprovalTest, WeightSumsCompareAtTheirDecimals) {
    const int f = fatura({{"FaturaTutari", 170}, {"BrutKG", 0.6}, {"NetKG", 0.3}});
    kalem(f, 1, {{"BrutKG", 0.1}, {"NetKG", 0.1}});
    kalem(f, 2, {{"BrutKG", 0.2}, {"NetKG", 0.1}});
    kalem(f, 3, {{"BrutKG", 0.3}, {"NetKG", 0.1}});
    QString rapor;
    EXPECT_TRUE(onayla(f, rapor)) << rapor.toStdString();
}

TEST_F(InvoiceApprovalTest, InvoiceWithoutLines) {
    QString rapor;
    const int sifir = fatura({{"FaturaTutari", 0},
                              {"TedarikDisiYanMasraf", 0},
                              {"IskontoTutar", 0},
                              {"BrutKG", 0},
                              {"NetKG", 0}});
    EXPECT_TRUE(onayla(sifir, rapor));
    EXPECT_EQ(kolon(sifir, "KKDFTutari").toDouble(), 0.0);
    EXPECT_FALSE(onayla(fatura(), rapor));
}

TEST_F(InvoiceApprovalTest, ExistingKKDFStaysAndExemptLinesDoNotCount) {
    insert("KKDFMUAFIYET", {{"KODU", "8708"}, {"HARIC", false}});
    const int f = fatura({{"KKDFTutari", 1.23}});
    kalem(f, 1);
    kalem(f, 2);
    QString rapor;
    EXPECT_TRUE(onayla(f, rapor));
    EXPECT_EQ(kolon(f, "KKDFTutari").toDouble(), 1.23);

    const int g = fatura();
    kalem(g, 1);                                  // exempt
    kalem(g, 2, {{"GTIP", "9401.20.00.00.00"}});  // counts: 50
    kalem(g, 3, {{"GTIP", "9401200000"}, {"DIIBSatirKodu", "01.1"}, {"Tutari", 0}});
    EXPECT_EQ(KKDFTutariHesapla(g), Currency::fromDouble(3));
    const int h = fatura();
    kalem(h, 1, {{"GTIP", "9401200000"}, {"Tutari", 12.25}});
    EXPECT_EQ(KKDFTutariHesapla(h), Currency::fromDouble(0.74));  // 0.735: the half goes to even

    // A DİİB line code of spaces is none; a blank tariff code never counts.
    for (const bool toplu : {false, true}) {
        SCOPED_TRACE(toplu ? "bulk" : "alone");
        const int i = fatura();
        kalem(i, 1, {{"GTIP", "9401200000"}, {"DIIBSatirKodu", "  "}});
        kalem(i, 2, {{"GTIP", " "}});
        QString rapor;
        EXPECT_TRUE(toplu ? topluOnayla(i, rapor) : onayla(i, rapor)) << rapor.toStdString();
        EXPECT_EQ(kolon(i, "KKDFTutari").toDouble(), 3.0);
    }
}

struct KaldirmaCase {
    const char* ad;
    int superKullanici;
    const char* mod;
    bool soru;
    Ui::Answer cevap;
    bool sonuc;
    bool onayli;
    const char* rapor;
};

TEST_F(InvoiceApprovalTest, RemovingAnApprovalOfAUsedInvoice) {
    const char* reddedildi =
        "\rFatura bir ön beyannamede kullanıldığı için ONAYSIZ hale getirilemez!\r";
    const KaldirmaCase cases[] = {
        {"user, one invoice", 0, "Tek", false, Ui::Answer::Ok, false, true, reddedildi},
        {"super-user, bulk", 1, "Toplu", false, Ui::Answer::Ok, false, true, reddedildi},
        {"super-user confirms", 1, "Tek", true, Ui::Answer::Ok, true, false,
         "\rFatura ön beyannamede kullanılmasına rağmen yönetici yetkisi ile onayı "
         "kaldırıldı.\r"},
        {"super-user cancels", 1, "Tek", true, Ui::Answer::Cancel, false, true, reddedildi},
    };
    for (const KaldirmaCase& c : cases) {
        SCOPED_TRACE(c.ad);
        const int f = fatura({{"Onaylandi", true}});
        kalem(f, 1);
        const int k2 = kalem(f, 2);
        const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}});
        insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k2}});
        dm->SuperKullanici = c.superKullanici;
        test::ScriptedUiGuard ui;
        if (c.soru)
            ui->expectAsk(startsWith(QStringLiteral("UYARI: Fatura bir ön beyannamede "
                                                    "kullanılmıştır.\rYönetici yetkisine")),
                          c.cevap);
        Dataset& s = sorgu(f);
        if (QLatin1String(c.mod) == QLatin1String("Tek"))
            s.edit();
        QString rapor;
        EXPECT_EQ(FaturaOnayla(QLatin1String(c.mod), false, s, f, rapor), c.sonuc);
        EXPECT_EQ(rapor, kBaslik + QString::fromUtf8(c.rapor));
        EXPECT_EQ(s.fieldByName(QStringLiteral("Onaylandi")).asBoolean(), c.onayli);
    }
}

TEST_F(InvoiceApprovalTest, ABulkReadTellsWhichInvoicesPreDeclarationsUse) {
    const int kullanilan = fatura({{"Onaylandi", true}}), serbest = fatura({{"Onaylandi", true}});
    const int kaldirilmis = fatura({{"Onaylandi", true}});
    kalem(kullanilan, 1);
    const int k2 = kalem(kullanilan, 2);
    kalem(serbest, 1);
    kalem(serbest, 2);
    kalem(kaldirilmis, 1);
    kalem(kaldirilmis, 2);
    const int k3 = kalem(kaldirilmis, 3, {{"RemovedLine", true}});  // a removed line's use
    const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k2}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", k3}});
    // Beyond one group of bound ids, with ids of no invoice among them.
    QList<int> idler{kullanilan, serbest, kaldirilmis};
    for (int i = 0; i < 250; ++i)
        idler.insert(1, 100000 + i);
    TFaturaOnayCalismasi calisma;
    calisma.Oku(idler, true);
    EXPECT_TRUE(calisma.Kullanilmis(kullanilan));
    EXPECT_FALSE(calisma.Kullanilmis(serbest));
    EXPECT_FALSE(calisma.Kullanilmis(kaldirilmis));
    const struct {
        int fatura;
        const char* rapor;
    } cases[] = {
        {kullanilan, "\rFatura bir ön beyannamede kullanıldığı için ONAYSIZ hale getirilemez!\r"},
        {serbest, "\rFatura onayı kaldırıldı.\r"},
        {kaldirilmis, "\rFatura onayı kaldırıldı.\r"},
    };
    for (const auto& c : cases) {
        QString rapor;
        FaturaOnayla(QStringLiteral("Toplu"), false, sorgu(c.fatura), c.fatura, rapor, &calisma);
        EXPECT_EQ(rapor, kBaslik + QString::fromUtf8(c.rapor));
    }
    // Approving does not ask.
    calisma.Oku(idler, false);
    EXPECT_FALSE(calisma.Kullanilmis(kullanilan));
}

TEST_F(InvoiceApprovalTest, RemovingAnApprovalOfAnUnusedInvoice) {
    const int f = fatura({{"Onaylandi", true}});
    kalem(f, 1);
    kalem(f, 2);
    QString rapor;
    EXPECT_TRUE(onayla(f, rapor, "Toplu", false));
    EXPECT_EQ(rapor, kBaslik + "\rFatura onayı kaldırıldı.\r");
    EXPECT_EQ(kolon(f, "Onaylandi").toBool(), false);

    // An inconsistent invoice keeps its state and reports nothing.
    const int g = fatura({{"Onaylandi", true}});
    kalem(g, 1);
    EXPECT_FALSE(onayla(g, rapor, "Toplu", false));
    EXPECT_EQ(rapor, kBaslik + "\r");
    EXPECT_EQ(kolon(g, "Onaylandi").toBool(), true);
}

TEST_F(InvoiceApprovalTest, UnitsOfTheLines) {
    const int f = fatura();
    kalem(f, 1);
    kalem(f, 2, {{"MiktarBirimi", "XYZ"}, {"IstatistikiMiktarBirimi", "ABC"}});
    kalem(f, 3, {{"MiktarBirimi", ""}});
    QString rapor;
    EXPECT_FALSE(FaturaKalemBirimKontrol(QStringLiteral("Toplu"), sorgu(f), f, rapor));
    EXPECT_EQ(rapor, kBaslik +
                         "\rKalem Sıra No :2 Miktar birimi yanlış XYZ\rKalem Sıra No :2 "
                         "İstatistiki Miktar birimi yanlış  ABC\r\r");
    const int g = fatura();
    kalem(g, 1);
    EXPECT_TRUE(FaturaKalemBirimKontrol(QStringLiteral("Toplu"), sorgu(g), g, rapor));
    EXPECT_EQ(rapor, kBaslik + "\r\r");
}

struct MuafiyetCase {
    const char* ad;
    QList<QPair<const char*, bool>> satirlar;  // KODU, HARIC
    bool muaf;
};

TEST_F(InvoiceApprovalTest, KKDFExemptionByLongestPrefix) {
    const MuafiyetCase cases[] = {
        {"no row", {}, false},
        {"exemption", {{"8703", false}}, true},
        {"longer exception", {{"8703", false}, {"8703.23", true}}, false},
        {"longer exemption again",
         {{"8703", false}, {"8703.23", true}, {"8703.23.19", false}},
         true},
        {"exception of equal length", {{"8703.23", false}, {"8703.23", true}}, true},
        {"other code", {{"8704", false}}, false},
    };
    for (const MuafiyetCase& c : cases) {
        SCOPED_TRACE(c.ad);
        t->db().exec(QStringLiteral("DELETE FROM KKDFMUAFIYET"));
        for (const auto& [kod, haric] : c.satirlar)
            insert("KKDFMUAFIYET", {{"KODU", kod}, {"HARIC", haric}});
        EXPECT_EQ(KKDFMuaf(QStringLiteral("8703.23.19.10.00")), c.muaf);
    }
    t->db().exec(QStringLiteral("DELETE FROM KKDFMUAFIYET"));
    insert("KKDFMUAFIYET", {{"KODU", "8703"}, {"HARIC", false}, {"IPTAL", true}});
    EXPECT_FALSE(KKDFMuaf(QStringLiteral("8703.23.19.10.00")));  // cancelled
    insert("KKDFMUAFIYET", {{"KODU", "8703.23"}, {"HARIC", QVariant()}, {"IPTAL", QVariant()}});
    EXPECT_TRUE(KKDFMuaf(QStringLiteral("8703.23.19.10.00")));  // NULL flags count as false
}

}  // namespace
