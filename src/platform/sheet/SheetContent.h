#pragma once

// The active sheet as the loaders leave it; private to the workbook layer.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/sheet/WorkbookReader.h"

namespace ov {

// Excel's own limits; a reference beyond them marks a damaged file.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetColumns = 16384;

enum class CellKind : std::uint8_t { Number, Date, Time, Text, Boolean, Error };

struct SheetCell {
    int column = 0;
    CellKind kind = CellKind::Number;
    int text = -1;        // Text and Error: index into SheetContent::strings
    double number = 0.0;  // Number; Date and Time in days since 30.12.1899; Boolean 0 or 1
};

struct SheetRowCells {
    int number = 0;
    std::vector<SheetCell> cells;  // by column
};

struct SheetContent {
    QStringList sheetNames;
    int activeSheet = 0;
    std::vector<QString> strings;
    std::vector<SheetRowCells> rows;  // by row number
    SheetRange range;
    bool date1904 = false;  // a date Excel cannot show reads as its serial in this system

    // Sorts rows and cells (a later duplicate of a cell wins), drops empty cells and rows and
    // computes the used range.
    void finish();
    QString cellText(const SheetCell& cell) const;
    const SheetRowCells* findRow(int number) const;
};

// An A1-style address ("BF20001", "$A$1", "C") into 1-based row and column; the row is 0 when
// the address has none. False when it is no address or lies beyond Excel's limits.
bool parseCellAddress(QStringView address, int& row, int& column);

}  // namespace ov
