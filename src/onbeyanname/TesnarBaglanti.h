#pragma once

#include <QString>
#include <QStringList>

#include "core/SqlCondition.h"

// The searches of the Tesnar pick dialogs (declaration files, service invoices, receipts) and
// the check a file must pass before a pre-declaration is bound to it. Only Tesnar's tables are
// read; nothing here writes.

// The year list of the pick dialogs: from 1980 up to 2040, or further when the current year
// is later, so the current year is always in it.
constexpr int kIlkTesnarYili = 1980;
QStringList TesnarYilListesi(int BuYil);

// The file search: year, the pre-declaration's type ("IM", "EX", "AN"; others give no type
// condition), the firm as sender or receiver ("0" or empty: any) and the regime code.
TSqlKosul TesnarDosyaAramaSql(int Yil, const QString& BeyanTuru, const QString& FirmaID,
                              const QString& RejimKodu);

// The search kinds of the invoice and receipt dialogs, in the order of their radio group.
enum class TTesnarAramaTuru { YilFirma = 0, TescilNo = 1, BelgeNo = 2 };

struct TTesnarAramaKriteri {
    TTesnarAramaTuru Tur = TTesnarAramaTuru::YilFirma;
    int Yil = 0;
    QString FirmaID = QStringLiteral("0");
    QString TescilNo;
    QString Seri;  // invoice only
    QString No;    // invoice or receipt number as typed
};
TSqlKosul TesnarFaturaAramaSql(const TTesnarAramaKriteri& k);
TSqlKosul TesnarDekontAramaSql(const TTesnarAramaKriteri& k);

// The part rows (KALEMDIGER) of all lines of a Tesnar file.
int TesnarDosyaParcaSayisi(int DosyaID);
// The refusal when the file's part rows do not match the pre-declaration's lines one to one;
// empty when they do.
QString TesnarDosyaSayiHatasi(int TesnarParcaSayisi, int BeyannameKalemSayisi);

// The invoice number as the list shows it: series-number for a paper invoice (type 0), the
// e-invoice id for types 1 and 2, else empty.
QString TesnarFaturaNoMetni(int EFaturaTipi, const QString& Seri, const QString& No,
                            const QString& EFaturaNo);
