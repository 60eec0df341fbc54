#include "onbeyanname/DIIBBelirleme.h"

#include <QHash>
#include <cmath>
#include <exception>
#include <vector>

#include "core/Loaders.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

// Quantities come from 4-decimal columns; a binary difference of a sum never decides.
double dortHane(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

struct TDIIBKalemi {
    int OnBeyannameKalemID = 0;
    int FaturaKalemID = 0;
    QString GTIP;
    double IstatistikiMiktar = 0;
};

std::vector<TDIIBKalemi> kalemleriOku(int OnBeyannameID) {
    OkumaSorgusu s(QStringLiteral("SELECT OnBeyannameKalemID, FaturaKalemID, GTIP, "
                                  "IstatistikiMiktar FROM OV_OnBeyannameKalem WITH(NOLOCK) "
                                  "WHERE OnBeyannameID = ? "
                                  "ORDER BY BeyannameKalemSiraNo, OnBeyannameKalemID"),
                   {OnBeyannameID});
    std::vector<TDIIBKalemi> k;
    for (; !s.sonda(); s.sonraki())
        k.push_back({s.tam("OnBeyannameKalemID"), s.tam("FaturaKalemID"), s.metin("GTIP"),
                     s.ondalik("IstatistikiMiktar")});
    return k;
}

QString parcaKodu(int FaturaKalemID) {
    OkumaSorgusu s(QStringLiteral("SELECT FaturaKalemID,ParcaKodu FROM OV_FaturaKalem "
                                  "WITH(NOLOCK) WHERE FaturaKalemID = ?"),
                   {FaturaKalemID});
    return s.bos() ? QString() : s.metin("ParcaKodu");
}

// The list row of a dotted code: its quantity and id; false when the list has none.
bool listeSatiri(int tur, const QString& noktaliKod, double& miktar, int& listeId) {
    const QString sql = tur == 1 ? QStringLiteral(
                                       "SELECT I.IHRACATLISTESIID AS LISTEID, I.MIKTAR AS MIKTAR "
                                       "FROM IHRACATLISTESI AS I WITH(NOLOCK) "
                                       "LEFT JOIN DAHILDEISLEME AS DI WITH(NOLOCK) "
                                       "ON DI.DAHILDEISLEMEID = I.DAHILDEISLEMEID "
                                       "WHERE I.SATIRKODU = ? ORDER BY I.IHRACATLISTESIID")
                                 : QStringLiteral(
                                       "SELECT I.ITHALATLISTESIID AS LISTEID, I.MIKTAR AS MIKTAR "
                                       "FROM ITHALATLISTESI AS I WITH(NOLOCK) "
                                       "LEFT JOIN DAHILDEISLEME AS DI WITH(NOLOCK) "
                                       "ON DI.DAHILDEISLEMEID = I.DAHILDEISLEMEID "
                                       "WHERE I.SATIRKODU = ? ORDER BY I.ITHALATLISTESIID");
    OkumaSorgusu s(sql, {noktaliKod});
    if (s.bos())
        return false;
    miktar = s.ondalik("MIKTAR");
    listeId = s.tam("LISTEID");
    return true;
}

double farkToplami(int tur, int listeId, int eksiArti) {
    OkumaSorgusu s(QStringLiteral("SELECT SUM(FARKMIKTAR) AS FARKMIKTAR FROM LISTEFARK "
                                  "WITH(NOLOCK) WHERE LISTETUR = ? AND LISTEID = ? AND "
                                  "EKSIARTI = ?"),
                   {tur, listeId, eksiArti});
    return s.bos() ? 0.0 : s.ondalik("FARKMIKTAR");
}

// What registered declarations other than warehouse ones took of the code.
double beyanEdilen(const QString& noktasizKod) {
    OkumaSorgusu s(QStringLiteral("SELECT SUM(K.MIKTARISTATISTIKI) AS TOPLAMMIKTAR "
                                  "FROM KALEMLER AS K WITH(NOLOCK) "
                                  "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID "
                                  "WHERE K.SATIRKODU = ? AND D.TESCILNO <> '' "
                                  "AND D.BEYANTURU <> 'AN'"),
                   {noktasizKod});
    return s.bos() ? 0.0 : s.ondalik("TOPLAMMIKTAR");
}

QStringList adaylar(const TOVMasterDataType& md) {
    QStringList k;
    for (const QString* kod :
         {&md.SATIRKODU, &md.SATIRKODU2, &md.SATIRKODU3, &md.SATIRKODU4, &md.SATIRKODU5})
        if (!kod->trimmed().isEmpty())
            k << DIIBSatirKoduFormatla(NoktaSil(kod->trimmed()));
    return k;
}

}  // namespace

