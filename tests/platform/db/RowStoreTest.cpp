// The row store against a plain model of its values, over more rows than one storage block and
// texts longer than one text block.
#include "platform/db/RowStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/QtPrint.h"

namespace ov {
namespace {

using Kind = RowStore::Kind;

struct Model {
    std::vector<std::vector<QVariant>> rows;  // invalid: null
};

void expectSame(const RowStore& store, const Model& model, const char* step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(store.rowCount(), static_cast<int>(model.rows.size()));
    for (int r = 0; r < store.rowCount(); ++r)
        for (int c = 0; c < store.columnCount(); ++c) {
            const QVariant& want = model.rows[r][c];
            ASSERT_EQ(store.isNull(r, c), !want.isValid()) << "row " << r << " column " << c;
            if (want.isValid()) {
                ASSERT_EQ(store.value(r, c), want) << "row " << r << " column " << c;
            }
            if (store.kind(c) == Kind::Text) {
                ASSERT_EQ(store.textAt(r, c).toString(), want.toString())
                    << "row " << r << " column " << c;
            }
        }
}

TEST(RowStoreTest, KeepsEveryValueAcrossBlocksEditsAndRemovals) {
    // Text, Int, a text column first set late, a column never set, Real.
    RowStore store({Kind::Text, Kind::Int, Kind::Text, Kind::Int, Kind::Real});
    Model model;
    const QString longText(70000, QChar(u'ş'));  // longer than a text block
    constexpr int kRows = 9000;                  // past two storage blocks
    for (int r = 0; r < kRows; ++r) {
        const int row = store.appendRow();
        std::vector<QVariant> values(5);
        if (r % 7 != 3) {
            const QString text = r == 4500 ? longText : QStringLiteral("satır %1 ığüşöç").arg(r);
            // Loaded rows come as UTF-8, which may take more bytes than characters.
            store.setTextUtf8(row, 0, text.toUtf8());
            values[0] = text;
        }
        if (r % 3 == 0) {
            store.setInt(row, 1, r * 1000LL);
            values[1] = qlonglong(r * 1000LL);
        }
        if (r >= 6000) {
            store.setText(row, 2, r % 2 ? QString() : QStringLiteral("geç %1").arg(r));
            values[2] = r % 2 ? QString(QLatin1String("")) : QStringLiteral("geç %1").arg(r);
        }
        store.setReal(row, 4, r / 4.0);
        values[4] = r / 4.0;
        model.rows.push_back(values);
    }
    expectSame(store, model, "loaded");

    // Edits: a shorter text in place, a longer one, a value set null, then set again.
    store.setText(10, 0, QStringLiteral("kısa"));
    model.rows[10][0] = QStringLiteral("kısa");
    store.setText(11, 0, QString(300, QChar(u'x')));
    model.rows[11][0] = QString(300, QChar(u'x'));
    store.setNull(12, 1);
    model.rows[12][1] = QVariant();
    store.setInt(12, 1, 7);
    model.rows[12][1] = qlonglong(7);
    store.setText(5, 2, QStringLiteral("erken"));  // a late column's early row
    model.rows[5][2] = QStringLiteral("erken");
    expectSame(store, model, "edited");

    // Removals at the start, across a block boundary, in the middle and at the end.
    for (int row : {0, 4096, 4095, 4500, kRows - 10, -1}) {
        if (row < 0)
            row = store.rowCount() - 1;  // the last one as it is then
        store.removeRow(row);
        model.rows.erase(model.rows.begin() + row);
    }
    expectSame(store, model, "removed");

    // Rows added after removals read as before, and ids still find their rows.
    const quint64 id = store.rowId(100);
    const int row = store.appendRow();
    model.rows.emplace_back(5);
    store.setInt(row, 3, 42);
    model.rows.back()[3] = qlonglong(42);
    expectSame(store, model, "appended");
    EXPECT_EQ(store.findRow(id), 100);
}

TEST(RowStoreTest, ColumnNeverSetReadsNullEverywhere) {
    RowStore store({Kind::Text, Kind::Int, Kind::Date, Kind::Variant});
    for (int r = 0; r < 5000; ++r)
        store.appendRow();
    store.removeRow(17);
    for (int r : {0, 4095, 4998})
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(store.isNull(r, c));
            EXPECT_FALSE(store.value(r, c).isValid());
            EXPECT_EQ(store.intAt(r, c), 0);
            EXPECT_TRUE(store.textAt(r, c).isEmpty());
        }
}

}  // namespace
}  // namespace ov
