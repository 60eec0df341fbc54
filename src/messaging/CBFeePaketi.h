#pragma once

#include <QList>
#include <QString>

#include "core/Records.h"
#include "messaging/PaketOrtak.h"
#include "platform/text/Currency.h"

// The broker-fee package (CBFee) of a pre-declaration: the broker's invoice in Tesnar
// (FTFATURA), one Documents element per disbursement receipt (FTDEKONT) with its expense
// lines, and figures of the linked declaration.

// The broker's vendor number at the manufacturer, written to VendorNo.
inline const QString kCBFeeVendorNo = QStringLiteral("40012345");

// The number of an electronic invoice: the series, the year and the sequence number padded
// with "0" to 9 digits (a longer number is cut to its first 9).
QString InvoiceIdOlustur(const QString& HarfGrubu, quint16 Yil, int Sira);

// An expense supplier's code as FTMASRAFFIRMA.KOD1 holds it: the receipt line's code trimmed
// and padded with "0" to 10 characters (or cut to its first 10). The check and the builder
// both look suppliers up by it, so a line that passes the check finds its supplier.
QString MasrafTedarikciKodu(const QString& MASRAFTEDARIKCIKODU);

// The receipts of a pre-declaration: its TesnarDekontID when above 0, then those of its
// OV_EkDekontlar rows.
QList<int> OnBeyannameDekontlari(const TOVOnBeyannameType& OnBeyanname);

// The VAT of a receipt handed out over its expense lines: each line keeps its own FTKDV and
// receives a share of the receipt's "TOPLAM KDV" lines in proportion to its FTTUTAR (cents,
// halves to even). Kalan is what rounding left; the builder adds it to the VatAmount of the
// receipt's last expense line. A receipt without expense lines hands nothing out: its VAT
// stays in its own totals and never moves to another receipt's line.
struct TDekontKdvDagilimi {
    QList<ov::Currency> KalemKdv;  // per expense line: own FTKDV + share
    ov::Currency Kalan;

    bool operator==(const TDekontKdvDagilimi&) const = default;
};
TDekontKdvDagilimi DekontKdvDagit(const QList<ov::Currency>& Tutarlar,
                                  const QList<ov::Currency>& KendiKdvleri, ov::Currency ToplamKdv);

// True when every expense line of every receipt of the pre-declaration names an expense type
// and a supplier that FTMASRAFFIRMA knows; SorunluDekontlar lists the receipt number
// (FTDSIRANO) of every failing line, joined by ", ".
bool Dekont_MasrafKodu_Kontrolu(const TOVOnBeyannameType& OnBeyanname, QString& SorunluDekontlar);

// Builds the package of the pre-declaration (OnBeyannameID, TesnarDosyaID, TesnarFaturaID and
// TesnarDekontID are read; the form passes the record of its current pre-declaration) and
// appends it to MesajStrList (IsEmriNo empty). Returns false, appends nothing and sets Hata
// when the customs value in USD cannot be computed (the invoice has no registration date, or
// the day has no usable USD rate) or the invoice number of an e-invoice is not a number;
// the sending routine puts Hata after its kind's prefix, in a message box or, unattended, as
// the run's reason. Writes nothing; database errors throw ov::DbError.
bool CBFee_PaketHazirla(const TOVOnBeyannameType& OnBeyanname, TMesajStrList& MesajStrList,
                        QString& Hata);
