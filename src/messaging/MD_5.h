#pragma once

#include <QString>

// MD5 of the text, one byte per character (callers pass Base64 text), as 32 lower-case hex
// digits; fingerprints the Base64 of a sent PDF in the message log.
QString MD5String(const QString& text);
