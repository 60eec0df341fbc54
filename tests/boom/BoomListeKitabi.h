#pragma once

// The maker's BOOM list as a workbook: the 8-column header row, then the given rows as texts
// (an empty text stays an empty cell).

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/sheet/WorkbookWriter.h"

namespace ov::test {

inline QString boomListesiYaz(const QString& dosya, const QList<QStringList>& satirlar) {
    ov::WorkbookWriter w(QStringLiteral("BOOM"));
    w.setHeader({"Araç", "Zaman", "Parça", "Tanım", "Miktar", "Birim", "Ted.", "Ted. Adı"});
    for (const QStringList& s : satirlar) {
        std::vector<ov::CellValue> hucreler;
        for (const QString& h : s)
            hucreler.push_back(h.isEmpty() ? ov::CellValue() : ov::CellValue::text(h));
        w.addRow(hucreler);
    }
    return w.save(dosya);
}

}  // namespace ov::test
