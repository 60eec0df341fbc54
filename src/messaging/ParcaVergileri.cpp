#include "messaging/ParcaVergileri.h"

#include "core/OkumaSorgusu.h"
#include "messaging/PaketDegerleri.h"

ov::Currency ParcaPayi(ov::Currency Tutar, ov::Currency ParcaTutari, ov::Currency KalemTutari) {
    return KesikOranliPay(Tutar, ParcaTutari, KalemTutari);
}

TParcaBazliVergiler ParcaVergileriDagit(const QList<TParcaVergiKalemi>& Kalemler) {
    TParcaBazliVergiler sonuc;
    for (const TParcaVergiKalemi& k : Kalemler) {
        // What is not yet given to a part, per tax row.
        TVergiler kalan = k.Vergiler;
        for (qsizetype p = 0; p < k.Parcalar.size(); ++p) {
            const TParcaVergiKalemi::Parca& parca = k.Parcalar.at(p);
            const bool son = p == k.Parcalar.size() - 1;
            for (qsizetype v = 0; v < k.Vergiler.size(); ++v) {
                TVergi pay = k.Vergiler.at(v);
                pay.KalemSira = k.KalemSira;
                if (son) {
                    pay.Matrah = kalan.at(v).Matrah;
                    pay.Tutar = kalan.at(v).Tutar;
                } else {
                    pay.Matrah = ParcaPayi(pay.Matrah, parca.FaturaTutari, k.FaturaTutari);
                    pay.Tutar = ParcaPayi(pay.Tutar, parca.FaturaTutari, k.FaturaTutari);
                    kalan[v].Matrah -= pay.Matrah;
                    kalan[v].Tutar -= pay.Tutar;
                }
                sonuc.append({parca.KalemDigerID, pay});
            }
        }
    }
    return sonuc;
}

int OnayliCevapID(int TesnarDosyaID) {
    OkumaSorgusu s(QStringLiteral("SELECT DOSYACEVAPID,DOSYAID FROM DOSYACEVAP WITH(NOLOCK) "
                                  "WHERE DOSYAID = ? AND ONAYLI = 1 AND CEVAPTURU = 2"),
                   {TesnarDosyaID});
    return s.bos() ? 0 : s.tam("DOSYACEVAPID");
}

int CevapKalemID(int DosyaCevapID, int KalemSiraNo) {
    if (DosyaCevapID <= 0)
        return 0;
    OkumaSorgusu s(QStringLiteral("SELECT KALEMCEVAPID,DOSYACEVAPID,KALEMSIRANO FROM KALEMCEVAP "
                                  "WITH(NOLOCK) WHERE DOSYACEVAPID = ? AND KALEMSIRANO = ?"),
                   {DosyaCevapID, KalemSiraNo});
    return s.bos() ? 0 : s.tam("KALEMCEVAPID");
}

TVergiler KalemVergileri(int KalemCevapID, int KalemID, int KalemSira) {
    const bool onayli = KalemCevapID > 0;
    OkumaSorgusu s(onayli ? QStringLiteral("SELECT * FROM KALEMVERGILER WITH(NOLOCK) "
                                           "WHERE KALEMCEVAPID = ?")
                          : QStringLiteral("SELECT * FROM KALEMGIDENVERGILER WITH(NOLOCK) "
                                           "WHERE KALEMID = ?"),
                   {onayli ? KalemCevapID : KalemID});
    TVergiler liste;
    for (; !s.sonda(); s.sonraki()) {
        TVergi v;
        v.KalemSira = KalemSira;
        v.VergiKodu = s.metin("VERGIKODU");
        v.Aciklama = s.metin(onayli ? "TANIMI" : "ACIKLAMA");
        v.Matrah = s.para("VERGIMATRAHI");
        v.Oran = s.ondalik(onayli ? "VERGININORANI" : "ORAN");
        v.Tutar = s.para(onayli ? "TUTARI" : "MIKTAR");
        v.Tipi = s.metin("TIPI");
        liste.append(v);
    }
    return liste;
}

namespace {

QList<TParcaVergiKalemi::Parca> parcalar(int KalemID) {
    OkumaSorgusu s(QStringLiteral("SELECT * FROM KALEMDIGER WITH(NOLOCK) WHERE KALEMID = ?"),
                   {KalemID});
    QList<TParcaVergiKalemi::Parca> liste;
    for (; !s.sonda(); s.sonraki())
        liste.append({s.tam("KALEMDIGERID"), s.para("FATURATUTARI")});
    return liste;
}

}  // namespace

TParcaBazliVergiler ParcaVergileriHesapla(int TesnarDosyaID) {
    const int cevap = OnayliCevapID(TesnarDosyaID);
    QList<TParcaVergiKalemi> kalemler;
    OkumaSorgusu s(QStringLiteral("SELECT KALEMID,KALEMSIRANO,FATURATUTARI FROM KALEMLER "
                                  "WITH(NOLOCK) WHERE DOSYAID = ? ORDER BY KALEMSIRANO"),
                   {TesnarDosyaID});
    for (; !s.sonda(); s.sonraki()) {
        TParcaVergiKalemi k;
        const int kalemID = s.tam("KALEMID");
        k.KalemSira = s.tam("KALEMSIRANO");
        k.FaturaTutari = s.para("FATURATUTARI");
        k.Vergiler = KalemVergileri(CevapKalemID(cevap, k.KalemSira), kalemID, k.KalemSira);
        k.Parcalar = parcalar(kalemID);
        kalemler.append(k);
    }
    return ParcaVergileriDagit(kalemler);
}

ov::Currency PTipiVergiToplami(const TParcaBazliVergiler& Vergiler) {
    ov::Currency toplam;
    for (const TParcaBazliVergi& v : Vergiler)
        if (v.Vergi.Tipi == QLatin1String("P"))
            toplam += v.Vergi.Tutar;
    return toplam;
}
