#include "app/forms/PreDeclarationSearch.h"

#include "app/forms/SearchSql.h"
#include "core/TextHelpers.h"
#include "platform/text/DateTime.h"

namespace {

bool bos(const QString& s) {
    return s.trimmed().isEmpty();
}

// The pre-declarations of this type whose lines come from invoices matching the alternatives.
TSqlKosul faturaAltSorgusu(const TSqlKosul& alternatifler, const QString& tur) {
    TSqlKosul k{QStringLiteral(
                    " AND (OnBeyannameID IN (SELECT OBK.OnBeyannameID FROM OV_OnBeyannameKalem "
                    "AS OBK WITH(NOLOCK) LEFT JOIN OV_OnBeyanname AS OB WITH(NOLOCK) ON "
                    "OB.OnBeyannameID = OBK.OnBeyannameID LEFT JOIN OV_FaturaKalem AS FK "
                    "WITH(NOLOCK) ON OBK.FaturaKalemID = FK.FaturaKalemID LEFT JOIN OV_Fatura AS "
                    "F WITH(NOLOCK) ON FK.FaturaID = F.FaturaID WHERE "),
                {}};
    KosulEkle(k, {}, alternatifler);
    k.sql += QStringLiteral(" AND OB.BeyanTuru = ?))");
    k.params << tur;
    return k;
}

}  // namespace

QString OnBeyannameBeyanTuruKodu(int Index) {
    static const char* kodlar[] = {"AN", "IM", "EX", "TR"};
    return QString::fromLatin1(kodlar[Index >= 0 && Index <= 3 ? Index : 0]);
}

QString OnBeyannameAramaKontrolu(const TOnBeyannameAramaKriterleri& K) {
    if (!bos(K.TescilNo))
        return {};
    return TarihAraligiKontrolu(K.BaslangicTarihi, K.BitisTarihi);
}

TSqlKosul OnBeyannameAramaKosulu(const TOnBeyannameAramaKriterleri& K,
                                 const TSqlKosul& FirmaFiltresi) {
    const QString tur = OnBeyannameBeyanTuruKodu(K.BeyanTuru);
    const ov::TDateTime t1 = ov::TDateTime::fromDate(K.BaslangicTarihi);
    const ov::TDateTime t2 = ov::TDateTime::fromDate(K.BitisTarihi);
    const bool memolarBos = bos(K.TescilNo) && bos(K.TalimatNo) && bos(K.FaturaNo);
    const bool yilNoDolu = !bos(K.OnBeyannameYil) && !bos(K.OnBeyannameNo);

    TSqlKosul k{QStringLiteral("BeyanTuru = ?"), {tur}};
    if (memolarBos && bos(K.OnBeyannameNo) && K.TarihFiltresi == 0)
        KosulEkle(k, QStringLiteral(" AND "),
                  TarihAraligiSQL(QStringLiteral("KayitZamani"), t1, t2));
    if (!yilNoDolu && memolarBos) {
        if (K.MesajiGitmeyenler)
            // A pre-declaration just built or copied has no flag yet (NULL): nothing of it went.
            k.sql += QStringLiteral(
                " AND  (ISNULL(TescilGitti, 0) = 0 or ISNULL(BeyannameGitti, 0) = 0 or "
                "ISNULL(KapanisGitti, 0) = 0 or ISNULL(BeyannameImageGitti, 0) = 0)");
        if (K.HizmetFaturasiGitmeyenler)
            k.sql += QStringLiteral(" AND  (ISNULL(HizmetFaturasiGitti, 0) = 0)");
        if (K.TarihFiltresi == 1) {
            KosulEkle(k,
                      QStringLiteral(" AND (TesnarDosyaID IN (SELECT DOSYAID FROM DOSYALAR "
                                     "WITH(NOLOCK) WHERE "),
                      TarihAraligiSQL(QStringLiteral("TESCILTARIHI"), t1, t2));
            k.sql += QStringLiteral("))");
        }
    }
    const TSqlKosul tescil = AlternatifKosulu(K.TescilNo, QStringLiteral("TESCILNO"), true);
    if (!tescil.sql.isEmpty()) {
        KosulEkle(k,
                  QStringLiteral(
                      " AND (TesnarDosyaID IN (SELECT DOSYAID FROM DOSYALAR WITH(NOLOCK) WHERE "),
                  tescil);
        k.sql += QStringLiteral("))");
    }
    const TSqlKosul fatura = AlternatifKosulu(K.FaturaNo, QStringLiteral("F.FaturaNo"), true);
    if (!fatura.sql.isEmpty())
        KosulEkle(k, {}, faturaAltSorgusu(fatura, tur));
    const TSqlKosul talimat = AlternatifKosulu(K.TalimatNo, QStringLiteral("F.IthalatNo"), true);
    if (!talimat.sql.isEmpty())
        KosulEkle(k, {}, faturaAltSorgusu(talimat, tur));
    if (yilNoDolu) {
        k.sql += QStringLiteral(" AND OnBeyannameYili = ? AND OnBeyannameNo = ?");
        k.params << K.OnBeyannameYil.trimmed() << K.OnBeyannameNo.trimmed();
    }
    if (!FirmaFiltresi.sql.isEmpty())
        KosulEkle(k, QStringLiteral(" AND "), FirmaFiltresi);
    return k;
}

TSqlKosul OnBeyannameListeSQL(const TSqlKosul& Kosul) {
    return {QStringLiteral("SELECT * FROM OV_OnBeyanname WITH(NOLOCK)\nWHERE ") + Kosul.sql +
                QStringLiteral("\n ORDER BY OnBeyannameNo DESC"),
            Kosul.params};
}

TSqlKosul OnBeyannameKalemListeSQL(const TSqlKosul& Kosul) {
    return {QStringLiteral("SELECT *\nFROM OV_OnbeyannameKalem WITH(NOLOCK)\nWHERE (OnBeyannameID "
                           "IN (SELECT OnBeyannameID FROM OV_OnBeyanname WITH(NOLOCK) WHERE ") +
                Kosul.sql + QStringLiteral("))\n ORDER BY OnBeyannameID"),
            Kosul.params};
}
