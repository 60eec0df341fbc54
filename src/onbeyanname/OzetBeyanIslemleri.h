#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace ov {
class Dataset;
class TDateTime;
}  // namespace ov

// The rules of a pre-declaration's summary-declaration openings (OV_OzetBeyan) and their
// transport documents, apart from the forms that edit them. Database errors reach the caller as
// ov::DbError.

// At most 99 openings per pre-declaration and 99 lines of an opening's single transport
// document: the refusal when `Mevcut` rows are there already, else empty.
QString OzetBeyanEklemeKontrolu(int Mevcut);
QString TasimaSenediSatiriEklemeKontrolu(int Mevcut);
constexpr int kOzetBeyanSiniri = 99;

// A new opening of the pre-declaration, as the editor appends it: goods not in a warehouse, not
// under another regime, the whole transport document, a single document.
void YeniOzetBeyanDegerleri(ov::Dataset& Acma, int OnBeyannameID, ov::TDateTime Simdi);

// Deletes an opening with its single-document lines, its documents and their lines, children
// first, in one transaction: on any failure nothing is deleted.
void OzetBeyanSil(int OzetBeyanID);
// Deletes one of several transport documents with its lines, in one transaction.
void OBTasimaSenediSil(int TasimaSenetID);

// The warehouse code box after it was left: the name of the code in AMBARLAR, and the box's
// colour (white for a known code, red for an unknown one, unchanged for an empty code).
struct TAmbarKoduDurumu {
    QString Adi;
    std::optional<QColor> Renk;
};
TAmbarKoduDurumu AmbarKoduDenetle(const QString& Kod);

// The opening's goods are inside the warehouse ("1"); only then a line keeps a warehouse code.
bool AmbarIcinde(ov::Dataset& Acma);
