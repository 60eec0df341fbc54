#pragma once

#include <QChar>
#include <QString>

namespace ov {

// The workstation's regional settings (Windows' own on the users' machines): every parse and
// format of numbers and dates that depends on them goes through here. Turkish by default;
// tests replace them with RegionalSettings::setCurrent.
struct RegionalSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy");  // QDate format
    QString timeFormat = QStringLiteral("HH:mm:ss");         // QTime format

    static RegionalSettings turkish() { return {}; }
    static const RegionalSettings& current();
    static void setCurrent(const RegionalSettings& settings);
};

}  // namespace ov
