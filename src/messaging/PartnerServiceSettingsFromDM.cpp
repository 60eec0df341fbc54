#include "messaging/PartnerServiceSettingsFromDM.h"

#include "core/ConnectionSettings.h"
#include "core/TDM1Settings.h"

TPartnerServiceSettings PartnerServisAyarlari(const TDM1Ayarlar& a, ov::SecretStore& secrets) {
    TPartnerServiceSettings s;
    s.SBT_WSTestProd = a.SBT_WSTestProd;
    s.SBT_WSServisAdres = a.SBT_WSServisAdres;
    s.SBT_WSServisAdresTest = a.SBT_WSServisAdresTest;
    s.SBT_WSWebServisUser = a.SBT_WSWebServisUser;
    s.SBT_WSWebServisPassword = a.SBT_WSWebServisPassword;
    s.SBT_WSCertificateName = a.SBT_WSCertificateName;
    s.SBT_GumrukMusaviriKodu = a.SBT_GumrukMusaviriKodu;
    if (!s.SBT_WSCertificateName.isEmpty())
        secrets.read(QStringLiteral("sertifika:") + s.SBT_WSCertificateName,
                     s.SBT_WSCertificatePassword);
    return s;
}

TPartnerServiceSettings PartnerServisAyarlari(const TDM1Ayarlar& ayarlar) {
    ov::KeychainSecretStore store;
    return PartnerServisAyarlari(ayarlar, store);
}
