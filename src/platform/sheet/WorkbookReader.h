#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <iterator>
#include <memory>

#include "platform/sheet/SheetError.h"

namespace ov {

struct SheetContent;

// Rows and columns are 1-based, as in the workbook. An empty sheet has lastRow 0.
struct SheetRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool isEmpty() const { return lastRow == 0; }
};

// The row loop every import runs: from firstRow, columns 1..columnCount of each row, until the
// last used row or until stopAfterEmptyRows rows in a row had all their read columns empty.
struct RowLoop {
    int firstRow = 2;
    int columnCount = 1;
    int stopAfterEmptyRows = 8;
    // Cut blanks and control characters off both ends of each cell before the row is judged
    // empty (the 58-column invoice import does; the others take cells as they are).
    bool trimCells = false;
};

// Cuts the characters up to U+0020 (blanks and control characters) off both ends: the trim
// of RowLoop::trimCells.
QString trimBlanksAndControls(const QString& text);

struct SheetRow {
    int number = 0;     // the sheet's row number
    QStringList cells;  // columns 1..columnCount at 0..columnCount-1

    const QString& cell(int column) const { return cells.at(column - 1); }
};

// Reads the active sheet of an .xlsx (.xlsm) or .xls workbook; which of the two is told by the
// content, not by the name. Every cell reads as the text Excel shows for its value under the
// regional settings current at the call: strings unchanged, numbers by sheetNumberText, date
// and time formats by sheetDateText (1900 and 1904 date systems), booleans "True" and "False",
// error values as Excel spells them ("#DIV/0!", "#N/A"), formulas by their stored result
// (a formula never calculated reads empty).
// A file that cannot be read whole throws SheetError; nothing is ever read in part.
class WorkbookReader {
public:
    static WorkbookReader open(const QString& path);
    // The same from bytes in memory; displayName names the file in error messages.
    static WorkbookReader fromData(const QByteArray& data, const QString& displayName);

    WorkbookReader(WorkbookReader&&) noexcept;
    WorkbookReader& operator=(WorkbookReader&&) noexcept;
    ~WorkbookReader();

    QStringList sheetNames() const;  // every sheet, in tab order
    QString activeSheetName() const;
    // The rows and columns that hold a value.
    SheetRange usedRange() const;
    // One cell of the active sheet; empty outside the used range.
    QString text(int row, int column) const;

    class RowIterator;
    class Rows;
    // The rows of the loop that are not empty, in order; empty rows are counted, not given.
    //   for (const ov::SheetRow& row : reader.rows({.firstRow = 2, .columnCount = 58})) ...
    Rows rows(const RowLoop& loop) const;

private:
    explicit WorkbookReader(std::unique_ptr<SheetContent> content);
    std::unique_ptr<SheetContent> content_;
};

class WorkbookReader::RowIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = SheetRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const SheetRow*;
    using reference = const SheetRow&;

    RowIterator() = default;  // the end
    RowIterator(const SheetContent* content, const RowLoop& loop);

    const SheetRow& operator*() const { return row_; }
    const SheetRow* operator->() const { return &row_; }
    RowIterator& operator++();
    bool operator==(const RowIterator& other) const { return content_ == other.content_; }

private:
    void advance();

    const SheetContent* content_ = nullptr;
    RowLoop loop_;
    int next_ = 0;  // the next row number to read
    int emptyInARow_ = 0;
    std::size_t index_ = 0;  // the first stored row at or after next_
    SheetRow row_;
};

class WorkbookReader::Rows {
public:
    Rows(const SheetContent* content, const RowLoop& loop) : content_(content), loop_(loop) {}
    RowIterator begin() const { return RowIterator(content_, loop_); }
    RowIterator end() const { return RowIterator(); }

private:
    const SheetContent* content_;
    RowLoop loop_;
};

}  // namespace ov
