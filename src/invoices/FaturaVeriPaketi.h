#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include "core/SqlCondition.h"
#include "platform/text/DateTime.h"

namespace ov {
class Connection;
}

// The invoice package "VeriPaket" of a set of invoices, with its value forms. No widget, no
// message: the export form shows what it gives.
struct TFaturaVeriPaketi {
    QByteArray Xml;           // UTF-8 without byte-order mark, indented, with its declaration
    QList<int> FaturaIDleri;  // the invoices written, in the order of the invoice query
    int FaturaSayisi = 0;

    // XML Schema dateTime of a date-time taken as wall-clock time in `Bolge`:
    // yyyy-MM-ddThh:mm:ss.zzz and the offset (+hh:mm, -hh:mm, or Z when 0); "" for 0 and below.
    static QString DateTimeToXMLDateTime(ov::TDateTime Tarih,
                                         const QTimeZone& Bolge = QTimeZone::systemTimeZone());
    // A weight or quantity in the decimal form of the amounts (4 decimals, "." point).
    static QString DoubleToXMLDecimal(double Deger);
    // The FaturaID of a list item "(12) F-1 / ...": the text from the 2nd character up to the
    // first ")"; 0 without a ")" or a number there.
    static int GetFaturaID(const QString& Bilgi);
};

// Builds the package of the invoices on `db`; each invoice once, in the order the database
// gives them. Database errors throw (nothing is built).
TFaturaVeriPaketi FaturaVeriPaketiOlustur(ov::Connection& db, const QList<int>& FaturaIDleri,
                                          ov::TDateTime Simdi,
                                          const QTimeZone& Bolge = QTimeZone::systemTimeZone());

// "(FaturaID IN (...))" with the ids bound as one list (ov::inList); empty for no ids.
TSqlKosul FaturaIDKosulu(const QList<int>& FaturaIDleri);

// "BC_KVFATKON_" ddMMyyyy "_" HHmmsszzz ".xml".
QString FaturaVeriPaketiDosyaAdi(const QDateTime& Zaman);

// The folder put in front of the file name on the server: nothing when the folder setting is
// empty (whatever is typed), else the typed folder with one "/" between it and the name.
QString FaturaVeriPaketiUzakKlasor(const QString& KlasorAyari, const QString& YazilanKlasor);
