#include "platform/text/DateTime.h"

#include <cmath>

namespace ov {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

}  // namespace

TDateTime TDateTime::fromDate(const QDate& date) {
    if (!date.isValid())
        return TDateTime();
    return TDateTime(static_cast<double>(kEpoch.daysTo(date)));
}

TDateTime TDateTime::fromDateAndTime(const QDate& date, const QTime& time) {
    if (!date.isValid())
        return TDateTime();
    double d = static_cast<double>(kEpoch.daysTo(date));
    double t = time.isValid() ? time.msecsSinceStartOfDay() / kMsPerDay : 0.0;
    // Before the epoch the fraction still counts forward from midnight (sign of the day part).
    return TDateTime(d >= 0 ? d + t : d - t);
}

TDateTime TDateTime::fromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return TDateTime();
    return fromDateAndTime(dateTime.date(), dateTime.time());
}

TDateTime TDateTime::fromDatabaseText(const QString& text, bool* ok) {
    QString t = text.trimmed();
    t.replace(QLatin1Char('T'), QLatin1Char(' '));
    static const char* const kFormats[] = {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss",
                                           "yyyy-MM-dd HH:mm", "yyyy-MM-dd"};
    for (const char* f : kFormats) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid()) {
            if (ok)
                *ok = true;
            return fromDateAndTime(dt.date(), dt.time());
        }
    }
    // Fractions of more than 3 digits (SQL Server datetime2) are cut to milliseconds.
    int dot = t.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && t.size() - dot > 4)
        return fromDatabaseText(t.left(dot + 4), ok);
    if (ok)
        *ok = false;
    return TDateTime();
}

QDate TDateTime::date() const {
    return kEpoch.addDays(static_cast<qint64>(std::trunc(days_)));
}

QTime TDateTime::time() const {
    double frac = std::fabs(days_ - std::trunc(days_));
    qint64 ms = std::llround(frac * kMsPerDay);
    if (ms >= static_cast<qint64>(kMsPerDay))
        ms = static_cast<qint64>(kMsPerDay) - 1;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime TDateTime::toDateTime() const {
    // A rounding carry into the next day is folded back by time() (kept within the day).
    return QDateTime(date(), time());
}

TDateTime TDateTime::dateOnly() const {
    return TDateTime(std::trunc(days_));
}

QString TDateTime::toDatabaseText() const {
    return toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

}  // namespace ov
