#include "onbeyanname/TedarikciBeyanYukleme.h"

#include <QDateTime>
#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/sheet/WorkbookReader.h"

TPLVTedarikciBeyanType TedarikciBeyanSatiri(const ov::SheetRow& satir) {
    return {satir.cell(1), satir.cell(2), satir.cell(3), satir.cell(4),
            satir.cell(5), satir.cell(6), satir.cell(7)};
}

TBeyanYuklemeSonucu TedarikciBeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                        const TBeyanYuklemeAyari& ayar) {
    return BeyanYukle(
        kitap, db, ayar, QStringLiteral("OV_TedarikciBeyan"), 7,
        [&](const ov::SheetRow& sheetRow, ov::Connection& c, TBeyanYuklemeSonucu& s) -> QString {
            const TPLVTedarikciBeyanType r = TedarikciBeyanSatiri(sheetRow);
            if (r.FirmaReferansNo.trimmed().isEmpty() || r.ParcaKodu.trimmed().isEmpty())
                return {};
            // The key as it is stored, leading blanks too, so a reload finds its own row.
            std::unique_ptr<ov::Cursor> q = c.cursor(
                QStringLiteral("SELECT TedarikciBeyanID, TedarikciBeyanTarihi, "
                               "SureBaslangicTarihi, SureBitisTarihi FROM OV_TedarikciBeyan "
                               "WITH(NOLOCK) WHERE GondericiFirmaReferansNo = ? AND ParcaKodu = ? "
                               "AND FIRMAID = ?"),
                {r.FirmaReferansNo, r.ParcaKodu, ayar.FirmaID});
            const bool var = q->next();
            QVariant id;
            QVariant tarihler[3];
            if (var) {
                id = q->value(0);
                for (int i = 0; i < 3; ++i)
                    tarihler[i] = q->isNull(i + 1) ? QVariant() : q->value(i + 1);
            }
            q.reset();
            const QString* metinler[3] = {&r.TedarikciBeyanTarihi, &r.SureBaslangicTarihi,
                                          &r.SureBitisTarihi};
            bool okunamayan = false;
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                const QVariant t = BeyanTarihi(*metinler[i], &ok);
                if (ok)
                    tarihler[i] = t;
                else
                    okunamayan = true;  // left as it was
            }
            if (okunamayan)
                s.OkunamayanTarihSatirlari.append(sheetRow.number);
            if (var) {
                c.exec(QStringLiteral("UPDATE OV_TedarikciBeyan SET GondericiFirmaReferansNo = ?, "
                                      "ParcaKodu = ?, TercihliMenseiUlkeKodu = ?, "
                                      "TedarikciBeyanNo = ?, TedarikciBeyanTarihi = ?, "
                                      "SureBaslangicTarihi = ?, SureBitisTarihi = ? "
                                      "WHERE TedarikciBeyanID = ?"),
                       {r.FirmaReferansNo, r.ParcaKodu, r.TercihliMenseiUlkeKodu,
                        r.TedarikciBeyanNo, tarihler[0], tarihler[1], tarihler[2], id});
                ++s.Guncellenen;
            } else {
                c.exec(
                    QStringLiteral("INSERT INTO OV_TedarikciBeyan (FIRMAID, "
                                   "GondericiFirmaReferansNo, ParcaKodu, TercihliMenseiUlkeKodu, "
                                   "TedarikciBeyanNo, TedarikciBeyanTarihi, SureBaslangicTarihi, "
                                   "SureBitisTarihi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {ayar.FirmaID, r.FirmaReferansNo, r.ParcaKodu, r.TercihliMenseiUlkeKodu,
                     r.TedarikciBeyanNo, tarihler[0], tarihler[1], tarihler[2]});
                ++s.Eklenen;
            }
            return {};
        });
}

