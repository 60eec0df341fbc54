#pragma once

// The active sheet as the loaders leave it; private to the workbook layer. Cells are kept
// packed (a few bytes each) and texts in one buffer, so that a sheet takes little more memory
// than its file.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sheet/WorkbookReader.h"

namespace ov {

// Excel's own limits; a reference beyond them marks a damaged file.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetColumns = 16384;

enum class CellKind : std::uint8_t { Number, Date, Time, Text, Boolean, Error };

// Texts one after another in UTF-8, half the room of UTF-16 for the mostly Latin texts of a
// sheet; a text is its index.
class TextPool {
public:
    int add(QStringView text);
    int addUtf8(std::string_view text);  // valid UTF-8
    QString at(int index) const;
    bool isEmpty(int index) const { return begin(index) == ends_[index]; }
    int size() const { return static_cast<int>(ends_.size()); }
    void reserve(std::size_t count) { ends_.reserve(count); }
    void squeeze();

private:
    std::uint32_t begin(int index) const { return index == 0 ? 0 : ends_[index - 1]; }
    std::vector<char> bytes_;
    std::vector<std::uint32_t> ends_;
};

// A cell as read back; Text and Error cells point into the shared texts or their block's own.
struct SheetCell {
    int column = 0;
    CellKind kind = CellKind::Number;
    bool shared = false;  // text in SheetContent::shared (else in the block's texts)
    int text = -1;        // Text and Error
    double number = 0.0;  // Number; Date and Time in days since 30.12.1899; Boolean 0 or 1
};

// The packed cells of a stretch of rows, with the texts that are not shared.
struct CellBlock {
    std::vector<std::uint8_t> bytes;
    TextPool texts;
};

struct SheetRowRef {
    int number = 0;
    std::uint32_t block = 0;
    std::uint32_t offset = 0;  // into the block's bytes
    std::uint32_t size = 0;
    bool ordered = true;  // columns strictly rising as written
};

// Writes rows into a block: cells of a row in any order, a row number again later.
class CellBlockWriter {
public:
    void beginRow(int number);
    void add(const SheetCell& cell);                            // a number or a shared text
    void addText(int column, CellKind kind, QStringView text);  // a text of the block
    void addUtf8Text(int column, CellKind kind, std::string_view text);
    void endRow();
    // The same for a cell of any row, closing and opening rows as the row changes.
    void addTo(int row, const SheetCell& cell);
    void addTextTo(int row, int column, CellKind kind, QStringView text);

    CellBlock block;
    std::vector<SheetRowRef> rows;  // block index still 0

private:
    void encode(const SheetCell& cell);
    bool open_ = false;
    int lastColumn_ = 0;
};

// Reads the packed cells of one row in order.
class CellCursor {
public:
    CellCursor(const std::uint8_t* begin, const std::uint8_t* end) : at_(begin), end_(end) {}
    bool next(SheetCell& cell);

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    int column_ = 0;
};

struct SheetContent {
    QStringList sheetNames;
    int activeSheet = 0;
    TextPool shared;
    std::vector<CellBlock> blocks;
    std::vector<SheetRowRef> rows;  // by row number once finished
    SheetRange range;
    bool date1904 = false;  // a date Excel cannot show reads as its serial in this system

    // Takes a writer's rows as the next block.
    void append(CellBlockWriter&& writer);
    // The first shared text index past the table, in file order; -1 when there is none.
    int firstMissingShared() const;
    // Sorts rows and cells (a later duplicate of a cell wins), drops empty cells and rows and
    // computes the used range.
    void finish();
    QString cellText(const SheetCell& cell, const SheetRowRef& row) const;
    const SheetRowRef* findRow(int number) const;
    CellCursor cells(const SheetRowRef& row) const;
};

// An A1-style address ("BF20001", "$A$1", "C") into 1-based row and column; the row is 0 when
// the address has none. False when it is no address or lies beyond Excel's limits.
bool parseCellAddress(QStringView address, int& row, int& column);

}  // namespace ov
