#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/text/DateTime.h"

namespace ov {
class Connection;
class WorkbookReader;
struct SheetRow;
}  // namespace ov

// The register loads of the exporter's and the supplier declarations, apart from any window:
// the active sheet of a workbook read from a first row, stopped at the 8th empty row in a row,
// each row with both key cells written by firm and key (added or updated in place).

struct TBeyanYuklemeAyari {
    int FirmaID = 0;
    int IlkSatir = 2;
    // "Yükleme öncesi mevcut kayıtlar silinsin": the firm's rows go first, and the delete and
    // the load are one transaction.
    bool OncedenSil = false;
    ov::TDateTime Zaman;  // the load time stored with each row
    // Called after each row read (the sheet's row number), for progress.
    std::function<void(int satir)> ilerleme;
};

struct TBeyanYuklemeSonucu {
    int Eklenen = 0;
    int Guncellenen = 0;
    // The error that ended the load, shown as it stands ("HATA: ..."); empty when it ran through.
    QString Hata;
    int HataSatiri = 0;
    // The failed load was undone with the delete before it (only with OncedenSil).
    bool GeriAlindi = false;
    // Rows whose dates could not be read and were left as they were (supplier load).
    QList<int> OkunamayanTarihSatirlari;

    bool basarili() const { return Hata.isEmpty(); }
};

// One sheet row of the exporter's declaration load (columns A to F as text).
struct TPLVIhrBeyanType {
    QString IrsaliyeNo;
    QString ParcaNo;
    QString IhrBeyanTipi;
    QString IhrBeyanNo;
    QString IhrBeyanTarihi;
    QString Aciklama;
};

// "Excel İçin İlk Satır:" as a row number; 0 when it is no whole number of at least 1.
int BeyanIlkSatir(const QString& metin);

// Writes one row of a load; throws ov::DbError (or returns an error text) to end the load.
using TBeyanSatirYazici =
    std::function<QString(const ov::SheetRow& satir, ov::Connection& db, TBeyanYuklemeSonucu& s)>;

// The frame both loads share: the optional delete of the firm's rows from `tablo`, the row loop
// over `sutunSayisi` columns and one transaction with the delete. A row whose writer fails ends
// the load; the rows written before it stay, unless the delete ran, which is then undone too.
TBeyanYuklemeSonucu BeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                               const TBeyanYuklemeAyari& ayar, const QString& tablo,
                               int sutunSayisi, const TBeyanSatirYazici& yaz);

// A date text as the date field converts it: an empty text is a null date; `ok` false for a
// text that is no date (regional short date, with or without time, or the database form).
QVariant BeyanTarihi(const QString& metin, bool* ok);

TPLVIhrBeyanType IhrBeyanSatiri(const ov::SheetRow& satir);
// The exporter's declarations: key firm, delivery note and part as they stand in the sheet; a
// new row gets ISIBITTI false, an updated one keeps it. A date that cannot be read ends the
// load with an error naming its row.
TBeyanYuklemeSonucu IhrBeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                  const TBeyanYuklemeAyari& ayar);
