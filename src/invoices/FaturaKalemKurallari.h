#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace ov {
class Connection;
}

// The invoice line form's rules kept apart from its widgets.

// Where the form puts the cursor after a refused rule.
enum class TKalemOdak {
    Yok,
    Miktar,
    NetKG,
    IstatistikiMiktar,
    Sira,
    Tutari,
    Bedelsiz,
    Birim,
    IstatistikiBirim,
};

struct TKalemRed {
    QString mesaj;
    TKalemOdak odak = TKalemOdak::Yok;
    bool operator==(const TKalemRed&) const = default;
};

// What the rules read from the line and its invoice.
struct TKalemDegerleri {
    int sira = 0;
    double tutari = 0;
    double brutKG = 0;
    double netKG = 0;
    double miktar = 0;
    double istatistikiMiktar = 0;
    QString miktarBirimi;
    QString istatistikiMiktarBirimi;
    bool kalemBedelsiz = false;
    bool faturaBedelsiz = false;
    QString diibNo;
    QString diibSatirKodu;
};

// The field rules: every rule runs, each failure in order.
QList<TKalemRed> KalemAlanKurallari(const TKalemDegerleri& k);

// The database answers of the save.
struct TKalemKayitSorgulari {
    std::function<bool(const QString& birim)> birimVar;    // an OLCUBIRIMLERI code
    std::function<QString(const QString& kod)> diibBirim;  // the register unit, or empty
    std::function<bool(const QString& kod)> diibKapali;    // the code's register is closed
};

// The save's checks before the post: the field rules (all their failures), or else the first
// further check that fails; empty when the line may be posted.
QList<TKalemRed> KalemKayitDenetle(const TKalemDegerleri& k, const TKalemKayitSorgulari& s);
TKalemKayitSorgulari KalemKayitSorgulari(ov::Connection& db);

// The register list of a dot-less line code: 1 export, 2 import.
int DIIBListeTuru(const QString& noktasizKod);

// Stored maximum plus one of "Sira" or "KagitFaturaSira" over the invoice's lines.
int YeniPozisyonNo(ov::Connection& db, int faturaID);
int YeniKagitFaturaSira(ov::Connection& db, int faturaID);

// Copies the documents and costs of line `kaynakID` onto line `yeniID`.
void KalemCocuklariniKopyala(ov::Connection& db, int kaynakID, int yeniID);

// The master-data offer after a save; empty when none is made.
QString MasterDataTeklifi(bool kayitVar, int firmaID, const QString& parcaKodu, const QString& gtip,
                          const QString& diibSatirKodu, const QString& parcaTanimi);
