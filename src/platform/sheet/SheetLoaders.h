#pragma once

// The two file formats behind WorkbookReader; private to the workbook layer.

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/sheet/SheetContent.h"
#include "platform/sheet/SheetError.h"

namespace ov {

// displayName names the file in the messages.
std::unique_ptr<SheetContent> loadXlsx(const QByteArray& fileBytes, const QString& displayName);
std::unique_ptr<SheetContent> loadXls(const QByteArray& fileBytes, const QString& displayName);

// The messages of the layer, one place for their wording.
namespace sheet_errors {
SheetError notFound(const QString& name);
SheetError unreadable(const QString& name, const QString& reason);
SheetError notAWorkbook(const QString& name);
SheetError unsupported(const QString& name, const QString& what);
SheetError damaged(const QString& name, const QString& detail);
SheetError noSheet(const QString& name);
}  // namespace sheet_errors

}  // namespace ov
