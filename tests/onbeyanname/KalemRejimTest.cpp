#include <gtest/gtest.h>

#include "onbeyanname/KalemKomutlariFixture.h"
#include "onbeyanname/KalemRejim.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

using KalemRejimTest = KalemKomutlariTest;

TEST_F(KalemRejimTest, HeaderRegimeGoesIntoEveryLineAfterTheQuestion) {
    const int a = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}});
    const int b = kalem(faturaKalemi("P-1"));
    ScriptedUiGuard ui;
    ui->expectAsk(
        "Ön beyanname ana rejim kodu olan 4000 kodunun toplu olarak tüm ön beyanname "
        "kalem rejim kodlarına aktarılmasını onaylıyormusunuz?",
        Ui::Answer::Ok);
    const TKalemKomutSonucu r = AnaRejimKodunuKalemlereAta(baslik());
    EXPECT_TRUE(r.Mesaj.isEmpty());
    EXPECT_TRUE(r.Yazildi);
    EXPECT_EQ(alan(a, "RejimKodu").toString(), "4000");
    EXPECT_EQ(alan(b, "RejimKodu").toString(), "4000");
}

TEST_F(KalemRejimTest, HeaderRegimeRefusedOrCancelledChangesNothing) {
    const int a = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}});
    ScriptedUiGuard ui;
    EXPECT_EQ(AnaRejimKodunuKalemlereAta(baslik("")).Mesaj,
              "HATA: Ön beyanname rejim kodu henüz belirlenmemiş! Devam edilemez.");
    EXPECT_TRUE(
        AnaRejimKodunuKalemlereAta(baslik(), [](const QString&) { return false; }).Mesaj.isEmpty());
    EXPECT_EQ(alan(a, "RejimKodu").toString(), "5100");
}

TEST_F(KalemRejimTest, TypedRegimeIsCheckedBeforeItIsWritten) {
    struct Durum {
        std::optional<QString> girilen;
        const char* mesaj;
        const char* yazilan;  // into the selected line; the other keeps 5100
    };
    const Durum durumlar[] = {
        {std::nullopt, "", "5100"},
        {QString(), "HATA: Rejim kodu girilmemiş!", "5100"},
        {QStringLiteral("   "), "HATA: Rejim kodu girilmemiş!", "5100"},
        {QStringLiteral("40000"), "HATA: Rejim kodu en fazla 4 karakter olabilir.", "5100"},
        {QStringLiteral("9999"), "HATA: 9999 rejim kodu tanımlı değil!", "5100"},
        {QStringLiteral(" 1000 "), "", "1000"},
        {QStringLiteral("trım"), "", "TRIM"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.girilen.value_or("(cancelled)").toStdString());
        const int secili = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}});
        const int diger = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}});
        const TKalemKomutSonucu r = SecilenKalemlereRejimYaz({secili}, d.girilen);
        EXPECT_EQ(r.Mesaj, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(alan(secili, "RejimKodu").toString(), QString::fromUtf8(d.yazilan));
        EXPECT_EQ(alan(diger, "RejimKodu").toString(), "5100");
    }
}

TEST_F(KalemRejimTest, TypedRegimeAsksThroughTheInputBox) {
    ScriptedUiGuard ui;
    ui->expectInput("Rejim : ", QStringLiteral("4071"));
    EXPECT_EQ(RejimGirisiIste(), std::optional<QString>("4071"));
}

TEST_F(KalemRejimTest, LinesWithoutDIIBCodeGetTheTypedRegimeTheOthersKeepTheirs) {
    const int yok = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}});
    const int bos = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}, {"DIIBSatirKodu", ""}});
    const int bosluk = kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}, {"DIIBSatirKodu", "  "}});
    const int dolu =
        kalem(faturaKalemi("P-1"), {{"RejimKodu", "5100"}, {"DIIBSatirKodu", "10.1.12345.678"}});
    const TKalemKomutSonucu r = DIIBSatirKodsuzKalemlereRejimYaz(baslik(), QStringLiteral("4051"));
    EXPECT_TRUE(r.Mesaj.isEmpty());
    EXPECT_TRUE(r.Yazildi);
    for (int id : {yok, bos, bosluk})
        EXPECT_EQ(alan(id, "RejimKodu").toString(), "4051") << id;
    EXPECT_EQ(alan(dolu, "RejimKodu").toString(), "5100");
}

}  // namespace
}  // namespace ov::test
