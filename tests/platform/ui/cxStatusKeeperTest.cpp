#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>

#include "GridFixture.h"
#include "platform/ui/cxStatusKeeper.h"
#include "support/QtPrint.h"

using ov::DataGrid;

namespace {

// The invoice list of the main window: invoices keyed by FaturaID, lines by FaturaKalemID.
class KeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        invoices = ov::test::invoices();
        lines = ov::test::lines();
        grid.resize(800, 500);
        grid.setModel(invoices.get());
        grid.setKeyColumns({0});
        grid.setMultiSelection(true);
        grid.setDetail(grid.keyedDetail(lines.get(), 1, 0), [](DataGrid& d) {
            d.setKeyColumns({0});
            d.setMultiSelection(true);
        });
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        keeper.LoadExpanding = keeper.LoadSelection = keeper.LoadFocus = true;
        keeper.LoadFocusedItem = keeper.LoadFocusedView = keeper.LoadTopRecord = true;
        keeper.LoadWithDetails = true;
        keeper.SetView(&grid);
    }
    // A refresh as the forms do it: the query runs again and the rows come back anew.
    void refresh() {
        QList<QList<QStandardItem*>> rows;
        while (invoices->rowCount() > 0)
            rows << invoices->takeRow(0);
        for (auto& r : rows)
            invoices->appendRow(r);
    }
    int rowOfId(int id) { return grid.findRowByKey(id); }

    std::unique_ptr<QStandardItemModel> invoices;
    std::unique_ptr<QStandardItemModel> lines;
    DataGrid grid;
    TcxGridDBTableKeeper keeper{nullptr};
};

}  // namespace

TEST_F(KeeperTest, RestoresExpandedSelectedAndFocusedRowsAfterARefresh) {
    grid.setExpanded(rowOfId(1), true);
    grid.setSelectedRows({rowOfId(4), rowOfId(2)});
    grid.setCurrentRow(rowOfId(2));
    grid.setFocusedColumn(3);
    grid.view()->setFocus();
    keeper.Store();
    EXPECT_TRUE(keeper.SavedState().IsFocused);
    EXPECT_EQ(keeper.SavedState().RecordInfos().Count(), 4);

    refresh();
    invoices->removeRow(rowOfId(4));  // deleted meanwhile
    invoices->insertRow(0, {new QStandardItem, new QStandardItem("YENİ")});
    invoices->item(0, 0)->setData(9, Qt::EditRole);
    EXPECT_TRUE(grid.expandedRows().isEmpty());
    grid.clearSelection();

    keeper.Restore();
    EXPECT_EQ(grid.expandedRows(), QList<int>({rowOfId(1)}));
    EXPECT_FALSE(grid.isExpanded(rowOfId(9))) << "new rows stay collapsed";
    EXPECT_EQ(grid.selectedRows(), QList<int>({rowOfId(2)}));
    EXPECT_EQ(grid.currentRow(), rowOfId(2));
    EXPECT_EQ(grid.focusedColumn(), 3);

    keeper.Restore();  // the state is not used up
    EXPECT_EQ(grid.expandedRows(), QList<int>({rowOfId(1)}));
}

TEST_F(KeeperTest, WithoutLoadExpandingEveryRowEndsCollapsed) {
    grid.setExpanded(0, true);
    grid.setExpanded(2, true);
    keeper.Store();
    keeper.LoadExpanding = false;
    keeper.Restore();
    EXPECT_TRUE(grid.expandedRows().isEmpty());
}

TEST_F(KeeperTest, DetailRowsComeBackInTheViewThatHadTheFocus) {
    grid.setExpanded(rowOfId(1), true);
    grid.setSelectedRows({rowOfId(3)});
    DataGrid* detail = grid.detailGrid(rowOfId(1));
    ASSERT_NE(detail, nullptr);
    detail->setSelectedRows({detail->findRowByKey(11)});
    detail->setCurrentRow(detail->findRowByKey(11));
    detail->view()->setFocus();
    ASSERT_FALSE(grid.view()->hasFocus());
    keeper.Store();
    ASSERT_EQ(keeper.SavedState().RecordInfos().Items(0)->ViewInfos().Count(), 1);

    refresh();
    grid.clearSelection();
    keeper.Restore();
    DataGrid* again = grid.detailGrid(rowOfId(1));
    ASSERT_NE(again, nullptr) << "the open detail is open again";
    EXPECT_EQ(again->selectedRows(), QList<int>({again->findRowByKey(11)}));
    EXPECT_EQ(again->currentRow(), again->findRowByKey(11));
    EXPECT_TRUE(grid.selectedRows().isEmpty())
        << "the master view had no focus: its selection is not restored";
}

TEST_F(KeeperTest, TopRowIsRestoredByPosition) {
    for (int i = 0; i < 200; ++i) {
        QList<QStandardItem*> r{new QStandardItem, new QStandardItem(QString("F-%1").arg(i))};
        r[0]->setData(100 + i, Qt::EditRole);
        invoices->appendRow(r);
    }
    grid.setTopViewRow(50);
    keeper.Store();
    EXPECT_EQ(keeper.SavedState().TopRecordIndex, 50);
    grid.setTopViewRow(0);
    keeper.Restore();
    EXPECT_EQ(grid.topViewRow(), 50);
}
