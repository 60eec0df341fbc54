#include "app/forms/MainCommands.h"

const QString kTamYetkiMesaji =
    QStringLiteral("HATA : Bu alana Girebilmek için TAM YETKİLİ kullanıcı olmanız gerekir!");
// Kept as the site knows it, misspelling included.
const QString kTamYetkiMesajiBanka =
    QStringLiteral("HATA: Bu alana girebilmek içiin TAM YETKİLİ kullanıcı olmanız gerekir!");
const QString kTamYetkiIslemMesaji =
    QStringLiteral("HATA: Bu işlemi yapabilmek için TAM YETKİLİ kullanıcı olmanız gerekir!");

namespace {

using Y = TAnaKomut::Yer;
using S = TAnaKomut::Sonra;

TAnaKomut k(Y yer, const char* baslik, const char* handler, bool hazir, S sonra = S::Yok) {
    return {yer, QString::fromUtf8(baslik), QString::fromLatin1(handler), false, {}, hazir, sonra,
            {}};
}

TAnaKomut ky(Y yer, const char* baslik, const char* handler, const QString& mesaj, bool hazir,
             S sonra = S::Yok) {
    TAnaKomut c = k(yer, baslik, handler, hazir, sonra);
    c.superKullanici = true;
    c.yetkiMesaji = mesaj;
    return c;
}

std::vector<TAnaKomut> katalog() {
    std::vector<TAnaKomut> v = {
        // toolbar
        k(Y::AracCubugu, "Fatura Yükle", "AdvGlowButton1Click", false),
        k(Y::AracCubugu, "Çıkış", "AdvGlowButton3Click", true),
        ky(Y::AracCubugu, "Master Data", "AdvGlowButton2Click", kTamYetkiMesaji, false),
        k(Y::AracCubugu, "Sepet Data", "AdvGlowButton5Click", false),
        k(Y::AracCubugu, "Genel İşlem Sorgu", "AdvGlowButton6Click", false),
        k(Y::AracCubugu, "İhr.Beyan Data", "AdvGlowButton10Click", false),
        k(Y::AracCubugu, "Yetkili Olunan Firma Göster", "AdvGlowButton4Click", true),
        k(Y::AracCubugu, "BOOM İşlemler", "BOOMlemler1Click", false),
        k(Y::AracCubugu, "Tedarikçi Beyan", "AdvGlowButton8Click", false),
        // İşlemler
        k(Y::Islemler, "Brüt KG, Net KG, Kap Adeti Dağıt...", "BrtKGNetKGKapAdetiDat1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Sigorta, Navlun, Nakliyeci Dağıt...", "SigortaNavlunDat1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Yurt İçi, Yurt Dışı Dağıt...", "YurtiYurtDDat1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Konşimento, Satıcı, Alıcı Dağıt...", "KonimentoSatcAlcDat1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Araç Geliş Zamanı İşle...", "AraGeliZamanle1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "ATR Bilgileri İşle...", "ATRBilgilerile1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "İthalat No / İhracat No İşle...", "thalatNole1Click", false,
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Fatura Seviyesi Toplu Belge İşleme...",
          "FaturaSeviyesiTopluBelgeleme1Click", false),
        k(Y::Islemler, "Genel İşlem Sorgu...", "AdvGlowButton6Click", false),
        k(Y::Islemler, "Parça Bazında Vergi Raporu...", "ParaBazndaVergiRaporu1Click", false),
        k(Y::Islemler, "Ek Fatura Raporu...", "EkFaturaRaporu1Click", false),
        k(Y::Islemler, "Ek ATR Raporu...", "EkATRRaporu1Click", false),
        k(Y::Islemler, "Navlun Sigorta Raporu...", "NavlunSigortaRaporu1Click", false),
        k(Y::Islemler, "Sistem Dışı Fatura Raporları...", "KapsamDFaturaRaporlar1Click", false),
        k(Y::Islemler, "BOOM İşlemler...", "BOOMlemler1Click", false),
        k(Y::Islemler, "BOOM Data (Eski)...", "BOOMDataEski1Click", false),
        k(Y::Islemler, "ZEV Export...", "ZEVExport1Click", true),
        k(Y::Islemler, "Fatura Sil", "BitBtnFaturaSilClick", true),
        k(Y::Islemler, "Toplu Fatura Sil...", "TopluFaturaSil1Click", true),
        k(Y::Islemler, "Fatura Liste Diske Çıkar...", "FaturaListeDiskeKaydet1Click", true),
        k(Y::Islemler, "Fatura Detaylı Diske Çıkar...", "FaturaDetaylDiskekar1Click", true),
        k(Y::Islemler, "Fatura Yükle...", "AdvGlowButton1Click", false),
        k(Y::Islemler, "Fatura Yükle (Geniş Format)...", "FaturaYkleGemiFormat1Click", false,
          S::HerZamanAra),
        // Veri Gönder
        k(Y::VeriGonder, "Toplu &Fatura Data Gönder...", "opluFaturaDataGnder1Click", false),
        k(Y::VeriGonder, "Toplu Fatura PDF &Yolu Belirle...", "opluFaturaPDFYoluBelirle1Click",
          true),
        k(Y::VeriGonder, "Toplu Fatura &PDF Gönder...", "opluFaturaPDFGnder1Click", false),
        k(Y::VeriGonder, "Toplu Ön Beyanname Paket Gönder...", "oplunBeyannamePaketGnder1Click",
          false),
        // Tablolar (also the buttons of the tab "Ayarlar")
        k(Y::Tablolar, "Sabitler...", "BitBtn20Click", true, S::SabitleriYukle),
        ky(Y::Tablolar, "Kullanıcı Firma Yetkilendirme...", "BitBtn1Click", kTamYetkiMesaji, true,
           S::FirmaListesiDoldur),
        ky(Y::Tablolar, "Firma Banka Belirleme...", "BitBtn3Click", kTamYetkiMesajiBanka, true),
        // Program
        k(Y::Program, "Programdan Çıkış", "Programdank1Click", true),
        k(Y::Program, "Hakkında", "Hakknda1Click", true),
        // buttons of the invoice tab
        k(Y::FaturaSekmesi, "Yeni Fatura", "BitBtnFaturaYeniClick", false),
        k(Y::FaturaSekmesi, "Güncelle", "BitBtnFaturaGuncelleClick", false),
        k(Y::FaturaSekmesi, "Sil", "BitBtnFaturaSilClick", true),
        k(Y::FaturaSekmesi, "Ön Beyanname", "BitBtnFaturaSecilenClick", false),
        k(Y::FaturaSekmesi, "Toplu Fatura Kapat", "BitBtn2Click", true),
        k(Y::FaturaSekmesi, "Top.Fat.Veri Gönder/Çıkar", "BitBtn4Click", false),
        k(Y::FaturaSekmesi, "Kopyala", "BitBtn_FaturaKopyalaClick", false),
        k(Y::FaturaSekmesi, "Fatura Toplu Onay", "BitBtn_FaturaTopluOnaylamaClick", true),
        k(Y::FaturaSekmesi, "Fat.Top.Onay Kaldır", "BitBtn8Click", true),
        k(Y::FaturaSekmesi, "Toplu Fatura Aç", "BitBtn12Click", true),
        k(Y::FaturaSekmesi, "Kıymet Özeti", "BitBtn5Click", false),
        // popup of the invoice list
        k(Y::FaturaPopup, "Ön Beyanname", "BitBtnFaturaSecilenClick", false),
        k(Y::FaturaPopup, "Fatura Bilgilendirme", "FaturaBilgilendirme1Click", false),
        k(Y::FaturaPopup, "Fatura Kopyala", "BitBtn_FaturaKopyalaClick", false),
        k(Y::FaturaPopup, "Araç Geliş Zamanı Değiştir...", "N14Click", true),
        ky(Y::FaturaPopup, "Toplu Fatura GUID Sil", "T1Click", kTamYetkiIslemMesaji, true),
        ky(Y::FaturaPopup, "Toplu invGUID Sil", "opluinvGUIDSil1Click", kTamYetkiIslemMesaji, true),
        ky(Y::FaturaPopup, "Toplu IthalatNo Sil", "opluIthalatNoSil1Click", kTamYetkiIslemMesaji,
           true),
        ky(Y::FaturaPopup, "Toplu IthalatNo2 Sil", "topluIthalatNo2Sil1Click", kTamYetkiIslemMesaji,
           true),
    };
    for (TAnaKomut& c : v)
        if (c.handler == QLatin1String("Programdank1Click"))
            c.kisayol = QStringLiteral("F12");
    return v;
}

}  // namespace

const std::vector<TAnaKomut>& AnaPencereKomutlari() {
    static const std::vector<TAnaKomut> v = katalog();
    return v;
}

std::vector<TAnaKomut> AnaPencereKomutlari(TAnaKomut::Yer Yer) {
    std::vector<TAnaKomut> out;
    for (const TAnaKomut& c : AnaPencereKomutlari())
        if (c.yer == Yer)
            out.push_back(c);
    return out;
}

QString KomutYetkiKontrolu(const TAnaKomut& Komut, int SuperKullanici) {
    if (Komut.superKullanici && SuperKullanici != 1)
        return Komut.yetkiMesaji;
    return {};
}
