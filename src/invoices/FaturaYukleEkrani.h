#pragma once

#include <QString>
#include <functional>

#include "invoices/FaturaYukleme.h"

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// What the two invoice import screens share on screen.

// " Çalışılan Firma ": ">" (Button5), the name (Edit3), the tax number (Edit21), "X" (Button6).
struct TFaturaYukleFirmaGrubu {
    QGroupBox* Grup;
    QPushButton* Button5;
    QLineEdit* Edit3;
    QLineEdit* Edit21;
    QPushButton* Button6;
};
TFaturaYukleFirmaGrubu FaturaYukleFirmaGrubu(QWidget* parent);
// The firm's name and tax number into the group ("0": none).
void FaturaYukleFirmaGoster(const TFaturaYukleFirmaGrubu& g, const QString& FirmaID);
// ">": the firm picked (the user's own firms or the domestic firms); FirmaID unchanged when
// none was picked.
void FaturaYukleFirmaSec(QWidget* sahip, const TFaturaYukleFirmaGrubu& g, QString& FirmaID);

// The workbook of a read: picked in OpenDialogXLSX ("Fatura Yükleme (Excel formatı)"), existing,
// and confirmed with its name. Empty when cancelled or refused.
QString FaturaYukleExcelDosyasi();
// "Excel İçin İlk Satır:" as a row number; 0 (after an error message) when it is none.
int FaturaYukleIlkSatir(const QLineEdit* edit);

// A load run from a screen: the user and the time into `ayar`, progress on `bar` (one step a
// grid row of `satirSayisi`), errors shown at once, the hourglass and `dugmeler`(false) while it
// runs, both undone however it ends.
TFaturaYuklemeSonucu FaturaYukleCalistir(
    QProgressBar* bar, int satirSayisi, const std::function<void(bool)>& dugmeler,
    TFaturaYuklemeAyari ayar,
    const std::function<TFaturaYuklemeSonucu(const TFaturaYuklemeAyari&)>& yukle);
