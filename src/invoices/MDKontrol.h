#pragma once

#include <QString>
#include <QStringList>

#include "core/Records.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}  // namespace ov

// "MD Kontrol": what the parts master data asks for each invoice line, as a text file in the
// work folder. The invoice form writes "MD_Kontrol.txt"; the pre-declaration screen writes its
// own report with the same line blocks.

// A number with its date: "(" number "/" date ") " when dated (no "/" without a number),
// else the number alone; outer blanks of the number removed.
QString TarihliNoMetni(const QString& No, ov::TDateTime Tarih);

// The block of one invoice line against its master data (md.found false: the "MBT GTİP"
// block), ending with the dashes.
QStringList MDKontrolSatirlari(int Sira, const QString& ParcaKodu, const QString& GTIP,
                               const QString& DIIBSatirKodu, const TOVMasterDataType& md);

// The invoice form's report: its header lines, then one block per line of `Kalemler` (the
// form's line list, walked from the first row) against the master data of FirmaID.
QStringList FaturaMDKontrolRaporu(const QString& FaturaNo, const QString& FaturaTarihi,
                                  const QString& FaturaGUID, int FirmaID, ov::Dataset& Kalemler);

// The report in the workstation's ANSI code page, lines ending with CR LF, as `DosyaAdi` in the
// work folder (replacing an earlier one); the file's path, empty when it could not be written.
QString MDKontrolDosyasiYaz(const QString& DosyaAdi, const QStringList& Rapor);
