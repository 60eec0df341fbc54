#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/text/Currency.h"

namespace ov {
struct SheetRow;
}

// The computations of the quick line update, apart from the window: the weight spread by
// amount, the spread of the invoice's non-FOB part over the line amounts and the rows of the
// 10-column upload sheet.

struct TKalemAgirligi {
    ov::Currency Tutari;
    double BrutKG = 0;
    double NetKG = 0;
};

// Nothing when the lines' gross and net sums, rounded to 2 decimals, already are the
// invoice's. Otherwise every line gets the invoice's weights by its share of FaturaTutari
// (4 decimals), and what rounding left short is added to the last line; a surplus stays.
// Throws std::domain_error for a zero FaturaTutari.
std::optional<QList<TKalemAgirligi>> AgirlikDagitimi(const QList<TKalemAgirligi>& kalemler,
                                                     double faturaBrutKG, double faturaNetKG,
                                                     ov::Currency faturaTutari);

// Nothing when the lines fall short of FaturaTutari by 0.99 or less. Otherwise the rest
// FaturaTutari - FaturaTutariFOB is added to the lines by their amounts (each addition rounded
// to 2 decimals), the last line taking what rounding left over, so the additions total the
// rest exactly. Throws std::domain_error for a zero FaturaTutariFOB.
std::optional<QList<ov::Currency>> FOBDagitimi(const QList<ov::Currency>& tutarlar,
                                               ov::Currency faturaTutari,
                                               ov::Currency faturaTutariFOB);

// One row of the upload sheet, columns 1 to 10 as text.
struct TExcelDesenType {
    QString KalemSiraNo;
    QString ParcaKodu;
    QString GTIP;
    QString MDGTIP;
    QString Tutar;
    QString Miktar;
    QString Birim;
    QString brutAgirlik;
    QString netAgirlik;
    QString Mense;
};
TExcelDesenType HizliGuncellemeSatiri(const ov::SheetRow& satir);
inline constexpr int kHizliGuncellemeSutunSayisi = 10;
inline constexpr int kHizliGuncellemeBosSatirSiniri = 3;

// What an upload row sets on its line: each value that converts, and one message per value
// that does not (KalemSiraNo + ". parça Menşe hatalı." and so on).
struct THizliSatirDegerleri {
    std::optional<QString> MenseiUlke;
    std::optional<double> BrutKG;
    std::optional<double> NetKG;
    QList<QString> hatalar;
};
// `menseGenisligi`: the width of the origin column (a longer text is refused).
THizliSatirDegerleri HizliSatirDegerleri(const TExcelDesenType& r, int menseGenisligi);
