#pragma once

#include <QString>

namespace ov {

// The folder for files the program keeps beside itself (grid layouts, temporary XML, result
// files): the executable's folder when it is writable, otherwise the user's application-data
// folder (created when missing). Decided once, on the first call.
QString workFolder();
// The path of `name` in the work folder; `name` is cleaned to a plain file name first.
QString workFile(const QString& name);
// Replaces the work folder (tests); an empty text restores the rule above.
void setWorkFolder(const QString& folder);

// A name taken from data (a GUID, a registration or invoice number) made into a plain file
// name: no folder separators, no characters Windows forbids, no "." or "..", no device names.
QString cleanFileName(const QString& name);

}  // namespace ov
