#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/sheet/SheetError.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

namespace ov {

// One typed cell of an export. Text always stays text (a "00123" keeps its zeros); a null
// date (0) and an empty value give an empty cell.
class CellValue {
public:
    enum class Type : std::uint8_t { Empty, Text, Integer, Decimal, Currency, Date, Boolean };

    CellValue() = default;
    static CellValue text(const QString& text);
    static CellValue integer(std::int64_t value);
    static CellValue decimal(double value);
    static CellValue currency(Currency value);  // shown with two decimals, "#,##0.00"
    // Shown as the reader's short date (Excel's built-in date format, which follows the
    // viewer's regional settings), with hours and minutes when the time is not midnight.
    static CellValue date(TDateTime value);
    static CellValue boolean(bool value);

    Type type() const { return type_; }
    const QString& textValue() const { return text_; }
    double number() const { return number_; }

private:
    Type type_ = Type::Empty;
    double number_ = 0.0;
    QString text_;
};

// Writes one sheet into an .xlsx file: an optional header row of labels, then the rows in
// order. Formatting (bold, fitted column widths) applies when the file is saved.
class WorkbookWriter {
public:
    // An empty name gives Excel's default "Sheet1"; a name Excel refuses (longer than 31
    // characters, or with one of []:*?/\) makes save() throw.
    explicit WorkbookWriter(const QString& sheetName = QString());

    void setHeader(const QStringList& labels);  // row 1; the rows follow from row 2
    void addRow(std::vector<CellValue> cells);
    // Makes the cells of a range bold, e.g. "A1:H1" or "B2".
    void setBold(const QString& range);
    // Fits the widths of the columns from the column of `from` to that of `to` (e.g. "A1",
    // "Z1") to their longest text.
    void setAutoFit(const QString& from, const QString& to);

    // Writes the file and returns its name: `path` with its extension replaced by ".xlsx"
    // (xlsxFileName). An existing file of that name is replaced only when the new one is
    // complete. Throws SheetError when the file cannot be written.
    QString save(const QString& path) const;

    // "liste.xls" -> "liste.xlsx", "liste" -> "liste.xlsx": the extension after the last
    // dot of the file name is replaced, whatever it was.
    static QString xlsxFileName(const QString& path);

private:
    QString sheetName_;
    QStringList header_;
    std::vector<std::vector<CellValue>> rows_;
    QStringList boldRanges_;
    QString autoFitFrom_;
    QString autoFitTo_;
};

}  // namespace ov
