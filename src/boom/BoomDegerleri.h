#pragma once

#include <QVariant>

#include "platform/db/Cursor.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

// A cursor's date and quantity columns as the BOOM figures read them: a null date is the empty
// date, a null quantity counts as 0 (quantities of 4 decimals).
inline ov::TDateTime BOOMTarihOku(const ov::Cursor& c, int i) {
    if (c.isNull(i))
        return {};
    const QVariant v = c.value(i);
    if (v.typeId() == QMetaType::QString)
        return ov::TDateTime::fromDatabaseText(v.toString());
    return ov::TDateTime::fromDateTime(v.toDateTime());
}

inline ov::Currency BOOMMiktarOku(const ov::Cursor& c, int i) {
    return c.isNull(i) ? ov::Currency() : ov::Currency::fromDouble(c.toDouble(i));
}
