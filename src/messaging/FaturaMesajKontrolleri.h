#pragma once

#include <QList>
#include <QString>

namespace ov {
class Dataset;
}

// What stands between an invoice and the sending of one of its packages, in the order the
// message form asks.

enum class TFaturaMesajTipi { Data, Pdf };

// The package kind of a MesajTipi text ("FATURADATA", "FATURAPDF"); false for any other text.
bool FaturaMesajTipiCoz(const QString& MesajTipi, TFaturaMesajTipi& Tip);

struct TFaturaMesajDurumu {
    bool Onaylandi = false;
    bool Gonderildi = false;
    bool FaturaImageGonderildi = false;
    QString FaturaImagePath;
    QString IthalatNo;
    QString ArsivKlasoru;  // SBT_FaturaPDFArsivKalsor
    bool TekrarGonder = false;
};
// The state of the current invoice row of `Fatura` (OV_Fatura).
TFaturaMesajDurumu FaturaMesajDurumu(ov::Dataset& Fatura, bool TekrarGonder,
                                     const QString& ArsivKlasoru);

struct TFaturaMesajEngeli {
    QString Metin;
    bool Soru = false;  // a confirmation: OK goes on to the next check, Cancel stops silently
};

// Every check that fails for the kind, in order. Unattended, a question is a refusal with its
// own "BİLGİ:" text. The sender stops at the first refusal.
QList<TFaturaMesajEngeli> FaturaMesajEngelleri(TFaturaMesajTipi Tip, const TFaturaMesajDurumu& D,
                                               bool Otomatik);
