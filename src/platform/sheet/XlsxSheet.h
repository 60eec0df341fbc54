#pragma once

// The cells of an xlsx sheet part; private to the workbook layer.

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetContent.h"

namespace ov {

// What a cell's type, style and value stand for.
struct XlsxCellRules {
    const std::vector<NumberDisplay>& styles;  // number display of each cell style
    bool date1904 = false;
};

// A cell the file got wrong; the message goes into the damaged-file error.
struct XlsxCellFailure {
    QString what;
};

// The cell of a <c> with its type (t), style (s), the text of its <v> elements and of its
// <is>. False when it holds no value; `text` holds the text of a Text or Error cell that is
// not shared. Throws XlsxCellFailure.
bool xlsxCell(const XlsxCellRules& rules, QStringView type, int style, bool hasValue,
              QString& value, bool hasInline, QString& inlineText, SheetCell& cell, QString& text);

// Excel escapes characters XML cannot carry as _xHHHH_.
QString decodeEscapes(QString text);

// A number of plain ASCII text, blanks around it allowed.
bool parseAsciiDouble(const char* begin, const char* end, double& value);

// Reads the rows of a stretch of <sheetData> that holds nothing but <row> elements in the plain
// form (UTF-8, no prefixed element names, comments, CDATA, DTD entities or line-break
// normalisation to do). False when it holds anything else or anything damaged: the slow
// reader then reads the whole sheet, and gives the error. `prefixes` are the attribute prefixes
// the root declares; `first` says whether the stretch begins the sheet data.
bool scanXlsxRows(const char* begin, const char* end, bool first,
                  const std::vector<std::string>& prefixes, const XlsxCellRules& rules,
                  CellBlockWriter& out);

}  // namespace ov
