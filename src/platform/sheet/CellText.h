#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

#include "platform/text/RegionalSettings.h"

namespace ov {

// How a numeric cell is shown, decided by its number format.
enum class NumberDisplay : std::uint8_t { Number, Date, Time };

// A number as the workbook reader gives it: at most 15 significant digits (so 0.1+0.2 reads
// "0,3"), trailing zeros dropped, the regional decimal separator, no grouping; scientific
// form ("1E+20", "1,5E-07") below 1E-04 and from 1E+15 on.
QString sheetNumberText(double value,
                        const RegionalSettings& settings = RegionalSettings::current());

// A date-time (days since 30.12.1899, as TDateTime) as the reader gives it: Date shows the
// regional short date, followed by a blank and the time when the time of day is not
// midnight; Time shows the time of day alone. Values before the epoch or after 31.12.9999 fall back
// to the number text.
QString sheetDateText(double days, NumberDisplay display,
                      const RegionalSettings& settings = RegionalSettings::current());
// Whether sheetDateText shows `days` as a date or a time rather than as the number.
bool isShownAsDate(double days);

// A workbook's date serial into days since 30.12.1899, and back. The 1904 system counts from
// 1.1.1904; the 1900 system counts a 29 February 1900 that never was, so its serials before
// March are one day behind.
double excelSerialToDays(double serial, bool date1904);
double daysToExcelSerial(double days, bool date1904 = false);  // the writer uses 1900

// Whether an "_xHHHH_" escape of a package's text (four hex digits) begins at `at`.
bool isCharacterEscapeAt(QStringView text, qsizetype at);

// Whether an xlsx number format code shows a date or a time (quoted text, escapes, colours
// and locale tags do not count).
NumberDisplay displayOfFormatCode(QStringView code);
// The same for the built-in format ids that have no code in the file.
NumberDisplay displayOfBuiltInFormat(int id);

}  // namespace ov
