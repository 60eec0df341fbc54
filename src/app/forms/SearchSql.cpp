#include "app/forms/SearchSql.h"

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
    QVariantList degerler;
    for (const QString& s : MemoAlternatifleri(Memo))
        degerler << (Onek ? s + QLatin1Char('%') : s);
    return Onek ? ov::likeAny(Alan, degerler) : ov::inList(Alan, degerler);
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
