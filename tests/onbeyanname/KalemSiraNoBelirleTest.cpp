#include <gtest/gtest.h>

#include "onbeyanname/KalemKomutlariFixture.h"
#include "onbeyanname/KalemNumaralama.h"
#include "platform/db/SqlTrace.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

const char* const kSoru =
    "Ön beyanname kalemlerinin Tesnar Beyanname kalem sıra numaralarını belirlemek istiyor "
    "musunuz?";

using KalemSiraNoBelirleTest = KalemKomutlariTest;

TEST_F(KalemSiraNoBelirleTest, AsksThenWritesEveryLinesNumber) {
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "P-1"}, {"GOZETIMBELGESINO", "GZ"}});
    const int a = kalem(faturaKalemi("P-1"), {{"BeyannameKalemSiraNo", 7}});
    const int b = kalem(faturaKalemi("P-1", "FR"));
    const int c = kalem(faturaKalemi("P-1"), {{"BeyannameKalemSiraNo", 3}});
    ScriptedUiGuard ui;
    ui->expectAsk(kSoru, Ui::Answer::Ok);
    const TKalemKomutSonucu r = KalemSiraNoBelirle(baslik(), false);
    EXPECT_EQ(r.Mesaj, "İşlem tamamlandı.");
    EXPECT_TRUE(r.Yazildi);
    // Lines are taken in their old order (b has none, so it comes first), then sorted stably.
    EXPECT_EQ(alan(b, "BeyannameKalemSiraNo").toInt(), 1);
    EXPECT_EQ(alan(c, "BeyannameKalemSiraNo").toInt(), 2);
    EXPECT_EQ(alan(a, "BeyannameKalemSiraNo").toInt(), 2);
}

TEST_F(KalemSiraNoBelirleTest, CancelWritesNothing) {
    const int a = kalem(faturaKalemi("P-1"), {{"BeyannameKalemSiraNo", 9}});
    ScriptedUiGuard ui;
    ui->expectAsk(kSoru, Ui::Answer::Cancel);
    const TKalemKomutSonucu r = KalemSiraNoBelirle(baslik(), false);
    EXPECT_TRUE(r.Mesaj.isEmpty());
    EXPECT_FALSE(r.Yazildi);
    EXPECT_EQ(alan(a, "BeyannameKalemSiraNo").toInt(), 9);
}

TEST_F(KalemSiraNoBelirleTest, RefusesBeforeAskingWhenALineLacksAValue) {
    const int a = kalem(faturaKalemi("P-1"), {{"BeyannameKalemSiraNo", 9}});
    kalem(faturaKalemi("P-1", ""));
    ScriptedUiGuard ui;  // no question
    const TKalemKomutSonucu r = KalemSiraNoBelirle(baslik(""), false);
    EXPECT_EQ(r.Mesaj,
              "HATA: MENŞEİ ÜLKE,REJİM KODU alan(lar)ı girilmemiş kalemler var! Kalem sıra "
              "numaraları belirlenemez.");
    EXPECT_EQ(alan(a, "BeyannameKalemSiraNo").toInt(), 9);
}

TEST_F(KalemSiraNoBelirleTest, PreDeclarationWithoutLinesDoesNothing) {
    ScriptedUiGuard ui;
    const TKalemKomutSonucu r = KalemSiraNoBelirle(baslik(), false);
    EXPECT_TRUE(r.Mesaj.isEmpty());
    EXPECT_FALSE(r.Yazildi);
}

TEST_F(KalemSiraNoBelirleTest, AFailureOnTheThirdOfFiveWritesKeepsEveryOldNumber) {
    const char* ulkeler[] = {"DE", "FR", "IT", "ES", "PL"};
    std::vector<int> kalemler;
    for (int i = 0; i < 5; ++i)
        kalemler.push_back(
            kalem(faturaKalemi("P-1", ulkeler[i]), {{"BeyannameKalemSiraNo", 11 + i}}));
    {
        UntracedSqlScope sqlite;  // an SQLite trigger standing in for a failing write
        t->db().exec(QStringLiteral("CREATE TRIGGER ariza BEFORE UPDATE ON OV_OnBeyannameKalem "
                                    "WHEN NEW.OnBeyannameKalemID = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'disk arızası'); END")
                         .arg(kalemler[2]));
    }
    const TKalemKomutSonucu r =
        KalemSiraNoBelirle(baslik(), true, [](const QString&) { return true; });
    EXPECT_EQ(r.Mesaj, "HATA: İşlem sırasında hata oluştu! Tekrar deneyiniz.");
    EXPECT_FALSE(r.Yazildi);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(alan(kalemler[size_t(i)], "BeyannameKalemSiraNo").toInt(), 11 + i) << i;
}

TEST_F(KalemSiraNoBelirleTest, ReadsTheKeysOfLineInvoiceLineInvoiceAndMasterData) {
    insert("OV_MasterData", {{"FIRMAID", firma},
                             {"PARCAKODU", "P-1"},
                             {"IHRBEYANTIPI", "A"},
                             {"GOZETIMBELGESINO", "GZ-1"},
                             {"GOZETIMGRUBU", " G1 "},
                             {"TAREKSTEBLIG", "T1"}});
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "X"}, {"PARCAKODU2", "P-2"}});
    const int k1 = kalem(faturaKalemi("P-1", "DE", {{"Bedelsiz", true}, {"DIIBSatirKodu", "D"}}),
                         {{"DIIBSatirKodu", "10.1.1.1"}, {"Birlestirilmesin", true}});
    const int k2 = kalem(faturaKalemi("P-2"));
    const int k3 = kalem(faturaKalemi("P-3"));
    const std::vector<TNumaralamaGirdisi> g = NumaralamaGirdileriniOku(baslik());
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].OnBeyannameKalemID, k1);
    EXPECT_EQ(g[0].DIIBSatirKodu, "10.1.1.1");
    EXPECT_TRUE(g[0].Birlestirilmesin);
    EXPECT_TRUE(g[0].Bedelsiz);
    EXPECT_EQ(g[0].FKDIIBSatirKodu, "D");
    EXPECT_EQ(g[0].FKMiktarBirimi, "C62");
    EXPECT_EQ(g[0].IthalatNo, "IE-1");
    EXPECT_EQ(g[0].OdemeSekli, "1");
    EXPECT_EQ(g[0].TicaretYapilanUlke, "DE");
    EXPECT_TRUE(g[0].MDBulundu);
    EXPECT_EQ(g[0].IHRBEYANTIPI, "A");
    EXPECT_EQ(g[0].GOZETIMGRUBU, " G1 ");
    EXPECT_EQ(g[0].TAREKSTEBLIG, "T1");
    EXPECT_EQ(g[1].OnBeyannameKalemID, k2);
    EXPECT_TRUE(g[1].MDBulundu);  // by the second part code
    EXPECT_EQ(g[2].OnBeyannameKalemID, k3);
    EXPECT_FALSE(g[2].MDBulundu);
}

}  // namespace
}  // namespace ov::test
