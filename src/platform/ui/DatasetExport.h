#pragma once

#include <QString>

namespace ov {
class Dataset;
}

// Writes every field and row of a list's data to an Excel workbook (".xls" names become
// ".xlsx"); the written name in Yazilan. False after an error, which has been shown.
bool ExportViewToExcel(ov::Dataset& Veri, const QString& DosyaAdi, QString* Yazilan = nullptr);
