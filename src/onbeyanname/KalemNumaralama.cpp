#include "onbeyanname/KalemNumaralama.h"

#include <QHash>
#include <algorithm>
#include <exception>

#include "core/Loaders.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"

namespace {

// The keys that must agree for two entries to share a number (all but Birlestirilmesin).
struct TBirlesmeAnahtari {
    QString GozetimBelgesiNo, DIIBSatirKodu, TalimatNo, GTIP;
    bool Bedelsiz = false;
    QString MiktarBirimi, FKMiktarMiktarBirimi, MenseiUlke, TarifeMenseiUlke, ihrbeyantipi;
    ov::TDateTime ihrbeyantarihi;
    QString IstatistikiMiktarBirimi, RejimKodu, OdemeSekli, GozetimGrubu, TicaretYapilanUlke;
    bool ATRNo = false;
    QString TareksTeblig;

    bool operator==(const TBirlesmeAnahtari&) const = default;
};

size_t qHash(const TBirlesmeAnahtari& a, size_t seed = 0) {
    return qHashMulti(seed, a.GozetimBelgesiNo, a.DIIBSatirKodu, a.TalimatNo, a.GTIP, a.Bedelsiz,
                      a.MiktarBirimi, a.FKMiktarMiktarBirimi, a.MenseiUlke, a.TarifeMenseiUlke,
                      a.ihrbeyantipi, a.ihrbeyantarihi.days(), a.IstatistikiMiktarBirimi,
                      a.RejimKodu, a.OdemeSekli, a.GozetimGrubu, a.TicaretYapilanUlke, a.ATRNo,
                      a.TareksTeblig);
}

TBirlesmeAnahtari anahtar(const OVLineType& s) {
    // The first three are compared without their outer blanks, the rest exactly.
    return {s.GozetimBelgesiNo.trimmed(),
            s.DIIBSatirKodu.trimmed(),
            s.TalimatNo.trimmed(),
            s.GTIP,
            s.Bedelsiz,
            s.MiktarBirimi,
            s.FKMiktarMiktarBirimi,
            s.MenseiUlke,
            s.TarifeMenseiUlke,
            s.ihrbeyantipi,
            s.ihrbeyantarihi,
            s.IstatistikiMiktarBirimi,
            s.RejimKodu,
            s.OdemeSekli,
            s.GozetimGrubu,
            s.TicaretYapilanUlke,
            s.ATRNo,
            s.TareksTeblig};
}

bool once(const OVLineType& a, const OVLineType& b) {
    if (const int r = a.RejimKodu.compare(b.RejimKodu); r != 0)
        return r > 0;
    if (const int t = a.TalimatNo.compare(b.TalimatNo); t != 0)
        return t < 0;
    return a.GTIP.compare(b.GTIP) < 0;
}

}  // namespace

QString KalemSiraNoEksikMesaji(const std::vector<TNumaralamaGirdisi>& Girdiler,
                               const QString& RejimKodu) {
    bool gtip = false, birim = false, istatistiki = false, mensei = false;
    for (const TNumaralamaGirdisi& g : Girdiler) {
        gtip = gtip || g.GTIP.trimmed().isEmpty();
        birim = birim || g.MiktarBirimi.trimmed().isEmpty();
        istatistiki = istatistiki || g.IstatistikiMiktarBirimi.trimmed().isEmpty();
        mensei = mensei || g.MenseiUlke.trimmed().isEmpty();
    }
    QString eksik;
    if (gtip)
        eksik += QStringLiteral("GTİP,");
    if (birim)
        eksik += QStringLiteral("BİRİM,");
    if (istatistiki)
        eksik += QStringLiteral("İSTATİSTİKİ BİRİM,");
    if (mensei)
        eksik += QStringLiteral("MENŞEİ ÜLKE,");
    if (!Girdiler.empty() && RejimKodu.trimmed().isEmpty())
        eksik += QStringLiteral("REJİM KODU");
    if (eksik.isEmpty())
        return {};
    return QStringLiteral("HATA: ") + eksik +
           QStringLiteral(
               " alan(lar)ı girilmemiş kalemler var! Kalem sıra numaraları belirlenemez.");
}

