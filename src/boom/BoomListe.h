#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/SqlCondition.h"

namespace ov {
class Connection;
}

// The list tab's criteria, as the user set them.
struct TBOOMListeKriter {
    QString FirmaID;  // "0" or empty: no firm
    bool TarihAraligi = true;
    QDate Baslangic;
    QDate Bitis;
    QString GUID;
    QString Arac;
    QString ParcaKodu;
    int MasterData = 0;  // 0 "Tümü", 1 "Var", 2 "YOK"
};

// Which control a refusal puts the focus on.
enum class TBOOMListeOdak { Firma, Baslangic, Arac, Bitis };

struct TBOOMListeRet {
    QString Metin;
    TBOOMListeOdak Odak;

    bool operator==(const TBOOMListeRet&) const = default;
};

// The first refusal of the list query, or nothing when it may run.
std::optional<TBOOMListeRet> BOOMListeSorguDenetle(const TBOOMListeKriter& k);

// "WHERE FIRMAID = ?" and the set filters, values bound; a filter counts when its trimmed text
// is not empty and goes in as typed.
TSqlKosul BOOMListeKosulu(const TBOOMListeKriter& k);
// The list's rows with the master-data mark `MDStr`, for the condition.
QString BOOMListeSQL(const TSqlKosul& kosul);
// The distinct upload ids under the same condition.
QString BOOMListeGUIDSQL(const TSqlKosul& kosul);

// The fields both BOOM list screens leave out of their file export.
QStringList BOOMListeGizliAlanlar();

// The bulk delete of the older list screen: in one transaction, the rows of every firm whose
// vehicle ("ARAÇ"), part code ("PARÇAKODU") or upload id ("GUID") equals `Deger`, with their
// declaration movements. A DbError leaves everything as it was.
void BOOMTopluSilTumFirmalar(ov::Connection& db, const QString& SilmeAlan, const QString& Deger);

// The card filters of the part list.
struct TBOOMKartFiltre {
    QString Arac;
    QString ParcaKodu;
    QString ParcaTanimi;
};

// The firm's distinct part codes under the card filters (vehicle and part code as prefixes, the
// description anywhere), ordered by part code.
TSqlKosul BOOMParcaListesiSQL(int FirmaID, const TBOOMKartFiltre& f);
