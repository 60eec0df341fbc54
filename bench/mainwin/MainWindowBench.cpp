#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "DemoDatabase.h"
#include "DemoWindow.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"

namespace {

struct Demo {
    QTemporaryDir dir;
    QString file;
    Demo() : file(dir.filePath(QStringLiteral("demo.db"))) { DemoVeritabaniOlustur(file); }
};

Demo& demo() {
    static Demo d;
    return d;
}

}  // namespace

// The invoice search over 5,000 invoices and 50,000 lines: from the click to the first rows
// painted in the list (a 31-day range, unapproved included: about half the invoices).
static void BM_InvoiceSearchFirstRows(benchmark::State& state) {
    DemoAnaPencere p(demo().file, demo().dir.path());
    TfrmMain& w = *p.w;
    w.DateTimePicker1->setDate(QDate::currentDate().addDays(-31));
    w.CB_OnaysizGoster->setChecked(true);
    w.CB_Kapatildi->setChecked(true);
    int satir = 0;
    for (auto _ : state) {
        w.BitBtn_F_SorgulaClick();
        w.cxGrid1DBTableView1->view()->repaint();
        QApplication::processEvents();
        satir = w.cxGrid1DBTableView1->rowCount();
    }
    state.counters["invoices"] = w.AQOV_Fatura->recordCount();
    state.counters["rows_shown"] = satir;
}
BENCHMARK(BM_InvoiceSearchFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
