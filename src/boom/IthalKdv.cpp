#include "boom/IthalKdv.h"

#include <initializer_list>

#include "core/CodeRules.h"
#include "core/CurrencyRules.h"
#include "core/ExchangeRates.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"

namespace {

TKalemVergiOrani vergiOrani(const TKalemGidenVergiler& Vergiler, const QString& kod) {
    return Vergiler.value(kod);
}

// RT(Tutar x Oran / 100). The rate is applied before the division so that an exact half
// cent stays exact (0.625 at 20 % is 0.125, which goes to 0.12).
ov::Currency yuzde(ov::Currency Tutar, double Oran) {
    const long double onBinde = static_cast<long double>(Tutar.raw()) * Oran / 100;
    return ov::Currency::fromRaw(static_cast<std::int64_t>(ov::roundHalfEven(onBinde / 100)) * 100);
}

const std::initializer_list<const char*> kOtvKodlari = {"93", "50", "51", "52"};

// The VAT of an additional duty A and of the taxes it attracts: "60" on A, then "93", "50",
// "51" and "52" on A plus that "60".
ov::Currency ekVergiZinciri(ov::Currency A, double R, const TKalemGidenVergiler& Vergiler) {
    if (A <= ov::Currency())
        return {};
    ov::Currency toplam = yuzde(A, R);
    const TEkVergiKDV t60 = EkVergiKDVHesapla(Vergiler, QStringLiteral("60"), R, {}, A);
    toplam += t60.KDV;
    for (const char* kod : kOtvKodlari)
        toplam += EkVergiKDVHesapla(Vergiler, QLatin1String(kod), R, t60.EkVergi, A).KDV;
    return toplam;
}

}  // namespace

ov::Currency OranlaYuvarla(ov::Currency Tutar, long double Carpan, long double Bolen) {
    const long double onBinde = static_cast<long double>(Tutar.raw()) * Carpan / Bolen;
    return ov::Currency::fromRaw(static_cast<std::int64_t>(ov::roundHalfEven(onBinde / 100)) * 100);
}

TEkVergiKDV EkVergiKDVHesapla(const TKalemGidenVergiler& Vergiler, const QString& VergiKodu,
                              double KDVOrani, ov::Currency Ek, ov::Currency Matrah) {
    if (!Vergiler.contains(VergiKodu))
        return {};
    TEkVergiKDV s;
    s.EkVergi = yuzde(Matrah + Ek, Vergiler.value(VergiKodu).Oran);
    s.KDV = yuzde(s.EkVergi, KDVOrani);
    return s;
}

ov::Currency IndirilemeyecekKDV(ov::Currency G, ov::Currency B, const TKalemGidenVergiler& Vergiler,
                                bool Muaf39) {
    const ov::Currency sifir;
    const double R = vergiOrani(Vergiler, QStringLiteral("40")).Oran;
    ov::Currency toplam;
    if (G > sifir)
        toplam += yuzde(G, R);
    if (B > sifir)
        toplam += yuzde(B, R);
    const ov::Currency D = G + B;
    if (D > sifir) {
        const TEkVergiKDV t10 = EkVergiKDVHesapla(Vergiler, QStringLiteral("10"), R, sifir, D);
        const TEkVergiKDV t59 = EkVergiKDVHesapla(Vergiler, QStringLiteral("59"), R, sifir, D);
        const TEkVergiKDV t60 =
            EkVergiKDVHesapla(Vergiler, QStringLiteral("60"), R, t10.EkVergi + t59.EkVergi, D);
        toplam += t10.KDV + t59.KDV + t60.KDV;
        const ov::Currency ek = t10.EkVergi + t59.EkVergi + t60.EkVergi;
        for (const char* kod : kOtvKodlari)
            toplam += EkVergiKDVHesapla(Vergiler, QLatin1String(kod), R, ek, D).KDV;
    }
    toplam += ekVergiZinciri(vergiOrani(Vergiler, QStringLiteral("20")).Tutar, R, Vergiler);
    if (!Muaf39)
        toplam += ekVergiZinciri(vergiOrani(Vergiler, QStringLiteral("39")).Tutar, R, Vergiler);
    return toplam;
}

