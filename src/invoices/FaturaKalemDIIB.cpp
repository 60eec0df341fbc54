#include "invoices/FaturaKalemDIIB.h"

#include "core/Records.h"
#include "core/TextHelpers.h"
#include "invoices/FaturaKalemKurallari.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

TDIIBEslesme DIIBAdayDegerlendir(const TDIIBKalemi& k, const TDIIBListeSatiri& s, double bakiye,
                                 const QDate& bugun) {
    TDIIBEslesme e;
    if (!s.var)
        return e;
    const bool ithalat = k.faturaTipi == QStringLiteral("IM");
    const ov::TDateTime uzatilmis = ithalat ? s.uzatilmisIthalatSuresi : s.uzatilmisIhracatSuresi;
    const ov::TDateTime sure =
        uzatilmis.days() > 0 ? uzatilmis : (ithalat ? s.ithalatSuresi : s.ihracatSuresi);
    const bool sureVar = sure.days() > 0 && sure.date() >= bugun;
    const bool gtipUyar = k.gtip.startsWith(GTIPFormatla(NoktaSil(s.gtip)));
    if (k.istatistikiMiktarBirimi == s.birim) {
        e.birim = k.istatistikiMiktarBirimi;
        e.miktar = k.istatistikiMiktar;
    } else if (k.miktarBirimi == s.birim) {
        e.birim = k.miktarBirimi;
        e.miktar = k.miktar;
    } else if (s.birim == QStringLiteral("KGM")) {
        e.birim = QStringLiteral("KGM");
        e.miktar = k.netKG;
    }
    e.uygun = sureVar && !s.kapatildi && gtipUyar && !e.birim.isEmpty() && bakiye >= e.miktar;
    return e;
}

double DIIBBakiye(double listeMiktari, const QVariant& beyanEdilen, const QVariant& fark1,
                  const QVariant& fark2) {
    auto sayi = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    return listeMiktari - (sayi(beyanEdilen) - sayi(fark1) + sayi(fark2));
}

QString DIIBNoTuret(const QString& noktasizKod, const QString& belgeYil, const QString& alan1,
                    const QString& alan2, bool satirVar) {
    if (satirVar)
        return belgeYil + QStringLiteral("/") + alan1 + QStringLiteral("-") + alan2;
    return QStringLiteral("20") + noktasizKod.left(2) + QStringLiteral("/D1-") +
           noktasizKod.mid(3, 5);
}

namespace {

QString ListeSorgusu(bool ihracat) {
    const QString liste =
        ihracat ? QStringLiteral("IHRACATLISTESI") : QStringLiteral("ITHALATLISTESI");
    return QStringLiteral(
               "SELECT DI.BELGEYIL AS BELGEYIL, DI.BELGEKODALAN1 AS BELGEKODALAN1, "
               "DI.BELGEKODALAN2 AS BELGEKODALAN2, I.GTIP AS GTIP, I.BIRIM AS BIRIM, I.MIKTAR AS "
               "MIKTAR, "
               "DI.BELGENINIHRACATSURESI AS BELGENINIHRACATSURESI, "
               "DI.BELGENINUZATILMISIHRACATSURESI AS BELGENINUZATILMISIHRACATSURESI, "
               "DI.BELGENINITHALATSURESI AS BELGENINITHALATSURESI, "
               "DI.BELGENINUZATILMISITHALATSURESI AS BELGENINUZATILMISITHALATSURESI, "
               "DI.KAPATILDI AS KAPATILDI, I.") +
           liste + QStringLiteral("ID AS LISTEID FROM ") + liste +
           QStringLiteral(
               " AS I WITH(NOLOCK) LEFT JOIN DAHILDEISLEME AS DI WITH(NOLOCK) ON "
               "DI.DAHILDEISLEMEID = I.DAHILDEISLEMEID WHERE I.SATIRKODU = ?");
}

}  // namespace

TDIIBListeSatiri DIIBListeSatiriOku(ov::Connection& db, const QString& kod) {
    TDIIBListeSatiri s;
    ov::Dataset q(&db);
    q.setSql(ListeSorgusu(DIIBListeTuru(NoktaSil(kod)) == 1));
    q.setParams({kod});
    q.open();
    if (q.isEmpty())
        return s;
    // The deadlines are day numbers.
    auto f = [&](const char* a) -> ov::Field& { return q.fieldByName(QLatin1String(a)); };
    s.var = true;
    s.belgeNo = DIIBNoTuret({}, f("BELGEYIL").asString(), f("BELGEKODALAN1").asString(),
                            f("BELGEKODALAN2").asString(), true);
    s.gtip = f("GTIP").asString();
    s.birim = f("BIRIM").asString();
    s.miktar = f("MIKTAR").asFloat();
    s.ihracatSuresi = ov::TDateTime(f("BELGENINIHRACATSURESI").asFloat());
    s.uzatilmisIhracatSuresi = ov::TDateTime(f("BELGENINUZATILMISIHRACATSURESI").asFloat());
    s.ithalatSuresi = ov::TDateTime(f("BELGENINITHALATSURESI").asFloat());
    s.uzatilmisIthalatSuresi = ov::TDateTime(f("BELGENINUZATILMISITHALATSURESI").asFloat());
    s.kapatildi = f("KAPATILDI").asBoolean();
    s.listeId = f("LISTEID").asInteger();
    return s;
}

