#include "platform/ui/GridExport.h"

namespace ov {

namespace {
GridExportWriter* g_writer = nullptr;
}

GridExportWriter* gridExportWriter() {
    return g_writer;
}

GridExportWriter* setGridExportWriter(GridExportWriter* writer) {
    GridExportWriter* previous = g_writer;
    g_writer = writer;
    return previous;
}

}  // namespace ov
