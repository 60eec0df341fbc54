#pragma once

// Small workbooks for the register load tests, and the rows a query gives as text.

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "platform/db/AdHocQuery.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"

namespace ov::test {

// A sheet by its rows: row number -> cells from column A. Row 1 is a heading; rows not named
// are empty.
using Sayfa = std::map<int, std::vector<CellValue>>;

inline WorkbookReader beyanKitabi(const Sayfa& sayfa) {
    static QTemporaryDir klasor;
    static int sayac = 0;
    WorkbookWriter w;
    w.setHeader({"A", "B", "C", "D", "E", "F", "G"});
    int son = 1;
    for (const auto& [no, hucreler] : sayfa) {
        for (++son; son < no; ++son)
            w.addRow({});
        w.addRow(hucreler);
    }
    return WorkbookReader::open(w.save(klasor.filePath(QStringLiteral("s%1.xlsx").arg(++sayac))));
}

// Each row of the query as its fields' texts joined by "|".
inline QStringList sorguSatirlari(Connection& db, const QString& sql,
                                  const QVariantList& degerler) {
    QStringList l;
    TSorgu q = SorguAc(sql, db, degerler);
    for (q->first(); !q->eof(); q->next()) {
        QStringList s;
        for (int i = 0; i < q->fieldCount(); ++i)
            s << q->field(i).asString();
        l << s.join(u'|');
    }
    return l;
}

}  // namespace ov::test
