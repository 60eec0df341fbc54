#include <gtest/gtest.h>

#include "invoices/DagitimFixture.h"
#include "invoices/TopluAlanlar.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

using D = TTopluDialog;
using A = ov::Ui::Answer;

class TopluAlanlar : public DagitimTest {
protected:
    QString metin(int id, const char* kolon) {
        return deger("OV_Fatura", kolon, "FaturaID", id).toString();
    }
};

TEST_F(TopluAlanlar, ImportNumberIsWrittenAsTypedAfterTheCountQuestion) {
    const int a = fat("A", "USD", 1), b = fat("B", "USD", 1);
    ScriptedUiGuard ui;
    ui->expectAsk("Toplam 2 adet fatura üzerine dağıtım yapılacaktır. Onaylıyor musunuz?", A::Ok)
        .expectMessage("İşlem tamamlandı!");
    EXPECT_TRUE(IthalatNoDagit(kriter(D::IthalatNo), QStringLiteral(" IM-7 "), *dm));
    EXPECT_EQ(metin(a, "IthalatNo"), QStringLiteral(" IM-7 "));
    EXPECT_EQ(metin(b, "IthalatNo"), QStringLiteral(" IM-7 "));
    ui->expectAsk("Toplam 2 adet fatura üzerine dağıtım yapılacaktır. Onaylıyor musunuz?",
                  A::Cancel);
    EXPECT_FALSE(IthalatNoDagit(kriter(D::IthalatNo), QStringLiteral("X"), *dm));
    EXPECT_EQ(metin(a, "IthalatNo"), QStringLiteral(" IM-7 "));
}

TEST_F(TopluAlanlar, BillOfLadingWritesTheTickedFieldsAndClearsOnlyThose) {
    const int a = fat("A", "USD", 1, {{"IthalatNo", "I1"}, {"LadaListNo", "Z"}});
    TKonsimentoGirdisi g;
    g.kriterler = kriter(D::Konsimento);
    g.kriterler.LadaListNo.clear();
    g.kriterler.IthalatNo = QStringLiteral("I1");
    g.Konsimento = QStringLiteral("K-1");
    g.AraKonsimento = QStringLiteral("AK-1");
    g.SaticiID = 11;
    g.AliciID = 12;
    ScriptedUiGuard ui;
    ui->expectMessage("İşlem tamamlandı!");
    EXPECT_TRUE(KonsimentoDagitSil(g, TIslemTipi::Dagit, *dm));
    EXPECT_EQ(metin(a, "Konsimento"), QStringLiteral("K-1"));
    EXPECT_EQ(metin(a, "AraKonsimento"), QStringLiteral("AK-1"));
    EXPECT_EQ(metin(a, "AliciID"), QStringLiteral("12"));
    g.KonsimentoNo = g.AraKonsimentoNo = g.Alici = false;
    ui->expectMessage("İşlem tamamlandı!");
    EXPECT_TRUE(KonsimentoDagitSil(g, TIslemTipi::Sil, *dm));
    EXPECT_EQ(metin(a, "SaticiID"), QStringLiteral("0"));
    EXPECT_EQ(metin(a, "Konsimento"), QStringLiteral("K-1"));
    g.Satici = false;
    ui->expectMessage(
        "HATA: Dağıtım yapılacak herhangi bir alan seçimi yapılmamış! Devam edilemez.");
    EXPECT_FALSE(KonsimentoDagitSil(g, TIslemTipi::Dagit, *dm));
    g.Satici = true;
    g.kriterler.IthalatNo = QStringLiteral("YOK");
    ui->expectMessage("HATA: Silme işlemi yapılacak herhangi bir fatura bulunamadı!");
    EXPECT_FALSE(KonsimentoDagitSil(g, TIslemTipi::Sil, *dm));
}

