#include "platform/ui/WorkbookGridExport.h"

#include <QDateTime>

#include "platform/sheet/WorkbookWriter.h"

namespace ov {

QString columnLetters(int column) {
    QString out;
    for (int c = column; c > 0; c = (c - 1) / 26)
        out.prepend(QChar('A' + (c - 1) % 26));
    return out;
}

namespace {

CellValue cellOf(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
            return CellValue::boolean(v.toBool());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            return CellValue::integer(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return CellValue::decimal(v.toDouble());
        case QMetaType::QDate:
            return CellValue::date(TDateTime::fromDate(v.toDate()));
        case QMetaType::QDateTime:
            return CellValue::date(TDateTime::fromDateTime(v.toDateTime()));
        default:
            return CellValue::text(v.toString());
    }
}

}  // namespace

GridExportResult WorkbookGridExportWriter::writeXlsx(const QString& path,
                                                     const GridExportTable& table) {
    try {
        WorkbookWriter writer;
        writer.setHeader(table.header);
        int widest = static_cast<int>(table.header.size());
        if (!table.header.isEmpty())
            writer.setBold(QStringLiteral("A1:%11").arg(columnLetters(widest)));
        int sheetRow = table.header.isEmpty() ? 1 : 2;
        for (const GridExportRow& row : table.rows) {
            std::vector<CellValue> cells(row.level);
            for (const QVariant& v : row.cells)
                cells.push_back(row.header ? CellValue::text(v.toString()) : cellOf(v));
            const int width = static_cast<int>(cells.size());
            widest = std::max(widest, width);
            if (row.header && width > row.level)
                writer.setBold(QStringLiteral("%1%3:%2%3")
                                   .arg(columnLetters(row.level + 1), columnLetters(width))
                                   .arg(sheetRow));
            writer.addRow(std::move(cells));
            ++sheetRow;
        }
        if (widest > 0)
            writer.setAutoFit(QStringLiteral("A1"), columnLetters(widest) + QLatin1Char('1'));
        return {true, writer.save(path), {}};
    } catch (const SheetError& e) {
        return {false, {}, QStringLiteral("HATA: ") + e.message()};
    }
}

}  // namespace ov
