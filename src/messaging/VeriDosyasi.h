#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/Records.h"
#include "core/TDM1Settings.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// The declaration data file "Paket" of one registered Tesnar file: the declaration, its lines,
// their taxes and, per line, its parts with their shares of freight, insurance, costs and
// taxes; in the new mode also the chosen fields of the pre-declaration line, invoice line and
// invoice each part came from.

// Each part's share of its line's taxes, keyed by KALEMDIGERID: one entry per tax row of the
// line, in row order.
using TParcaVergileri = QHash<int, TVergiler>;

// What the data file takes from the per-part tax split.
struct TParcaVergiKaynagi {
    // The split of every line of a Tesnar file (by DOSYAID).
    std::function<TParcaVergileri(int TesnarDosyaID)> Vergiler;
    // A part's share of its line (part amount over line amount) as the split takes it; the
    // freight, insurance and cost shares use it too, so a line amount of 0 is answered alike.
    std::function<double(ov::Currency ParcaTutari, ov::Currency KalemTutari)> Pay;
};

// Part amount over line amount; 0 for a line amount of 0 (no defined share, and no infinity or
// NaN in the file).
double VarsayilanParcaPayi(ov::Currency ParcaTutari, ov::Currency KalemTutari);

struct TVeriDosyasiAyarlari {
    QString Kaynak;    // SB_KAYNAK
    int VeriModu = 0;  // SB_ZEVEXPORTVERIMODU: 1 the new mode, anything else the classic one
    TOVExportAlanlarType Alanlar;
    ov::TDateTime Simdi;  // PaketOlusturmaZamani
};

// One line of the warnings pane.
struct TVeriDosyasiUyari {
    QString Metin;
    bool Kirmizi = false;

    bool operator==(const TVeriDosyasiUyari&) const = default;
};

struct TVeriDosyasi {
    QByteArray Xml;  // UTF-8, no byte-order mark, not indented
    QList<TVeriDosyasiUyari> Uyarilar;
    bool TutarsizKiymetVar = false;            // some line's part values miss the line value
    bool ParcaKoduGirilmemisKalemVar = false;  // some line has no parts
    bool TalimatNoGirilmemisKalemVar = false;  // some part has no instruction number
    bool HataliParcaKoduVar = false;           // some part code is shorter than 9 characters
    bool TescilMesajiSilinmis = false;         // no approved registration answer
    int ToplamFaturaSayisi = 0;                // distinct invoices of the parts (new mode)
    int BarkodluFaturaSayisi = 0;              // of them, FaturaGUID shorter than 30 characters

    // Whether the file may be sent: the build found none of the blocking problems.
    bool Gonderilebilir() const {
        return !TutarsizKiymetVar && !ParcaKoduGirilmemisKalemVar && !TalimatNoGirilmemisKalemVar &&
               !HataliParcaKoduVar;
    }
};

// Builds the data file of the Tesnar file DosyaID on the data module's connection. Data
// problems never stop it: each goes into the warnings and a flag. A database error (or a
// Tesnar file that does not exist) throws, and nothing is built.
TVeriDosyasi YeniMesajOlustur(int DosyaID, const TVeriDosyasiAyarlari& Ayarlar,
                              const TParcaVergiKaynagi& ParcaVergileri);

// The date text of the data file: the regional short date, then a blank and the long time
// unless the time of day is exactly midnight; an empty date gives 30.12.1899.
QString DateTimeToXMLDateTime(ov::TDateTime Tarih);
