#include "platform/ui/DatasetExport.h"

#include "platform/db/DatasetModel.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"

bool ExportViewToExcel(ov::Dataset& Veri, const QString& DosyaAdi, QString* Yazilan) {
    // A temporary grid over the view's data: one column for every field, all rows.
    ov::DatasetModel model(&Veri);
    ov::DataGrid gecici;
    gecici.setModel(&model);
    gecici.fetchAll();
    const ov::GridExportResult r =
        gecici.exportToXlsx(DosyaAdi, ov::DataGrid::ExportColumns::AllFields);
    if (!r.ok) {
        hataGoster(r.error);
        return false;
    }
    if (Yazilan)
        *Yazilan = r.fileName;
    return true;
}
