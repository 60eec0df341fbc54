#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "core/SqlCondition.h"

// "Genel İşlem Sorgu": every pre-declaration line with its invoice line and invoice, its
// pre-declaration, the Tesnar part row, declaration line and file it was matched to, the names
// of that file's offices, parties, countries and users, its service invoices, receipts and
// approved answers. 26 table references, 222 columns; two headings, "FATURA TUTARI" and
// "BANKA KODU", stand twice (invoice and declaration), so readers take those by position.
// Pure: the statement and its values.

struct TGenelIslemKriterleri {
    QDate Baslangic;
    QDate Bitis;
    // The code boxes as typed: one code per line.
    QString OnBeyannameRejimleri;
    QString KalemRejimleri;
    QString ParcaKodlari;
    QString GTIP;  // the declaration line's, with its dots
    QString TescilNo;
    QString IthalatNo;
    bool KapaliFaturalariGoster = false;
    // Ticked, only approved invoices are listed: the box works the other way round from its
    // caption, and the users know it so.
    bool OnaysizFaturalariGoster = false;
    int SatirSiralama = 0;  // 0 declaration + item, 1 part code first
};

// Without a super-user's right, at least one criterion besides the dates is needed.
std::optional<QString> GenelIslemSorguReddi(const TGenelIslemKriterleri& k, int SuperKullanici);

// The column list and joins, without WHERE.
const QString& GenelIslemSorguSecimi();
// The whole statement with every criterion bound.
TSqlKosul GenelIslemSorgusu(const TGenelIslemKriterleri& k);

// Number of columns of the statement.
constexpr int kGenelIslemSutunSayisi = 222;
