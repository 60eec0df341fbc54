#include "core/TDM1Lookups.h"

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

namespace tdm1 {

void faturaHesaplari(Dataset& ds, ov::Connection& db, const bool* beyanTurleriGoster) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* adres = adresArama(ds, db,
                             {QStringLiteral("FirmaID"), QStringLiteral("SaticiID"),
                              QStringLiteral("AliciID"), QStringLiteral("TasiyiciID")});
    const auto adi = [adres](const char* alan) { return adresAdiHesabi(adres, alan); };
    const auto vergiNo = [adres](const char* alan) { return adresVergiNoHesabi(adres, alan); };
    h.metin(QStringLiteral("FirmaIDStr"), 60, QStringLiteral("Fatura Sahibi Firma"),
            adi("FirmaID"));
    h.metin(QStringLiteral("SaticiStr"), 60, QStringLiteral("Satıcı Firma"), adi("SaticiID"));
    h.metin(QStringLiteral("SaticiVergiNoStr"), 15, QStringLiteral("Satıcı Firma Vergi No"),
            vergiNo("SaticiID"));
    h.metin(QStringLiteral("AliciStr"), 60, QStringLiteral("Alıcı Firma"), adi("AliciID"));
    h.metin(QStringLiteral("AliciVergiNoStr"), 15, QStringLiteral("Alıcı Firma Vergi No"),
            vergiNo("AliciID"));
    h.metin(QStringLiteral("TasiyiciStr"), 60, QStringLiteral("Taşıyıcı Firma"), adi("TasiyiciID"));
    h.metin(QStringLiteral("TasiyiciVergiNoStr"), 15, QStringLiteral("Taşıyıcı Firma Vergi No"),
            vergiNo("TasiyiciID"));

    // Closed and approved as the table holds them now, not as the row was read.
    auto* durum =
        anahtarArama(ds, db, kimlikAlanlari({QStringLiteral("FaturaID")}), AnahtarTuru::Kimlik,
                     QStringLiteral("SELECT FaturaID, FaturaNo, FaturaGUID, Kapatildi, "
                                    "Onaylandi FROM OV_Fatura WHERE FaturaID IN (%1)"),
                     [](Dataset& q, TopluArama::Satirlar& s) {
                         s.append({q.field(3).asBoolean(), q.field(4).asBoolean()});
                     });
    auto durumMetni = [durum](int i, QString evet, QString hayir) {
        return [=](Dataset& d) -> QVariant {
            const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
            const QVariantList* s = k.isEmpty() ? nullptr : durum->ilk(k);
            if (!s)
                return {};
            return s->value(i).toBool() ? evet : hayir;
        };
    };
    h.metin(QStringLiteral("KapatildiStr"), 10, QStringLiteral("Kapalı/Açık"),
            durumMetni(0, QStringLiteral("Kapalı"), QStringLiteral("Açık")));
    h.metin(QStringLiteral("OnaylandiStr"), 12, QStringLiteral("Onay Durumu"),
            durumMetni(1, QStringLiteral("Onaylı"), QStringLiteral("Onaysız")));

