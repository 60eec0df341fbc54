#pragma once

#include <QByteArray>
#include <QString>

namespace ov {

// Upper and lower case by Turkish rules: i <-> İ, ı <-> I; every other letter as Unicode says.
QString turkishUpper(const QString& text);
QString turkishLower(const QString& text);
QChar turkishUpper(QChar c);
// Only the 29 letters of the Turkish alphabet are raised (a..z and ç ğ ı ö ş ü); any other
// character stays as typed.
QChar turkishUpperLetter(QChar c);

// Windows code page 1254 (Turkish). Characters outside it become `substitute`.
QByteArray toCp1254(const QString& text, char substitute = '?');
QString fromCp1254(const QByteArray& bytes);

// Base64 with a CR LF after every 76 output characters (none after the last line).
QByteArray base64WithLineBreaks(const QByteArray& data);

// MD5 of the bytes as 32 lower-case hex digits.
QString md5Hex(const QByteArray& data);

}  // namespace ov
