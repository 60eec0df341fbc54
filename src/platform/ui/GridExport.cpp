#include "platform/ui/GridExport.h"

#include "platform/ui/WorkbookGridExport.h"

namespace ov {

namespace {
GridExportWriter* g_writer = nullptr;
}

GridExportWriter* gridExportWriter() {
    static WorkbookGridExportWriter workbook;
    return g_writer ? g_writer : &workbook;
}

GridExportWriter* setGridExportWriter(GridExportWriter* writer) {
    GridExportWriter* previous = gridExportWriter();
    g_writer = writer;
    return previous;
}

}  // namespace ov
