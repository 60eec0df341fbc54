#include "onbeyanname/TesnarBaglanti.h"

#include <algorithm>

#include "core/OkumaSorgusu.h"

namespace {

// "0", empty or no number: no firm filter.
int firmaNo(const QString& FirmaID) {
    bool ok = false;
    const int id = FirmaID.trimmed().toInt(&ok);
    return ok ? id : 0;
}

}  // namespace

QStringList TesnarYilListesi(int BuYil) {
    QStringList yillar;
    for (int y = kIlkTesnarYili; y <= std::max(2040, BuYil); ++y)
        yillar << QString::number(y);
    return yillar;
}

TSqlKosul TesnarDosyaAramaSql(int Yil, const QString& BeyanTuru, const QString& FirmaID,
                              const QString& RejimKodu) {
    TSqlKosul k;
    k.sql = QStringLiteral(
        "SELECT DOSYAID,DOSYAYIL,DOSYANO,GONDERICIADRESID,ALICIADRESID,BEYANTURU,REJIMKODU,"
        "TESCILNO,TESCILTARIHI,KAPADEDI FROM DOSYALAR WITH(NOLOCK)\nWHERE DOSYAYIL = ?");
    k.params << Yil;
    if (BeyanTuru == QLatin1String("IM") || BeyanTuru == QLatin1String("EX") ||
        BeyanTuru == QLatin1String("AN")) {
        k.sql += QStringLiteral("\nAND BEYANTURU = ?");
        k.params << BeyanTuru;
    }
    if (const int firma = firmaNo(FirmaID); firma != 0) {
        k.sql += QStringLiteral("\nAND (GONDERICIADRESID = ? OR ALICIADRESID = ?)");
        k.params << firma << firma;
    }
    if (!RejimKodu.trimmed().isEmpty()) {
        k.sql += QStringLiteral("\nAND REJIMKODU = ?");
        k.params << RejimKodu.trimmed();
    }
    return k;
}

TSqlKosul TesnarFaturaAramaSql(const TTesnarAramaKriteri& a) {
    TSqlKosul k;
    k.sql = QStringLiteral(
        "SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTDOSYAYIL,FTDOSYANO,FTADRESID,FTFATURATARIHI,"
        "FTTESCILNO,FTTESCILTARIHI,FTTOPLAMTUTAR,EFATURATYPE,EFATURAINVOICEID FROM FTFATURA "
        "WITH(NOLOCK)\n");
    switch (a.Tur) {
        case TTesnarAramaTuru::YilFirma:
            k.sql += QStringLiteral("WHERE YEAR(FTFATURATARIHI) = ?");
            k.params << a.Yil;
            if (const int firma = firmaNo(a.FirmaID); firma != 0) {
                k.sql += QStringLiteral(" AND (FTADRESID = ?)");
                k.params << firma;
            }
            break;
        case TTesnarAramaTuru::TescilNo:
            k.sql += QStringLiteral("WHERE FTTESCILNO = ?");
            k.params << a.TescilNo;
            break;
        case TTesnarAramaTuru::BelgeNo: {
            QStringList kosullar;
            if (!a.Seri.isEmpty()) {
                kosullar << QStringLiteral("FTFATURASERI = ?");
                k.params << a.Seri;
            }
            if (!a.No.isEmpty()) {
                kosullar << QStringLiteral("FTFATURANO = ?");
                k.params << a.No;
            }
            if (kosullar.isEmpty()) {  // nothing typed lists nothing
                kosullar << QStringLiteral("FTFATURANO = ?");
                k.params << QString();
            }
            k.sql += QStringLiteral("WHERE ") + kosullar.join(QStringLiteral(" AND "));
            break;
        }
    }
    return k;
}

TSqlKosul TesnarDekontAramaSql(const TTesnarAramaKriteri& a) {
    TSqlKosul k;
    k.sql = QStringLiteral(
        "SELECT FTDEKONTID,FTDSIRANO,FTDTARIH,FTDFIRMA,FTDTESCILTARIHI,FTDTESCILNO,FTDTOPLAMTUTAR "
        "FROM FTDEKONT WITH(NOLOCK)\n");
    switch (a.Tur) {
        case TTesnarAramaTuru::YilFirma:
            k.sql += QStringLiteral("WHERE YEAR(FTDTARIH) = ?");
            k.params << a.Yil;
            if (const int firma = firmaNo(a.FirmaID); firma != 0) {
                k.sql += QStringLiteral(" AND (FTDFIRMA = ?)");
                k.params << QString::number(firma);  // FTDFIRMA holds the id as text
            }
            break;
        case TTesnarAramaTuru::TescilNo:
            k.sql += QStringLiteral("WHERE FTDTESCILNO = ?");
            k.params << a.TescilNo;
            break;
        case TTesnarAramaTuru::BelgeNo: {
            // The receipt number is a number: a text that is none finds nothing.
            bool ok = false;
            const int no = a.No.trimmed().toInt(&ok);
            if (ok) {
                k.sql += QStringLiteral("WHERE FTDSIRANO = ?");
                k.params << no;
            } else {
                k.sql += QStringLiteral("WHERE 1 = 0");
            }
            break;
        }
    }
    return k;
}

int TesnarDosyaParcaSayisi(int DosyaID) {
    OkumaSorgusu s(QStringLiteral("SELECT COUNT(KD.KALEMDIGERID) AS SAYI FROM KALEMLER AS K "
                                  "WITH(NOLOCK) INNER JOIN KALEMDIGER AS KD WITH(NOLOCK) ON "
                                  "KD.KALEMID = K.KALEMID WHERE K.DOSYAID = ?"),
                   {DosyaID});
    return s.bos() ? 0 : s.tam("SAYI");
}

QString TesnarDosyaSayiHatasi(int TesnarParcaSayisi, int BeyannameKalemSayisi) {
    if (TesnarParcaSayisi == BeyannameKalemSayisi)
        return {};
    return QStringLiteral(
               "Bağlamak istediğiniz Tesnar dosyasındaki kalem sayısı beyanname kalem "
               "sayısından farklıdır! Dosya bağlanamaz. Tesnar Kalem [") +
           QString::number(TesnarParcaSayisi) + QStringLiteral("] <> Beyanname Kalem [") +
           QString::number(BeyannameKalemSayisi) + u']';
}

QString TesnarFaturaNoMetni(int EFaturaTipi, const QString& Seri, const QString& No,
                            const QString& EFaturaNo) {
    if (EFaturaTipi == 0)
        return Seri + u'-' + No;
    if (EFaturaTipi == 1 || EFaturaTipi == 2)
        return EFaturaNo;
    return {};
}
