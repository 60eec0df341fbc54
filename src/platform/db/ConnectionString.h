#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ov {

// An OLE DB / ADO connection string's pairs in order. Values may be quoted with " or ' (the
// quote doubled inside); keys are trimmed, `==` in a key is a literal '='. Throws DbError for
// an unterminated quote.
QList<QPair<QString, QString>> parseOleDbConnectionString(const QString& text);

// A value quoted for an OLE DB connection string: "..." with every " doubled.
QString oleDbQuoted(const QString& value);

// A value as an ODBC connection string holds it: in braces with } doubled when it has ';',
// '{', '}', '=', or blanks at either end; as it is otherwise.
QString odbcValue(const QString& value);

// The ODBC connection string for QODBC that connects where the ADO string does: Data Source ->
// Server, Initial Catalog -> Database, User ID/Password -> UID/PWD, Integrated Security=SSPI ->
// Trusted_Connection=yes, Workstation ID -> WSID, Auto Translate -> AutoTranslate, Use
// Encryption for Data -> Encrypt. Provider and the settings ODBC has no word for are dropped.
QString oleDbToOdbcConnectionString(const QString& adoConnectionString, const QString& odbcDriver);

}  // namespace ov
