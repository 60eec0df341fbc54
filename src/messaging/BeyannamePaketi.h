#pragma once

#include <QUuid>

#include "core/Records.h"
#include "messaging/PaketOrtak.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}

// The customs declaration package (message kind "BEYANNAME", XML type "CUSTDEC") of a
// pre-declaration: one CustDec document filled from the registered Tesnar declaration file the
// pre-declaration is linked to. The build only reads the database (the data module's
// connection) and shows nothing: what keeps the package from going is returned, and the
// message form shows it once (a box when interactive, its GitmemeNedeni when unattended).

struct TBeyannamePaketSecenekleri {
    // CreatedAt and Guid of the package; null: the current time and a new GUID.
    ov::TDateTime Simdi;
    QUuid Guid;
};

struct TBeyannamePaketSonucu {
    // One entry (MesajStr the document's text, IsEmriNo empty) when the package was built;
    // none when it was refused.
    TMesajStrList Paketler;
    // Why it was refused: the missing declaration row, each exchange rate the package needs
    // and the day lacks (currency, date and element named). Every entry stops the package.
    THataTipi_Array Hatalar;

    bool Hazir() const { return Hatalar.Sayisi == 0 && !Paketler.isEmpty(); }
    // The reasons as one text, for the result of an unattended run.
    QString GitmemeNedeni() const { return HataListesiMetni(Hatalar); }
};

// Builds the package of the pre-declaration OnBeyannameID linked to the Tesnar file
// TesnarDosyaID. Without a DOSYALAR row the package is the bare root element (the sending
// form's preconditions keep that from happening). Database errors throw ov::DbError.
TBeyannamePaketSonucu Beyanname_PaketHazirla(int OnBeyannameID, int TesnarDosyaID,
                                             const TBeyannamePaketSecenekleri& Secenekler = {});

// The same for the current row of a dataset over OV_OnBeyanname (the message form passes
// TDM1.AQOV_OnBeyanname): its OnBeyannameID and TesnarDosyaID.
TBeyannamePaketSonucu Beyanname_PaketHazirla(ov::Dataset& AQOV_OnBeyanname,
                                             const TBeyannamePaketSecenekleri& Secenekler = {});
