#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ov {
class Connection;
}

// The rules of the declaration-file export tab that need no window.

// "Evet", "Yeniden Gönder" or "Hayır" for a declaration file, read fresh: DATAEXPORTED set,
// else whether a data file was logged in ZEVEXPORT.
QString VeriGonderimDurumu(ov::Connection& Db, int DosyaID);

// The text of "TopluAktarimSonuc.txt" (lines joined with "\r\n").
QString TopluAktarimSonucMetni(const QDateTime& IslemZamani, int ToplamDosya,
                               const QStringList& Gonderilenler, const QStringList& Hatalilar);
// Writes the result file anew in the work folder, in code page 1254; its path, empty on failure.
QString TopluAktarimSonucYaz(const QDateTime& IslemZamani, int ToplamDosya,
                             const QStringList& Gonderilenler, const QStringList& Hatalilar);

// The external export program of "zevexport.ini": asks for its place when the file is missing,
// starts it with the logon name and the typed password, or removes the INI file and says so
// when the program is gone.
void ZevExportBaslat(const QString& KullaniciLOGON, const QString& KullaniciSIFRE);
QString ZevExportIniDosyasi();
