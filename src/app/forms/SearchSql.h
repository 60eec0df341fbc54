#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/SqlCondition.h"

// Pieces the list searches of the main window build their WHERE texts from. Every typed
// criterion is bound; column expressions come from the program's own code.

// The lines of a memo criterion that are not blank after trimming, each as typed.
QStringList MemoAlternatifleri(const QString& Memo);
// The memo's alternatives, each bound as typed: "(<Alan> LIKE ? OR ...)" with "%" appended when
// Onek, else "(<Alan> IN (?, ...))"; an empty condition when the memo gives none. A long memo goes
// as one bound list (ov::likeAny, ov::inList).
TSqlKosul AlternatifKosulu(const QString& Memo, const QString& Alan, bool Onek);
// Appends `Parca` (text and values) to `Hedef`.
void KosulEkle(TSqlKosul& Hedef, const QString& Metin, const TSqlKosul& Parca = {});

// The refusal texts of the date checks shared by the invoice and pre-declaration searches.
extern const QString kTarihAraligi31GunHatasi;
extern const QString kBaslangicBitistenBuyukHatasi;
// The date checks: the 31-day rule (exactly 31 days passes), then end before start. Empty
// when both pass.
QString TarihAraligiKontrolu(const QDate& Baslangic, const QDate& Bitis);
