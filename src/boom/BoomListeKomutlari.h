#pragma once

#include <QString>
#include <functional>

#include "boom/BoomListe.h"

class QComboBox;

// The commands both BOOM list screens run on the data module's list (TDM1.AQOV_BOOM).

// The upload command of the BOOM list screens once their own checks passed: the file dialog,
// the confirmation, the first row, reading the sheet and writing its rows one by one. The line
// time of the 7-column layout is `SecilenZaman`, or the upload's start when that is empty.
// `Kilitle(true)` disables the screen's buttons while rows are written and `Kilitle(false)`
// enables them again, also after an error; `ListeyiAc` reopens the screen's list after the
// write, whatever its outcome. Errors are shown; the result message closes a run that went
// through.
struct TBOOMYuklemeKomutu {
    int FirmaID = 0;
    QString IlkSatir;  // as typed
    int Kolon = 7;
    QString SecilenZaman;
    std::function<void(bool)> Kilitle;
    std::function<void()> ListeyiAc;
};
void BOOMExceldenYukle(const TBOOMYuklemeKomutu& k);

// The list query: closes the list; a refusal of BOOMListeSorguDenetle is shown and `odakla`
// puts the focus on its control. Otherwise the list opens under the criteria (hourglass
// cursor) and `guidKutusu` gets one empty entry and then the listed upload ids, keeping its
// text. Returns the number of rows, or -1 after a refusal.
int BOOMListeSorgula(const TBOOMListeKriter& k, QComboBox* guidKutusu,
                     const std::function<void(TBOOMListeOdak)>& odakla);
