#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "core/SqlCondition.h"
#include "onbeyanname/IhrBeyanYukleme.h"

// One sheet row of the supplier declaration load (columns A to G as text).
struct TPLVTedarikciBeyanType {
    QString FirmaReferansNo;
    QString ParcaKodu;
    QString TercihliMenseiUlkeKodu;
    QString TedarikciBeyanNo;
    QString TedarikciBeyanTarihi;
    QString SureBaslangicTarihi;
    QString SureBitisTarihi;
};

TPLVTedarikciBeyanType TedarikciBeyanSatiri(const ov::SheetRow& satir);
// The supplier declarations: key firm, sender reference and part code as they stand in the
// sheet. Each of the three dates by itself: an empty text empties it, a text that is no date
// leaves it as it was (empty on a new row) and its row is listed in OkunamayanTarihSatirlari.
TBeyanYuklemeSonucu TedarikciBeyanYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                        const TBeyanYuklemeAyari& ayar);
// What the screen tells after a load that left dates as they were; empty when none did.
QString OkunamayanTarihMetni(const TBeyanYuklemeSonucu& sonuc);

// ---- usage report --------------------------------------------------------------------------

// One row of the report's part list.
struct TParcaListeType {
    QString FirmaReferans;
    QString ParcaKodu;
};

// The part list of a workbook: columns A (sender reference) and B (part code) trimmed, from
// `ilkSatir` to the 8th empty row in a row; rows without a part code are passed over.
QList<TParcaListeType> ParcaListesiOku(const ov::WorkbookReader& kitap, int ilkSatir);

// The ADRES id of a firm reference, 0 when there is none (AdresIDGetir).
using TAdresIDBulucu = std::function<int(const QString& firmaReferans)>;

struct TTedarikciBeyanRaporSorgusu {
    TSqlKosul sorgu;  // the whole SELECT with its values
    QString hata;     // the refusal, when there is one no query runs
};

// The part condition over the rows with a part code: the parts whose reference names a known
// firm with that seller (ov::matchAny over KD.STOKKODU and F.SaticiID), OR the other parts with
// any seller (ov::inList over KD.STOKKODU), in brackets. Empty sql when no row has a part code.
TSqlKosul TedarikciBeyanParcaKosulu(const QList<TParcaListeType>& liste,
                                    const TAdresIDBulucu& adresID);
// The Tesnar declaration lines of the listed parts registered from `tarih` on, reached through
// the firm's matched invoice lines.
TTedarikciBeyanRaporSorgusu TedarikciBeyanRaporSorgusu(const QList<TParcaListeType>& liste,
                                                       int firmaID, const QDate& tarih,
                                                       const TAdresIDBulucu& adresID);
