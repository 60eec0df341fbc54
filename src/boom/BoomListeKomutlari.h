#pragma once

#include <QString>
#include <functional>

#include "boom/BoomListe.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;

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

// The criteria boxes both list screens show: the upload date range with its check box, the
// upload id, vehicle and part code (Enter queries, typed letters become Turkish capitals) and
// the master-data choice.
struct TBOOMListeKutulari {
    QGroupBox* Tarih = nullptr;
    QDateEdit* Baslangic = nullptr;
    QDateEdit* Bitis = nullptr;
    QCheckBox* TarihAraligi = nullptr;
    QGroupBox* Kriter = nullptr;
    QComboBox* GUID = nullptr;
    QLineEdit* Arac = nullptr;
    QLineEdit* ParcaKodu = nullptr;
    TRadioGroup* MasterData = nullptr;

    TBOOMListeKriter kriter(const QString& FirmaID) const;
    // BOOMListeSorgula under these criteria; a refusal about the firm focuses `firmaDugmesi`.
    int sorgula(const QString& FirmaID, QWidget* firmaDugmesi) const;
    // "X": the date range ticked, upload id, vehicle and part code emptied.
    void temizle() const;
    // A query by one value of the current row ("Arac", "ParcaKodu", "YuklemeGUID"): the date
    // range unticked, that criterion alone, master data "Tümü".
    void yalniz(const QString& alan, const QString& deger) const;
};
TBOOMListeKutulari BOOMListeKutulariKur(QWidget* parent, const QString& baslangic,
                                        const QString& bitis, const std::function<void()>& enter);

// The " Çalışılan Firma " box of the BOOM screens: name and tax number, ">" ("Listeden seç") and
// "X" ("Seçim iptal").
QGroupBox* BOOMFirmaKutusu(QWidget* parent, QLineEdit*& adi, QLineEdit*& vergiNo, QPushButton*& sec,
                           QPushButton*& iptal);
// The firm's name and tax number in the box; both empty for firm "0".
void BOOMFirmaGoster(const QString& FirmaID, QLineEdit* adi, QLineEdit* vergiNo);

// "BOOM_Liste_" + firm + "_" + today's date + ".xls": the proposed name of the list exports.
QString BOOMListeDosyaAdi(const QString& FirmaID);
// The file export of the list (TDM1.AQOV_BOOM) without the fields of BOOMListeGizliAlanlar;
// refused without a firm. Runs on an empty list too.
void BOOMListeDosyayaKaydet(const QString& FirmaID);
