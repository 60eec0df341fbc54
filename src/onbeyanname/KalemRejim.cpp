#include "onbeyanname/KalemRejim.h"

#include <exception>

#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

constexpr int kRejimKoduGenisligi = 4;  // OV_OnBeyannameKalem.RejimKodu varchar(4)

const QString& kalemRejimiYaz() {
    static const QString sql =
        QStringLiteral("UPDATE OV_OnBeyannameKalem SET RejimKodu = ? WHERE OnBeyannameKalemID = ?");
    return sql;
}

// The lines' ids of a pre-declaration in the order of the screen's lines.
QList<int> kalemler(int OnBeyannameID, bool yalnizDIIBsiz) {
    QString sql = QStringLiteral(
        "SELECT OnBeyannameKalemID FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE OnBeyannameID = ? ");
    if (yalnizDIIBsiz)
        sql += QStringLiteral("AND (DIIBSatirKodu IS NULL OR DIIBSatirKodu = '') ");
    sql += QStringLiteral("ORDER BY BeyannameKalemSiraNo, OnBeyannameKalemID");
    OkumaSorgusu s(sql, {OnBeyannameID});
    QList<int> idler;
    for (; !s.sonda(); s.sonraki())
        idler << s.tam("OnBeyannameKalemID");
    return idler;
}

TKalemKomutSonucu rejimYaz(const QList<int>& idler, const QString& rejim) {
    TKalemKomutSonucu sonuc;
    try {
        for (int id : idler) {
            DM1->TesnarDB->exec(kalemRejimiYaz(), {rejim, id});
            sonuc.Yazildi = true;
        }
    } catch (const ov::DbError& e) {
        sonuc.Mesaj = ov::userMessage(e);
    }
    return sonuc;
}

}  // namespace

TKalemKomutSonucu AnaRejimKodunuKalemlereAta(const TOnBeyannameBasligi& Baslik,
                                             const TOnay& Onayla) {
    TKalemKomutSonucu sonuc;
    if (Baslik.RejimKodu.trimmed().isEmpty()) {
        sonuc.Mesaj =
            QStringLiteral("HATA: Ön beyanname rejim kodu henüz belirlenmemiş! Devam edilemez.");
        return sonuc;
    }
    if (!Onayla(QStringLiteral("Ön beyanname ana rejim kodu olan ") + Baslik.RejimKodu +
                QStringLiteral(" kodunun toplu olarak tüm ön beyanname kalem rejim kodlarına "
                               "aktarılmasını onaylıyormusunuz?")))
        return sonuc;
    try {
        return rejimYaz(kalemler(Baslik.OnBeyannameID, false), Baslik.RejimKodu);
    } catch (const ov::DbError& e) {
        sonuc.Mesaj = ov::userMessage(e);
    }
    return sonuc;
}

std::optional<QString> RejimGirisiIste() {
    return ov::ui().input(QStringLiteral("Rejim Girişi"), QStringLiteral("Rejim : "), QString());
}

TRejimDenetimi RejimKoduDenetle(const QString& Girilen) {
    TRejimDenetimi d;
    d.RejimKodu = TurkceUpperCase(Girilen.trimmed());
    if (d.RejimKodu.isEmpty())
        d.Hata = QStringLiteral("HATA: Rejim kodu girilmemiş!");
    else if (d.RejimKodu.size() > kRejimKoduGenisligi)
        d.Hata = QStringLiteral("HATA: Rejim kodu en fazla %1 karakter olabilir.")
                     .arg(kRejimKoduGenisligi);
    else {
        OkumaSorgusu s(
            QStringLiteral("SELECT KODU FROM REJIMKODLARI WITH(NOLOCK) WHERE KODU = ? AND "
                           "(IPTAL IS NULL OR IPTAL = 0)"),
            {d.RejimKodu});
        if (s.bos())
            d.Hata = QStringLiteral("HATA: ") + d.RejimKodu +
                     QStringLiteral(" rejim kodu tanımlı değil!");
    }
    return d;
}

namespace {

TKalemKomutSonucu girilenRejimiYaz(const std::optional<QString>& Girilen,
                                   const std::function<QList<int>()>& idler) {
    TKalemKomutSonucu sonuc;
    if (!Girilen)
        return sonuc;
    try {
        const TRejimDenetimi d = RejimKoduDenetle(*Girilen);
        if (!d.Hata.isEmpty()) {
            sonuc.Mesaj = d.Hata;
            return sonuc;
        }
        return rejimYaz(idler(), d.RejimKodu);
    } catch (const ov::DbError& e) {
        sonuc.Mesaj = ov::userMessage(e);
    }
    return sonuc;
}

}  // namespace

TKalemKomutSonucu SecilenKalemlereRejimYaz(const QList<int>& SecilenKalemIDleri,
                                           const std::optional<QString>& Girilen) {
    return girilenRejimiYaz(Girilen, [&] { return SecilenKalemIDleri; });
}

TKalemKomutSonucu DIIBSatirKodsuzKalemlereRejimYaz(const TOnBeyannameBasligi& Baslik,
                                                   const std::optional<QString>& Girilen) {
    return girilenRejimiYaz(Girilen, [&] { return kalemler(Baslik.OnBeyannameID, true); });
}
