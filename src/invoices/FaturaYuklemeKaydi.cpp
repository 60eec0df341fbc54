#include "invoices/FaturaYuklemeKaydi.h"

using K = TOVFaturaYuklemeType;

const std::array<TFaturaYuklemeAlani, kFaturaYuklemeSutunSayisi>& FaturaYuklemeAlanlari() {
    static const std::array<TFaturaYuklemeAlani, kFaturaYuklemeSutunSayisi> alanlar = {
        &K::Sira,
        &K::ZEV_BARKOD_No,
        &K::Ithalat_No,
        &K::LADA_Liste_No,
        &K::Giris_Fatura_No,
        &K::Fatura_Tarihi,
        &K::Ithalata_Ait_Fatura_Toplam_Tutari,
        &K::Kur_Tipi,
        &K::Plaka,
        &K::Bedelsiz,
        &K::Teslim_Sekli,
        &K::Gumruk_Yeri,
        &K::Tedarikci_No,
        &K::Tedarikci_Adi,
        &K::TedarikciAdres,
        &K::TedarikciPostaKodu,
        &K::TedarikciIlIlce,
        &K::TedarikciUlkeKodu,
        &K::TedarikciVergiDairesi,
        &K::TedarikciVergiNo,
        &K::TedarikciVergiNoTipi,
        &K::Alici_Firma_No,
        &K::AliciFirmaAdi,
        &K::AliciFirmaAdres,
        &K::AliciFirmaPostaKodu,
        &K::AliciFirmaIlIlce,
        &K::AliciFirmaUlkeKodu,
        &K::AliciFirmaVergiDairesi,
        &K::AliciFirmaVergiNo,
        &K::AliciFirmaVergiNoTipi,
        &K::Nakliyeci_Firma_No,
        &K::NakliyeciFirmaAdi,
        &K::NakliyeciFirmaAdres,
        &K::NakliyeciFirmaPostaKodu,
        &K::NakliyeciFirmaIlIlce,
        &K::NakliyeciFirmaUlkeKodu,
        &K::NakliyeciFirmaVergiDairesi,
        &K::NakliyeciFirmaVergiNo,
        &K::NakliyeciFirmaNoTipi,
        &K::Nakil_Araci_Turu,
        &K::Ulke_Kodu,
        &K::ATR_Bilgisi,
        &K::ATR_Tarihi,
        &K::Odeme_Sekli,
        &K::Kalem_Sira_No,
        &K::Tutar,
        &K::Kabul_Miktarı,
        &K::Satinalma_Birimi,
        &K::Parca_Kodu,
        &K::Parca_Adi,
        &K::Fatura_GTIP,
        &K::Parca_Birim_Fiyati,
        &K::Siparis_No,
        &K::Irsaliye_No,
        &K::AmbarKabulNo,
        &K::AmbarKabulTarihi,
        &K::SiparisMiktari,
        &K::ToplamIthalatBedeli,
    };
    return alanlar;
}

const QStringList& FaturaYuklemeBasliklari() {
    static const QStringList basliklar = {
        QStringLiteral("Sıra"),
        QStringLiteral("BARKOD No"),
        QStringLiteral("İthalat No"),
        QStringLiteral("LADA Liste No"),
        QStringLiteral("Giriş Fatura No"),
        QStringLiteral("Fatura Tarihi"),
        QStringLiteral("İthalata Ait Fatura Toplam Tutarı"),
        QStringLiteral("Fatura Döviz Tipi"),
        QStringLiteral("Plaka"),
        QStringLiteral("Bedelli"),
        QStringLiteral("Teslim Şekli"),
        QStringLiteral("Gumruk Yeri"),
        QStringLiteral("Tedarikçi No"),
        QStringLiteral("Tedarikçi Adı"),
        QStringLiteral("Tedarikçi Adres"),
        QStringLiteral("Tedarikçi PostaKodu"),
        QStringLiteral("Tedarikçi İl/İlçe"),
        QStringLiteral("Tedarikçi Ülke Kodu"),
        QStringLiteral("Tedarikçi V.D."),
        QStringLiteral("Tedarikçi Vergi No"),
        QStringLiteral("Ted.Vergi No Tipi"),
        QStringLiteral("Alici Firma No"),
        QStringLiteral("Alici Firma Adi"),
        QStringLiteral("Alici Firma Adres"),
        QStringLiteral("Alici Firma PostaKodu"),
        QStringLiteral("Alici Firma İl/İlçe"),
        QStringLiteral("Alici Firma Ülke Kodu"),
        QStringLiteral("Alici Firma V.D."),
        QStringLiteral("Alici Firma Vergi No"),
        QStringLiteral("Alici Firma Vergi No Tipi"),
        QStringLiteral("Nakliyeci Firma No"),
        QStringLiteral("Nakliyeci Firma Adi"),
        QStringLiteral("Nakliyeci Firma Adres"),
        QStringLiteral("Nakliyeci Firma PostaKodu"),
        QStringLiteral("Nakliyeci Firma İl/İlçe"),
        QStringLiteral("Nakliyeci Firma Ülke Kodu"),
        QStringLiteral("Nakliyeci Firma V.D."),
        QStringLiteral("Nakliyeci Firma Vergi No"),
        QStringLiteral("Nakliyeci Firma Vergi No Tipi"),
        QStringLiteral("Nakil Aracı Türü"),
        QStringLiteral("Ülke Kodu"),
        QStringLiteral("ATR Bilgisi"),
        QStringLiteral("ATR Tarihi"),
        QStringLiteral("Ödeme Şekli"),
        QStringLiteral("Kalem Sıra No"),
        QStringLiteral("Tutar"),
        QStringLiteral("Kabul Miktarı"),
        QStringLiteral("Satınalma Birimi"),
        QStringLiteral("Parca Kodu"),
        QStringLiteral("Parca Adi"),
        QStringLiteral("Fatura GTIP"),
        QStringLiteral("Parca Birim Fiyatı"),
        QStringLiteral("Sipariş No"),
        QStringLiteral("İrsaliye No"),
        QStringLiteral("Ambar Kabul No"),
        QStringLiteral("Ambar Kabul Tarihi"),
        QStringLiteral("Sipariş Miktarı"),
        QStringLiteral("Toplam İthalat Bedeli"),
    };
    return basliklar;
}

QStringList FaturaYuklemeHucreleri(const TOVFaturaYuklemeType& Fatura) {
    QStringList hucreler;
    hucreler.reserve(kFaturaYuklemeSutunSayisi);
    for (TFaturaYuklemeAlani alan : FaturaYuklemeAlanlari())
        hucreler.append(Fatura.*alan);
    return hucreler;
}

TOVFaturaYuklemeType FaturaYuklemeKaydi(const QStringList& Hucreler) {
    TOVFaturaYuklemeType k;
    const auto& alanlar = FaturaYuklemeAlanlari();
    for (int i = 0; i < kFaturaYuklemeSutunSayisi && i < Hucreler.size(); ++i)
        k.*alanlar[i] = Hucreler.at(i);
    return k;
}
