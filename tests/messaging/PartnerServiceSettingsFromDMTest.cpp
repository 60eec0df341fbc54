#include <gtest/gtest.h>

#include <QHash>

#include "core/ConnectionSettings.h"
#include "core/TDM1Settings.h"
#include "messaging/PartnerServiceSettingsFromDM.h"
#include "support/MapSecretStore.h"
#include "support/QtPrint.h"

using MapStore = ov::test::MapSecretStore;

TEST(PartnerServisAyarlari, CopiesTheSettingsAndTakesTheCertificatePasswordFromTheStore) {
    TDM1Ayarlar a;
    a.SBT_WSTestProd = 1;
    a.SBT_WSServisAdres = QStringLiteral("https://prod/ws");
    a.SBT_WSServisAdresTest = QStringLiteral("https://test/ws");
    a.SBT_WSWebServisUser = QStringLiteral("u");
    a.SBT_WSWebServisPassword = QStringLiteral("p");
    a.SBT_WSCertificateName = QStringLiteral("musavir.p12");
    a.SBT_GumrukMusaviriKodu = QStringLiteral("CB01");
    MapStore store;
    store.values.insert(QStringLiteral("sertifika:musavir.p12"), QStringLiteral("gizli"));

    const TPartnerServiceSettings s = PartnerServisAyarlari(a, store);
    EXPECT_EQ(s.SBT_WSTestProd, 1);
    EXPECT_EQ(s.SBT_WSServisAdres, QStringLiteral("https://prod/ws"));
    EXPECT_EQ(s.SBT_WSServisAdresTest, QStringLiteral("https://test/ws"));
    EXPECT_EQ(s.SBT_WSWebServisUser, QStringLiteral("u"));
    EXPECT_EQ(s.SBT_WSWebServisPassword, QStringLiteral("p"));
    EXPECT_EQ(s.SBT_GumrukMusaviriKodu, QStringLiteral("CB01"));
    EXPECT_EQ(s.SBT_WSCertificatePassword, QStringLiteral("gizli"));
    EXPECT_EQ(s.AnsiKodSayfasi, QStringLiteral("windows-1254"));

    a.SBT_WSCertificateName.clear();
    EXPECT_TRUE(PartnerServisAyarlari(a, store).SBT_WSCertificatePassword.isEmpty());
}