OVLineType OVLineOlustur(const TNumaralamaGirdisi& g, const TOnBeyannameBasligi& Baslik) {
    OVLineType s;
    s.ID = g.OnBeyannameKalemID;
    s.TalimatNo = g.IthalatNo;
    s.GTIP = NoktaSil(g.GTIP);
    s.Bedelsiz = g.Bedelsiz;
    // A DİİB line is declared in its statistical unit.
    s.MiktarBirimi =
        g.DIIBSatirKodu.trimmed().isEmpty() ? g.MiktarBirimi : g.IstatistikiMiktarBirimi;
    s.FKMiktarMiktarBirimi = g.FKMiktarBirimi;
    s.MenseiUlke = g.MenseiUlke;
    s.TarifeMenseiUlke = g.TarifeMenseiUlke.trimmed();
    if (g.MDBulundu && Baslik.BeyanTuru != QLatin1String("EX")) {
        s.ihrbeyantipi = g.IHRBEYANTIPI;
        s.ihrbeyantarihi = g.IHRBEYANTARIHI;
    }
    s.IstatistikiMiktarBirimi = g.IstatistikiMiktarBirimi;
    s.RejimKodu = Baslik.RejimKodu;
    s.DIIBSatirKodu = g.FKDIIBSatirKodu;
    // The surveillance certificate does not apply to a line declared under a DİİB code.
    if (g.MDBulundu && s.DIIBSatirKodu.trimmed().isEmpty())
        s.GozetimBelgesiNo = g.GOZETIMBELGESINO;
    s.OdemeSekli = g.OdemeSekli.trimmed();
    if (g.MDBulundu) {
        s.GozetimGrubu = g.GOZETIMGRUBU.trimmed();
        s.TareksTeblig = g.TAREKSTEBLIG;
    }
    s.TicaretYapilanUlke = g.TicaretYapilanUlke;
    s.ATRNo = !g.ATRNo.isEmpty();
    s.Birlestirilmesin = g.Birlestirilmesin;
    return s;
}

void OVLinesSirala(OVLinesType& Satirlar) {
    std::stable_sort(Satirlar.begin(), Satirlar.end(), once);
}

void OVLinesNumarala(OVLinesType& Satirlar, bool BirlestirmeYapma) {
    int sayac = 0;
    if (BirlestirmeYapma) {
        for (OVLineType& s : Satirlar) {
            s.KalemSiraNo = ++sayac;
            s.Setted = true;
        }
        return;
    }
    // Equal keys are an equivalence, so the entries an opener takes are exactly the other
    // unnumbered mergeable entries of its key group.
    QHash<TBirlesmeAnahtari, std::vector<size_t>> gruplar;
    gruplar.reserve(qsizetype(Satirlar.size()));
    for (size_t i = 0; i < Satirlar.size(); ++i)
        if (!Satirlar[i].Birlestirilmesin)
            gruplar[anahtar(Satirlar[i])].push_back(i);
    for (OVLineType& acan : Satirlar) {
        if (acan.Setted)
            continue;
        acan.KalemSiraNo = ++sayac;
        acan.Setted = true;
        if (acan.Birlestirilmesin)
            continue;
        for (size_t j : gruplar.value(anahtar(acan))) {
            OVLineType& aday = Satirlar[j];
            if (aday.Setted || aday.ID == acan.ID)
                continue;
            aday.KalemSiraNo = sayac;
            aday.Setted = true;
        }
    }
}

OVLinesType KalemSiraNolariniHesapla(const std::vector<TNumaralamaGirdisi>& Girdiler,
                                     const TOnBeyannameBasligi& Baslik, bool BirlestirmeYapma) {
    OVLinesType satirlar;
    satirlar.reserve(Girdiler.size());
    for (const TNumaralamaGirdisi& g : Girdiler)
        satirlar.push_back(OVLineOlustur(g, Baslik));
    OVLinesSirala(satirlar);
    OVLinesNumarala(satirlar, BirlestirmeYapma);
    return satirlar;
}

