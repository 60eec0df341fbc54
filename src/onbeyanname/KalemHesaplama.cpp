#include "onbeyanname/KalemHesaplama.h"

#include <cmath>

#include "core/CurrencyRules.h"
#include "core/OkumaSorgusu.h"
#include "core/Shares.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

const char* const kParcaKoduZatenUyumlu =
    "Kalem diğer parça kodu ve fatura kalem parça kodu zaten uyumlu! Güncelleme gerekmiyor.";
const char* const kGTIPZatenUyumlu =
    "Tesnar Kalem GTIP, Fatura Kalem GTIP ve ön beyanname kalem GTIP zaten uyumlu! Güncelleme "
    "gerekmiyor.";
const char* const kYoneticiYetkisiGerekli =
    "HATA: Bu işlemi sadece yönetici yetkisine sahip kullanıcılar yapabilir!";
const char* const kGuncellemeTamamlandi = "Güncelleme tamamlandı.";

double OndalikYuvarla(double deger, int basamak) {
    const double olcek = std::pow(10.0, basamak);
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(deger * olcek) / olcek;
}

TKalemHesabi KalemHesapla(const TPayFaturasi& Fatura, const TKalemHesapKaynagi& FaturaKalemi,
                          double Miktar) {
    TKalemHesabi h;
    const bool tamMiktar = Miktar == FaturaKalemi.Miktar;
    // The whole quantity needs no ratio, also when it is 0.
    if (!tamMiktar && FaturaKalemi.Miktar == 0)
        return h;
    const double oran = tamMiktar ? 1.0 : Miktar / FaturaKalemi.Miktar;
    h.Hesaplandi = true;
    bool sonKalem = false;
    h.IskontoPayi = KalemTutarPayi(Fatura, FaturaKalemi.FaturaKalemID, sonKalem, h.IskontoKusurat,
                                   Miktar, Fatura.IskontoTutar);
    h.TDYMPayi = KalemTutarPayi(Fatura, FaturaKalemi.FaturaKalemID, sonKalem, h.TDYMKusurat, Miktar,
                                Fatura.TedarikDisiYanMasraf);
    if (tamMiktar) {
        h.HamTutar = FaturaKalemi.Tutari;
        h.BtutKG = FaturaKalemi.BrutKG;
        h.NetKG = FaturaKalemi.NetKG;
        h.IstatistikiMiktar = FaturaKalemi.IstatistikiMiktar;
    } else {
        h.HamTutar = CarpVeYuvarla(FaturaKalemi.Tutari, oran);
        h.BtutKG = OndalikYuvarla(FaturaKalemi.BrutKG * oran, 2);
        h.NetKG = OndalikYuvarla(FaturaKalemi.NetKG * oran, 2);
        h.IstatistikiMiktar = OndalikYuvarla(FaturaKalemi.IstatistikiMiktar * oran, 2);
    }
    h.Tutari = h.HamTutar - h.IskontoPayi + h.TDYMPayi;
    h.MiktarZEV = OndalikYuvarla(oran * FaturaKalemi.MiktarZEV, 4);
    return h;
}

double KalemeDusenIskonto(ov::Currency KalemTutari, ov::Currency IskontoTutar,
                          ov::Currency FaturaTutari) {
    if (FaturaTutari == ov::Currency())
        return 0;
    return KalemTutari.toDouble() * IskontoTutar.toDouble() / FaturaTutari.toDouble();
}

bool ParcaKoduFarklilikVar(int KalemDigerID, const QString& FaturaParcaKodu) {
    if (KalemDigerID <= 0)
        return false;
    OkumaSorgusu q(QStringLiteral("SELECT KALEMDIGERID,STOKKODU FROM KALEMDIGER WITH(NOLOCK) "
                                  "WHERE KALEMDIGERID = ?"),
                   {KalemDigerID});
    return !q.bos() && q.metin("STOKKODU") != FaturaParcaKodu;
}

