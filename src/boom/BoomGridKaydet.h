#pragma once

#include <QString>

#include <QStringList>
#include <initializer_list>
#include <utility>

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

// The columns a BOOM grid shows of its dataset's visible fields: these, in this order, under
// these captions; the other visible fields stay in the dataset (and its file export) but not on
// screen. Call after the dataset opened.
void BOOMGridSutunlari(ov::DataGrid* grid,
                       std::initializer_list<std::pair<const char*, const char*>> sutunlar);
