#include "platform/sheet/CellText.h"

#include <QDate>
#include <QTime>
#include <charconv>
#include <cmath>

namespace ov {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
// 1.1.10000 in days since the epoch: Excel shows no date from there on.
constexpr double kLastDay = 2958466.0;

}  // namespace

QString sheetNumberText(double value, const RegionalSettings& settings) {
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text;
    text.reserve(static_cast<int>(res.ptr - buf));
    for (const char* p = buf; p != res.ptr; ++p) {
        if (*p == '.')
            text += settings.decimalSeparator;
        else if (*p == 'e')
            text += QLatin1Char('E');
        else
            text += QLatin1Char(*p);
    }
    return text;
}

bool isShownAsDate(double days) {
    return days >= 0.0 && days < kLastDay;
}

QString sheetDateText(double days, NumberDisplay display, const RegionalSettings& settings) {
    if (!isShownAsDate(days))
        return sheetNumberText(days, settings);
    // Whole milliseconds first, so 14:30 stored as 0.6041666… does not show 14:29:59.
    qint64 ms = std::llround(days * static_cast<double>(kMsPerDay));
    qint64 msOfDay = ms % kMsPerDay;
    QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msOfDay));
    if (display == NumberDisplay::Time)
        return time.toString(settings.timeFormat);
    QString text = kEpoch.addDays(ms / kMsPerDay).toString(settings.shortDateFormat);
    if (msOfDay != 0)
        text += QLatin1Char(' ') + time.toString(settings.timeFormat);
    return text;
}

double excelSerialToDays(double serial, bool date1904) {
    if (date1904)
        return serial + 1462.0;
    return serial >= 1.0 && serial < 61.0 ? serial + 1.0 : serial;
}

double daysToExcelSerial(double days, bool date1904) {
    if (date1904)
        return days - 1462.0;
    return days >= 2.0 && days < 61.0 ? days - 1.0 : days;
}

bool isCharacterEscapeAt(QStringView text, qsizetype at) {
    auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    return at + 6 < text.size() && text[at] == u'_' && text[at + 1] == u'x' &&
           text[at + 6] == u'_' && hex(text[at + 2]) && hex(text[at + 3]) && hex(text[at + 4]) &&
           hex(text[at + 5]);
}

NumberDisplay displayOfFormatCode(QStringView code) {
    bool dayOrYear = false;
    bool month = false;
    bool time = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        char16_t c = code[i].toLower().unicode();
        if (c == u'"') {
            while (++i < code.size() && code[i] != u'"') {
            }
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown (or padded) literally
        } else if (c == u'[') {
            qsizetype end = code.indexOf(u']', i);
            if (end < 0)
                break;
            // [h], [mm], [ss] are elapsed time; any other bracket is a colour, a condition or
            // a locale.
            QStringView inner = code.mid(i + 1, end - i - 1);
            char16_t first = inner.isEmpty() ? 0 : inner[0].toLower().unicode();
            if ((first == u'h' || first == u'm' || first == u's') &&
                inner.count(inner[0]) == inner.size())
                time = true;
            i = end;
        } else if (c == u'd' || c == u'y') {
            dayOrYear = true;
        } else if (c == u'm') {
            month = true;  // a month, or minutes when it stands beside hours or seconds
        } else if (c == u'h' || c == u's') {
            time = true;
        }
    }
    if (dayOrYear || (month && !time))
        return NumberDisplay::Date;
    return time ? NumberDisplay::Time : NumberDisplay::Number;
}

NumberDisplay displayOfBuiltInFormat(int id) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return NumberDisplay::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return NumberDisplay::Time;
    return NumberDisplay::Number;
}

}  // namespace ov