QString TesnarKalemGTIP(int KalemDigerID) {
    if (KalemDigerID <= 0)
        return {};
    OkumaSorgusu q(
        QStringLiteral("SELECT KD.KALEMDIGERID,K.GTIP FROM KALEMDIGER AS KD WITH(NOLOCK) LEFT "
                       "JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID WHERE "
                       "KD.KALEMDIGERID = ?"),
        {KalemDigerID});
    return q.bos() ? QString() : q.metin("GTIP");
}

QString FaturaKalemGTIP(int FaturaKalemID) {
    OkumaSorgusu q(QStringLiteral("SELECT FaturaKalemID,GTIP FROM OV_FaturaKalem WITH(NOLOCK) "
                                  "WHERE FaturaKalemID = ?"),
                   {FaturaKalemID});
    return q.bos() ? QString() : q.metin("GTIP");
}

bool GTIPlerFarkli(const QString& KalemGTIP, const QString& TesnarGTIP, const QString& FaturaGTIP) {
    const QString kalem = NoktaSil(KalemGTIP);
    return kalem != NoktaSil(TesnarGTIP) || kalem != NoktaSil(FaturaGTIP);
}

bool GTIPFarklilikVar(const QString& KalemGTIP, int KalemDigerID, int FaturaKalemID) {
    return GTIPlerFarkli(KalemGTIP, TesnarKalemGTIP(KalemDigerID), FaturaKalemGTIP(FaturaKalemID));
}

std::optional<TOnarimReddi> ParcaKoduOnarimReddi(bool IsaretVar, int SuperKullanici,
                                                 const QString& FaturaParcaKodu, int KalemDigerID) {
    if (!IsaretVar)
        return TOnarimReddi{QString::fromUtf8(kParcaKoduZatenUyumlu), false};
    if (SuperKullanici != 1)
        return TOnarimReddi{QString::fromUtf8(kYoneticiYetkisiGerekli), true};
    if (FaturaParcaKodu.trimmed().isEmpty() || KalemDigerID <= 0)
        return TOnarimReddi{
            QStringLiteral("HATA: Fatura kalem parça kodu boş olamaz ve ön beyanname kalemi "
                           "tesnar kalemine bağlı olmalıdır! İşlem yapılamaz."),
            true};
    return std::nullopt;
}

void TesnarParcaKoduGuncelle(int KalemDigerID, const QString& ParcaKodu) {
    DM1->TesnarDB->exec(QStringLiteral("UPDATE KALEMDIGER SET STOKKODU = ? WHERE KALEMDIGERID = ?"),
                        {ParcaKodu, KalemDigerID});
}

TGTIPOnarimi GTIPOnarimi(bool IsaretVar, int SuperKullanici, const QString& TesnarGTIP,
                         const QString& FaturaGTIP) {
    TGTIPOnarimi o;
    if (!IsaretVar) {
        o.Red = TOnarimReddi{QString::fromUtf8(kGTIPZatenUyumlu), false};
        return o;
    }
    if (SuperKullanici != 1) {
        o.Red = TOnarimReddi{QString::fromUtf8(kYoneticiYetkisiGerekli), true};
        return o;
    }
    const QString tesnar = NoktaSil(TesnarGTIP);
    const QString fatura = NoktaSil(FaturaGTIP);
    if (tesnar != fatura) {
        o.Red = TOnarimReddi{
            QStringLiteral("HATA: Fatura kalem GTIP'i ile Tesnar Kalem GTIP'i farklı ön "
                           "beyanname kalemine aktarma yapılamaz!\rFatura Kalem GTIP : ") +
                GTIPFormatla(fatura) + QStringLiteral("\rTesnar Kalem GTIP : ") +
                GTIPFormatla(tesnar),
            false};
        return o;
    }
    if (fatura.isEmpty()) {
        o.Red = TOnarimReddi{QStringLiteral("HATA: Fatura kalem GTIP'i boş! Aktarım yapılamaz."),
                             false};
        return o;
    }
    o.YeniGTIP = GTIPFormatla(fatura);
    return o;
}
