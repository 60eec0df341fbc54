#include "app/forms/SearchSql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

const QString kTarihAraligi31GunHatasi = QStringLiteral(
    "HATA: Sorgulama tarih aralığınız maksimum 31 gün olabilir! Lütfen tarih aralığını gözden "
    "geçiriniz.");
const QString kBaslangicBitistenBuyukHatasi =
    QStringLiteral("HATA: Başlangıç tarihi bitiş tarihinden büyük olamaz! Lütfen düzeltiniz.");

QStringList MemoAlternatifleri(const QString& Memo) {
    QStringList out;
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    for (const QString& satir : Memo.split(satirSonu))
        if (!satir.trimmed().isEmpty())
            out << satir;
    return out;
}

TSqlKosul AlternatifKosulu(const QString& Memo, const QString& Alan, bool Onek) {
    TSqlKosul k;
    const QStringList satirlar = MemoAlternatifleri(Memo);
    if (satirlar.isEmpty())
        return k;
    const QString islec = Onek ? QStringLiteral(" LIKE ") : QStringLiteral(" = ");
    QStringList degerler;
    for (const QString& s : satirlar)
        degerler << (Onek ? s + QLatin1Char('%') : s);
    if (degerler.size() > kMemoTekTekSiniri) {
        // SQL Server takes at most 2,100 parameters and SQLite nests at most 1,000 ORs: a long
        // memo goes as one bound JSON array, read back as rows. The cast: ODBC sends a long
        // text as ntext, which OPENJSON does not take.
        // Equal values as a plain list, read once; patterns each against the row.
        k.sql =
            Onek ? QStringLiteral(
                       "(EXISTS (SELECT 1 FROM OPENJSON(CAST(? AS nvarchar(max))) AS M WHERE ") +
                       Alan + QStringLiteral(" LIKE M.[value]))")
                 : QLatin1Char('(') + Alan +
                       QStringLiteral(
                           " IN (SELECT M.[value] FROM OPENJSON(CAST(? AS nvarchar(max))) AS M))");
        k.params << QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(degerler)).toJson(QJsonDocument::Compact));
        return k;
    }
    QStringList parcalar;
    for (const QString& d : degerler) {
        parcalar << Alan + islec + QLatin1Char('?');
        k.params << d;
    }
    k.sql = QLatin1Char('(') + parcalar.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return k;
}

void KosulEkle(TSqlKosul& Hedef, const QString& Metin, const TSqlKosul& Parca) {
    Hedef.sql += Metin + Parca.sql;
    Hedef.params += Parca.params;
}

QString TarihAraligiKontrolu(const QDate& Baslangic, const QDate& Bitis) {
    if (Baslangic.daysTo(Bitis) > 31)
        return kTarihAraligi31GunHatasi;
    if (Bitis < Baslangic)
        return kBaslangicBitistenBuyukHatasi;
    return {};
}
