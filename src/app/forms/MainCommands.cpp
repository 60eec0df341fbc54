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

TAnaKomut k(Y yer, const char* baslik, const char* handler, S sonra = S::Yok) {
    return {yer, QString::fromUtf8(baslik), QString::fromLatin1(handler), false, {}, false, sonra,
            {}};
}

TAnaKomut ky(Y yer, const char* baslik, const char* handler, const QString& mesaj,
             S sonra = S::Yok) {
    TAnaKomut c = k(yer, baslik, handler, sonra);
    c.superKullanici = true;
    c.yetkiMesaji = mesaj;
    return c;
}

std::vector<TAnaKomut> katalog() {
    std::vector<TAnaKomut> v = {
        // toolbar
        k(Y::AracCubugu, "Fatura Yükle", "AdvGlowButton1Click"),
        k(Y::AracCubugu, "Çıkış", "AdvGlowButton3Click"),
        ky(Y::AracCubugu, "Master Data", "AdvGlowButton2Click", kTamYetkiMesaji),
        k(Y::AracCubugu, "Sepet Data", "AdvGlowButton5Click"),
        k(Y::AracCubugu, "Genel İşlem Sorgu", "AdvGlowButton6Click"),
        k(Y::AracCubugu, "İhr.Beyan Data", "AdvGlowButton10Click"),
        k(Y::AracCubugu, "Yetkili Olunan Firma Göster", "AdvGlowButton4Click"),
        k(Y::AracCubugu, "BOOM İşlemler", "BOOMlemler1Click"),
        k(Y::AracCubugu, "Tedarikçi Beyan", "AdvGlowButton8Click"),
        // İşlemler
        k(Y::Islemler, "Brüt KG, Net KG, Kap Adeti Dağıt...", "BrtKGNetKGKapAdetiDat1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Sigorta, Navlun, Nakliyeci Dağıt...", "SigortaNavlunDat1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Yurt İçi, Yurt Dışı Dağıt...", "YurtiYurtDDat1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Konşimento, Satıcı, Alıcı Dağıt...", "KonimentoSatcAlcDat1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Araç Geliş Zamanı İşle...", "AraGeliZamanle1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "ATR Bilgileri İşle...", "ATRBilgilerile1Click", S::DagitimYapildiysaAra),
        k(Y::Islemler, "İthalat No / İhracat No İşle...", "thalatNole1Click",
          S::DagitimYapildiysaAra),
        k(Y::Islemler, "Fatura Seviyesi Toplu Belge İşleme...",
          "FaturaSeviyesiTopluBelgeleme1Click"),
        k(Y::Islemler, "Genel İşlem Sorgu...", "AdvGlowButton6Click"),
        k(Y::Islemler, "Parça Bazında Vergi Raporu...", "ParaBazndaVergiRaporu1Click"),
        k(Y::Islemler, "Ek Fatura Raporu...", "EkFaturaRaporu1Click"),
        k(Y::Islemler, "Ek ATR Raporu...", "EkATRRaporu1Click"),
        k(Y::Islemler, "Navlun Sigorta Raporu...", "NavlunSigortaRaporu1Click"),
        k(Y::Islemler, "Sistem Dışı Fatura Raporları...", "KapsamDFaturaRaporlar1Click"),
        k(Y::Islemler, "BOOM İşlemler...", "BOOMlemler1Click"),
        k(Y::Islemler, "BOOM Data (Eski)...", "BOOMDataEski1Click"),
        k(Y::Islemler, "ZEV Export...", "ZEVExport1Click"),
        k(Y::Islemler, "Fatura Sil", "BitBtnFaturaSilClick"),
        k(Y::Islemler, "Toplu Fatura Sil...", "TopluFaturaSil1Click"),
        k(Y::Islemler, "Fatura Liste Diske Çıkar...", "FaturaListeDiskeKaydet1Click"),
        k(Y::Islemler, "Fatura Detaylı Diske Çıkar...", "FaturaDetaylDiskekar1Click"),
        k(Y::Islemler, "Fatura Yükle...", "AdvGlowButton1Click"),
        k(Y::Islemler, "Fatura Yükle (Geniş Format)...", "FaturaYkleGemiFormat1Click",
          S::HerZamanAra),
        // Veri Gönder
        k(Y::VeriGonder, "Toplu &Fatura Data Gönder...", "opluFaturaDataGnder1Click"),
        k(Y::VeriGonder, "Toplu Fatura PDF &Yolu Belirle...", "opluFaturaPDFYoluBelirle1Click"),
        k(Y::VeriGonder, "Toplu Fatura &PDF Gönder...", "opluFaturaPDFGnder1Click"),
        k(Y::VeriGonder, "Toplu Ön Beyanname Paket Gönder...", "oplunBeyannamePaketGnder1Click"),
        // Tablolar (also the buttons of the tab "Ayarlar")
        k(Y::Tablolar, "Sabitler...", "BitBtn20Click", S::SabitleriYukle),
        ky(Y::Tablolar, "Kullanıcı Firma Yetkilendirme...", "BitBtn1Click", kTamYetkiMesaji,
           S::FirmaListesiDoldur),
        ky(Y::Tablolar, "Firma Banka Belirleme...", "BitBtn3Click", kTamYetkiMesajiBanka),
        // Program
        k(Y::Program, "Programdan Çıkış", "Programdank1Click"),
        k(Y::Program, "Hakkında", "Hakknda1Click"),
        // buttons of the invoice tab
        k(Y::FaturaSekmesi, "Yeni Fatura", "BitBtnFaturaYeniClick"),
        k(Y::FaturaSekmesi, "Güncelle", "BitBtnFaturaGuncelleClick"),
        k(Y::FaturaSekmesi, "Sil", "BitBtnFaturaSilClick"),
        k(Y::FaturaSekmesi, "Ön Beyanname", "BitBtnFaturaSecilenClick"),
        k(Y::FaturaSekmesi, "Toplu Fatura Kapat", "BitBtn2Click"),
        k(Y::FaturaSekmesi, "Top.Fat.Veri Gönder/Çıkar", "BitBtn4Click"),
        k(Y::FaturaSekmesi, "Kopyala", "BitBtn_FaturaKopyalaClick"),
        k(Y::FaturaSekmesi, "Fatura Toplu Onay", "BitBtn_FaturaTopluOnaylamaClick"),
        k(Y::FaturaSekmesi, "Fat.Top.Onay Kaldır", "BitBtn8Click"),
        k(Y::FaturaSekmesi, "Toplu Fatura Aç", "BitBtn12Click"),
        k(Y::FaturaSekmesi, "Kıymet Özeti", "BitBtn5Click"),
        // popup of the invoice list
        k(Y::FaturaPopup, "Ön Beyanname", "BitBtnFaturaSecilenClick"),
        k(Y::FaturaPopup, "Fatura Bilgilendirme", "FaturaBilgilendirme1Click"),
        k(Y::FaturaPopup, "Fatura Kopyala", "BitBtn_FaturaKopyalaClick"),
        k(Y::FaturaPopup, "Araç Geliş Zamanı Değiştir...", "N14Click"),
        ky(Y::FaturaPopup, "Toplu Fatura GUID Sil", "T1Click", kTamYetkiIslemMesaji),
        ky(Y::FaturaPopup, "Toplu invGUID Sil", "opluinvGUIDSil1Click", kTamYetkiIslemMesaji),
        ky(Y::FaturaPopup, "Toplu IthalatNo Sil", "opluIthalatNoSil1Click", kTamYetkiIslemMesaji),
        ky(Y::FaturaPopup, "Toplu IthalatNo2 Sil", "topluIthalatNo2Sil1Click",
           kTamYetkiIslemMesaji),
        // buttons and popup of the pre-declaration tab
        k(Y::OnBeyannameSekmesi, "Kopyala", "BitBtn_OB_KopyalaClick"),
    };
    for (TAnaKomut& c : v)
        if (c.handler == QLatin1String("Programdank1Click"))
            c.kisayol = QStringLiteral("F12");
    return v;
}

}  // namespace

const std::vector<TAnaKomut>& AnaPencereKomutlari() {
    static std::vector<TAnaKomut> v = katalog();
    for (TAnaKomut& c : v)
        c.hazir = TKomutKayitlari::genel().kayitli(c.handler);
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
