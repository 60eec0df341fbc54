#include "core/TextHelpers.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/text/RegionalSettings.h"
#include "platform/text/TurkishText.h"

namespace {

QString removeChars(const QString& text, QStringView chars) {
    // Into a buffer of the full size, cut at the end: package builders call this per line.
    QString out(text.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (const QChar c : text)
        if (std::find(chars.begin(), chars.end(), c) == chars.end())
            *p++ = c;
    out.truncate(p - out.constData());
    return out;
}

QString replaceChars(const QString& text, QStringView chars, QChar with) {
    QString out = text;
    for (QChar& c : out)
        if (chars.contains(c))
            c = with;
    return out;
}

// Zeros in front up to `width`; a longer text stays whole.
QString padWithZeros(const QString& text, int width) {
    return text.size() < width ? QString(width - text.size(), QLatin1Char('0')) + text : text;
}

QString replaceNth(const QString& text, QChar what, int nth, QChar with) {
    qsizetype pos = -1;
    for (int i = 0; i < nth; ++i) {
        pos = text.indexOf(what, pos + 1);
        if (pos < 0)
            return text;
    }
    QString out = text;
    out[pos] = with;
    return out;
}

// A code cut into dot-separated groups of the given widths (-1: the rest): empty when the code
// is shorter than the first group; each further group is written when the code reaches its
// first character; what lies beyond the last group is dropped.
QString dottedGroups(const QString& code, std::initializer_list<int> widths) {
    const int first = *widths.begin();
    if (code.size() < first)
        return QString();
    QString out = code.left(first);
    qsizetype pos = first;
    for (auto it = widths.begin() + 1; it != widths.end() && pos < code.size(); ++it) {
        out += QLatin1Char('.') + code.mid(pos, *it);
        pos += *it;
    }
    return out;
}

// Through TDateTime, so a midnight that the local zone skips still gives that midnight.
QDateTime startOfDay(const QDate& day) {
    return ov::TDateTime::fromDate(day).toDateTime();
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// xs:decimal collapses the XML white space (space, tab, CR, LF) around the value.
QString withoutXmlSpace(const QString& text) {
    auto isXmlSpace = [](QChar c) { return QStringView(u" \t\r\n").contains(c); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

int digitValue(QChar c) {
    return c.unicode() - u'0';
}

// value = value * 10 + digit; false when that would overflow.
bool pushDigit(std::int64_t& value, int digit) {
    if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
        return false;
    value = value * 10 + digit;
    return true;
}

}  // namespace

QString NoktaSil(const QString& Metin) {
    return removeChars(Metin, u".");
}

QString GTIPFormatla(const QString& GTIP) {
    return dottedGroups(GTIP, {4, 2, 2, 2, 2});
}

QString ParcaKoduFormatla(const QString& ParcaKodu) {
    return dottedGroups(ParcaKodu, {2, 5, -1});
}

QString DIIBSatirKoduFormatla(const QString& Kod) {
    return dottedGroups(Kod, {2, 1, 5, 3});
}

QString OndalikAyiracDuzelt(const QString& Metin) {
    return replaceChars(Metin, u",.", ov::RegionalSettings::current().decimalSeparator);
}

QString OndalikNoktaYap(const QString& Metin) {
    return replaceChars(Metin, u",.", QLatin1Char('.'));
}

QString TarihAyiracDuzelt(const QString& Metin) {
    return replaceChars(Metin, u"/.", ov::RegionalSettings::current().dateSeparator);
}

QString DosyaNoFormatla(int Yil, int No) {
    return (QString::number(Yil) + QLatin1Char('/') + padWithZeros(QString::number(No), 6))
        .left(16);
}

QString GUIDTiresiz(const QUuid& GUID) {
    return GUID.toString(QUuid::Id128).toUpper();
}

QString MetinSifirDoldur(const QString& Metin, quint8 Uzunluk) {
    return Metin.size() < Uzunluk ? padWithZeros(Metin, Uzunluk) : Metin.left(Uzunluk);
}

QString SayiSifirDoldur(int Sayi, quint8 Uzunluk) {
    return MetinSifirDoldur(QString::number(Sayi), Uzunluk);
}

QString OnBeyannameReferansNo(int Yil, int No) {
    if (Yil < 1 || No < 1)
        return QString();
    // Padded, never cut: a cut number would give two pre-declarations one reference.
    return QStringLiteral("OV-") + QString::number(Yil) + QLatin1Char('-') +
           padWithZeros(QString::number(No), 6);
}

TSqlKosul TarihAraligiSQL(const QString& Alan, ov::TDateTime Tarih1, ov::TDateTime Tarih2) {
    // Half-open on the day after, so the last second of the end day (and its milliseconds)
    // is inside the range.
    return {Alan + QStringLiteral(" >= ? AND ") + Alan + QStringLiteral(" < ?"),
            {startOfDay(Tarih1.date()), startOfDay(Tarih2.date().addDays(1))}};
}

QChar TurkceBuyukHarf(QChar Karakter) {
    return ov::turkishUpperLetter(Karakter);
}

QString TurkceUpperCase(const QString& Metin) {
    QString out = Metin;
    for (QChar& c : out)
        c = TurkceBuyukHarf(c);
    return out;
}

QString CurrencyToXMLDecimal(ov::Currency Tutar) {
    // Straight from the ten-thousandths, so every amount is exact (package builders write it
    // for thousands of elements, most of them 0: that one costs no allocation).
    if (Tutar.isZero())
        return QStringLiteral("0");
    char buf[32];
    char* const son = buf + sizeof buf;
    char* p = son;
    const std::int64_t raw = Tutar.raw();
    std::uint64_t a =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t kesir = a % ov::Currency::kScale;
    std::uint64_t tam = a / ov::Currency::kScale;
    if (kesir != 0) {
        int hane = 4;
        while (kesir % 10 == 0) {
            kesir /= 10;
            --hane;
        }
        for (int i = 0; i < hane; ++i, kesir /= 10)
            *--p = static_cast<char>('0' + kesir % 10);
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + tam % 10);
        tam /= 10;
    } while (tam != 0);
    if (raw < 0)
        *--p = '-';
    return QString::fromLatin1(p, son - p);
}

ov::Currency XMLDecimalToCurrency(const QString& Metin) {
    const QString text = withoutXmlSpace(Metin);
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');

    // The magnitude in ten-thousandths, built digit by digit: integer digits, then exactly
    // four decimals; the fifth and later decimals only decide the rounding.
    std::int64_t raw = 0;
    int intDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++intDigits)
        if (!pushDigit(raw, digitValue(text[i])))
            return ov::Currency();
    int fracDigits = 0;
    int firstDropped = 0;
    bool droppedBeyond = false;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fracDigits) {
            int d = digitValue(text[i]);
            if (fracDigits < 4) {
                if (!pushDigit(raw, d))
                    return ov::Currency();
            } else if (fracDigits == 4) {
                firstDropped = d;
            } else if (d != 0) {
                droppedBeyond = true;
            }
        }
    if (i != text.size() || intDigits + fracDigits == 0)
        return ov::Currency();
    for (int f = fracDigits; f < 4; ++f)
        if (!pushDigit(raw, 0))
            return ov::Currency();

    bool up = firstDropped > 5 || (firstDropped == 5 && (droppedBeyond || raw % 2 != 0));
    if (up) {
        if (raw == std::numeric_limits<std::int64_t>::max())
            return ov::Currency();
        ++raw;
    }
    return ov::Currency::fromRaw(negative ? -raw : raw);
}

bool DortHaneEsit(double a, double b) {
    return std::llround(a * 10000.0) == std::llround(b * 10000.0);
}

QString IkinciNoktaTire(const QString& Metin) {
    return replaceNth(Metin, QLatin1Char('.'), 2, QLatin1Char('-'));
}

QString IlkTireNokta(const QString& Metin) {
    return replaceNth(Metin, QLatin1Char('-'), 1, QLatin1Char('.'));
}

int SayisalOlmayanKarakterPos(const QString& Metin) {
    for (qsizetype i = 0; i < Metin.size(); ++i) {
        QChar c = Metin[i];
        if (!isDigit(c) && c != QLatin1Char(' ') && c != QLatin1Char('-') &&
            c != QLatin1Char('.') && c != QLatin1Char('/'))
            return static_cast<int>(i + 1);
    }
    return 0;
}

QString AyiraclariTemizle(const QString& Metin) {
    return removeChars(Metin, u" -./");
}