double DIIBKalanBakiye(double ListeMiktari, double BeyanEdilen, double FarkArti, double FarkEksi,
                       double BuCalismadaVerilen) {
    return ListeMiktari - BeyanEdilen + FarkArti - FarkEksi - BuCalismadaVerilen;
}

TKalemKomutSonucu DIIBBelirle(const TOnBeyannameBasligi& Baslik, const TOnay& Onayla) {
    TKalemKomutSonucu sonuc;
    if (!Onayla(QStringLiteral("DİİB Belgeleri taranarak yeterli bakiye durumlarına göre Satır "
                               "Kodu aktarımları yapılacaktır. Onaylıyor musunuz?")))
        return sonuc;
    QStringList rapor;
    // Codes given to earlier lines of this run take from the same balance, though no
    // registered declaration shows them yet.
    QHash<QString, double> verilen;
    try {
        for (const TDIIBKalemi& k : kalemleriOku(Baslik.OnBeyannameID)) {
            const QString parca = parcaKodu(k.FaturaKalemID);
            if (parca.isEmpty())
                continue;
            TOVMasterDataType md;
            MasterDataGetir(Baslik.FirmaID, parca, md);
            if (!md.found)
                continue;
            const QStringList kodlar = adaylar(md);
            if (kodlar.isEmpty())
                rapor << k.GTIP + QStringLiteral(" GTİP'li ") + parca +
                             QStringLiteral(" Parça nolu parçaya ait satır kodu girişi yok.");
            bool verildi = false;
            for (const QString& kod : kodlar) {
                const QString noktasiz = NoktaSil(kod);
                const int tur = DIIBListeTuru(noktasiz);
                double miktar = 0;
                int listeId = 0;
                if (!listeSatiri(tur, kod, miktar, listeId))
                    continue;
                const double bakiye =
                    DIIBKalanBakiye(miktar, beyanEdilen(noktasiz), farkToplami(tur, listeId, 1),
                                    farkToplami(tur, listeId, 2), verilen.value(noktasiz));
                if (dortHane(bakiye) < dortHane(k.IstatistikiMiktar))
                    continue;
                DM1->TesnarDB->exec(
                    QStringLiteral("UPDATE OV_OnBeyannameKalem SET "
                                   "DIIBSatirKodu = ? WHERE OnBeyannameKalemID = ?"),
                    {kod, k.OnBeyannameKalemID});
                sonuc.Yazildi = true;
                verilen[noktasiz] += k.IstatistikiMiktar;
                rapor << k.GTIP + QStringLiteral(" GTİP'li ") + parca +
                             QStringLiteral(" nolu parçanın ") + kod +
                             QStringLiteral(" satır kodu için yeterli bakiye var! Aktarıldı.");
                verildi = true;
                break;
            }
            if (!verildi)
                rapor << k.GTIP + QStringLiteral(" GTİP'li ") + parca +
                             QStringLiteral(
                                 " nolu parçaya ait girilen satır kodları için yeterli "
                                 "bakiye içeren DIIB belgesi bulunamadı!");
        }
    } catch (const ov::DbError& e) {
        // The lines given so far keep their codes.
        sonuc.Mesaj = ov::userMessage(e);
        return sonuc;
    }
    sonuc.Mesaj = QStringLiteral("İŞLEM TAMAMLANDI.\n\n") + rapor.join(u'\n');
    return sonuc;
}
