#include "messaging/VeriDosyasiSemasi.h"

#include <QFile>
#include <QSaveFile>
#include <utility>
#include <vector>

namespace {

// Element types. Dates are text: see the header.
enum class Tip { S, I, D, Tarih };

QString tipAdi(Tip t) {
    switch (t) {
        case Tip::I:
            return QStringLiteral("xs:integer");
        case Tip::D:
            return QStringLiteral("xs:decimal");
        case Tip::S:
        case Tip::Tarih:
            break;
    }
    return QStringLiteral("xs:string");
}

using Alan = std::pair<const char*, Tip>;

class SemaYazici {
public:
    QStringList satirlar;

    void basit(const QString& ad, Tip tip, bool istegeBagli = false) {
        satir(QStringLiteral("<xs:element %1name=\"%2\" type=\"%3\" />")
                  .arg(istegeBagli ? QStringLiteral("minOccurs=\"0\" ") : QString(), ad,
                       tipAdi(tip)));
    }
    void basitler(const std::vector<Alan>& alanlar, bool istegeBagli = false) {
        for (const auto& [ad, tip] : alanlar)
            basit(QString::fromLatin1(ad), tip, istegeBagli);
    }
    // An element with children; `tekrar`: a list item, which may occur any number of times
    // (none too); `istegeBagli`: the element itself may be missing.
    void ac(const QString& ad, bool tekrar = false, bool istegeBagli = false) {
        QString oznitelik;
        if (tekrar)
            oznitelik = QStringLiteral("minOccurs=\"0\" maxOccurs=\"unbounded\" ");
        else if (istegeBagli)
            oznitelik = QStringLiteral("minOccurs=\"0\" ");
        satir(QStringLiteral("<xs:element %1name=\"%2\">").arg(oznitelik, ad));
        ++girinti_;
        satir(QStringLiteral("<xs:complexType>"));
        ++girinti_;
        satir(QStringLiteral("<xs:sequence>"));
        ++girinti_;
    }
    void kapat() {
        --girinti_;
        satir(QStringLiteral("</xs:sequence>"));
        --girinti_;
        satir(QStringLiteral("</xs:complexType>"));
        --girinti_;
        satir(QStringLiteral("</xs:element>"));
    }
    // A wrapper element holding a list of items with simple children. `istegeBagli`: the
    // wrapper may be missing (an invoice without costs) and an item may be empty (the one item
    // written when the invoice was not found).
    void liste(const QString& sarmal, const QString& oge, const std::vector<Alan>& alanlar,
               bool istegeBagli = false) {
        ac(sarmal, false, istegeBagli);
        ac(oge, true);
        basitler(alanlar, istegeBagli);
        kapat();
        kapat();
    }
    void bosSatir() { satirlar.append(QString()); }

private:
    void satir(const QString& metin) { satirlar.append(QString(girinti_, u'\t') + metin); }
    int girinti_ = 1;
};

const std::vector<Alan> kVergi = {{"Kodu", Tip::S}, {"Adi", Tip::S},   {"Matrah", Tip::D},
                                  {"Oran", Tip::D}, {"Tutar", Tip::D}, {"OdemeSekli", Tip::S}};
const std::vector<Alan> kMasraf = {{"Kodu", Tip::S},
                                   {"Tutari", Tip::D},
                                   {"Dovizi", Tip::S},
                                   {"BelgeNo", Tip::S},
                                   {"BelgeTarihi", Tip::Tarih}};
const std::vector<Alan> kBelge = {
    {"BelgeKodu", Tip::S}, {"BelgeNo", Tip::S}, {"BelgeTarihi", Tip::Tarih}};

void faturaKalemAlanlari(SemaYazici& w, const TOVExportAlanlarType& a) {
    struct Secim {
        bool TOVExportAlanlarType::*bayrak;
        std::vector<Alan> alanlar;
    };
    using T = TOVExportAlanlarType;
    const Secim secimler[] = {
        {&T::OBK_ZEVMiktarBirim, {{"ParcaMiktarZEV", Tip::D}, {"ParcaBirimZEV", Tip::S}}},
        {&T::FK_Sira, {{"FK_Sira", Tip::I}}},
        {&T::FK_KagitFaturaSira, {{"FK_KagitFaturaSira", Tip::I}}},
        {&T::FK_Tutari, {{"FK_Tutari", Tip::D}}},
        {&T::FK_BrutKG, {{"FK_BrutKG", Tip::D}}},
        {&T::FK_NetKG, {{"FK_NetKG", Tip::D}}},
        {&T::FK_Miktar, {{"FK_Miktar", Tip::D}, {"FK_MiktarBirimi", Tip::S}}},
        {&T::FK_ParcaKodu, {{"FK_ParcaKodu", Tip::S}}},
        {&T::FK_ParcaTanimi, {{"FK_ParcaTanimi", Tip::S}}},
        {&T::FK_GTIP, {{"FK_GTIP", Tip::S}}},
        {&T::FK_BirimFiyati, {{"FK_BirimFiyati", Tip::D}}},
        {&T::FK_IstatistikiMiktar,
         {{"FK_IstatistikiMiktar", Tip::D}, {"FK_IstatistikiMiktarBirimi", Tip::S}}},
        {&T::FK_MenseiUlke, {{"FK_MenseiUlke", Tip::S}}},
        {&T::FK_TarifeMenseiUlke, {{"FK_TarifeMenseiUlke", Tip::S}}},
        {&T::FK_IrsaliyeNo, {{"FK_IrsaliyeNo", Tip::S}}},
        {&T::FK_MalzemeSeriNo, {{"FK_MalzemeSeriNo", Tip::S}}},
        {&T::FK_CevrimSonrasiMiktar,
         {{"FK_CevrimSonrasiMiktar", Tip::D}, {"FK_CevrimSonrasiMiktarBirimi", Tip::S}}},
        {&T::FK_KDVOrani, {{"FK_KDVOrani", Tip::D}}},
        {&T::FK_DIIBSatirKodu, {{"FK_DIIBSatirKodu", Tip::S}}},
        {&T::FK_AracMotorNumarasi, {{"FK_AracMotorNumarasi", Tip::S}}},
        {&T::FK_AracSaseNumarasi, {{"FK_AracSaseNumarasi", Tip::S}}},
        {&T::FK_Marka_Turu, {{"FK_Marka_Turu", Tip::S}}},
        {&T::FK_Marka_TescilNo, {{"FK_Marka_TescilNo", Tip::S}}},
        {&T::FK_Marka_Adi, {{"FK_Marka_Adi", Tip::S}}},
        {&T::FK_Marka_ReferansNo, {{"FK_Marka_ReferansNo", Tip::S}}},
        {&T::FK_Marka_ModelYili, {{"FK_Marka_ModelYili", Tip::S}}},
        {&T::FK_Marka_Model, {{"FK_Marka_Model", Tip::S}}},
        {&T::FK_Marka_MotorHacmi, {{"FK_Marka_MotorHacmi", Tip::S}}},
        {&T::FK_MarkaSilindirAdedi, {{"FK_Marka_SilindirAdedi", Tip::I}}},
        {&T::FK_Marka_Renk, {{"FK_Marka_Renk", Tip::S}}},
        {&T::FK_Marka_Vites, {{"FK_Marka_Vites", Tip::S}}},
        {&T::FK_Marka_MotorTipi, {{"FK_Marka_MotorTipi", Tip::S}}},
        {&T::FK_Marka_MotorGucu, {{"FK_Marka_MotorGucu", Tip::I}}},
        {&T::FK_AmbarKabulNo, {{"FK_AmbarKabulNo", Tip::S}}},
        {&T::FK_AmbarKabulTarihi, {{"FK_AmbarKabulTarihi", Tip::Tarih}}},
        {&T::FK_SiparisNo, {{"FK_SiparisNo", Tip::S}}},
        {&T::FK_SiparisMiktari, {{"FK_SiparisMiktari", Tip::D}}},
        {&T::FK_Bedelsiz, {{"FK_Bedelsiz", Tip::S}}},
        {&T::FK_OdemeSekli, {{"FK_OdemeSekli", Tip::S}}},
    };
    for (const Secim& s : secimler)
        if (a.*s.bayrak)
            w.basitler(s.alanlar);
    if (a.FK_FaturaKalemMasraf)
        w.liste(QStringLiteral("FK_FaturaKalemMasraflar"), QStringLiteral("FK_FaturaKalemMasraf"),
                kMasraf, true);
    if (a.FK_FaturaKalemBelgeler)
        w.liste(QStringLiteral("FK_FaturaKalemBelgeler"), QStringLiteral("FK_FaturaKalemBelge"),
                kBelge, true);
}

void faturaAlanlari(SemaYazici& w, const TOVExportAlanlarType& a) {
    struct Secim {
        bool TOVExportAlanlarType::*bayrak;
        std::vector<Alan> alanlar;
    };
    using T = TOVExportAlanlarType;
    // In the order the data file writes them.
    const Secim secimler[] = {
        {&T::FaturaGUID, {{"F_FaturaGUID", Tip::S}}},
        {&T::IthalatNo, {{"F_IthalatNo", Tip::S}}},
        {&T::LadaListNo, {{"F_LadaListNo", Tip::S}}},
        {&T::CmrBelgeNo, {{"F_CmrBelgeNo", Tip::S}}},
        {&T::FaturaNo, {{"F_FaturaNo", Tip::S}}},
        {&T::FaturaTarihi, {{"F_FaturaTarihi", Tip::Tarih}}},
        {&T::FaturaTipi, {{"F_FaturaTipi", Tip::S}}},
        {&T::Satici, {{"F_Satici", Tip::S}, {"F_SaticiAdi", Tip::S}}},
        {&T::Alici, {{"F_Alici", Tip::S}, {"F_AliciAdi", Tip::S}}},
        {&T::Tasiyici, {{"F_Tasiyici", Tip::S}, {"F_TasiyiciAdi", Tip::S}}},
        {&T::FaturaTutari, {{"F_FaturaTutari", Tip::D}, {"F_FaturaDovizi", Tip::S}}},
        {&T::IskontoTutar, {{"F_IskontoTutar", Tip::D}}},
        {&T::BrutKG, {{"F_BrutKG", Tip::D}}},
        {&T::NetKG, {{"F_NetKG", Tip::D}}},
        {&T::KapAdet, {{"F_KapAdet", Tip::I}}},
        {&T::Konsimento, {{"F_Konsimento", Tip::S}}},
        {&T::AraKonsimento, {{"F_AraKonsimento", Tip::S}}},
        {&T::Bedelsiz, {{"F_Bedelsiz", Tip::S}}},
        {&T::TeslimSekli, {{"F_TeslimSekli", Tip::S}}},
        {&T::TeslimYeri, {{"F_TeslimYeri", Tip::S}}},
        {&T::TedarikDisiYanMasraf, {{"F_TedarikDisiYanMasrafToplam", Tip::D}}},
        {&T::NakilAracTuru, {{"F_NakilAraciTuru", Tip::S}}},
        {&T::TercihEdilenAntrepo, {{"F_TercihEdilenAntrepo", Tip::S}}},
        {&T::TicaretYapilanUlke, {{"F_TicaretYapilanUlke", Tip::S}}},
        {&T::TPSOnayKodu, {{"F_TPSOnayKodu", Tip::S}}},
        {&T::TPSOnayTarihi, {{"F_TPSOnayTarihi", Tip::Tarih}}},
        {&T::ToplamIthalatBedeli, {{"F_ToplamIthalatBedeli", Tip::D}}},
        {&T::BankaYazisiNo, {{"F_BankaYazisiNo", Tip::S}}},
        {&T::BTBFormNo, {{"F_BTBFormNo", Tip::S}}},
        {&T::BTBFormTarihi, {{"F_BTBFormTarihi", Tip::Tarih}}},
        {&T::OdemeSekli, {{"F_OdemeSekli", Tip::S}}},
        {&T::OdemeTarihi, {{"F_OdemeTarihi", Tip::Tarih}}},
        {&T::AracGelisZamani, {{"F_AracGelisZamani", Tip::Tarih}}},
        {&T::NavlunFarki, {{"F_NavlunFarki", Tip::D}}},
        {&T::SigortaFarki, {{"F_SigortaFarki", Tip::D}}},
        {&T::KKDFBilgisi, {{"F_KKDFBilgi", Tip::S}}},
    };
    for (const Secim& s : secimler)
        if (a.*s.bayrak)
            w.basitler(s.alanlar);
    if (a.TedarikDisiYanMasraf)
        w.liste(QStringLiteral("F_TedarikDisiYanMasraflar"),
                QStringLiteral("F_TedarikDisiYanMasraf"),
                {{"Kodu", Tip::S}, {"Aciklama", Tip::S}, {"Tutar", Tip::D}});
    if (a.FaturaMasraflar)
        w.liste(QStringLiteral("F_FaturaMasraflar"), QStringLiteral("F_FaturaMasraf"), kMasraf,
                true);
    if (a.FaturaBelgeler)
        w.liste(QStringLiteral("F_FaturaBelgeler"), QStringLiteral("F_FaturaBelge"), kBelge, true);
}

}  // namespace

