#pragma once

#include <QString>
#include <QStringList>

namespace ov {
class Dataset;
}

// Matching a pre-declaration's lines to the part rows (KALEMDIGER) of its bound Tesnar file,
// and writing the invoices' job-order numbers into those part rows (TALIMATNO).

// What one line is once its binding and candidates are known.
enum class TEslemeDurumu { Bagli, Eslenebilir, KayitYok, FazlaAlternatif };
// `bagli`: the line points at a part row of the bound file; its candidates are then not asked.
TEslemeDurumu EslemeDurumu(bool bagli, int adaySayisi);

struct TEslemeSonucu {
    int KalemSayisi = 0;
    int Bagli = 0;
    int Bagsiz = 0;
    int Eslenebilir = 0;
    int Eslenemez = 0;
    int Yazilan = 0;
    QStringList Rapor;  // the report lines after the opening line
};

// Analyses the lines of the pre-declaration against the file; with `yaz` each unbound line
// with exactly one candidate at that moment gets the candidate's KALEMDIGERID and KALEMSIRANO,
// posted line by line. A candidate is not excluded because another line points at it.
TEslemeSonucu TesnarKalemEsle(int OnBeyannameID, int TesnarDosyaID, bool yaz);

// One line of the job-order write-back.
struct TIsEmriKarari {
    bool TesnarDolu = false;
    bool Farkli = false;
    bool TesnarBos = false;  // counted only when counting
    bool Yaz = false;        // TALIMATNO := the invoice's job-order number
};
// `talimatNo` of the part row, `isEmriNo` of the invoice (empty when it has none). A filled
// TALIMATNO is overwritten only with `farkliGuncelle` and never cleared.
TIsEmriKarari IsEmriKarari(const QString& talimatNo, const QString& isEmriNo, bool farkliGuncelle,
                           bool yazim);

struct TIsEmriSayilari {
    int Kalem = 0;
    int TesnarParca = 0;
    int FaturaDolu = 0;
    int TesnarDolu = 0;
    int FaturaBos = 0;
    int TesnarBos = 0;
    int Farkli = 0;
    int Yazilan = 0;
};
// Walks `kalemler` (the screen's lines) from the first row and returns to the row that was
// current; with `yaz` writes the decided TALIMATNO values, one UPDATE per part row.
TIsEmriSayilari IsEmriRakamlari(ov::Dataset& kalemler, bool yaz, bool farkliGuncelle);

// "İş Emri Güncelle" after the counts: off when the invoice-filled and Tesnar-filled counts
// are equal, else as it was.
bool IsEmriDugmesiSayimdan(bool etkin, const TIsEmriSayilari& s);
// ... on a click of "İş Emri farklı olanlarıda güncelle".
bool IsEmriDugmesiKutudan(bool etkin, bool isaretli, const TIsEmriSayilari& s);
