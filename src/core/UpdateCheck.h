#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/text/DateTime.h"

// The file names of the update check: the updater that Tesnar's database carries, and the
// program's own file under its fixed name (the build check looks at this name, not at the
// running file).
QString GuncelleyiciDosyaAdi();  // "guncelle.exe" on Windows, "guncelle" elsewhere
QString ProgramDosyaAdi();       // "Oravik.exe" on Windows, "Oravik" elsewhere

// True when both agree to the minute in their "dd.mm.yyyy hh:mm:ss" text (the seconds are cut).
bool TarihDakikaEsit(ov::TDateTime a, ov::TDateTime b);

// The three file times in local time; false, all three 0, when the file cannot be opened.
bool DosyaZamanlariGetir(const QString& yol, ov::TDateTime& olusturma, ov::TDateTime& yazma,
                         ov::TDateTime& erisim);
// Size (-1 when there is no file) and last-write time (0 when it cannot be opened).
void DosyaBoyuTarihiGetir(const QString& yol, qint64& boy, ov::TDateTime& zaman);

// What the two checks compare: a file on disk, and the size and time the database gives.
struct DosyaBilgisi {
    qint64 boy = -1;
    ov::TDateTime zaman;
    static DosyaBilgisi oku(const QString& yol);
    bool var() const { return boy >= 0; }
};

// The updater needs writing: it is missing, or the ACTIVKEY row (when there is one with a size
// above 10) differs from it in size or to the minute in time.
bool GuncelleyiciEskiMi(bool kayitVar, qint64 kayitBoyu, ov::TDateTime kayitZamani,
                        const DosyaBilgisi& dosya);
// EXEUPGRADE offers a newer build than the file on disk.
bool YeniDerlemeVar(qint64 exeSize, ov::TDateTime exeDateTime, const DosyaBilgisi& dosya);

// The lines of the question form's memo.
QStringList GuncellemeBilgiSatirlari(const QString& calisanProgram, const DosyaBilgisi& disk,
                                     qint64 exeSize, ov::TDateTime exeDateTime);

// The updater is code from the database: it is written and started only when its SHA-256 is
// one the site accepts (set on the workstation, not in the database that carries the code).
QString Sha256Hex(const QByteArray& veri);
bool GuncelleyiciOnayli(const QByteArray& icerik, const QStringList& onayliOzetler);
bool GuncelleyiciDosyasiOnayli(const QString& yol, const QStringList& onayliOzetler);

// Writes the updater whole or not at all, executable, with `zaman` as its last-write time.
// `zamanAyarlandi` reports the time; false when the file could not be written.
bool GuncelleyiciYaz(const QString& yol, const QByteArray& icerik, ov::TDateTime zaman,
                     bool& zamanAyarlandi);
