#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ov {

// What a grid export writes: a header row, then the rows as the grid shows them. Detail rows
// (level 1) follow their master row, each detail block led by its own header row.
struct GridExportRow {
    int level = 0;
    bool header = false;
    QVariantList cells;
};

struct GridExportTable {
    QStringList header;
    QList<GridExportRow> rows;
};

// The outcome of an export: the file written (an ".xls" name becomes ".xlsx"), or the error.
struct GridExportResult {
    bool ok = false;
    QString fileName;
    QString error;
};

// Writes a grid export as an .xlsx workbook: the workbook layer's writer unless a test
// installed another.
class GridExportWriter {
public:
    virtual ~GridExportWriter() = default;
    virtual GridExportResult writeXlsx(const QString& path, const GridExportTable& table) = 0;
};

// The letters of a sheet column: 1 -> "A", 27 -> "AA".
QString columnLetters(int column);

// The writer grids export through.
GridExportWriter* gridExportWriter();
// Installs `writer` (not owned; nullptr restores the workbook writer), returns the previous.
GridExportWriter* setGridExportWriter(GridExportWriter* writer);

}  // namespace ov
