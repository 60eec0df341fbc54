#include "core/TDM1Lookups.h"

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

namespace tdm1 {

void onBeyannameHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("SorumluPersonelID"));
    h.metin(QStringLiteral("SorumluPersonelIDStr"), 30, QStringLiteral("Sorumlu Personel"),
            [kullanici](Dataset& d) -> QVariant {
                const QVariant id = d.fieldByName(QStringLiteral("SorumluPersonelID")).value();
                return id.toInt() > 0 ? QVariant(kullaniciAdi(kullanici, id)) : QVariant();
            });
    h.metin(QStringLiteral("OnBeyannameNoStr"), 15, QStringLiteral("No"),
            [](Dataset& d) -> QVariant {
                return OnBeyannameReferansNo(tam(d, "OnBeyannameYili"), tam(d, "OnBeyannameNo"));
            });
    auto* adres = adresArama(ds, db, {QStringLiteral("FirmaID")});
    h.metin(QStringLiteral("OnBeyannameFirmaStr"), 50, QStringLiteral("Ön Beyanname Sahibi Firma"),
            [adres](Dataset& d) -> QVariant {
                const QVariant id = d.fieldByName(QStringLiteral("FirmaID")).value();
                return id.toInt() > 0 ? QVariant(adresAdi(adres, id)) : QVariant();
            });

    auto* dekont = dekontArama(ds, db);
    h.metin(QStringLiteral("TesnarDekontIDStr"), 10, QStringLiteral("Dekont No"),
            [dekont](Dataset& d) -> QVariant {
                const QString k =
                    kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDekontID")).value());
                const QVariantList* s = k.isEmpty() ? nullptr : dekont->ilk(k);
                return s && !s->value(0).isNull() ? QVariant(QString::number(s->value(0).toInt()))
                                                  : QVariant();
            });

    auto* dosya =
        anahtarArama(ds, db, kimlikAlanlari({QStringLiteral("TesnarDosyaID")}), AnahtarTuru::Kimlik,
                     QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,"
                                    "CIKISTAKIARACINKIMLIGI FROM DOSYALAR WITH(NOLOCK) WHERE "
                                    "DOSYAID IN (%1)"),
                     [](Dataset& q, TopluArama::Satirlar& s) {
                         s.append({DosyaNoFormatla(q.field(1).asInteger(), q.field(2).asInteger()),
                                   q.field(3).asString(), q.field(4).asString()});
                     });
    auto dosyaAlani = [dosya](int i) {
        return [dosya, i](Dataset& d) -> QVariant {
            const QString k =
                kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDosyaID")).value());
            const QVariantList* s = k.isEmpty() ? nullptr : dosya->ilk(k);
            return s ? QVariant(s->value(i).toString()) : QVariant();
        };
    };
    h.metin(QStringLiteral("TesnarDosyaIDStr"), 12, QStringLiteral("Dosya No"), dosyaAlani(0));
    h.metin(QStringLiteral("TescilNoStr"), 18, QStringLiteral("Tescil No"), dosyaAlani(1));
    h.metin(QStringLiteral("TescilTarihiStr"), 10, QStringLiteral("Tescil Tarihi"), dosyaAlani(2));

    auto* ftFatura = anahtarArama(
        ds, db, kimlikAlanlari({QStringLiteral("TesnarFaturaID")}), AnahtarTuru::Kimlik,
        QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,"
                       "EFATURATYPE,EFATURAINVOICEID FROM FTFATURA WITH(NOLOCK) "
                       "WHERE FTFATURAID IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) {
            const int tur = q.field(4).asInteger();
            const QString no = tur == 0 ? q.field(1).asString() + u'-' + q.field(2).asString()
                               : tur == 1 || tur == 2 ? q.field(5).asString()
                                                      : QString();
            s.append({no});
        });
    h.metin(QStringLiteral("TesnarFaturaIDStr"), 18, QStringLiteral("Fatura No"),
            [ftFatura](Dataset& d) -> QVariant {
                const QString k =
                    kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarFaturaID")).value());
                return k.isEmpty() ? QVariant() : QVariant(satirMetni(ftFatura->ilk(k), 0));
            });

    h.isaret(QStringLiteral("TescilGitti_Str"), QStringLiteral("Tescil Gitti"),
             QStringLiteral("TescilGitti"));
    h.isaret(QStringLiteral("BeyannameGitti_Str"), QStringLiteral("Beyanname Gitti"),
             QStringLiteral("BeyannameGitti"));
    h.isaret(QStringLiteral("HizmetFaturasiGitti_Str"), QStringLiteral("Hizmet Faturası Gitti"),
             QStringLiteral("HizmetFaturasiGitti"));
    h.isaret(QStringLiteral("KapanisGitti_Str"), QStringLiteral("Kapanış Gitti"),
             QStringLiteral("KapanisGitti"));
    h.isaret(QStringLiteral("BeyannameImageGitti_Str"), QStringLiteral("Beyanname İmaj Gitti"),
             QStringLiteral("BeyannameImageGitti"));
    h.metin(QStringLiteral("BeyannamePDFBelirlendi_Str"), 1, QStringLiteral("PDF Belirlendi"),
            [](Dataset& d) -> QVariant {
                return yazi(d, "BeyannameImagePath").isEmpty() ? QVariant() : QVariant(kX);
            });
}

