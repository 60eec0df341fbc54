#include "boom/BoomDagitim.h"

#include "boom/BoomDegerleri.h"

#include <QHash>
#include <QUuid>
#include <vector>

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "platform/text/TurkishText.h"

const QString kBOOMSiraliSilmeHatasi = QStringLiteral(
    "HATA: Sıralı silme yapılabilir! Sonraki tarihli bir dağıtım varsa önceki dağıtımlar "
    "silinemez.");

namespace {

using ov::Currency;
using ov::TDateTime;

// Codes as the database's collation compares them: case and trailing blanks do not count.
QString anahtar(const QString& kod) {
    QString t = kod;
    while (t.endsWith(u' '))
        t.chop(1);
    return ov::turkishUpper(t);
}

QString tescilAnahtari(const QString& tescilNo, int kalemSiraNo) {
    return anahtar(tescilNo) + u'|' + QString::number(kalemSiraNo);
}

// Parts are read in groups of this many (SQL Server takes up to 2100 values per statement).
constexpr qsizetype kGrup = 500;

QString yerTutucular(qsizetype n) {
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

struct Satir {
    int BOOMID = 0;
    Currency Miktar;
    TDateTime YuklemeZamani;
    Currency Kullanilan;  // its movements so far
    TDateTime SonTescil;  // the latest registration date among them
};

struct Aday {
    QString TescilNo;
    TDateTime TescilTarihi;
    QString RejimKodu;
    int KalemID = 0;
    int KalemSiraNo = 0;
};

struct ParcaAdaylari {
    std::vector<Aday> aday;           // registration date, number and item order
    QHash<int, Currency> toplam;      // per line: its total of the part (two part rows count once)
    QHash<QString, Currency> alinan;  // per line: what every run of every firm has taken
};

// The lines of registered import declarations of a group of parts, and what runs have taken
// from them, by part.
QHash<QString, ParcaAdaylari> adaylar(ov::Connection& db, const QStringList& parcalar) {
    QHash<QString, ParcaAdaylari> v;
    QVariantList degerler;
    for (const QString& p : parcalar)
        degerler << p;
    const QString liste = yerTutucular(parcalar.size());
    {
        auto c = db.cursor(
            QStringLiteral(
                "SELECT D.DOSYAID,D.BEYANTURU,D.REJIMKODU,D.TESCILNO,D.TESCILTARIHI,K.KALEMID,"
                "K.KALEMSIRANO,KD.KALEMDIGERID,KD.STOKKODU,KD.STOKPARCAADETI FROM KALEMDIGER AS "
                "KD WITH(NOLOCK) LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID "
                "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID WHERE KD.STOKKODU "
                "IN (") +
                liste +
                QStringLiteral(
                    ") AND D.BEYANTURU = 'IM' AND D.TESCILNO <> '' AND ((D.REJIMKODU = '4000') "
                    "OR (D.REJIMKODU = '4071') OR ((D.REJIMKODU = '5100') AND (K.SATIRKODU = "
                    "'')) OR ((D.REJIMKODU = '5171') AND (K.SATIRKODU = ''))) AND D.TESCILTARIHI "
                    "IS NOT NULL ORDER BY D.TESCILTARIHI,D.TESCILNO,K.KALEMSIRANO,"
                    "KD.KALEMDIGERID ASC"),
            degerler);
        while (c->next()) {
            ParcaAdaylari& p = v[anahtar(c->text(8).toString())];
            const int kalemId = static_cast<int>(c->toInt64(5));
            p.toplam[kalemId] += BOOMMiktarOku(*c, 9);
            p.aday.push_back({c->text(3).toString(), BOOMTarihOku(*c, 4), c->text(2).toString(),
                              kalemId, static_cast<int>(c->toInt64(6))});
        }
    }
    auto c = db.cursor(
        QStringLiteral("SELECT B.ParcaKodu,IH.TescilNo,IH.KalemSiraNo,SUM(IH.Miktar) AS MIKTAR "
                       "FROM OV_BOOMTesnarHareket AS IH WITH(NOLOCK) LEFT JOIN OV_BOOM AS B "
                       "WITH(NOLOCK) ON B.BOOMID = IH.BOOMID WHERE B.ParcaKodu IN (") +
            liste + QStringLiteral(") GROUP BY B.ParcaKodu,IH.TescilNo,IH.KalemSiraNo"),
        degerler);
    while (c->next())
        v[anahtar(c->text(0).toString())]
            .alinan[tescilAnahtari(c->text(1).toString(), static_cast<int>(c->toInt64(2)))] +=
            BOOMMiktarOku(*c, 3);
    return v;
}

}  // namespace

QStringList BOOMDagitimParcalari(ov::Connection& db, int FirmaID) {
    QStringList v;
    auto c = db.cursor(QStringLiteral("SELECT DISTINCT ParcaKodu FROM OV_BOOM WITH(NOLOCK) WHERE "
                                      "FIRMAID = ? ORDER BY ParcaKodu"),
                       {FirmaID});
    while (c->next())
        v << c->text(0).toString();
    return v;
}

void BOOMDagit(ov::Connection& db, int FirmaID, int KullaniciId, const QStringList& parcalar,
               const QDateTime& baslangic, TBOOMDagitimSonuc& sonuc,
               const std::function<void(const TBOOMDagitimIlerleme&)>& ilerleme) {
    // A run without an id could not be undone on its own.
    sonuc.DagitimGUID = GUIDTiresiz(QUuid::createUuid());
    if (sonuc.DagitimGUID.isEmpty() || sonuc.DagitimGUID == QString(32, u'0'))
        throw ov::DbError(QStringLiteral("HATA: Dağıtım için kimlik (GUID) oluşturulamadı!"));
    QDateTime zaman = baslangic;
    zaman.setTime(
        QTime(baslangic.time().hour(), baslangic.time().minute(), baslangic.time().second()));
    sonuc.DagitimZamani = zaman;
    sonuc.HareketSayisi = 0;

    const QString ekle = QStringLiteral(
        "INSERT INTO OV_BOOMTesnarHareket (BOOMID,TescilNo,TescilTarihi,RejimKodu,KalemSiraNo,"
        "KalemToplamParcaMiktar,Miktar,DagitimGUID,DagitimZamani,KullaniciId) VALUES "
        "(?,?,?,?,?,?,?,?,?,?)");
    TBOOMDagitimIlerleme il;
    il.ParcaSayisi = static_cast<int>(parcalar.size());
    QHash<QString, ParcaAdaylari> grup;
    for (const QString& parca : parcalar) {
        if (il.ParcaSira % kGrup == 0)
            grup = adaylar(db, parcalar.mid(il.ParcaSira, kGrup));
        ++il.ParcaSira;
        il.ParcaKodu = parca;
        il.SatirSira = 0;
        il.Kalem.clear();

        std::vector<Satir> satirlar;
        QHash<int, qsizetype> sira;
        Currency B;
        {
            auto c = db.cursor(
                QStringLiteral("SELECT BOOMID,Miktar,OncekiIslemMiktar,YuklemeZamani FROM OV_BOOM "
                               "WITH(NOLOCK) WHERE FIRMAID = ? AND ParcaKodu = ? ORDER BY "
                               "YuklemeZamani,BOOMID"),
                {FirmaID, parca});
            while (c->next()) {
                Satir s;
                s.BOOMID = static_cast<int>(c->toInt64(0));
                s.Miktar = BOOMMiktarOku(*c, 1);
                s.YuklemeZamani = BOOMTarihOku(*c, 3);
                B += s.Miktar - BOOMMiktarOku(*c, 2);
                sira.insert(s.BOOMID, static_cast<qsizetype>(satirlar.size()));
                satirlar.push_back(s);
            }
        }
        il.SatirSayisi = static_cast<int>(satirlar.size());
        if (ilerleme)
            ilerleme(il);
        {
            auto c = db.cursor(
                QStringLiteral(
                    "SELECT IH.BOOMID,SUM(IH.Miktar) AS MIKTAR,MAX(IH.TescilTarihi) AS SONTESCIL "
                    "FROM OV_BOOMTesnarHareket AS IH WITH(NOLOCK) INNER JOIN OV_BOOM AS B "
                    "WITH(NOLOCK) ON B.BOOMID = IH.BOOMID WHERE B.FIRMAID = ? AND B.ParcaKodu = ? "
                    "GROUP BY IH.BOOMID"),
                {FirmaID, parca});
            while (c->next()) {
                const auto i = sira.value(static_cast<int>(c->toInt64(0)), -1);
                if (i < 0)
                    continue;
                satirlar[i].Kullanilan = BOOMMiktarOku(*c, 1);
                satirlar[i].SonTescil = BOOMTarihOku(*c, 2);
                B -= satirlar[i].Kullanilan;
            }
        }
        if (B <= Currency())
            continue;

        ParcaAdaylari& pa = grup[anahtar(parca)];
        const std::vector<Aday>& aday = pa.aday;
        // A part's movements are committed together: one commit per movement made the run
        // wait on the disk for most of its time. An error keeps every part finished before it.
        ov::TransactionScope islem(db);
        int yazilan = 0;
        for (const Satir& s : satirlar) {
            ++il.SatirSira;
            if (B <= Currency())
                break;
            TDateTime alt(s.YuklemeZamani.days() - 180);
            const TDateTime ust(s.YuklemeZamani.days() + 180);
            if (s.SonTescil > alt)
                alt = s.SonTescil;
            if (alt > ust)
                alt = ust;
            Currency ihtiyac = s.Miktar - s.Kullanilan;
            if (ihtiyac > B)
                ihtiyac = B;
            if (ihtiyac <= Currency())
                continue;
            // Whole days: from 00:00 of the lower date to the end of the upper date.
            const double ilkGun = alt.dateOnly().days();
            const double sonGun = ust.dateOnly().days() + 1;
            for (const Aday& a : aday) {
                if (ihtiyac <= Currency())
                    break;
                if (a.TescilTarihi.days() < ilkGun || a.TescilTarihi.days() >= sonGun)
                    continue;
                il.Kalem = a.TescilNo + u'/' + QString::number(a.KalemSiraNo);
                if (ilerleme)
                    ilerleme(il);
                const Currency T = pa.toplam.value(a.KalemID);
                Currency& M = pa.alinan[tescilAnahtari(a.TescilNo, a.KalemSiraNo)];
                const Currency F = T - M;
                if (F <= Currency())
                    continue;
                const Currency alinacak = F < ihtiyac ? F : ihtiyac;
                db.exec(ekle, {s.BOOMID, a.TescilNo, a.TescilTarihi.toDateTime(), a.RejimKodu,
                               a.KalemSiraNo, T.toDouble(), alinacak.toDouble(), sonuc.DagitimGUID,
                               sonuc.DagitimZamani, KullaniciId});
                ++yazilan;
                M += alinacak;
                ihtiyac -= alinacak;
                B -= alinacak;
            }
            il.Kalem.clear();
        }
        islem.commit();
        sonuc.HareketSayisi += yazilan;
    }
}

QString BOOMDagitimListesiSQL() {
    return QStringLiteral(
        "SELECT BIH.DagitimGUID,BIH.DagitimZamani,BIH.KullaniciID,COUNT(DISTINCT BIH.BOOMID) AS "
        "TekilParcaAdet,COUNT(*) AS DagitimAdet FROM OV_BOOMTesnarHareket AS BIH WITH(NOLOCK) "
        "GROUP BY BIH.DagitimGUID,BIH.DagitimZamani,BIH.KullaniciID ORDER BY BIH.DagitimZamani "
        "DESC,BIH.DagitimGUID DESC");
}

QString BOOMDagitimSil(ov::Connection& db, const QString& DagitimGUID,
                       const QDateTime& DagitimZamani) {
    // Runs start on whole seconds; half a second either way absorbs a date read back through
    // a floating day count.
    const QDateTime alt = DagitimZamani.addMSecs(-500);
    const QDateTime ust = DagitimZamani.addMSecs(500);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) AS SONRAKI FROM OV_BOOMTesnarHareket "
                                 "WITH(NOLOCK) WHERE DagitimZamani >= ?"),
                  {ust})
            .toInt() > 0)
        return kBOOMSiraliSilmeHatasi;
    db.exec(QStringLiteral("DELETE FROM OV_BOOMTesnarHareket WHERE DagitimGUID = ? AND "
                           "DagitimZamani >= ? AND DagitimZamani < ?"),
            {DagitimGUID, alt, ust});
    return {};
}
