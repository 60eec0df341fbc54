#include "app/forms/InvoiceSearch.h"

#include "app/forms/SearchSql.h"
#include "core/TextHelpers.h"
#include "platform/text/DateTime.h"

namespace {

// A box holding only blanks is not a criterion, as a blank memo line is not.
bool Dolu(const QString& Kutu) {
    return !Kutu.trimmed().isEmpty();
}

}  // namespace

bool FaturaDoluKriterVar(const TFaturaAramaKriterleri& K) {
    for (const QString* s :
         {&K.FaturaGUID, &K.FaturaNo, &K.IrsaliyeNo, &K.Plaka, &K.SaseNo, &K.IthalatNo})
        if (Dolu(*s))
            return true;
    return false;
}

QString FaturaAramaKontrolu(const TFaturaAramaKriterleri& K) {
    if (FaturaDoluKriterVar(K))
        return {};
    return TarihAraligiKontrolu(K.BaslangicTarihi, K.BitisTarihi);
}

TSqlKosul FaturaAramaKosulu(const TFaturaAramaKriterleri& K, const TSqlKosul& FirmaFiltresi) {
    TSqlKosul k;
    if (!FaturaDoluKriterVar(K) || K.TarihDevrede) {
        const QString alan = K.TarihFiltresi == 1 ? QStringLiteral("F.FaturaTarihi")
                                                  : QStringLiteral("F.KayitZamani");
        KosulEkle(k, {},
                  TarihAraligiSQL(alan, ov::TDateTime::fromDate(K.BaslangicTarihi),
                                  ov::TDateTime::fromDate(K.BitisTarihi)));
        k.sql += QStringLiteral(" AND ");
    }
    k.sql += QStringLiteral("F.FaturaTipi = ?");
    k.params << (K.FaturaImEx == 1 ? QStringLiteral("EX") : QStringLiteral("IM"));
    if (Dolu(K.FaturaGUID)) {
        k.sql += QStringLiteral(" AND (F.FaturaGUID LIKE ?)");
        k.params << K.FaturaGUID + QLatin1Char('%');
    }
    // Chassis numbers and the delivery note are looked for in the lines; a subquery keeps
    // the id list on the server whatever its length.
    const TSqlKosul sase = AlternatifKosulu(K.SaseNo, QStringLiteral("FK.AracSaseNumarasi"), false);
    if (!sase.sql.isEmpty()) {
        KosulEkle(k,
                  QStringLiteral(" AND (F.FaturaID IN (SELECT FK.FaturaID FROM OV_FaturaKalem AS "
                                 "FK WITH(NOLOCK) WHERE "),
                  sase);
        k.sql += QStringLiteral("))");
    }
    if (Dolu(K.FaturaDovizi)) {
        k.sql += QStringLiteral(" AND (F.FaturaDovizi = ?)");
        k.params << K.FaturaDovizi;
    }
    if (Dolu(K.IrsaliyeNo)) {
        k.sql += QStringLiteral(
            " AND (F.FaturaID IN (SELECT FK.FaturaID FROM OV_FaturaKalem AS FK WITH(NOLOCK) "
            "WHERE FK.IrsaliyeNo = ?))");
        k.params << K.IrsaliyeNo;
    }
    const struct {
        const QString& memo;
        const char* alan;
        bool onek;
    } memolar[] = {
        {K.FaturaNo, "F.FaturaNo", true},   {K.Plaka, "F.Konsimento", false},
        {K.BTBFormNo, "F.BTBFormNo", true}, {K.TPSOnayNo, "F.TPSOnayKodu", true},
        {K.IthalatNo, "F.IthalatNo", true}, {K.LadeListeNo, "F.LadaListNo", true},
    };
    for (const auto& m : memolar) {
        const TSqlKosul alt = AlternatifKosulu(m.memo, QString::fromLatin1(m.alan), m.onek);
        if (!alt.sql.isEmpty())
            KosulEkle(k, QStringLiteral(" AND "), alt);
    }
    if (K.SadeceKKDF)
        k.sql += QStringLiteral(" AND (KKDFTutari > 0)");
    if (K.SadeceFZVGitmeyen)
        k.sql += QStringLiteral(" AND (FZVGonderildi = 0 OR FZVGonderildi is null)");
    if (!K.OnaysizGoster)
        k.sql += QStringLiteral(" AND (F.Onaylandi = 1)");
    if (!K.KapaliGoster)
        k.sql += QStringLiteral(" AND (F.Kapatildi = 0)");
    if (!FirmaFiltresi.sql.isEmpty())
        KosulEkle(k, QStringLiteral(" AND "), FirmaFiltresi);
    return k;
}

QString FaturaSiralamaMetni(const TFaturaAramaKriterleri& K) {
    static const char* alanlar[] = {"ORDER BY F.IthalatNo", "ORDER BY F.FaturaTarihi",
                                    "ORDER BY F.KayitZamani"};
    const int i = K.Siralama >= 0 && K.Siralama <= 2 ? K.Siralama : 0;
    return QString::fromLatin1(alanlar[i]) +
           (K.SiralamaYonu == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

TSqlKosul FaturaListeSQL(const TSqlKosul& Kosul, const QString& Siralama) {
    return {QStringLiteral("SELECT F.* FROM OV_Fatura AS F WITH(NOLOCK)\nWHERE ") + Kosul.sql +
                QLatin1Char('\n') + Siralama,
            Kosul.params};
}

TSqlKosul FaturaKalemListeSQL(const TSqlKosul& Kosul) {
    return {QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK)\nWHERE (FaturaID IN "
                           "(SELECT F.FaturaID FROM OV_Fatura AS F WITH(NOLOCK) WHERE ") +
                Kosul.sql + QStringLiteral("))\nORDER BY FaturaID"),
            Kosul.params};
}