QString OkunamayanTarihMetni(const TBeyanYuklemeSonucu& sonuc) {
    if (sonuc.OkunamayanTarihSatirlari.isEmpty())
        return {};
    QStringList satirlar;
    for (int n : sonuc.OkunamayanTarihSatirlari)
        satirlar << QString::number(n);
    return QStringLiteral(
               "UYARI: Excel'in şu satırlarındaki tarihler okunamadı, o tarihler "
               "değiştirilmedi: ") +
           satirlar.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QList<TParcaListeType> ParcaListesiOku(const ov::WorkbookReader& kitap, int ilkSatir) {
    QList<TParcaListeType> liste;
    for (const ov::SheetRow& satir : kitap.rows(
             {.firstRow = ilkSatir, .columnCount = 2, .stopAfterEmptyRows = 8, .trimCells = true}))
        if (!satir.cell(2).isEmpty())
            liste.append({satir.cell(1), satir.cell(2)});
    return liste;
}

TSqlKosul TedarikciBeyanParcaKosulu(const QList<TParcaListeType>& liste,
                                    const TAdresIDBulucu& adresID) {
    // A part of a known sender is taken from that seller only, any other from every seller.
    QList<QVariantList> saticili;
    QVariantList parcalar;
    for (const TParcaListeType& p : liste) {
        const QString parca = p.ParcaKodu.trimmed();
        if (parca.isEmpty())
            continue;
        const QString ref = p.FirmaReferans.trimmed();
        const int id = ref.isEmpty() ? 0 : adresID(ref);
        if (id > 0)
            saticili.append({parca, id});
        else
            parcalar << parca;
    }
    TSqlKosul k;
    QStringList parcalari;
    for (const TSqlKosul& p :
         {ov::matchAny({QStringLiteral("KD.STOKKODU"), QStringLiteral("F.SaticiID")}, saticili),
          ov::inList(QStringLiteral("KD.STOKKODU"), parcalar)}) {
        if (p.sql.isEmpty())
            continue;
        parcalari << p.sql;
        k.params += p.params;
    }
    if (!parcalari.isEmpty())
        k.sql = QLatin1Char('(') + parcalari.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return k;
}

TTedarikciBeyanRaporSorgusu TedarikciBeyanRaporSorgusu(const QList<TParcaListeType>& liste,
                                                       int firmaID, const QDate& tarih,
                                                       const TAdresIDBulucu& adresID) {
    TTedarikciBeyanRaporSorgusu r;
    if (liste.isEmpty()) {
        r.hata = QStringLiteral("HATA: Parça kodu belirtilmemiş! Sorgulama yapılamaz.");
        return r;
    }
    const TSqlKosul parca = TedarikciBeyanParcaKosulu(liste, adresID);
    if (parca.sql.isEmpty()) {
        r.hata = QStringLiteral(
            "HATA: Sorgulama yapılacak geçerli bir parça kodu bilgisi bulunamamıştır!");
        return r;
    }
    const QStringList satirlar = {
        QStringLiteral(
            "SELECT KD.KALEMDIGERID,KD.STOKKODU AS [PARÇA NO],KD.TEDARIKCIBEYANNO AS "
            "[Tedarikçi Beyan No],KD.STOKPARCAADETI AS [Parça Adeti],"
            "KD.STOKPARCAOLCUBIRIMI AS [Parça Birimi],K.FATURATUTARI AS [Parça Tutarı],"),
        QStringLiteral("K.KALEMSIRANO AS [Kalem Sıra No],K.GTIP,K.TICARITANIMI AS [Ticari Tanımı],"
                       "K.MENSEIULKEKODU AS [Menşei Ülke Kodu],K.MIKTAR31 AS [Bey.Kalem Miktar],"
                       "K.OLCUBIRIMI31 AS [Bey.Kalem Birimi],K.FATURATUTARI AS [Bey.Kalem Tutarı],"
                       "K.FATURADK AS [Bey.Kal.Döviz],"),
        QStringLiteral("D.DOSYAID,D.TESCILNO AS [Tescil No],D.TESCILTARIHI AS [Tescil Tarihi],"
                       "D.BEYANTURU AS [Beyan Türü],D.REJIMKODU AS [Rejim Kodu],"
                       "D.GONDERICIADRESID,D.ALICIADRESID,"),
        QStringLiteral("F.SaticiID,F.AliciID,F.FaturaNo AS [Fatura No],F.FaturaTarihi AS "
                       "[Fatura Tarihi],F.FaturaGUID AS [Barkod No],F.IthalatNo AS [İthalat No],"
                       "F.LadaListNo AS [LADA List No]"),
        QStringLiteral("FROM KALEMDIGER AS KD WITH(NOLOCK)"),
        QStringLiteral("LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID"),
        QStringLiteral("LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON K.DOSYAID = D.DOSYAID"),
        QStringLiteral("LEFT JOIN OV_OnBeyannameKalem AS OBK WITH(NOLOCK) ON "
                       "OBK.BeyannameKalemDigerID = KD.KALEMDIGERID"),
        QStringLiteral("LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON "
                       "FK.FaturaKalemID = OBK.FaturaKalemID"),
        QStringLiteral("LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID"),
        QStringLiteral("WHERE (D.TESCILTARIHI >= ?)"),
        QStringLiteral("AND F.FirmaID = ?"),
        QStringLiteral("AND ((D.BEYANTURU = 'IM') OR (D.BEYANTURU = 'AN') OR "
                       "(D.REJIMKODU = 'TRIM')) AND ((D.BEYANNAMEIPTAL = 0) OR "
                       "(D.BEYANNAMEIPTAL is null))"),
        QStringLiteral("AND (KD.TEDARIKCIBEYANNO <> '')"),
        QStringLiteral("AND ") + parca.sql,
        QStringLiteral("ORDER BY F.SaticiID ASC,KD.STOKKODU ASC,D.TESCILTARIHI DESC"),
    };
    r.sorgu.sql = satirlar.join(QLatin1Char('\n'));
    r.sorgu.params = {QDateTime(tarih, QTime(0, 0)), firmaID};
    r.sorgu.params += parca.params;
    return r;
}
