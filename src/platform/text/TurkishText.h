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
// Whether every byte has a character in code page 1254 (five do not: 0x81, 0x8D-0x90, 0x9D,
// 0x9E); -1 when so, else the offset of the first that has none.
qsizetype firstUndefinedCp1254Byte(const QByteArray& bytes);
// ISO-8859-9 (Latin-5): ISO-8859-1 with the six Turkish letters Ğ İ Ş ğ ı ş in place of
// Ð Ý Þ ð ý þ; 0x80-0x9F are the C1 controls, where code page 1254 has € and quotes.
QString fromIso88599(const QByteArray& bytes);

// Base64 with a CR LF after every 76 output characters (none after the last line).
QByteArray base64WithLineBreaks(const QByteArray& data);

// MD5 of the bytes as 32 lower-case hex digits.
QString md5Hex(const QByteArray& data);

}  // namespace ov
