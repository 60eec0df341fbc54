#include "boom/BoomListe.h"

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/text/DateTime.h"

std::optional<TBOOMListeRet> BOOMListeSorguDenetle(const TBOOMListeKriter& k) {
    const QString firma = k.FirmaID.trimmed();
    if (firma.isEmpty() || firma == u"0")
        return TBOOMListeRet{QStringLiteral("HATA: Lütfen çalışılan firmayı seçiniz!"),
                             TBOOMListeOdak::Firma};
    if (k.TarihAraligi && k.Baslangic > k.Bitis)
        return TBOOMListeRet{QStringLiteral("HATA: \"Sorgu Başlangıç Tarihi\" \"Sorgu Bitiş "
                                            "Tarihi\" nden büyük olamaz!"),
                             TBOOMListeOdak::Baslangic};
    const bool kriterYok =
        k.GUID.trimmed().isEmpty() && k.Arac.trimmed().isEmpty() && k.ParcaKodu.trimmed().isEmpty();
    if (!k.TarihAraligi && kriterYok)
        return TBOOMListeRet{
            QStringLiteral("HATA: Tarih aralığı sorgulama dışı bırakıldığında [YüklemeGUID], "
                           "[Araç] yada [Parça Kodu] alanlarından en az 1 tanesi dolu olmalıdır."),
            TBOOMListeOdak::Arac};
    if (k.TarihAraligi && k.Baslangic.daysTo(k.Bitis) > 31 && kriterYok)
        return TBOOMListeRet{QStringLiteral("HATA: Kriter belirtilmemiş sorgularda tarih aralığı "
                                            "en fazla 31 gün olabilir!"),
                             TBOOMListeOdak::Bitis};
    return std::nullopt;
}

TSqlKosul BOOMListeKosulu(const TBOOMListeKriter& k) {
    TSqlKosul c{QStringLiteral("WHERE FIRMAID = ?"), {k.FirmaID.trimmed().toInt()}};
    if (k.TarihAraligi) {
        const TSqlKosul t =
            TarihAraligiSQL(QStringLiteral("YuklemeZamani"), ov::TDateTime::fromDate(k.Baslangic),
                            ov::TDateTime::fromDate(k.Bitis));
        c.sql += QStringLiteral(" AND ") + t.sql;
        c.params += t.params;
    }
    auto ekle = [&c](const QString& deger, const char* sql) {
        if (deger.trimmed().isEmpty())
            return;
        c.sql += QString::fromLatin1(sql);
        c.params << deger;
    };
    ekle(k.GUID, " AND YuklemeGUID = ?");
    ekle(k.Arac, " AND Arac = ?");
    ekle(k.ParcaKodu, " AND ParcaKodu = ?");
    const QString md = QStringLiteral(
        " AND (SELECT COUNT(*) AS TOPLAM FROM OV_MasterData WHERE FIRMAID = OV_BOOM.FIRMAID AND "
        "PARCAKODU = OV_BOOM.ParcaKodu) ");
    if (k.MasterData == 1)
        c.sql += md + QStringLiteral("> 0");
    else if (k.MasterData == 2)
        c.sql += md + QStringLiteral("= 0");
    return c;
}

QString BOOMListeSQL(const TSqlKosul& kosul) {
    return QStringLiteral(
               "SELECT *,CASE WHEN (SELECT COUNT(*) AS TOPLAM FROM OV_MasterData WITH(NOLOCK) "
               "WHERE FIRMAID = OV_BOOM.FIRMAID AND PARCAKODU = OV_BOOM.ParcaKodu) > 0 THEN 'Var' "
               "ELSE 'YOK' END AS [MDStr] FROM OV_BOOM AS OV_BOOM WITH(NOLOCK) ") +
           kosul.sql;
}

QString BOOMListeGUIDSQL(const TSqlKosul& kosul) {
    return QStringLiteral("SELECT DISTINCT YuklemeGUID FROM OV_BOOM WITH(NOLOCK) ") + kosul.sql;
}

QStringList BOOMListeGizliAlanlar() {
    return {QStringLiteral("Miktar"), QStringLiteral("MiktarBirimi"), QStringLiteral("YuklemeGUID"),
            QStringLiteral("YuklemeZamani"), QStringLiteral("KullaniciIdStr")};
}

void BOOMTopluSilTumFirmalar(ov::Connection& db, const QString& SilmeAlan, const QString& Deger) {
    // The column comes from this fixed choice, never from the value.
    const QString sutun = SilmeAlan == u"ARAÇ"        ? QStringLiteral("Arac")
                          : SilmeAlan == u"PARÇAKODU" ? QStringLiteral("ParcaKodu")
                                                      : QStringLiteral("YuklemeGUID");
    ov::TransactionScope islem(db);
    db.exec(QStringLiteral("DELETE FROM OV_BOOMTesnarHareket WHERE BOOMID IN (SELECT BOOMID FROM "
                           "OV_BOOM WHERE ") +
                sutun + QStringLiteral(" = ?)"),
            {Deger});
    db.exec(QStringLiteral("DELETE FROM OV_BOOM WHERE ") + sutun + QStringLiteral(" = ?"), {Deger});
    islem.commit();
}

TSqlKosul BOOMParcaListesiSQL(int FirmaID, const TBOOMKartFiltre& f) {
    TSqlKosul c{QStringLiteral("SELECT DISTINCT ParcaKodu FROM OV_BOOM WITH(NOLOCK) WHERE "
                               "FIRMAID = ?"),
                {FirmaID}};
    if (!f.Arac.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND Arac LIKE ?");
        c.params << f.Arac + u'%';
    }
    if (!f.ParcaKodu.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND ParcaKodu LIKE ?");
        c.params << f.ParcaKodu + u'%';
    }
    if (!f.ParcaTanimi.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND ParcaTanimi LIKE ?");
        c.params << u'%' + f.ParcaTanimi + u'%';
    }
    c.sql += QStringLiteral(" ORDER BY ParcaKodu");
    return c;
}
