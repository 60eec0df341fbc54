#pragma once

#include "platform/ui/GridExport.h"

namespace ov {

// Grid exports written by the workbook layer: the header row in bold, detail rows moved one
// column to the right per level under their own bold header, widths fitted to the texts.
class WorkbookGridExportWriter : public GridExportWriter {
public:
    GridExportResult writeXlsx(const QString& path, const GridExportTable& table) override;
};

}  // namespace ov
