#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Records.h"
#include "invoices/MDKontrol.h"
#include "onbeyanname/KalemKomutlari.h"

// "MD Kontrol": what the parts master data asks for each invoice line of a pre-declaration,
// as the text file "OB_MD_Kontrol.txt" in the work folder.

// The block of one invoice line (its invoice in Kalem.Fatura): KalemSiraNo is the item number
// of the pre-declaration line made from it, none when there is no such line.
QStringList MDKontrolBlogu(const TOVFaturaKalemType& Kalem, std::optional<int> KalemSiraNo,
                           const TOVMasterDataType& MasterData);

// The report of every invoice line of the pre-declaration, in invoice-line id order.
QStringList MDKontrolRaporu(const TOnBeyannameBasligi& Baslik);

// The report written in the workstation's ANSI code page, lines ending with CR LF; the file's
// path, empty when it could not be written.
QString MDKontrolDosyasiYaz(const QStringList& Rapor);

// The command: nothing when the pre-declaration has no invoice lines; otherwise writes the
// file and opens it with the program associated with text files. The result's text is a
// failure to show, if any.
TKalemKomutSonucu MDKontrol(const TOnBeyannameBasligi& Baslik);
