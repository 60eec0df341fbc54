#include "onbeyanname/IhrBeyanYukleme.h"

#include <QDateTime>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"
#include "platform/sheet/WorkbookReader.h"

namespace {

QString satirHatasi(int satir, const QString& neden) {
    QString n = neden;
    if (n.startsWith(QStringLiteral("HATA:")))
        n = n.mid(5).trimmed();
    return QStringLiteral("HATA: Excel'in %1. satırı yüklenemedi: %2").arg(satir).arg(n);
}

}  // namespace

int BeyanIlkSatir(const QString& metin) {
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

QVariant BeyanTarihi(const QString& metin, bool* ok) {
    *ok = true;
    try {
        return ov::parseFieldText(ov::FieldType::DateTime, metin);
    } catch (const ov::DbError&) {
        *ok = false;
        return {};
    }
}

TBeyanYuklemeSonucu BeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                               const TBeyanYuklemeAyari& ayar, const QString& tablo,
                               int sutunSayisi, const TBeyanSatirYazici& yaz) {
    TBeyanYuklemeSonucu s;
    std::optional<ov::TransactionScope> islem;
    int satirNo = 0;
    try {
        if (ayar.OncedenSil) {
            islem.emplace(db);
            // `tablo` is one of the two register tables, never outside input.
            db.exec(QStringLiteral("DELETE FROM %1 WHERE FIRMAID = ?").arg(tablo), {ayar.FirmaID});
        }
        for (const ov::SheetRow& satir : kitap.rows({.firstRow = ayar.IlkSatir,
                                         .columnCount = sutunSayisi,
                                         .stopAfterEmptyRows = 8,
                                         .trimCells = false})) {
            satirNo = satir.number;
            const QString hata = yaz(satir, db, s);
            if (!hata.isEmpty()) {
                s.Hata = hata;
                s.HataSatiri = satirNo;
                break;
            }
            if (ayar.ilerleme)
                ayar.ilerleme(satirNo);
        }
    } catch (const ov::DbError& e) {
        s.Hata = satirNo > 0 ? satirHatasi(satirNo, ov::userMessage(e)) : ov::userMessage(e);
        s.HataSatiri = satirNo;
    }
    if (islem) {
        if (s.basarili()) {
            islem->commit();
        } else {
            islem.reset();  // rolls the delete and the rows back
            s.GeriAlindi = true;
            s.Eklenen = s.Guncellenen = 0;
        }
    }
    return s;
}

TPLVIhrBeyanType IhrBeyanSatiri(const ov::SheetRow& satir) {
    return {satir.cell(1), satir.cell(2), satir.cell(3),
            satir.cell(4), satir.cell(5), satir.cell(6)};
}

TBeyanYuklemeSonucu IhrBeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                  const TBeyanYuklemeAyari& ayar) {
    const QVariant zaman = ayar.Zaman.toDateTime();
    return BeyanYukle(
        kitap, db, ayar, QStringLiteral("OV_IhrBeyan"), 6,
        [&](const ov::SheetRow& sheetRow, ov::Connection& c, TBeyanYuklemeSonucu& s) -> QString {
            const TPLVIhrBeyanType r = IhrBeyanSatiri(sheetRow);
            if (r.IrsaliyeNo.trimmed().isEmpty() || r.ParcaNo.trimmed().isEmpty())
                return {};
            bool tarihOk = false;
            const QVariant tarih = BeyanTarihi(r.IhrBeyanTarihi, &tarihOk);
            if (!tarihOk)
                return QStringLiteral(
                           "HATA: Excel'in %1. satırındaki beyan tarihi \"%2\" "
                           "tarih olarak okunamadı. Yükleme durduruldu.")
                    .arg(sheetRow.number)
                    .arg(r.IhrBeyanTarihi);
            // The key as it is stored, leading blanks too, so a reload finds its own row.
            const QVariant id =
                c.scalar(QStringLiteral("SELECT IHRBEYANID FROM OV_IhrBeyan WITH(NOLOCK) WHERE "
                                        "IRSALIYENO = ? AND PARCANO = ? AND FIRMAID = ?"),
                         {r.IrsaliyeNo, r.ParcaNo, ayar.FirmaID});
            if (id.isValid() && !id.isNull()) {
                c.exec(QStringLiteral("UPDATE OV_IhrBeyan SET IRSALIYENO = ?, PARCANO = ?, "
                                      "IHRBEYANTIPI = ?, IHRBEYANNO = ?, IHRBEYANTARIHI = ?, "
                                      "ACIKLAMA = ?, YUKLEMEZAMANI = ? WHERE IHRBEYANID = ?"),
                       {r.IrsaliyeNo, r.ParcaNo, r.IhrBeyanTipi, r.IhrBeyanNo, tarih, r.Aciklama,
                        zaman, id});
                ++s.Guncellenen;
            } else {
                c.exec(
                    QStringLiteral("INSERT INTO OV_IhrBeyan (FIRMAID, IRSALIYENO, PARCANO, "
                                   "IHRBEYANTIPI, IHRBEYANNO, IHRBEYANTARIHI, ACIKLAMA, "
                                   "ISIBITTI, YUKLEMEZAMANI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {ayar.FirmaID, r.IrsaliyeNo, r.ParcaNo, r.IhrBeyanTipi, r.IhrBeyanNo, tarih,
                     r.Aciklama, false, zaman});
                ++s.Eklenen;
            }
            return {};
        });
}
