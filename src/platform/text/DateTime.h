#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <compare>

namespace ov {

// A date-time as days since 30 December 1899, time of day as the fraction, as Tesnar
// stores them.
// 0 means "no date"; its short-date text is "30.12.1899".
class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : days_(days) {}

    static TDateTime fromDate(const QDate& date);
    static TDateTime fromDateTime(const QDateTime& dateTime);  // local wall-clock time
    static TDateTime fromDateAndTime(const QDate& date, const QTime& time);
    // Parses the database text "yyyy-MM-dd HH:mm:ss.zzz" (also without milliseconds or time,
    // and with 'T'); an empty or invalid text gives an invalid result and ok=false.
    static TDateTime fromDatabaseText(const QString& text, bool* ok = nullptr);

    constexpr double days() const { return days_; }
    constexpr bool isNull() const { return days_ == 0.0; }

    QDate date() const;
    QTime time() const;  // to the millisecond
    QDateTime toDateTime() const;
    TDateTime dateOnly() const;  // the time cut off
    // "yyyy-MM-dd HH:mm:ss.zzz", the form dates are stored in on SQLite.
    QString toDatabaseText() const;

    constexpr auto operator<=>(const TDateTime&) const = default;

private:
    double days_ = 0.0;
};

}  // namespace ov
