#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace ov {
class Connection;
class WorkbookReader;
}  // namespace ov

// One sheet row of a BOOM list, as read (untrimmed). Miktar and MiktarBirimi are the sheet's
// quantity and unit, stored as ZEVMiktar and ZEVMiktarBirimi.
struct TPLVBOOMType {
    QString Arac;
    QString BandaAlisZamani;
    QString ParcaKodu;
    QString ParcaTanimi;
    QString Miktar;
    QString MiktarBirimi;
    QString TedarikciKodu;
    QString TedarikciAdi;

    bool operator==(const TPLVBOOMType&) const = default;
};

// The two sheet layouts: 7 columns (the line time chosen in the dialog) or 8 columns (the line
// time in column 2).
constexpr int kBOOMYediKolon = 7;
constexpr int kBOOMSekizKolon = 8;

// Date-time text in the default regional form ("15.03.2024 14:30:00", midnight without time),
// and back; an invalid text gives an invalid QDateTime.
QString BOOMZamanMetni(const QDateTime& zaman);
QDateTime BOOMZamanOku(const QString& metin);

// The list's rows from `ilkSatir` on, until 8 empty rows in a row, each with its line time:
// the 7-column layout gives every row `secilenZaman`; in the 8-column layout a non-empty
// column 2 gives the row's time and is remembered for the rows below with an empty one, which
// take `baslangicZamani` until a row has given one.
QList<TPLVBOOMType> BOOMListeOku(const ov::WorkbookReader& kitap, int ilkSatir, int kolonSayisi,
                                 const QString& secilenZaman, const QString& baslangicZamani);

struct TBOOMYukleme {
    int FirmaID = 0;
    int KullaniciId = 0;
    QString YuklemeGUID;  // 32 hexadecimal characters
    QDateTime Baslangic;  // the upload's start, also the date "today" of the 15-day window
};

struct TBOOMYuklemeSonuc {
    int Yeni = 0;
    int Guncellenen = 0;
};

// Writes the rows into OV_BOOM one by one, each saved before the next is read, without a
// transaction: a database error (DbError) ends the loop and the rows saved before it stay;
// `sonuc` holds the counts up to there. A row whose trimmed vehicle or part code is empty is
// skipped. A row of the same vehicle and part code (any firm) whose line time lies from 00:00
// fifteen days before the start day to the end of the start day is updated (its firm, user,
// upload id and line time kept); otherwise a row is added. `ilerleme` is called after each row.
void BOOMListeYaz(ov::Connection& db, const QList<TPLVBOOMType>& satirlar,
                  const TBOOMYukleme& yukleme, TBOOMYuklemeSonuc& sonuc,
                  const std::function<void(int)>& ilerleme = {});

// "Toplam N adet satır yeni parça olarak yüklenmiştir.\rToplam M adet satır güncellenmiştir."
QString BOOMYuklemeSonucMetni(const TBOOMYuklemeSonuc& sonuc);
