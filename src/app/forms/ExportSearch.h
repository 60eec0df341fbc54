#pragma once

#include <QDate>
#include <QString>

#include "core/SqlCondition.h"

// The criteria of the declaration-file export tab.
struct TExportAramaKriterleri {
    QDate BaslangicTarihi;
    QDate BitisTarihi;
    int FirmaID = 0;    // TDM1.SB_SECILENFIRMA
    int Statu = 0;      // 0 not sent, 1 sent, 2 all
    int Siralama = 0;   // 0 file year and number, 1 registration date
    int AlanSorgu = 0;  // 0 none, 1 part code, 2 order number, 3 invoice number
    QString AlanDeger;
};

// The statement of the declaration-file list.
TSqlKosul ExportListeSQL(const TExportAramaKriterleri& K);
// The label of the field search for its item.
QString ExportAlanSorguEtiketi(int AlanSorgu);
