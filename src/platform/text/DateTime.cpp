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
    // Date and time are read apart: a wall-clock time the local zone skips at a daylight-saving
    // change is still a valid stored value.
    const QDate date = QDate::fromString(t.left(10), u"yyyy-MM-dd");
    const QString rest = t.mid(10);
    QTime time(0, 0);
    bool valid = date.isValid();
    if (valid && !rest.isEmpty()) {
        static const char* const kFormats[] = {" HH:mm:ss.zzz", " HH:mm:ss", " HH:mm"};
        valid = false;
        for (const char* f : kFormats) {
            time = QTime::fromString(rest, QLatin1String(f));
            if (time.isValid()) {
                valid = true;
                break;
            }
        }
    }
    if (valid) {
        if (ok)
            *ok = true;
        return fromDateAndTime(date, time);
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
    const QDateTime local(date(), time());
    // A wall-clock time the local zone skips (a daylight-saving gap) has no local QDateTime;
    // it keeps its parts as UTC, so whatever reads date() and time() gets it unchanged.
    return local.isValid() ? local : QDateTime(date(), time(), Qt::UTC);
}

TDateTime TDateTime::dateOnly() const {
    return TDateTime(std::trunc(days_));
}

QString TDateTime::toDatabaseText() const {
    // From the parts, not through a local QDateTime, which has no text for a skipped time.
    return date().toString(u"yyyy-MM-dd") + QLatin1Char(' ') + time().toString(u"HH:mm:ss.zzz");
}

}  // namespace ov
