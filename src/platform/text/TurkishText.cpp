#include "platform/text/TurkishText.h"

#include <QCryptographicHash>

namespace ov {

QChar turkishUpper(QChar c) {
    if (c == QChar(u'i'))
        return QChar(u'İ');
    if (c == QChar(u'ı'))
        return QChar(u'I');
    return c.toUpper();
}

QChar turkishUpperLetter(QChar c) {
    const char16_t u = c.unicode();
    const bool harf = (u >= u'a' && u <= u'z') || u == u'ı' || u == u'ç' || u == u'ö' ||
                      u == u'ü' || u == u'ğ' || u == u'ş';
    return harf ? turkishUpper(c) : c;
}

QString turkishUpper(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(turkishUpper(c));
    return out;
}

QString turkishLower(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QChar(u'I'))
            out.append(QChar(u'ı'));
        else if (c == QChar(u'İ'))
            out.append(QChar(u'i'));
        else
            out.append(c.toLower());
    }
    return out;
}

namespace {

// 0x80..0x9F of code page 1254; 0 marks an unassigned byte.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// The six Turkish letters that replace Latin-1 positions.
constexpr struct {
    unsigned char byte;
    char16_t ch;
} kTurkish[] = {{0xD0, u'Ğ'}, {0xDD, u'İ'}, {0xDE, u'Ş'}, {0xF0, u'ğ'}, {0xFD, u'ı'}, {0xFE, u'ş'}};

char16_t decodeByte(unsigned char b) {
    if (b < 0x80)
        return b;
    if (b < 0xA0)
        return kHigh[b - 0x80];
    for (const auto& t : kTurkish)
        if (t.byte == b)
            return t.ch;
    return b;  // Latin-1 elsewhere
}

}  // namespace

QByteArray toCp1254(const QString& text, char substitute) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar qc : text) {
        char16_t c = qc.unicode();
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            continue;
        }
        int found = -1;
        for (int b = 0x80; b <= 0xFF && found < 0; ++b)
            if (decodeByte(static_cast<unsigned char>(b)) == c)
                found = b;
        out.append(found >= 0 ? static_cast<char>(found) : substitute);
    }
    return out;
}

QString fromCp1254(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        char16_t c = decodeByte(static_cast<unsigned char>(b));
        out.append(c ? QChar(c) : QChar(0xFFFD));
    }
    return out;
}

QByteArray base64WithLineBreaks(const QByteArray& data) {
    const QByteArray plain = data.toBase64();
    QByteArray out;
    out.reserve(plain.size() + plain.size() / 76 * 2);
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        if (i > 0)
            out.append("\r\n");
        out.append(plain.mid(i, 76));
    }
    return out;
}

QString md5Hex(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

}  // namespace ov
