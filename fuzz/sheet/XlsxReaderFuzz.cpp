// Fuzz entry of the workbook reader: any bytes must give a sheet or a SheetError, nothing else.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/sheet/WorkbookReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        ov::WorkbookReader reader = ov::WorkbookReader::fromData(bytes, QStringLiteral("fuzz"));
        ov::SheetRange used = reader.usedRange();
        ov::RowLoop loop{.firstRow = 1,
                         .columnCount = std::min(used.lastColumn, 64),
                         .stopAfterEmptyRows = 1 << 20};
        std::size_t chars = reader.activeSheetName().size();
        for (const ov::SheetRow& row : reader.rows(loop))
            for (const QString& cell : row.cells)
                chars += cell.size();
        chars += reader.text(used.lastRow, used.lastColumn).size();
        (void)chars;
    } catch (const ov::SheetError&) {
    }
    return 0;
}
