// The grid as users drive it: clicks on captions and on the row indicator's box, the keys that
// open and close a row's details, and master rows whose details lie beyond what the lists
// have fetched.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "GridFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/KeyedRows.h"
#include "support/QtPrint.h"

using ov::DataGrid;

namespace {

// Clicks the middle of a column's caption.
void clickCaption(DataGrid& grid, int column) {
    QHeaderView* h = grid.view()->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(column) + h->sectionSize(column) / 2,
                   h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// Clicks the expander box of a row (a model row).
void clickExpander(DataGrid& grid, int row) {
    QHeaderView* v = grid.view()->verticalHeader();
    const int vr = grid.viewRow(row);
    const QPoint p(v->width() / 2, v->sectionViewportPosition(vr) + grid.baseRowHeight() / 2);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

QStringList columnTexts(const DataGrid& grid, int column) {
    QStringList out;
    for (int vr = 0; vr < grid.rowCount(); ++vr)
        out << grid.value(grid.modelRow(vr), column).toString();
    return out;
}

class DataGridInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = ov::test::invoices();
        detail = ov::test::lines();
        grid.resize(800, 400);
        grid.setModel(model.get());
        grid.setSortingEnabled(true);
        grid.setDetail(grid.keyedDetail(detail.get(), 1, 0));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QStandardItemModel> detail;
    DataGrid grid;
};

}  // namespace

TEST_F(DataGridInputTest, ACaptionClickSortsAndASecondOneReverses) {
    const int no = grid.columnByName("FaturaNo");
    clickCaption(grid, no);
    EXPECT_EQ(grid.sortColumn(), no);
    EXPECT_EQ(grid.sortOrder(), Qt::AscendingOrder);
    // Turkish order: "Ç" comes after "C" and before "D", so before "F".
    EXPECT_EQ(columnTexts(grid, no), QStringList({"ÇKS-010", "FTR-001", "FTR-002", "FTR-003"}));
    clickCaption(grid, no);
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(columnTexts(grid, no), QStringList({"FTR-003", "FTR-002", "FTR-001", "ÇKS-010"}));

    const int tutar = grid.columnByName("FaturaTutari");
    clickCaption(grid, tutar);  // another caption starts ascending, by value not text
    EXPECT_EQ(grid.sortColumn(), tutar);
    EXPECT_EQ(columnTexts(grid, no), QStringList({"ÇKS-010", "FTR-001", "FTR-003", "FTR-002"}));
}

TEST_F(DataGridInputTest, ACaptionClickDoesNotSortWhereSortingIsOff) {
    grid.setSortingEnabled(false);
    clickCaption(grid, grid.columnByName("FaturaNo"));
    EXPECT_EQ(grid.sortColumn(), -1);
    EXPECT_EQ(columnTexts(grid, 1), QStringList({"FTR-003", "FTR-001", "FTR-002", "ÇKS-010"}));
}

TEST_F(DataGridInputTest, TheExpanderBoxOpensAndClosesTheDetails) {
    clickExpander(grid, 2);
    ASSERT_TRUE(grid.isExpanded(2));
    EXPECT_EQ(grid.detailGrid(2)->rowCount(), 1);
    clickExpander(grid, 0);
    ASSERT_TRUE(grid.isExpanded(0));
    EXPECT_EQ(grid.detailGrid(0)->rowCount(), 3);
    clickExpander(grid, 2);
    EXPECT_FALSE(grid.isExpanded(2));
    EXPECT_TRUE(grid.isExpanded(0));
}

TEST_F(DataGridInputTest, PlusAndMinusKeysAsTyped) {
    // "+" is shifted on many keyboards and also sits on the keypad.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool expanded;
    } cases[] = {
        {Qt::Key_Plus, Qt::NoModifier, true},     {Qt::Key_Minus, Qt::NoModifier, false},
        {Qt::Key_Plus, Qt::ShiftModifier, true},  {Qt::Key_Minus, Qt::KeypadModifier, false},
        {Qt::Key_Plus, Qt::KeypadModifier, true}, {Qt::Key_Minus, Qt::ShiftModifier, false},
    };
    grid.view()->setFocus();
    grid.setCurrentRow(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " mods " << int(c.mods));
        QTest::keyClick(grid.view(), c.key, c.mods);
        EXPECT_EQ(grid.isExpanded(1), c.expanded);
    }
    QTest::keyClick(grid.view(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_FALSE(grid.isExpanded(1)) << "Ctrl++ is not the expand key";
}

namespace {

// Invoices and their lines in an in-memory database: invoice i has i % 7 + 1 lines, the lines
// ordered by invoice as the main window reads them.
struct LinesDatabase {
    std::unique_ptr<ov::Connection> db = ov::Connection::sqlite(":memory:");
    ov::Dataset invoices{db.get()};
    ov::Dataset lines{db.get()};

    explicit LinesDatabase(int count) {
        db->exec("CREATE TABLE OV_Fatura (FaturaID INTEGER PRIMARY KEY, FaturaNo VARCHAR(30))");
        db->exec(
            "CREATE TABLE OV_FaturaKalem (FaturaKalemID INTEGER PRIMARY KEY, FaturaID INT, "
            "Sira INT, ParcaKodu VARCHAR(30))");
        db->beginTransaction();
        int line = 0;
        for (int i = 1; i <= count; ++i) {
            db->exec("INSERT INTO OV_Fatura VALUES (?, ?)", {i, QStringLiteral("F-%1").arg(i)});
            for (int s = 1; s <= i % 7 + 1; ++s)
                db->exec("INSERT INTO OV_FaturaKalem VALUES (?, ?, ?, ?)",
                         {++line, i, s, QStringLiteral("P-%1-%2").arg(i).arg(s)});
        }
        db->commit();
        invoices.setSql("SELECT * FROM OV_Fatura ORDER BY FaturaID");
        invoices.open();
        lines.setSql("SELECT * FROM OV_FaturaKalem ORDER BY FaturaID, Sira");
        lines.open();
    }
    int linesOf(int id) {
        return db->scalar("SELECT COUNT(*) FROM OV_FaturaKalem WHERE FaturaID = ?", {id}).toInt();
    }
};

}  // namespace

TEST(DataGridDetailTest, AMasterRowFarDownShowsAllItsLines) {
    LinesDatabase data(2000);
    ov::DatasetModel invoiceModel(&data.invoices);
    ov::DatasetModel lineModel(&data.lines);
    DataGrid grid;
    grid.resize(900, 500);
    grid.setModel(&invoiceModel);
    grid.setDetail(grid.keyedDetail(&lineModel, lineModel.columnCount() > 1 ? 1 : 0, 0));
    grid.show();
    ASSERT_LT(lineModel.rowCount(), data.lines.recordCount()) << "lines are fetched lazily";

    const struct { int row; } cases[] = {{0}, {3}, {255}, {1500}, {1999}};
    grid.fetchAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const int id = grid.value(c.row, 0).toInt();
        grid.setExpanded(c.row, true);
        ASSERT_NE(grid.detailGrid(c.row), nullptr);
        EXPECT_EQ(grid.detailGrid(c.row)->rowCount(), data.linesOf(id));
        EXPECT_EQ(grid.detailGrid(c.row)->value(0, 3).toString(), QStringLiteral("P-%1-1").arg(id));
        grid.setExpanded(c.row, false);
    }
}

