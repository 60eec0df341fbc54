#pragma once

#include "messaging/PartnerServiceSettings.h"

namespace ov {
class SecretStore;
}
struct TDM1Ayarlar;

// The partner service settings of the data module's settings mirrors. The certificate file's
// password is a workstation secret: it comes from the OS key store (entry
// "sertifika:<file name>"), never from the database or a file.
TPartnerServiceSettings PartnerServisAyarlari(const TDM1Ayarlar& ayarlar, ov::SecretStore& secrets);
// The same with the OS key store.
TPartnerServiceSettings PartnerServisAyarlari(const TDM1Ayarlar& ayarlar);
