#include "app/forms/ExportSearch.h"

#include "app/forms/SearchSql.h"
#include "core/TextHelpers.h"
#include "platform/text/DateTime.h"

TSqlKosul ExportListeSQL(const TExportAramaKriterleri& K) {
    TSqlKosul k{QStringLiteral(
                    "SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,GONDERILENGUMRUKKODU,"
                    "REJIMKODU,BEYANTURU,KALEMSAYISI,REFERANSNUMARASI,\n"
                    "CIKISTAKIARACINKIMLIGI,TESLIMSEKLI,KAPADEDI,BRUTAGIRLIK,NETAGIRLIK,"
                    "FATURATUTARI,FATURADK,GONDERICIADRESID,ALICIADRESID,GIDECEGIULKEKODU,"
                    "DATAEXPORTED FROM DOSYALAR WITH(NOLOCK) \n"
                    "WHERE (BEYANNAMEIPTAL = 0 OR BEYANNAMEIPTAL IS NULL) AND TESCILNO <> '' AND "),
                {}};
    KosulEkle(
        k, {},
        TarihAraligiSQL(QStringLiteral("TESCILTARIHI"), ov::TDateTime::fromDate(K.BaslangicTarihi),
                        ov::TDateTime::fromDate(K.BitisTarihi)));
    k.sql += QStringLiteral(" AND (GONDERICIADRESID = ? OR ALICIADRESID = ?) AND BEYANTURU = 'IM'");
    k.params << K.FirmaID << K.FirmaID;
    if (K.Statu == 0)
        k.sql += QStringLiteral(" AND (DATAEXPORTED = 0 OR DATAEXPORTED is null)");
    else if (K.Statu == 1)
        k.sql += QStringLiteral(" AND DATAEXPORTED = 1");
    if (K.AlanSorgu >= 1 && K.AlanSorgu <= 3 && !K.AlanDeger.isEmpty()) {
        static const char* alanlar[] = {"KD.STOKKODU", "KD.TALIMATNO", "KD.GONDERICIFATURA"};
        k.sql += QStringLiteral(
                     " AND (DOSYAID IN (SELECT K.DOSYAID FROM KALEMDIGER AS KD WITH(NOLOCK) LEFT "
                     "JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID WHERE ") +
                 QString::fromLatin1(alanlar[K.AlanSorgu - 1]) + QStringLiteral(" = ?))");
        k.params << K.AlanDeger;
    }
    k.sql += K.Siralama == 1 ? QStringLiteral(" ORDER BY TESCILTARIHI")
                             : QStringLiteral(" ORDER BY DOSYAYIL,DOSYANO");
    return k;
}

QString ExportAlanSorguEtiketi(int AlanSorgu) {
    switch (AlanSorgu) {
        case 2:
            return QStringLiteral("Talimat No:");
        case 3:
            return QStringLiteral("Fatura No:");
        default:
            return QStringLiteral("Parça Kodu:");
    }
}