TEST(DataGridDetailTest, TheDetailedExportHasEveryLineOfEveryInvoice) {
    LinesDatabase data(2000);
    ov::DatasetModel invoiceModel(&data.invoices);
    ov::DatasetModel lineModel(&data.lines);
    DataGrid grid;
    grid.setModel(&invoiceModel);
    grid.setDetail(grid.keyedDetail(&lineModel, 1, 0));
    const ov::GridExportTable table =
        grid.exportTable(DataGrid::ExportColumns::VisibleColumns, true);
    int masters = 0, lineRows = 0, headers = 0;
    QHash<QString, int> perInvoice;
    QString current;
    for (const ov::GridExportRow& r : table.rows) {
        if (r.level == 0) {
            ++masters;
            current = r.cells.value(0).toString();
        } else if (r.header) {
            ++headers;
        } else {
            ++lineRows;
            ++perInvoice[current];
        }
    }
    const int allLines = data.db->scalar("SELECT COUNT(*) FROM OV_FaturaKalem").toInt();
    EXPECT_EQ(masters, 2000);
    EXPECT_EQ(headers, 2000) << "every invoice has lines, each block under its header";
    EXPECT_EQ(lineRows, allLines);
    for (int id : {1, 700, 1999})
        EXPECT_EQ(perInvoice.value(QString::number(id)), data.linesOf(id)) << id;
}

TEST(DataGridDetailTest, DetailsFollowTheLinesWhenTheListIsOpenedAgain) {
    LinesDatabase data(300);
    ov::DatasetModel invoiceModel(&data.invoices);
    ov::DatasetModel lineModel(&data.lines);
    auto index = std::make_shared<ov::KeyedRowIndex>(&lineModel, 1);
    ov::KeyedRowsProxy rows(index, QStringLiteral("299"));
    EXPECT_EQ(rows.rowCount(), data.linesOf(299));
    data.db->exec("INSERT INTO OV_FaturaKalem VALUES (100000, 299, 99, 'P-NEW')");
    data.lines.close();
    EXPECT_EQ(rows.rowCount(), 0) << "a closed list has no lines";
    data.lines.open();
    EXPECT_EQ(rows.rowCount(), data.linesOf(299));
    EXPECT_EQ(rows.index(rows.rowCount() - 1, 3).data().toString(), QStringLiteral("P-NEW"));
}

TEST(DataGridWidthTest, WidthsFitTheFirstRowsAfterAnEmptyStart) {
    // The list opens empty first (no rows for today), then a search brings rows.
    auto db = ov::Connection::sqlite(":memory:");
    db->exec("CREATE TABLE OV_Fatura (FaturaID INTEGER PRIMARY KEY, SaticiStr VARCHAR(60))");
    ov::Dataset ds(db.get());
    ds.setSql("SELECT * FROM OV_Fatura");
    ov::DatasetModel model(&ds);
    DataGrid grid;
    grid.setModel(&model);
    ds.open();
    grid.setItems({"FaturaID", "SaticiStr"});
    const int empty = grid.columnWidth(1);
    EXPECT_GE(empty, grid.view()->horizontalHeader()->sectionSizeHint(1))
        << "an empty list's columns show their captions";
    const QString name = QStringLiteral("ANADOLU MÜŞAVİRLİK VE DIŞ TİCARET ANONİM ŞİRKETİ");
    db->exec("INSERT INTO OV_Fatura VALUES (1, ?)", {name});
    ds.close();
    ds.open();
    grid.setItems({"FaturaID", "SaticiStr"});
    EXPECT_GT(grid.columnWidth(1), empty);
    EXPECT_GE(grid.columnWidth(1),
              std::min(280, grid.view()->fontMetrics().horizontalAdvance(name)))
        << "wide enough for the text, up to the fitting limit";
}
