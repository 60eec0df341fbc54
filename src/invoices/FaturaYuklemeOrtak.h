#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

#include "platform/text/DateTime.h"

namespace ov {
class Connection;
}

struct TReddedilenSatir;

// What the two invoice imports (58 and 36 columns) share: cell conversions, the columns of a
// row written with bound values, and the row loop with one transaction per row.

namespace fatura_yukleme {

// A cell read as its type; empty: no value (the column stays as it is). A text that is not a
// value of the type throws ov::DbError ("HATA: '...' geçerli bir sayı değil.").
std::optional<double> Tutar(const QString& hucre);   // OndalikAyiracDuzelt, 4 decimals
std::optional<double> Miktar(const QString& hucre);  // OndalikAyiracDuzelt
std::optional<int> TamSayi(const QString& hucre);
std::optional<ov::TDateTime> Tarih(const QString& hucre);  // YuklemeTarihi
// The same, an unreadable text giving no value instead of an error.
std::optional<double> TutarYoksa(const QString& hucre);
std::optional<double> MiktarYoksa(const QString& hucre);
std::optional<int> TamSayiYoksa(const QString& hucre);
std::optional<ov::TDateTime> TarihYoksa(const QString& hucre);

// The columns of one row of a table to write, each value bound. Text values are held to the
// table's declared widths as a posted dataset holds them.
class TKolonlar {
public:
    TKolonlar(ov::Connection& db, const QString& tablo);

    void yaz(const QString& kolon, const QVariant& deger);
    void temizle() {
        kolonlar_.clear();
        degerler_.clear();
    }
    bool bos() const { return kolonlar_.isEmpty(); }
    // The value written to `kolon` in this row, or `yoksa`.
    QVariant deger(const QString& kolon, const QVariant& yoksa = {}) const;

    int ekle();                                         // INSERT; the new identity
    void guncelle(const QString& anahtar, int kimlik);  // UPDATE ... WHERE anahtar = kimlik

private:
    void denetle() const;

    ov::Connection& db_;
    QString tablo_;
    QHash<QString, int> genislikler_;  // varchar columns by upper-cased name
    QStringList kolonlar_;
    QVariantList degerler_;
};

// The row loop: each row is loaded by `yukle` inside a transaction of its own; an error rolls
// the row back, is reported at once ("HATA: " and its text) and lands in `reddedilenler`;
// `hatali` counts them. `yukle` returns true when the row's work is to be kept (committed);
// its counts take effect only then (`kabul` runs after the commit).
struct TSatirDongusu {
    std::function<void(int satir)> ilerleme;
    std::function<void(const QString& hata)> hataBildir;
};
void SatirlariYukle(ov::Connection& db, int satirSayisi, const TSatirDongusu& dongu,
                    const std::function<std::function<void()>(int i)>& yukle, int& hatali,
                    QList<TReddedilenSatir>& reddedilenler);

// A lookup of one text per run, kept while the run lasts.
class TOnbellek {
public:
    QString al(const QString& anahtar, const std::function<QString(const QString&)>& bul);

private:
    QHash<QString, QString> degerler_;
};

}  // namespace fatura_yukleme
