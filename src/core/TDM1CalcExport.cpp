#include "core/TDM1Lookups.h"

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

namespace tdm1 {

void zevExportHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("DATAEXPORTUSER"));
    h.metin(QStringLiteral("DATAEXPORTUSERSTR"), 30, {}, [kullanici](Dataset& d) -> QVariant {
        return kullaniciAdi(kullanici, d.fieldByName(QStringLiteral("DATAEXPORTUSER")).value());
    });
    h.metin(QStringLiteral("DATAEXPORTTYPESTR"), 6, {}, [](Dataset& d) -> QVariant {
        const ov::Field& f = d.fieldByName(QStringLiteral("DATAEXPORTTYPE"));
        if (f.isNull())
            return {};
        return f.asInteger() == 0   ? QVariant(QStringLiteral("XML"))
               : f.asInteger() == 1 ? QVariant(QStringLiteral("Text"))
                                    : QVariant();
    });
}

void dosyaHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    h.metin(QStringLiteral("C_DOSYANOSTR"), 12, {}, [](Dataset& d) -> QVariant {
        return DosyaNoFormatla(tam(d, "DOSYAYIL"), tam(d, "DOSYANO"));
    });
    auto* gumruk =
        kodArama(ds, db, QStringLiteral("GUMRUKLER"), {QStringLiteral("GONDERILENGUMRUKKODU")});
    h.metin(QStringLiteral("C_GONDERILENGUMRUKADI"), 35, {}, [gumruk](Dataset& d) -> QVariant {
        return kodAdi(gumruk, yazi(d, "GONDERILENGUMRUKKODU"));
    });
    auto* adres =
        adresArama(ds, db, {QStringLiteral("GONDERICIADRESID"), QStringLiteral("ALICIADRESID")});
    const auto adi = [adres](const char* alan) { return adresAdiHesabi(adres, alan); };
    const auto vergiNo = [adres](const char* alan) { return adresVergiNoHesabi(adres, alan); };
    h.metin(QStringLiteral("C_GONDERICIADI"), 60, {}, adi("GONDERICIADRESID"));
    h.metin(QStringLiteral("C_GONDERICIVERGINO"), 15, {}, vergiNo("GONDERICIADRESID"));
    h.metin(QStringLiteral("C_ALICIADI"), 60, {}, adi("ALICIADRESID"));
    h.metin(QStringLiteral("C_ALICIVERGINO"), 15, {}, vergiNo("ALICIADRESID"));

    // Data files sent before, for the files not marked exported.
    auto* gonderilen = anahtarArama(
        ds, db,
        [](const Okuyucu& oku) {
            if (oku(QStringLiteral("DATAEXPORTED")).toBool())
                return QStringList{};
            return QStringList{QString::number(oku(QStringLiteral("DOSYAID")).toInt())};
        },
        AnahtarTuru::Kimlik,
        QStringLiteral("SELECT DOSYAID, COUNT(*) AS TOPLAM FROM ZEVEXPORT "
                       "WITH(NOLOCK) WHERE DOSYAID IN (%1) GROUP BY DOSYAID"),
        [](Dataset& q, TopluArama::Satirlar& s) {
            s.append(QVariantList{q.field(1).asInteger()});
        });
    h.metin(QStringLiteral("C_DATAEXPORTEDSTR"), 15, {}, [gonderilen](Dataset& d) -> QVariant {
        if (d.fieldByName(QStringLiteral("DATAEXPORTED")).asBoolean())
            return QStringLiteral("Evet");
        const QVariantList* s = gonderilen->ilk(QString::number(tam(d, "DOSYAID")));
        return s && s->value(0).toInt() >= 1 ? QStringLiteral("Yeniden Gönder")
                                             : QStringLiteral("Hayır");
    });
}

}  // namespace tdm1
