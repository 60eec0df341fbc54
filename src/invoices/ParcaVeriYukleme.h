#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/text/DateTime.h"

namespace ov {
class Connection;
class WorkbookReader;
struct SheetRow;
}  // namespace ov

// The workbook loads of the parts master data, the exporter's declarations of existing parts
// and the basket data, apart from any window. Every workbook value reaches SQL as a bound
// parameter; the column names come from the layouts below, never from the workbook.

// How a column of the 68-column master-data layout is written.
enum class TMDKural { Anahtar, Metin, Sayi, Bayrak, Tarih };

struct TMDSutun {
    const char* alan;
    TMDKural kural;
    const char* baslik;  // the caption on the list and the entry form (UTF-8)
};

// The 68 columns in sheet order: column 1 is PARCAKODU.
const QList<TMDSutun>& MasterDataSutunlari();

// "X" when the trimmed text is neither empty nor ".", else ".".
QString MasterDataBayrak(const QString& hucre);

// A date cell: ".", "/" and "-" dropped, the regional date separator put back after the 2nd
// and 4th digit, the first 10 characters read in the regional short date format. A blank, an
// unreadable or a negative date gives 0 (no date).
ov::TDateTime ExcelTarihCevir(const QString& hucre);

// A number under the regional settings after every "." (a thousands separator there) is
// removed: "1.250,5" is 1250.5 in Turkish. Nothing when it is no number.
std::optional<double> NoktasizSayi(const QString& metin);
// A number under the regional settings as typed; nothing for a blank or unreadable text.
std::optional<double> BolgeselSayi(const QString& metin);

struct TParcaYuklemeAyari {
    int FirmaID = 0;
    int IlkSatir = 2;
    // "Yükleme öncesi mevcut kayıtlar silinsin": the delete and the load are one transaction.
    bool OncedenSil = false;
    // Master data only: write only rows with a line code or a DİİB name (first two).
    bool SadeceSatirKodlu = false;
    // After each row read (its sheet row number), for progress.
    std::function<void(int satir)> ilerleme;
    // A message shown while the load goes on (a part code under 3 characters).
    std::function<void(const QString&)> uyari;
};

struct TParcaYuklemeSonucu {
    int Eklenen = 0;
    int Guncellenen = 0;
    int Atlanan = 0;  // exporter's declarations of parts that do not exist
    // The error that ended the load ("HATA: ..."); empty when it ran through.
    QString Hata;
    // The load failed after the delete, and both were undone.
    bool GeriAlindi = false;

    bool basarili() const { return Hata.isEmpty(); }
};

// The master data of a firm from the 68-column layout: a part is added or updated by firm and
// trimmed part code. A part code under 3 characters is reported (code, " Satır: ", the sheet
// row plus one) and still written. An error ends the load; the rows written before it stay,
// unless the delete ran, which is then undone with them.
TParcaYuklemeSonucu MasterDataYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                    const TParcaYuklemeAyari& ayar);

// The exporter's declarations of existing parts (part code, type, number, date): a part that
// does not exist is skipped; a date cell that gives no date leaves the stored date.
TParcaYuklemeSonucu IhrBeyanBilgiYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                       const TParcaYuklemeAyari& ayar);

// One row of the basket load.
struct TPLVSepetType {
    QString ParcaKodu;
    QString SepetKG;
    QString TicariTanimi;
    QString GTIP;
    QString KDVORANI;
};

// The basket data from the 5-column layout, keyed by the part code alone (whatever firm holds
// it): a new part gets the chosen firm, an existing one keeps its own. A blank weight is 1; a
// weight that is no number ends the load. The delete empties the table for every firm.
TParcaYuklemeSonucu SepetYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                               const TParcaYuklemeAyari& ayar);
