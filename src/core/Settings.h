#pragma once

#include <QString>

namespace ov {
class Connection;
}
struct TDM1Ayarlar;
struct TOVExportAlanlarType;

// Settings loaders. Each reads the first row its table returns into the data module's fields;
// NULL loads as 0, "" or false. Database errors propagate (ov::DbError).

// OV_Sabitler into the SBT_ fields, appending the first row (day limits 3 and 5) when the table
// is empty; then SBT_IMP_LokasyonAdi from Tesnar's SABITLER (left empty when that read fails).
void SabitleriYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
// Start-up step 6: LOKASYONADI and DOMAINUSERKULLANILACAK from Tesnar's SABITLER (empty and
// false without a row), and its two IKDV switches.
void SiteSabitleriYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
// Start-up step 7: appends the first ZEVSABIT row when the table is empty (SECILENFIRMA 0,
// GERIYEDONUKSORGUGUN 180, UYARIGUN 30, VERITIPI 0, TESTMODU and FTPPASSIVE true).
void ZevSabitIlkSatir(ov::Connection& db);
// ZEVSABIT into the SB_ fields; an empty table leaves every field 0, "" or false.
void ZevSabitYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
// OV_ExportAlanlar into `alanlar`, appending a row with every flag false when the table is empty.
void ExportAlanlariYukle(ov::Connection& db, TOVExportAlanlarType& alanlar);

// The account that the schema step writes as the default of OV_Sabitler's localWSServisUser and
// localWSServisPassword when it adds those columns. Read from the workstation's oravik.ini
// (group "YerelServis", keys "Kullanici" and "Sifre"), with the program's former values as
// defaults when the file has none.
struct YerelServisHesabi {
    QString kullanici;
    QString sifre;
};
YerelServisHesabi YerelServisHesabiOku();
// The same from an INI file of the caller's.
YerelServisHesabi YerelServisHesabiOku(const QString& iniDosyasi);