    // The declaration kinds of the pre-declarations built from the invoice's lines.
    auto* beyanTurleri = anahtarArama(
        ds, db,
        [beyanTurleriGoster](const Okuyucu& oku) {
            if (!*beyanTurleriGoster)
                return QStringList{};
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaID")))};
        },
        AnahtarTuru::Kimlik,
        QStringLiteral("select DISTINCT F.FaturaID, OB.BeyanTuru from OV_Fatura AS F WITH(NOLOCK) "
                       "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON F.FaturaID=FK.FaturaID "
                       "LEFT JOIN OV_OnBeyannameKalem AS OBK WITH(NOLOCK) ON "
                       "FK.FaturaKalemID=OBK.FaturaKalemID LEFT JOIN OV_OnBeyanname AS OB "
                       "WITH(NOLOCK) ON OBK.OnBeyannameID=OB.OnBeyannameID WHERE F.FaturaID IN "
                       "(%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) { s.append({q.field(1).asString()}); });
    h.metin(QStringLiteral("BeyanTuru_Str"), 8, {},
            [beyanTurleri, beyanTurleriGoster](Dataset& d) -> QVariant {
                const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
                if (k.isEmpty())
                    return {};
                QString metin;
                if (!*beyanTurleriGoster)
                    return metin;
                // A NULL kind adds nothing, but its separator still comes.
                for (const QVariantList& s : beyanTurleri->satirlar(k)) {
                    if (!metin.isEmpty())
                        metin += QStringLiteral(", ");
                    metin += s.value(0).toString();
                }
                return metin;
            });

    h.isaret(QStringLiteral("Gonderildi_Str"), {}, QStringLiteral("Gonderildi"));
    h.isaret(QStringLiteral("FaturaImageGonderildi_Str"), QStringLiteral("PDF Gitti"),
             QStringLiteral("FaturaImageGonderildi"));
    h.isaret(QStringLiteral("TesellumOnayi_Str"), QStringLiteral("Tesellüm Onayı"),
             QStringLiteral("TesellumOnayi"));
    h.metin(QStringLiteral("FaturaPDFBelirlendi_Str"), 1, QStringLiteral("PDF Var"),
            [](Dataset& d) -> QVariant {
                return yazi(d, "FaturaImagePath").isEmpty() ? QVariant() : QVariant(kX);
            });
    h.isaret(QStringLiteral("FZVGonderildi_Str"), QStringLiteral("FZV Gitti"),
             QStringLiteral("FZVGonderildi"));

    // Seller and buyer related in Tesnar's address relations, either way round.
    auto ciftAnahtari = [](const QVariant& satici, const QVariant& alici) {
        const int s = satici.toInt(), a = alici.toInt();
        return s > 0 && a > 0 ? QString::number(s) + u'|' + QString::number(a) : QString();
    };
    auto* iliski = new TopluArama(
        ds,
        [ciftAnahtari](const Okuyucu& oku) {
            return QStringList{
                ciftAnahtari(oku(QStringLiteral("SaticiID")), oku(QStringLiteral("AliciID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            QSet<int> idler;
            for (const QString& a : anahtarlar) {
                idler.insert(a.section(u'|', 0, 0).toInt());
                idler.insert(a.section(u'|', 1, 1).toInt());
            }
            QVariantList degerler;
            for (int id : idler)
                degerler << id;
            QSet<QString> iliskiler;
            listeIleOku(db,
                        QStringLiteral("SELECT ADRESID, ILISKILIADRESID FROM ADRESILISKISI "
                                       "WITH(NOLOCK) WHERE ADRESID IN (%1)"),
                        {}, degerler, [&iliskiler](Dataset& q) {
                            iliskiler.insert(q.field(0).asString() + u'|' + q.field(1).asString());
                        });
            for (const QString& a : anahtarlar) {
                const QString ters = a.section(u'|', 1, 1) + u'|' + a.section(u'|', 0, 0);
                if (iliskiler.contains(a) || iliskiler.contains(ters))
                    sonuc[a].append(QVariantList{true});
            }
        });
    h.metin(QStringLiteral("AliciSaticiIliskisiStr"), 3, QStringLiteral("Alc.Stc.İlş."),
            [iliski, ciftAnahtari](Dataset& d) -> QVariant {
                const QString k = ciftAnahtari(d.fieldByName(QStringLiteral("SaticiID")).value(),
                                               d.fieldByName(QStringLiteral("AliciID")).value());
                return !k.isEmpty() && iliski->ilk(k) ? QVariant(QStringLiteral("VAR"))
                                                      : QVariant();
            });
}

void faturaKalemHesaplari(Dataset& ds, ov::Connection& db, Dataset* fatura, bool grid) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* md = masterDataArama(ds, db, fatura);
    auto mdSatiri = [fatura, md](Dataset& d, bool& sorgulandi) -> const QVariantList* {
        const int firma = fatura->active() && !fatura->isEmpty()
                              ? fatura->fieldByName(QStringLiteral("FirmaID")).asInteger()
                              : 0;
        const QString parca = yazi(d, "ParcaKodu");
        sorgulandi = firma > 0 && !parca.isEmpty();
        return sorgulandi ? md->ilk(QString::number(firma) + u'|' + metinAnahtari(parca)) : nullptr;
    };
    const QString mensei =
        grid ? QStringLiteral("MDMenseUlkeStr") : QStringLiteral("MDMenseiUlkeStr");
    h.metin(mensei, 3, QStringLiteral("MD Menşe"), [mdSatiri](Dataset& d) -> QVariant {
        bool sorgulandi = false;
        const QVariantList* s = mdSatiri(d, sorgulandi);
        return s ? QVariant(s->value(0).toString()) : QVariant();
    });
    if (grid)
        return;
    h.metin(QStringLiteral("MD_GTIP_Str"), 16, QStringLiteral("MD GTIP"),
            [mdSatiri](Dataset& d) -> QVariant {
                bool sorgulandi = false;
                const QVariantList* s = mdSatiri(d, sorgulandi);
                if (!sorgulandi)
                    return {};
                return s ? s->value(1).toString() : QString();
            });
    h.isaret(QStringLiteral("KalemKarsidaVar_Str"), QStringLiteral("M"),
             QStringLiteral("KalemKarsidaVar"));
}

void belgeHesaplari(Dataset& ds) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    h.metin(QStringLiteral("BSB_Str"), 12, QStringLiteral("Başvuru Sonucu"),
            [](Dataset& d) -> QVariant {
                if (d.recordCount() == 0)
                    return {};
                return d.fieldByName(QStringLiteral("BasvuruSonucuBeklenecek")).asBoolean()
                           ? QStringLiteral("Bekleniyor")
                           : QStringLiteral("Beklenmiyor");
            });
}

void tedarikciBeyanHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    // The party of the sender's firm reference: the first ADRES row with that reference.
    auto* gonderici = anahtarArama(
        ds, db, metinAlanlari({QStringLiteral("GondericiFirmaReferansNo")}), AnahtarTuru::Metin,
        QStringLiteral("SELECT FIRMAREFERANS, ADRESID, ADI FROM ADRES "
                       "WITH(NOLOCK) WHERE FIRMAREFERANS IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) {
            if (s.isEmpty() && q.field(1).asInteger() >= 1)
                s.append({q.field(2).asString()});
        });
    h.metin(QStringLiteral("GondericiFirmaAdiStr"), 60, QStringLiteral("Gönderici Firma Adı"),
            [gonderici](Dataset& d) -> QVariant {
                const QString k = metinAnahtari(yazi(d, "GondericiFirmaReferansNo"));
                return k.isEmpty() ? QString() : satirMetni(gonderici->ilk(k), 0);
            });
    auto* ulke =
        kodArama(ds, db, QStringLiteral("ULKELER"), {QStringLiteral("TercihliMenseiUlkeKodu")});
    h.metin(
        QStringLiteral("TercihliMenseiUlkeAdiStr"), 40, QStringLiteral("Tercihli Menşei Ülke Adı"),
        [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "TercihliMenseiUlkeKodu")); });
}

}  // namespace tdm1
