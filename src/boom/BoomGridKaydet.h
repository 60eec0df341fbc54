#pragma once

#include <QString>

#include <QStringList>

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// The xlsx commands of the BOOM report windows: the save dialog proposes `onerilen`; with a
// name chosen the grid is written with its shown columns and every group and detail level
// expanded, "BİLGİ: Dosyanız <name> adıyla kaydedilmiştir." is shown and the file is opened. A
// name without an extension gets ".xlsx". False when cancelled or the file could not be written
// (the error has been shown).
bool BOOMGridKaydet(const ov::DataGrid& grid, const QString& baslik, const QString& onerilen);

// The list exports of the BOOM screens (ExportViewToExcel): the save dialog proposes
// `onerilen`; the fields named in `gizli` are left out of the file and shown again afterwards,
// also when the export fails; then the "BİLGİ:" message and the file opened.
bool BOOMVeriKaydet(ov::Dataset& d, const QString& onerilen, const QStringList& gizli = {});