// The invoice line and its invoice of a pre-declaration line, by FaturaKalemID: Sira, FaturaNo,
// ParcaKodu, Gonderildi, FaturaImageGonderildi, FZVGonderildi, IthalatNo.
TopluArama* kalemFaturaArama(Dataset& ds, ov::Connection& db) {
    return anahtarArama(
        ds, db, kimlikAlanlari({QStringLiteral("FaturaKalemID")}), AnahtarTuru::Kimlik,
        QStringLiteral("SELECT FK.FaturaKalemID, FK.FaturaID, FK.Sira, "
                       "FK.ParcaKodu ,F.FaturaID, F.FaturaNo, F.FaturaGUID, "
                       "F.Gonderildi, F.FaturaImageGonderildi, F.FZVGonderildi, "
                       "F.IthalatNo FROM OV_FaturaKalem AS FK LEFT JOIN OV_Fatura "
                       "AS F ON F.FaturaID = FK.FaturaID WHERE FK.FaturaKalemID IN "
                       "(%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) {
            s.append({q.field(2).asString(), q.field(5).asString(), q.field(3).asString(),
                      q.field(7).asBoolean(), q.field(8).asBoolean(), q.field(9).asBoolean(),
                      q.field(10).asString()});
        });
}

void onBeyannameKalemHesaplari(Dataset& ds, ov::Connection& db, bool grid) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kalem = kalemFaturaArama(ds, db);
    auto alan = [kalem](int i, bool bayrak) {
        return [kalem, i, bayrak](Dataset& d) -> QVariant {
            const QString k =
                kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaKalemID")).value());
            if (k.isEmpty())
                return {};
            const QVariantList* s = kalem->ilk(k);
            if (bayrak)
                return s && s->value(i).toBool() ? kX : QString();
            return s ? QVariant(s->value(i).toString()) : QVariant();
        };
    };
    if (!grid) {
        h.isaret(QStringLiteral("Birlestirilmesin_Str"), QStringLiteral("Birleştirme"),
                 QStringLiteral("Birlestirilmesin"));
        h.metin(QStringLiteral("IthalatNo_Str"), 20, {}, alan(6, false));
        return;
    }
    h.metin(QStringLiteral("SiraStr"), 5, QStringLiteral("Fatura Pozisyon No"), alan(0, false));
    h.metin(QStringLiteral("FaturaNoStr"), 30, QStringLiteral("Fatura No"), alan(1, false));
    h.metin(QStringLiteral("ParcaKoduStr"), 30, QStringLiteral("Parça Kodu"), alan(2, false));
    h.metin(QStringLiteral("FaturaGonderildi_Str"), 1, QStringLiteral("FD Gönderildi"),
            alan(3, true));
    h.metin(QStringLiteral("FaturaImageGonderildi_str"), 1, QStringLiteral("PDF Gönderildi"),
            alan(4, true));
    h.metin(QStringLiteral("FZVGonderildi_Str"), 1, QStringLiteral("FZV Gönderildi"),
            alan(5, true));
    h.isaret(QStringLiteral("Birlestirilmesin_Str"), QStringLiteral("Birleştirme"),
             QStringLiteral("Birlestirilmesin"));
}

void obFaturaKalemHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* fatura = anahtarArama(
        ds, db,
        [](const Okuyucu& oku) {
            if (oku(QStringLiteral("FaturaKalemID")).toInt() <= 0)
                return QStringList{};
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaID")))};
        },
        AnahtarTuru::Kimlik,
        QStringLiteral("SELECT FaturaID, FaturaNo, FaturaGUID FROM OV_Fatura "
                       "WITH(NOLOCK) WHERE FaturaID IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) { s.append({q.field(1).asString()}); });
    h.metin(QStringLiteral("FaturaNoStr"), 30, QStringLiteral("Fatura No"),
            [fatura](Dataset& d) -> QVariant {
                if (tam(d, "FaturaKalemID") <= 0)
                    return {};
                const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
                return k.isEmpty() ? QVariant() : QVariant(satirMetni(fatura->ilk(k), 0));
            });
}

void ozetBeyanHesaplari(Dataset& ds) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto birIse = [](const char* alan) {
        return [alan](Dataset& d) -> QVariant {
            return yazi(d, alan) == QLatin1String("1") ? QVariant(kX) : QVariant();
        };
    };
    h.metin(QStringLiteral("AMBARICISTR"), 1, {}, birIse("AmbarIci"));
    h.metin(QStringLiteral("BASKAREJIMSTR"), 1, {}, birIse("BaskaBirRejIleAcilacak"));
    h.metin(QStringLiteral("TUMUBIRKISMISTR"), 10, {}, [](Dataset& d) -> QVariant {
        return yazi(d, "TSTumuBirKismi") == QLatin1String("2") ? QStringLiteral("TÜMÜ")
                                                               : QStringLiteral("BİR KISMI");
    });
}

void ekDekontHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* dekont = dekontArama(ds, db);
    auto satir = [dekont](Dataset& d) -> const QVariantList* {
        const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDekontID")).value());
        return k.isEmpty() ? nullptr : dekont->ilk(k);
    };
    h.alan(QStringLiteral("DekontNo"), FieldType::Integer, {}, [satir](Dataset& d) -> QVariant {
        const QVariantList* s = satir(d);
        return s ? s->value(0) : QVariant();
    });
    h.alan(QStringLiteral("DekontTarihi"), FieldType::DateTime, {},
           [satir](Dataset& d) -> QVariant {
               const QVariantList* s = satir(d);
               return s && !s->value(2).toBool() ? s->value(1) : QVariant();
           });
}

}  // namespace tdm1