QStringList SemaSatirlari(const TOVExportAlanlarType& a) {
    SemaYazici w;
    w.satirlar << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
               << QStringLiteral(
                      "<xs:schema attributeFormDefault=\"unqualified\" "
                      "elementFormDefault=\"qualified\" "
                      "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
    w.ac(QStringLiteral("Paket"));
    w.basitler({{"PaketOlusturmaZamani", Tip::Tarih}, {"Kaynak", Tip::S}});
    w.ac(QStringLiteral("Beyanname"));
    w.basitler({{"TescilNo", Tip::S},
                {"TescilTarihi", Tip::Tarih},
                {"RejimKodu", Tip::S},
                {"GumrukKodu", Tip::S},
                {"GumrukAdi", Tip::S},
                {"ReferansNo", Tip::S},
                {"Alici", Tip::S},
                {"AliciVergiNo", Tip::S},
                {"GidecegiUlke", Tip::S},
                {"GidecegiUlkeAdi", Tip::S},
                {"AracPlakasi", Tip::S},
                {"TeslimSekli", Tip::S},
                {"KapAdet", Tip::I},
                {"BrutKG", Tip::D},
                {"NetKG", Tip::D},
                {"FaturaninDovizAlisi", Tip::D},
                {"FaturaninDovizSatisi", Tip::D}});
    w.ac(QStringLiteral("Kalemler"));
    w.ac(QStringLiteral("Kalem"), true);
    w.basitler({{"KalemSiraNo", Tip::I},   {"GTIP", Tip::S},
                {"TicariTanim", Tip::S},   {"TeslimSekli", Tip::S},
                {"MenseiUlke", Tip::S},    {"MenseiUlkeAdi", Tip::S},
                {"DIIBSatirNo", Tip::S},   {"DIIBMaddeIsmi", Tip::S},
                {"KapAdet", Tip::I},       {"BrutKG", Tip::D},
                {"NetKG", Tip::D},         {"KalemBirim", Tip::S},
                {"KalemBirimAdi", Tip::S}, {"KalemBirimMiktar", Tip::D},
                {"FaturaTutari", Tip::D},  {"FaturaDovizi", Tip::S},
                {"Sigorta", Tip::D},       {"SigortaDovizi", Tip::S},
                {"Navlun", Tip::D},        {"NavlunDovizi", Tip::S},
                {"YurtDisi", Tip::D},      {"YurtDisiDovizi", Tip::S},
                {"YurtIci", Tip::D}});
    w.liste(QStringLiteral("KalemVergiler"), QStringLiteral("Vergi"), kVergi);
    w.ac(QStringLiteral("ParcaBilgiler"));
    w.ac(QStringLiteral("Parca"), true);
    w.basitler({{"ParcaKodu", Tip::S},
                {"TalimatNo", Tip::S},
                {"GondericiFirma", Tip::S},
                {"GondericiFirmaUlke", Tip::S},
                {"GondericiFirmaUlkeAdi", Tip::S},
                {"GondericiFaturaNo", Tip::S},
                {"GondericiFaturaTarihi", Tip::Tarih},
                {"ParcaBirim", Tip::S},
                {"ParcaBirimAdi", Tip::S},
                {"ParcaMiktar", Tip::D},
                {"ParcaKiymeti", Tip::D},
                {"ParcaSigorta", Tip::D},
                {"ParcaSigortaDovizi", Tip::S},
                {"ParcaNavlun", Tip::D},
                {"ParcaNavlunDovizi", Tip::S},
                {"ParcaYurtDisi", Tip::D},
                {"ParcaYurtDisiDovizi", Tip::S},
                {"ParcaYurtIci", Tip::D}});
    w.bosSatir();
    faturaKalemAlanlari(w, a);
    w.bosSatir();
    faturaAlanlari(w, a);
    w.bosSatir();
    w.liste(QStringLiteral("AtrBilgi"), QStringLiteral("Atr"),
            {{"AtrNo", Tip::S}, {"AtrTarihi", Tip::Tarih}});
    w.liste(QStringLiteral("ParcaVergiler"), QStringLiteral("Vergi"), kVergi);
    w.kapat();  // Parca
    w.kapat();  // ParcaBilgiler
    w.kapat();  // Kalem
    w.kapat();  // Kalemler
    w.kapat();  // Beyanname
    w.kapat();  // Paket
    w.satirlar << QStringLiteral("</xs:schema>");
    return w.satirlar;
}

bool SemaKaydet(const QStringList& Satirlar, const QString& DosyaAdi) {
    QSaveFile f(DosyaAdi);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBF");
    for (const QString& s : Satirlar)
        f.write(s.toUtf8() + "\r\n");
    return f.commit();
}
