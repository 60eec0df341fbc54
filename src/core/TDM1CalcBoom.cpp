#include "core/TDM1Lookups.h"

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

namespace tdm1 {

void parcaVergiRaporHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* ulke = kodArama(ds, db, QStringLiteral("ULKELER"),
                          {QStringLiteral("MenseiUlke"), QStringLiteral("TicaretYapilanUlke")});
    h.metin(QStringLiteral("MenseiUlkeStr"), 40, QStringLiteral("Menşei Ülke Adı"),
            [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "MenseiUlke")); });
    h.metin(QStringLiteral("TicaretYapilanUlkeStr"), 40, QStringLiteral("Ticaret Yapılan Ülke Adı"),
            [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "TicaretYapilanUlke")); });
}

void kullaniciAdiHesabi(Dataset& ds, ov::Connection& db, const QString& etiket) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("KullaniciId"));
    h.metin(QStringLiteral("KullaniciIdStr"), 30, etiket, [kullanici](Dataset& d) -> QVariant {
        return kullaniciAdi(kullanici, d.fieldByName(QStringLiteral("KullaniciId")).value());
    });
}

}  // namespace tdm1
