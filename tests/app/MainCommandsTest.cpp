#include <gtest/gtest.h>

#include <QSet>

#include "app/forms/MainCommands.h"
#include "support/QtPrint.h"

TEST(MainCommands, RightsTable) {
    struct Case {
        const char* handler;
        QString refusal;  // for a user who is not a super-user
    };
    const std::vector<Case> cases = {
        {"AdvGlowButton2Click", kTamYetkiMesaji},  // Master Data
        {"BitBtn1Click", kTamYetkiMesaji},         // Kullanıcı Firma Yetkilendirme
        {"BitBtn3Click", kTamYetkiMesajiBanka},    // Firma Banka Belirleme
        {"T1Click", kTamYetkiIslemMesaji},         // Toplu Fatura GUID Sil
        {"opluinvGUIDSil1Click", kTamYetkiIslemMesaji},
        {"opluIthalatNoSil1Click", kTamYetkiIslemMesaji},
        {"topluIthalatNo2Sil1Click", kTamYetkiIslemMesaji},
        {"TopluFaturaSil1Click", {}},  // deleting needs no right
        {"BitBtnFaturaSilClick", {}},
        {"BitBtn12Click", {}},
        {"BitBtn20Click", {}},  // Sabitler
        {"AdvGlowButton5Click", {}},
    };
    for (const Case& c : cases) {
        const auto& all = AnaPencereKomutlari();
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const TAnaKomut& k) { return k.handler == c.handler; });
        ASSERT_NE(it, all.end()) << c.handler;
        EXPECT_EQ(KomutYetkiKontrolu(*it, 0), c.refusal) << c.handler;
        EXPECT_EQ(KomutYetkiKontrolu(*it, 1), QString()) << c.handler;
    }
    EXPECT_EQ(kTamYetkiMesaji,
              "HATA : Bu alana Girebilmek için TAM YETKİLİ kullanıcı olmanız gerekir!");
}

TEST(MainCommands, CatalogueHoldsEveryPlaceOnce) {
    QSet<QString> seen;
    for (const TAnaKomut& c : AnaPencereKomutlari()) {
        const QString key = QString::number(int(c.yer)) + '/' + c.baslik;
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::AracCubugu).size(), 9u);
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::Islemler).size(), 23u);
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::VeriGonder).size(), 4u);
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::Tablolar).size(), 3u);
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::FaturaSekmesi).size(), 11u);
    EXPECT_EQ(AnaPencereKomutlari(TAnaKomut::Yer::FaturaPopup).size(), 8u);
}