TIkdvBayraklari IkdvBayraklariniKopyala() {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM SABITLER WITH(NOLOCK)"), {});
    TIkdvBayraklari b;
    if (!s.bos()) {
        b.IKDV_2018_11799_KONTROL = s.bayrak("IKDV_2018_11799_KONTROL");
        b.IKDV_2018_11973_KONTROL = s.bayrak("IKDV_2018_11973_KONTROL");
    }
    DM1->IKDV_2018_11799_KONTROL = b.IKDV_2018_11799_KONTROL;
    DM1->IKDV_2018_11973_KONTROL = b.IKDV_2018_11973_KONTROL;
    return b;
}

namespace {

double cevapKuru(int DosyaID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM DOSYACEVAP WITH(NOLOCK) "
                                  "WHERE DOSYAID = ? AND CEVAPTURU = 2 AND ONAYLI = 1"),
                   {DosyaID});
    return s.bos() ? 0 : s.ondalik("FATURANINDOVIZSATISI");
}

TKalemGidenVergiler gidenVergiler(int KalemID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM KALEMGIDENVERGILER WITH(NOLOCK) "
                                  "WHERE KALEMID = ?"),
                   {KalemID});
    TKalemGidenVergiler v;
    for (; !s.sonda(); s.sonraki()) {
        const QString kod = s.metin("VERGIKODU");
        if (!v.contains(kod))
            v.insert(kod, {s.ondalik("ORAN"), s.para("MIKTAR")});
    }
    return v;
}

QString menseBelgeReferansi(int KalemID) {
    OkumaSorgusu s(QStringLiteral("SELECT TOP 1 * FROM BELGELER WITH(NOLOCK) WHERE KALEMID = ? "
                                  "AND BELGEKODU = '0301' AND VARLIGI <> 'Y'"),
                   {KalemID});
    return s.bos() ? QString() : s.metin("REFERANSI");
}

}  // namespace

TIndirilemeyecekKdvSonucu IndirilemeyecekKDVHesapla(const TIthalKdvKalemi& Kalem,
                                                    const TIkdvBayraklari& Bayraklar) {
    TIndirilemeyecekKdvSonucu sonuc;
    const double K = cevapKuru(Kalem.DosyaID);
    ov::Currency G, B;
    {
        OkumaSorgusu s(QStringLiteral("SELECT * FROM KALEMYURTDISITUTARDETAY WITH(NOLOCK) "
                                      "WHERE KALEMID = ?"),
                       {Kalem.KalemID});
        if (!s.bos()) {
            std::optional<TKurSatiri> kurlar;
            bool kurlarOkundu = false;
            auto liraya = [&](ov::Currency tutar) -> ov::Currency {
                if (tutar <= ov::Currency())
                    return {};
                if (K > 0 && Kalem.FaturaDK == Kalem.YurtDisiHarcamalarDK)
                    return tutar * K;
                if (!kurlarOkundu) {
                    kurlar = GununKurlari(Kalem.TescilTarihi);
                    kurlarOkundu = true;
                }
                TCevrilmisTutar c;
                if (TutarCevirSatirdan(Kalem.BeyanTuru, Kalem.YurtDisiHarcamalarDK,
                                       kurlar ? &*kurlar : nullptr, tutar, c) != TKurHatasi::Yok) {
                    sonuc.Cevrilemedi = true;
                    return {};
                }
                return c.TLTutar;
            };
            G = liraya(s.para("GOZETIMTUTARI"));
            B = liraya(s.para("KALEMKAYITBELGEFARKI"));
        }
    }
    if (sonuc.Cevrilemedi)
        return sonuc;
    const bool muaf39 =
        (Bayraklar.IKDV_2018_11799_KONTROL &&
         IKDV11799Kontrol(menseBelgeReferansi(Kalem.KalemID), Kalem.MenseiUlkeKodu,
                          Kalem.TarifeMenseiUlkeKodu)) ||
        (Bayraklar.IKDV_2018_11973_KONTROL &&
         IKDV11973Kontrol(Kalem.GTIP, Kalem.MenseiUlkeKodu, Kalem.TarifeMenseiUlkeKodu));
    sonuc.Tutar = IndirilemeyecekKDV(G, B, gidenVergiler(Kalem.KalemID), muaf39);
    return sonuc;
}