std::vector<TNumaralamaGirdisi> NumaralamaGirdileriniOku(const TOnBeyannameBasligi& Baslik) {
    OkumaSorgusu s(
        QStringLiteral(
            "SELECT K.OnBeyannameKalemID, K.GTIP, K.MiktarBirimi, K.IstatistikiMiktarBirimi, "
            "K.DIIBSatirKodu, K.Birlestirilmesin, FK.Bedelsiz AS FKBedelsiz, "
            "FK.MiktarBirimi AS FKMiktarBirimi, FK.MenseiUlke, FK.TarifeMenseiUlke, "
            "FK.DIIBSatirKodu AS FKDIIBSatirKodu, FK.ParcaKodu, F.IthalatNo, F.OdemeSekli, "
            "F.TicaretYapilanUlke, F.ATRNo "
            "FROM OV_OnBeyannameKalem AS K WITH(NOLOCK) "
            "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = K.FaturaKalemID "
            "LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID "
            "WHERE K.OnBeyannameID = ? "
            "ORDER BY K.BeyannameKalemSiraNo, K.OnBeyannameKalemID"),
        {Baslik.OnBeyannameID});
    std::vector<TNumaralamaGirdisi> girdiler;
    girdiler.reserve(size_t(s.q().recordCount()));
    // Many lines share a part: its master data is read once.
    QHash<QString, TOVMasterDataType> parcalar;
    for (; !s.sonda(); s.sonraki()) {
        TNumaralamaGirdisi g;
        g.OnBeyannameKalemID = s.tam("OnBeyannameKalemID");
        g.GTIP = s.metin("GTIP");
        g.MiktarBirimi = s.metin("MiktarBirimi");
        g.IstatistikiMiktarBirimi = s.metin("IstatistikiMiktarBirimi");
        g.DIIBSatirKodu = s.metin("DIIBSatirKodu");
        g.Birlestirilmesin = s.bayrak("Birlestirilmesin");
        g.Bedelsiz = s.bayrak("FKBedelsiz");
        g.FKMiktarBirimi = s.metin("FKMiktarBirimi");
        g.MenseiUlke = s.metin("MenseiUlke");
        g.TarifeMenseiUlke = s.metin("TarifeMenseiUlke");
        g.FKDIIBSatirKodu = s.metin("FKDIIBSatirKodu");
        g.IthalatNo = s.metin("IthalatNo");
        g.OdemeSekli = s.metin("OdemeSekli");
        g.TicaretYapilanUlke = s.metin("TicaretYapilanUlke");
        g.ATRNo = s.metin("ATRNo");
        const QString parca = s.metin("ParcaKodu");
        auto md = parcalar.find(parca);
        if (md == parcalar.end()) {
            TOVMasterDataType m;
            MasterDataGetir(Baslik.FirmaID, parca, m);
            md = parcalar.insert(parca, m);
        }
        g.MDBulundu = md->found;
        if (g.MDBulundu) {
            g.IHRBEYANTIPI = md->IHRBEYANTIPI;
            g.IHRBEYANTARIHI = md->IHRBEYANTARIHI;
            g.GOZETIMBELGESINO = md->GOZETIMBELGESINO;
            g.GOZETIMGRUBU = md->GOZETIMGRUBU;
            g.TAREKSTEBLIG = md->TAREKSTEBLIG;
        }
        girdiler.push_back(std::move(g));
    }
    return girdiler;
}

TKalemKomutSonucu KalemSiraNoBelirle(const TOnBeyannameBasligi& Baslik, bool BirlestirmeYapma,
                                     const TOnay& Onayla) {
    TKalemKomutSonucu sonuc;
    std::vector<TNumaralamaGirdisi> girdiler;
    try {
        girdiler = NumaralamaGirdileriniOku(Baslik);
    } catch (const std::exception&) {
        sonuc.Mesaj = QStringLiteral("HATA: İşlem sırasında hata oluştu! Tekrar deneyiniz.");
        return sonuc;
    }
    if (girdiler.empty())
        return sonuc;
    sonuc.Mesaj = KalemSiraNoEksikMesaji(girdiler, Baslik.RejimKodu);
    if (!sonuc.Mesaj.isEmpty())
        return sonuc;
    if (!Onayla(QStringLiteral("Ön beyanname kalemlerinin Tesnar Beyanname kalem sıra "
                               "numaralarını belirlemek istiyor musunuz?")))
        return sonuc;
    ov::Connection& db = *DM1->TesnarDB;
    try {
        ov::TransactionScope islem(db);
        // Read again inside the transaction: the numbers are given to the lines as they are now.
        girdiler = NumaralamaGirdileriniOku(Baslik);
        const OVLinesType satirlar = KalemSiraNolariniHesapla(girdiler, Baslik, BirlestirmeYapma);
        QHash<int, int> numara;
        numara.reserve(qsizetype(satirlar.size()));
        for (const OVLineType& s : satirlar)
            if (!numara.contains(s.ID))
                numara.insert(s.ID, s.KalemSiraNo);
        for (const TNumaralamaGirdisi& g : girdiler)
            db.exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET BeyannameKalemSiraNo = ? "
                                   "WHERE OnBeyannameKalemID = ?"),
                    {numara.value(g.OnBeyannameKalemID), g.OnBeyannameKalemID});
        islem.commit();
        sonuc.Yazildi = true;
        sonuc.Mesaj = QStringLiteral("İşlem tamamlandı.");
    } catch (const std::exception&) {
        sonuc.Mesaj = QStringLiteral("HATA: İşlem sırasında hata oluştu! Tekrar deneyiniz.");
    }
    return sonuc;
}
