#include "boom/BoomKart.h"

#include "boom/BoomDegerleri.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/text/DateTime.h"

namespace {

QDateTime zaman(const ov::Cursor& c, int i) {
    const ov::TDateTime t = BOOMTarihOku(c, i);
    return t.isNull() ? QDateTime() : t.toDateTime();
}

}  // namespace

TSqlKosul BOOMKartSatirlariSQL(int FirmaID, const QString& ParcaKodu, const QString& Arac) {
    TSqlKosul c{QStringLiteral("SELECT B.*,(SELECT SUM(Miktar) AS ToplamBeyanMiktar FROM "
                               "OV_BOOMTesnarHareket WITH(NOLOCK) WHERE BOOMID = B.BOOMID) AS "
                               "ToplamBeyanMiktar FROM OV_BOOM AS B WITH(NOLOCK) WHERE "),
                {}};
    if (!Arac.trimmed().isEmpty()) {
        c.sql += QStringLiteral("B.Arac LIKE ? AND ");
        c.params << Arac + u'%';
    }
    c.sql += QStringLiteral(
        "B.ParcaKodu = ? AND B.FIRMAID = ? ORDER BY B.YuklemeZamani DESC,"
        "B.BOOMID DESC");
    c.params << ParcaKodu << FirmaID;
    return c;
}

TBOOMParcaKarti BOOMParcaKartiHesapla(ov::Connection& db, int FirmaID, const QString& ParcaKodu,
                                      const QString& Arac) {
    TBOOMParcaKarti k;
    const bool aracli = !Arac.trimmed().isEmpty();
    {
        auto c = aracli ? db.cursor(QStringLiteral("SELECT DISTINCT ParcaTanimi FROM OV_BOOM "
                                                   "WITH(NOLOCK) WHERE Arac LIKE ? AND ParcaKodu "
                                                   "= ?"),
                                    {Arac + u'%', ParcaKodu})
                        : db.cursor(QStringLiteral("SELECT DISTINCT ParcaTanimi FROM OV_BOOM "
                                                   "WITH(NOLOCK) WHERE ParcaKodu = ?"),
                                    {ParcaKodu});
        while (c->next())
            k.Tanimlar << c->text(0).toString();
    }
    {
        const TSqlKosul s = BOOMKartSatirlariSQL(FirmaID, ParcaKodu, Arac);
        auto c = db.cursor(s.sql, s.params);
        int miktarSutunu = -1, birimSutunu = -1, zamanSutunu = -1, digerSutunu = -1,
            beyanSutunu = -1;
        const auto& sutunlar = c->columns();
        for (int i = 0; i < static_cast<int>(sutunlar.size()); ++i) {
            const QString ad = sutunlar[i].name.toLower();
            if (ad == u"miktar")
                miktarSutunu = i;
            else if (ad == u"miktarbirimi")
                birimSutunu = i;
            else if (ad == u"yuklemezamani")
                zamanSutunu = i;
            else if (ad == u"oncekiislemmiktar")
                digerSutunu = i;
            else if (ad == u"toplambeyanmiktar")
                beyanSutunu = i;
        }
        while (c->next()) {
            ++k.YuklemeSayisi;
            const ov::Currency m = BOOMMiktarOku(*c, miktarSutunu);
            k.Yuklenen += m;
            if (k.Birimi.isEmpty())
                k.Birimi = c->text(birimSutunu).toString();
            if (m > ov::Currency())
                k.IlkBandZamani = zaman(*c, zamanSutunu);  // newest first: the last one is oldest
            k.Diger += BOOMMiktarOku(*c, digerSutunu);
            k.Beyan += BOOMMiktarOku(*c, beyanSutunu);
        }
    }
    {
        auto c = db.cursor(
            QStringLiteral("SELECT MAX(IH.DagitimZamani) AS SONISLEME FROM OV_BOOMTesnarHareket "
                           "AS IH WITH(NOLOCK) LEFT JOIN OV_BOOM AS B WITH(NOLOCK) ON B.BOOMID = "
                           "IH.BOOMID WHERE B.Miktar > 0 AND B.ParcaKodu = ?"),
            {ParcaKodu});
        if (c->next())
            k.SonIslemeTarihi = zaman(*c, 0);
    }
    if (aracli)
        k.Diger = ov::Currency();
    k.Bakiye = k.Yuklenen - (k.Diger + k.Beyan);
    return k;
}
