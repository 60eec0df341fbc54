#include "onbeyanname/KalemAcma.h"

#include "core/TextHelpers.h"

const char* const kArastirmaRejimHatasi =
    "HATA: Bu işlem sadece ön beyanname rejim kodu, 3151,3153,6121,6321,6123,6323,6771 "
    "olanlarda yapılabilir.";

QString AcmaBeyanTuru(const QString& BeyannameTuru, const QString& AcilacakBeyannameNo) {
    if (!BeyannameTuru.trimmed().isEmpty() || AcilacakBeyannameNo.isEmpty())
        return BeyannameTuru;
    for (const char* tur : {"IM", "EX", "AN"})
        if (AcilacakBeyannameNo.contains(QLatin1String(tur)))
            return QLatin1String(tur);
    return BeyannameTuru;
}

std::optional<TArastirmaRejimi> ArastirmaRejimi(const QString& RejimKodu) {
    const QString r = RejimKodu.trimmed();
    if (r == u"3151")
        return TArastirmaRejimi{true, QStringLiteral("51XX"), {QStringLiteral("51")}};
    if (r == u"3153")
        return TArastirmaRejimi{true, QStringLiteral("53XX"), {QStringLiteral("53")}};
    if (r == u"6121" || r == u"6321")
        return TArastirmaRejimi{false, QStringLiteral("21XX"), {QStringLiteral("21")}};
    if (r == u"6123" || r == u"6323")
        return TArastirmaRejimi{false, QStringLiteral("23XX"), {QStringLiteral("23")}};
    if (r == u"6771")
        return TArastirmaRejimi{
            false, QStringLiteral("21XX, 23XX"), {QStringLiteral("21"), QStringLiteral("23")}};
    return std::nullopt;
}

TSqlKosul BeyannameArastirSorgusu(const QString& ParcaKodu, const TArastirmaRejimi& Rejim,
                                  int FirmaID, int yil, const QDateTime& simdi) {
    TSqlKosul k;
    k.sql = QStringLiteral(
        "SELECT KD.KALEMDIGERID,KD.STOKKODU,\n"
        "K.GTIP,K.KALEMSIRANO,K.SATIRKODU,K.TICARITANIMI,\n"
        "D.DOSYAID,D.BEYANTURU,D.REJIMKODU,D.TESCILNO,D.TESCILTARIHI,D.ANTREPOKODU,"
        "D.GONDERICIADRESID,D.ALICIADRESID,\n"
        "FK.Sira,FK.ParcaKodu,FK.ParcaTanimi,FK.Miktar,FK.MiktarBirimi,FK.BrutKG,FK.NetKG,\n"
        "F.FaturaTipi,F.FaturaNo,F.FaturaTarihi,F.SaticiID,F.AliciID\n"
        "FROM KALEMDIGER AS KD WITH(NOLOCK)\n"
        "LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID\n"
        "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID\n"
        "LEFT JOIN OV_OnBeyannameKalem AS OBK WITH(NOLOCK) ON OBK.BeyannameKalemDigerID = "
        "KD.KALEMDIGERID\n"
        "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID\n"
        "LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID\n"
        "WHERE KD.STOKKODU = ? AND\n");
    k.params << ParcaKodu;
    QStringList rejimler;
    for (const QString& onek : Rejim.RejimOnekleri) {
        rejimler << QStringLiteral("D.REJIMKODU LIKE ?");
        k.params << onek + u'%';
    }
    k.sql += rejimler.size() == 1 ? rejimler.first()
                                  : u'(' + rejimler.join(QStringLiteral(" OR ")) + u')';
    k.sql += QStringLiteral(" AND\n(F.SaticiID = ? OR F.AliciID = ?) AND\n");
    k.params << FirmaID << FirmaID;
    const ov::TDateTime bugun = ov::TDateTime::fromDateTime(simdi);
    const TSqlKosul aralik =
        TarihAraligiSQL(QStringLiteral("D.TESCILTARIHI"),
                        ov::TDateTime::fromDate(simdi.date().addDays(-365 * qint64(yil))), bugun);
    k.sql += aralik.sql;
    k.params += aralik.params;
    return k;
}
