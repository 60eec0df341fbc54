#include "onbeyanname/OnBeyannameDevri.h"

#include <QHash>
#include <QSet>

#include "core/OkumaSorgusu.h"
#include "onbeyanname/OnBeyannameOlustur.h"

const QString kDevirSecimYokMesaji = QStringLiteral(
    "Herhangibir Fatura/Fatura kalemi seçilmeden Ön Beyanname oluşturulma "
    "işlemine başlanılmaz.");

namespace {

const QString kKalemFatura = QStringLiteral(
    " FROM OV_FaturaKalem AS FK WITH(NOLOCK) LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON "
    "FK.FaturaID = F.FaturaID WHERE (");

// Runs `select` + the joined selection and hands every row to `satir`.
template <class F>
void secimOku(const QString& select, const QList<int>& master, const QList<int>& detail,
              F&& satir) {
    const TSqlKosul k = SecimKosulu(master, detail);
    if (k.sql.isEmpty())
        return;
    OkumaSorgusu s(select + kKalemFatura + k.sql + QLatin1Char(')'), k.params);
    for (; !s.sonda(); s.sonraki())
        satir(s);
}

// True when the compared invoices hold more than one value of `alan`.
bool faturaAlaniFarkli(const char* alan, const QList<int>& master, const QList<int>& detail) {
    const QList<int> faturalar = KarsilastirilanFaturalar(master, detail);
    if (faturalar.isEmpty())
        return false;
    const TSqlKosul kosul = ov::inList(QStringLiteral("FaturaID"), ov::toVariantList(faturalar));
    OkumaSorgusu s(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE ") + kosul.sql,
                   kosul.params);
    QSet<QString> degerler;
    for (; !s.sonda(); s.sonraki())
        degerler.insert(s.metin(alan));
    return degerler.size() > 1;
}

}  // namespace

bool SecilenFaturalarinFirmaIDInfo(const QList<int>& master, const QList<int>& detail) {
    int satir = 0;
    secimOku(QStringLiteral("SELECT DISTINCT FirmaID"), master, detail,
             [&](OkumaSorgusu&) { ++satir; });
    return satir > 1;
}

QList<int> KarsilastirilanFaturalar(const QList<int>& master, const QList<int>& detail) {
    if (!master.isEmpty())
        return master;
    QList<int> out;
    if (detail.isEmpty())
        return out;
    // One read for all the lines; the invoices in the lines' order, as selected.
    QHash<int, int> faturasi;
    const TSqlKosul kosul = ov::inList(QStringLiteral("FaturaKalemID"), ov::toVariantList(detail));
    OkumaSorgusu s(
        QStringLiteral("SELECT FaturaKalemID, FaturaID FROM OV_FaturaKalem WITH(NOLOCK) WHERE ") +
            kosul.sql,
        kosul.params);
    for (; !s.sonda(); s.sonraki())
        faturasi.insert(s.tam("FaturaKalemID"), s.tam("FaturaID"));
    for (int kalem : detail)
        if (const auto it = faturasi.constFind(kalem); it != faturasi.constEnd())
            out << *it;
    return out;
}

bool SecilenFaturalarinBirimInfo(const QList<int>& master, const QList<int>& detail) {
    return faturaAlaniFarkli("FaturaDovizi", master, detail);
}

bool SecilenFaturaTicaretYapilanUlkeInfo(const QList<int>& master, const QList<int>& detail) {
    return faturaAlaniFarkli("TicaretYapilanUlke", master, detail);
}

bool SecilenFaturalarAliciSaticiIliskisiFarkli(const QList<int>& master, const QList<int>& detail) {
    QList<QPair<int, int>> ciftler;
    secimOku(QStringLiteral("SELECT DISTINCT F.SaticiID,F.AliciID"), master, detail,
             [&](OkumaSorgusu& s) {
                 ciftler.append({s.tam("SaticiID"), s.tam("AliciID")});
             });
    bool iliskili = false, iliskisiz = false;
    for (const auto& [satici, alici] : ciftler) {
        OkumaSorgusu s(QStringLiteral("SELECT * FROM ADRESILISKISI WITH(NOLOCK) WHERE (ADRESID = ? "
                                      "AND ILISKILIADRESID = ?) OR (ADRESID = ? AND "
                                      "ILISKILIADRESID = ?)"),
                       {satici, alici, alici, satici});
        (s.bos() ? iliskisiz : iliskili) = true;
    }
    return iliskili && iliskisiz;
}

bool SecilenFaturalarinATRNoInfo(const QList<int>& master, const QList<int>& detail) {
    bool uygunsuz = false;
    secimOku(QStringLiteral("SELECT *"), master, detail, [&](OkumaSorgusu& s) {
        const int tur = s.tam("ATROrjinalKopya");
        if (s.metin("ATRNo").trimmed().isEmpty() ? tur != 4 : (tur < 1 || tur > 3))
            uygunsuz = true;
    });
    return uygunsuz;
}

bool SecilenFaturalarOnaylandiInfo(const QList<int>& master, const QList<int>& detail) {
    bool onaysiz = false;
    secimOku(QStringLiteral("SELECT DISTINCT FK.FaturaKalemID,F.Onaylandi"), master, detail,
             [&](OkumaSorgusu& s) {
                 if (!s.bayrak("Onaylandi"))
                     onaysiz = true;
             });
    return onaysiz;
}

TDevirBulgulari OnBeyannameDevirKontrolu(const QList<int>& master, const QList<int>& detail,
                                         bool Ithalat) {
    TDevirBulgulari b;
    if (SecilenFaturalarinFirmaIDInfo(master, detail))
        HataEkle(b.Hatalar, true,
                 QStringLiteral("\r\nSeçilen Faturalar aynı FİRMA'ya ait değildir."));
    if (SecilenFaturalarinBirimInfo(master, detail))
        HataEkle(b.Hatalar, true,
                 QStringLiteral("\r\nSeçilen Faturaların BİRİM'leri aynı değildir."));
    if (SecilenFaturalarAliciSaticiIliskisiFarkli(master, detail))
        HataEkle(b.Hatalar, true,
                 QStringLiteral("\r\nSeçilen Faturaların ALICI SATICI İLİŞKİLERİ aynı değildir."));
    if (SecilenFaturaTicaretYapilanUlkeInfo(master, detail))
        HataEkle(b.Bilgiler, false,
                 Ithalat ? QStringLiteral("\r\nTİCARET YAPILAN ÜLKELER farklıdır.")
                         : QStringLiteral("\r\nALICI ÜLKELER farklıdır."));
    if (SecilenFaturalarinATRNoInfo(master, detail))
        HataEkle(b.Hatalar, true,
                 QStringLiteral("\r\nSeçilen Faturaların ATR No durumları uygun değildir."));
    if (SecilenFaturalarOnaylandiInfo(master, detail))
        HataEkle(b.Hatalar, true,
                 QStringLiteral("\r\nSeçilen içerisinde henüz ONAYLANMAMIŞ olanlar var."));
    return b;
}

QString DevirHataMesaji(const THataTipi_Array& Hatalar) {
    return HataListesiMetni(Hatalar) +
           QStringLiteral("\r\rBu yüzden Ön Beyanname oluşturamazsınız?");
}

QString DevirBilgiSorusu(const THataTipi_Array& Bilgiler) {
    return HataListesiMetni(Bilgiler) +
           QStringLiteral("\r\rBilgilere rağmen işlemlere devam etmek istiyormusunuz?");
}
