#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include "SampleModel.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/cxStatusKeeper.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 50;

// Model set, shown and painted for the first time.
void BM_FirstScreen(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    for (auto _ : state) {
        ov::DataGrid grid;
        grid.resize(1200, 700);
        grid.setModel(&model);
        grid.setFooterSum(3, 2);
        grid.show();
        benchmark::DoNotOptimize(grid.view()->viewport()->grab());
    }
}
BENCHMARK(BM_FirstScreen)->Unit(benchmark::kMillisecond);

void BM_ScrollToEndAndPaint(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    ov::DataGrid grid;
    grid.resize(1200, 700);
    grid.setModel(&model);
    grid.show();
    for (auto _ : state) {
        QScrollBar* bar = grid.view()->verticalScrollBar();
        bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
        benchmark::DoNotOptimize(grid.view()->viewport()->grab());
    }
}
BENCHMARK(BM_ScrollToEndAndPaint)->Unit(benchmark::kMillisecond);

void BM_SortNumbers(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    ov::DataGrid grid;
    grid.setModel(&model);
    bool up = true;
    for (auto _ : state) {
        grid.sortByColumn(3, up ? Qt::AscendingOrder : Qt::DescendingOrder);
        up = !up;
    }
}
BENCHMARK(BM_SortNumbers)->Unit(benchmark::kMillisecond);

void BM_SortTexts(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    ov::DataGrid grid;
    grid.setModel(&model);
    bool up = true;
    for (auto _ : state) {
        grid.sortByColumn(1, up ? Qt::AscendingOrder : Qt::DescendingOrder);
        up = !up;
    }
}
BENCHMARK(BM_SortTexts)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndReadBack(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    ov::DataGrid grid;
    grid.setModel(&model);
    grid.setMultiSelection(true);
    for (auto _ : state) {
        grid.view()->selectAll();
        benchmark::DoNotOptimize(grid.selectedRows().size());
        grid.clearSelection();
    }
}
BENCHMARK(BM_SelectAllAndReadBack)->Unit(benchmark::kMillisecond);

void BM_FooterSum(benchmark::State& state) {
    SampleModel model(kRows, kColumns);
    ov::DataGrid grid;
    grid.setModel(&model);
    for (auto _ : state) {
        grid.setFooterSum(3, 2);
        benchmark::DoNotOptimize(grid.footerSum(3));
    }
}
BENCHMARK(BM_FooterSum)->Unit(benchmark::kMillisecond);

void BM_ExportTable(benchmark::State& state) {
    SampleModel model(kRows, 10);
    ov::DataGrid grid;
    grid.setModel(&model);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            grid.exportTable(ov::DataGrid::ExportColumns::AllFields).rows.size());
}
BENCHMARK(BM_ExportTable)->Unit(benchmark::kMillisecond);

// Store and restore of a 100,000-row list with every 100th, or every other, row selected.
void BM_KeeperStoreRestore(benchmark::State& state) {
    const int step = static_cast<int>(state.range(0));
    SampleModel model(kRows, 10);
    ov::DataGrid grid;
    grid.setModel(&model);
    grid.setKeyColumns({0});
    grid.setMultiSelection(true);
    QList<int> rows;
    for (int r = 0; r < kRows; r += step)
        rows << r;
    grid.setSelectedRows(rows);
    TcxGridDBTableKeeper keeper(nullptr);
    keeper.LoadExpanding = keeper.LoadSelection = keeper.LoadFocus = true;
    keeper.LoadFocusedItem = keeper.LoadTopRecord = keeper.LoadWithDetails = true;
    keeper.SetView(&grid);
    for (auto _ : state) {
        keeper.Store();
        keeper.Restore();
    }
}
BENCHMARK(BM_KeeperStoreRestore)->Arg(100)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
