#include "core/ExchangeRates.h"

#include <QDate>
#include <optional>

#include "core/Lookups.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

std::optional<TKurSatiri> GununKurlari(ov::TDateTime Tarih) {
    const TSqlKosul gun = TarihAraligiSQL(QStringLiteral("KURTARIHI"), Tarih, Tarih);
    auto cur = TesnarBaglantisi().cursor(
        QStringLiteral("SELECT * FROM KURLAR WITH(NOLOCK) WHERE ") + gun.sql, gun.params);
    if (!cur->next())
        return std::nullopt;
    TKurSatiri satir;
    const auto& kolonlar = cur->columns();
    for (int i = 0; i < static_cast<int>(kolonlar.size()); ++i) {
        const QString ad = kolonlar[i].name.toUpper();
        const bool satis = ad.startsWith(QLatin1String("SATIS"));
        if (!satis && !ad.startsWith(QLatin1String("ALIS")))
            continue;
        bool ok = false;
        const int no = ad.mid(satis ? 5 : 4).toInt(&ok);
        if (!ok || no < 1 || no > 36)
            continue;
        const double deger = cur->isNull(i) ? 0.0 : cur->toDouble(i);
        (satis ? satir.SATIS : satir.ALIS)[no - 1] = deger;
    }
    return satir;
}

bool KurGetir(const QString& Yon, const QString& Doviz, double& Kur, ov::TDateTime Tarih,
              double& AlisKuru, double& USDKuru, double& EURKuru, bool& KodGecerli) {
    const std::optional<TKurSatiri> satir = GununKurlari(Tarih);
    return KurSatirindanKurlar(Yon, Doviz, satir ? &*satir : nullptr, Kur, AlisKuru, USDKuru,
                               EURKuru, KodGecerli);
}

QString KurHatasiMetni(TKurHatasi Hata, ov::TDateTime Tarih, const QString& Doviz) {
    switch (Hata) {
        case TKurHatasi::Yok:
            break;
        case TKurHatasi::SatirYok:
            return QStringLiteral("HATA: ") + Tarih.date().toString(u"dd.MM.yyyy") +
                   QStringLiteral(" tarihli döviz kuru bulunamadı!");
        case TKurHatasi::KodGecersiz:
            return QStringLiteral("HATA: Döviz kodu geçersiz: ") + Doviz;
        case TKurHatasi::KurSifir:
            return QStringLiteral("HATA: ") + Tarih.date().toString(u"dd.MM.yyyy") +
                   QStringLiteral(" tarihli ") + Doviz + QStringLiteral(" kuru 0!");
    }
    return {};
}

bool TutarCevir(const QString& Yon, const QString& Doviz, ov::Currency& TLTutar,
                ov::TDateTime Tarih, ov::Currency Tutar, ov::Currency& USDTutar,
                ov::Currency& EURTutar, QString* Hata) {
    const std::optional<TKurSatiri> satir = GununKurlari(Tarih);
    TCevrilmisTutar t;
    const TKurHatasi hata = TutarCevirSatirdan(Yon, Doviz, satir ? &*satir : nullptr, Tutar, t);
    if (hata == TKurHatasi::KurSifir)
        ov::ui().message(QStringLiteral("Döviz kuru hatalı yada girilmemiş! Lütfen düzeltin..."));
    const QString neden = KurHatasiMetni(hata, Tarih, Doviz);
    TLTutar = t.TLTutar;
    USDTutar = t.USDTutar;
    EURTutar = t.EURTutar;
    if (Hata)
        *Hata = neden;
    return hata == TKurHatasi::Yok;
}

TOnBeyannameDovizleri OnBeyannameDovizleri(int OnBeyannameID) {
    ov::Connection& c = TesnarBaglantisi();
    QStringList faturaDovizleri;
    {
        auto cur = c.cursor(
            QStringLiteral(
                "SELECT DISTINCT F.FaturaDovizi FROM OV_OnBeyannameKalem OBK WITH(NOLOCK) "
                "JOIN OV_FaturaKalem FK WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID "
                "JOIN OV_Fatura F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID "
                "WHERE OBK.OnBeyannameID = ?"),
            {OnBeyannameID});
        while (cur->next())
            if (const QString d = cur->value(0).toString().trimmed(); !d.isEmpty())
                faturaDovizleri << d;
    }
    auto masraflar = [&](const QString& sql) {
        QList<TMasrafDovizi> liste;
        auto cur = c.cursor(sql, {OnBeyannameID});
        while (cur->next())
            if (const QString d = cur->value(0).toString(); !d.trimmed().isEmpty())
                liste << TMasrafDovizi{d, cur->value(1).toString()};
        return liste;
    };
    const QList<TMasrafDovizi> faturaMasraflari = masraflar(QStringLiteral(
        "SELECT DISTINCT M.Dovizi, M.Kodu FROM OV_FaturaMasraf M WITH(NOLOCK) "
        "WHERE M.FaturaID IN (SELECT FK.FaturaID FROM OV_FaturaKalem FK WITH(NOLOCK) "
        "JOIN OV_OnBeyannameKalem OBK WITH(NOLOCK) ON OBK.FaturaKalemID = FK.FaturaKalemID "
        "WHERE OBK.OnBeyannameID = ?)"));
    const QList<TMasrafDovizi> kalemMasraflari = masraflar(QStringLiteral(
        "SELECT DISTINCT M.Dovizi, M.Kodu FROM OV_FaturaKalemMasraf M WITH(NOLOCK) "
        "JOIN OV_OnBeyannameKalem OBK WITH(NOLOCK) ON OBK.FaturaKalemID = M.FaturaKalemID "
        "WHERE OBK.OnBeyannameID = ?"));
    return OnBeyannameDovizleriSec(faturaDovizleri, faturaMasraflari, kalemMasraflari);
}
