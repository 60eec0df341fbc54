#include "platform/db/DbError.h"

namespace ov {

DbError::DbError(const QString& text, const QString& sql)
    : std::runtime_error(text.toStdString()), text_(text), sql_(sql) {}

}  // namespace ov
