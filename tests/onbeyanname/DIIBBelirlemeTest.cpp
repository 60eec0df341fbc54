#include <gtest/gtest.h>

#include "onbeyanname/DIIBBelirleme.h"
#include "onbeyanname/KalemKomutlariFixture.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

TEST(DIIBBakiye, ListQuantityLessDeclaredPlusAndMinusDifferencesLessThisRun) {
    struct Durum {
        double miktar, beyan, arti, eksi, verilen, bakiye;
    };
    const Durum durumlar[] = {
        {100, 60, 5, 10, 0, 35},
        {100, 60, 5, 10, 35, 0},
        {100, 0, 0, 0, 0, 100},
        {100, 120, 0, 0, 0, -20},
    };
    for (const Durum& d : durumlar)
        EXPECT_DOUBLE_EQ(DIIBKalanBakiye(d.miktar, d.beyan, d.arti, d.eksi, d.verilen), d.bakiye);
}

TEST(DIIBBakiye, ListKindFollowsTheThirdCharacter) {
    EXPECT_EQ(DIIBListeTuru("10112345678"), 1);
    EXPECT_EQ(DIIBListeTuru("10312345678"), 1);
    EXPECT_EQ(DIIBListeTuru("10212345678"), 2);
    EXPECT_EQ(DIIBListeTuru("10"), 2);
}

// One export-list row of 100 for 10.1.12345.678: 60 declared, +5 and -10 in differences, so
// 35 remain. The import list holds the same code with plenty, to show it is not the one read.
class DIIBBelirlemeTest : public KalemKomutlariTest {
protected:
    void SetUp() override {
        KalemKomutlariTest::SetUp();
        const int diib = insert(
            "DAHILDEISLEME", {{"BELGEYIL", 2026}, {"BELGEKODALAN1", "A"}, {"BELGEKODALAN2", "1"}});
        const int liste =
            insert("IHRACATLISTESI",
                   {{"DAHILDEISLEMEID", diib}, {"SATIRKODU", "10.1.12345.678"}, {"MIKTAR", 100}});
        insert("ITHALATLISTESI",
               {{"DAHILDEISLEMEID", diib}, {"SATIRKODU", "10.1.12345.678"}, {"MIKTAR", 100000}});
        beyanname("EX", "26340100EX000001", 60);
        beyanname("AN", "26340100AN000001", 1000);  // warehouse: not counted
        beyanname("EX", "", 1000);                  // not registered: not counted
        insert("LISTEFARK",
               {{"LISTETUR", 1}, {"LISTEID", liste}, {"EKSIARTI", 1}, {"FARKMIKTAR", 5}});
        insert("LISTEFARK",
               {{"LISTETUR", 1}, {"LISTEID", liste}, {"EKSIARTI", 2}, {"FARKMIKTAR", 10}});
        insert("LISTEFARK",
               {{"LISTETUR", 2}, {"LISTEID", liste}, {"EKSIARTI", 1}, {"FARKMIKTAR", 500}});
        // The first code is empty: only the second is tried.
        insert("OV_MasterData", {{"FIRMAID", firma},
                                 {"PARCAKODU", "P-1"},
                                 {"SATIRKODU", " "},
                                 {"SATIRKODU2", "10112345678"}});
    }
    void beyanname(const char* tur, const char* tescil, double miktar) {
        const int dosya = insert("DOSYALAR", {{"BEYANTURU", tur}, {"TESCILNO", tescil}});
        insert("KALEMLER",
               {{"DOSYAID", dosya}, {"SATIRKODU", "10112345678"}, {"MIKTARISTATISTIKI", miktar}});
    }
    TKalemKomutSonucu belirle() {
        return DIIBBelirle(baslik(), [](const QString&) { return true; });
    }
};

const char* const kVerildi =
    "8708.99.97.90.00 GTİP'li P-1 nolu parçanın 10.1.12345.678 satır kodu için yeterli bakiye "
    "var! Aktarıldı.";
const char* const kBulunamadi =
    "8708.99.97.90.00 GTİP'li P-1 nolu parçaya ait girilen satır kodları için yeterli bakiye "
    "içeren DIIB belgesi bulunamadı!";

TEST_F(DIIBBelirlemeTest, GivesTheCodeWhileTheBalanceCoversTheLineAndCountsWhatItGave) {
    struct Durum {
        const char* ad;
        std::vector<double> miktarlar;
        std::vector<bool> verildi;
    };
    const Durum durumlar[] = {
        {"exactly the balance", {35}, {true}},
        {"one more than the balance", {36}, {false}},
        // Two lines of 20 would each fit the 35 alone; the second must see the first's 20.
        {"two lines over the balance together", {20, 20}, {true, false}},
        {"two lines within the balance", {20, 15}, {true, true}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        t->db().exec(QStringLiteral("DELETE FROM OV_OnBeyannameKalem"));
        std::vector<int> kalemler;
        QString rapor = QStringLiteral("İŞLEM TAMAMLANDI.\n");
        for (size_t i = 0; i < d.miktarlar.size(); ++i) {
            kalemler.push_back(kalem(faturaKalemi("P-1"), {{"IstatistikiMiktar", d.miktarlar[i]}}));
            rapor +=
                QStringLiteral("\n") + QString::fromUtf8(d.verildi[i] ? kVerildi : kBulunamadi);
        }
        const TKalemKomutSonucu r = belirle();
        EXPECT_EQ(r.Mesaj, rapor);
        for (size_t i = 0; i < kalemler.size(); ++i)
            EXPECT_EQ(alan(kalemler[i], "DIIBSatirKodu").toString(),
                      d.verildi[i] ? "10.1.12345.678" : "")
                << i;
    }
}

TEST_F(DIIBBelirlemeTest, PartWithoutCodesGetsTwoEntriesAndPartWithoutMasterDataNone) {
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "P-2"}});
    const int kodsuz = kalem(faturaKalemi("P-2"), {{"IstatistikiMiktar", 1}});
    const int mdsiz = kalem(faturaKalemi("P-9"), {{"IstatistikiMiktar", 1}});
    const TKalemKomutSonucu r = belirle();
    EXPECT_EQ(r.Mesaj,
              "İŞLEM TAMAMLANDI.\n\n"
              "8708.99.97.90.00 GTİP'li P-2 Parça nolu parçaya ait satır kodu girişi yok.\n"
              "8708.99.97.90.00 GTİP'li P-2 nolu parçaya ait girilen satır kodları için yeterli "
              "bakiye içeren DIIB belgesi bulunamadı!");
    EXPECT_FALSE(r.Yazildi);
    EXPECT_TRUE(alan(kodsuz, "DIIBSatirKodu").isNull());
    EXPECT_TRUE(alan(mdsiz, "DIIBSatirKodu").isNull());
}

TEST_F(DIIBBelirlemeTest, NoToTheQuestionChangesNothing) {
    const int k = kalem(faturaKalemi("P-1"), {{"IstatistikiMiktar", 1}});
    ScriptedUiGuard ui;
    ui->expectAsk(startsWith("DİİB Belgeleri taranarak yeterli bakiye durumlarına göre Satır "
                             "Kodu aktarımları yapılacaktır."),
                  Ui::Answer::No);
    const TKalemKomutSonucu r = DIIBBelirle(baslik());
    EXPECT_TRUE(r.Mesaj.isEmpty());
    EXPECT_TRUE(alan(k, "DIIBSatirKodu").isNull());
}

}  // namespace
}  // namespace ov::test