TEST_F(TopluAlanlar, ArrivalAndATRWriteEverySelectedInvoice) {
    const int a = fat("A", "USD", 1, {{"IthalatNo", "I1"}});
    fat("B", "USD", 1, {{"IthalatNo", "I2"}});
    const auto zaman = ov::TDateTime::fromDateAndTime(QDate(2024, 5, 2), QTime(8, 30));
    ScriptedUiGuard ui;
    ui->expectMessage("İşlem tamamlandı.");
    EXPECT_TRUE(AracGelisZamaniIsle(kriter(D::AracGelis), zaman, *dm));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_Fatura WHERE AracGelisZamani IS NOT NULL"), 2);
    TDagitimKriterleri bos = kriter(D::AracGelis);
    bos.LadaListNo = QStringLiteral("YOK");
    ui->expectMessage("HATA: Dağıtım yapılacak herhangi bir fatura bulunamadı!");
    EXPECT_FALSE(AracGelisZamaniIsle(bos, zaman, *dm));

    TATRGirdisi g;
    g.kriterler = kriter(D::ATR);
    g.kriterler.IthalatNo = QStringLiteral("I1");
    g.ATRTarihi = zaman;
    g.ATROrjinalKopya = 3;
    ui->expectMessage("İşlem tamamlandı. Güncellenen Fatura Sayısı: 1");
    EXPECT_TRUE(ATRBilgileriIsle(g, *dm));
    EXPECT_EQ(metin(a, "ATRNo"), QString());
    EXPECT_EQ(metin(a, "ATROrjinalKopya"), QStringLiteral("3"));
    g.kriterler.IthalatNo = QStringLiteral("YOK");
    ui->expectMessage("İşlem tamamlandı. Güncellenen Fatura Sayısı: 0");
    EXPECT_FALSE(ATRBilgileriIsle(g, *dm));
}

TEST_F(TopluAlanlar, BatchDocumentsAddOnceUpdateTheFirstAndDeleteEvery) {
    const int a = fat("A", "USD", 1, {{"IthalatNo", "I1"}});
    const int b = fat("B", "USD", 1, {{"IthalatNo", "I1"}});
    fat("C", "USD", 1, {{"IthalatNo", "I1"}});
    // B holds the document twice already.
    for (int i = 0; i < 2; ++i)
        insert("OV_FaturaBelgeler", {{"FaturaID", b}, {"BelgeKodu", "0301"}, {"BelgeNo", "B-1"}});
    TFaturaBelgeGirdisi g;
    g.kriterler = kriter(D::Belge);
    g.kriterler.LadaListNo.clear();
    g.kriterler.IthalatNo = QStringLiteral("I1");
    g.BelgeKodu = QStringLiteral("0301");
    g.BelgeNo = QStringLiteral("B-1");
    g.BelgeTarihi = ov::TDateTime::fromDate(QDate(2024, 5, 2));
    g.BasvuruSonucuBeklenecek = true;
    const char* soru =
        "İşleminiz toplam 3 adet fatura için gerçekleştirilecektir. Devam edilsin mi?";
    ScriptedUiGuard ui;
    for (int tur = 0; tur < 2; ++tur) {
        ui->expectAsk(soru, A::Ok).expectMessage("İşlem tamamlandı. Güncellenen Fatura Sayısı: 3");
        FaturaBelgeIsleSil(g, TIslemTipi::Dagit, *dm);
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaBelgeler WHERE FaturaID = ?", {a}), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaBelgeler WHERE FaturaID = ? AND "
                   "BasvuruSonucuBeklenecek = 1",
                   {b}),
              1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaBelgeler"), 4);
    // An empty code is matched too: a second run adds nothing.
    g.BelgeKodu.clear();
    for (int tur = 0; tur < 2; ++tur) {
        ui->expectAsk(soru, A::Ok).expectMessage("İşlem tamamlandı. Güncellenen Fatura Sayısı: 3");
        FaturaBelgeIsleSil(g, TIslemTipi::Dagit, *dm);
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaBelgeler"), 7);
    g.BelgeKodu = QStringLiteral("0301");
    ui->expectAsk(soru, A::Ok).expectMessage("İşlem tamamlandı. Silinen Fatura Belge Sayısı: 4");
    FaturaBelgeIsleSil(g, TIslemTipi::Sil, *dm);
    ui->expectAsk(soru, A::Cancel);
    FaturaBelgeIsleSil(g, TIslemTipi::Sil, *dm);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaBelgeler"), 3);
    g.kriterler.IthalatNo = QStringLiteral("YOK");
    FaturaBelgeIsleSil(g, TIslemTipi::Sil, *dm);  // nothing selected: ends without a word
}

}  // namespace
}  // namespace ov::test