double DIIBBakiyeOku(ov::Connection& db, const QString& kod, const TDIIBListeSatiri& s) {
    const int tur = DIIBListeTuru(NoktaSil(kod));
    const QString fark = QStringLiteral(
        "SELECT SUM(FARKMIKTAR) AS FARKMIKTAR FROM LISTEFARK WITH(NOLOCK) WHERE LISTETUR = ? AND "
        "LISTEID = ? AND EKSIARTI = ?");
    const QVariant f1 = db.scalar(fark, {tur, s.listeId, 1});
    const QVariant f2 = db.scalar(fark, {tur, s.listeId, 2});
    const QVariant t = db.scalar(
        QStringLiteral("SELECT SUM(K.MIKTARISTATISTIKI) AS TOPLAMMIKTAR FROM KALEMLER AS K "
                       "WITH(NOLOCK) LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = "
                       "K.DOSYAID WHERE K.SATIRKODU = ? AND D.TESCILNO <> '' AND D.BEYANTURU <> "
                       "'AN'"),
        {NoktaSil(kod)});
    return DIIBBakiye(s.miktar, t, f1, f2);
}

QString DIIBNoBul(ov::Connection& db, const QString& satirKodu) {
    const QString noktasiz = NoktaSil(satirKodu);
    if (noktasiz.size() < 8)
        return {};
    const QString liste = DIIBListeTuru(noktasiz) == 1 ? QStringLiteral("IHRACATLISTESI")
                                                       : QStringLiteral("ITHALATLISTESI");
    ov::Dataset q(&db);
    q.setSql(QStringLiteral("SELECT L.SATIRKODU, D.BELGEYIL, D.BELGEKODALAN1, D.BELGEKODALAN2 "
                            "FROM ") +
             liste +
             QStringLiteral(" AS L WITH(NOLOCK) LEFT JOIN DAHILDEISLEME AS D WITH(NOLOCK) ON "
                            "D.DAHILDEISLEMEID = L.DAHILDEISLEMEID WHERE L.SATIRKODU = ?"));
    q.setParams({DIIBSatirKoduFormatla(noktasiz)});
    q.open();
    const bool var = !q.isEmpty();
    return DIIBNoTuret(
        noktasiz, var ? q.fieldByName(QStringLiteral("BELGEYIL")).asString() : QString(),
        var ? q.fieldByName(QStringLiteral("BELGEKODALAN1")).asString() : QString(),
        var ? q.fieldByName(QStringLiteral("BELGEKODALAN2")).asString() : QString(), var);
}

QStringList DIIBAdaylariniAra(ov::Connection& db, ov::Dataset& k, const QString& faturaTipi,
                              const TOVMasterDataType& md, const QDate& bugun) {
    QStringList rapor;
    auto metin = [&](const char* a) { return k.fieldByName(QLatin1String(a)).asString(); };
    auto ondalik = [&](const char* a) { return k.fieldByName(QLatin1String(a)).asFloat(); };
    const QString gtip = metin("GTIP");
    const QString parca = metin("ParcaKodu");
    const QStringList kodlar = {md.SATIRKODU, md.SATIRKODU2, md.SATIRKODU3, md.SATIRKODU4,
                                md.SATIRKODU5};
    const QStringList adlar = {md.DIIBISMI, md.DIIBISMI2, md.DIIBISMI3, md.DIIBISMI4, md.DIIBISMI5};
    QStringList adaylar;
    for (const QString& kod : kodlar)
        if (!kod.trimmed().isEmpty())
            adaylar << DIIBSatirKoduFormatla(NoktaSil(kod.trimmed()));
    if (adaylar.isEmpty())
        rapor << gtip + QStringLiteral(" GTİP'li ") + parca +
                     QStringLiteral(" Parça nolu parçaya ait satır kodu girişi yok.");
    TDIIBKalemi kalem{faturaTipi,
                      gtip,
                      metin("MiktarBirimi"),
                      ondalik("Miktar"),
                      metin("IstatistikiMiktarBirimi"),
                      ondalik("IstatistikiMiktar"),
                      ondalik("NetKG")};
    for (const QString& aday : adaylar) {
        const TDIIBListeSatiri s = DIIBListeSatiriOku(db, aday);
        const double bakiye = s.var ? DIIBBakiyeOku(db, aday, s) : 0;
        const TDIIBEslesme e = DIIBAdayDegerlendir(kalem, s, bakiye, bugun);
        if (!e.uygun)
            continue;
        if (md.DIIBYAPILMAYACAK) {
            rapor << gtip + QStringLiteral(" GTİP'li ") + parca +
                         QStringLiteral(
                             " nolu parçanın master data verisinde DIIB yapılmayacak "
                             "seçili olduğu için SATIRKODU aktarılmadı.");
        } else {
            k.fieldByName(QStringLiteral("DIIBSatirKodu")).setAsString(aday);
            k.fieldByName(QStringLiteral("DIIBNo")).setAsString(s.belgeNo);
            for (int i = 0; i < kodlar.size(); ++i)
                if (NoktaSil(kodlar.at(i).trimmed()) == NoktaSil(aday)) {
                    k.fieldByName(QStringLiteral("ParcaTanimi")).setAsString(adlar.at(i));
                    break;
                }
            rapor << gtip + QStringLiteral(" GTİP'li ") + parca +
                         QStringLiteral(" nolu parçanın ") + aday +
                         QStringLiteral(
                             " satır kodu için yeterli bakiye içeren belge var! "
                             "Aktarıldı.");
        }
        k.fieldByName(QStringLiteral("IstatistikiMiktar")).setAsFloat(e.miktar);
        k.fieldByName(QStringLiteral("IstatistikiMiktarBirimi")).setAsString(e.birim);
        return rapor;
    }
    rapor << gtip + QStringLiteral(" GTİP'li ") + parca +
                 QStringLiteral(
                     " nolu parçaya ait girilen satır kodları için yeterli bakiye "
                     "içeren DIIB belgesi bulunamadı!");
    return rapor;
}
