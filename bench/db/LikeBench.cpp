// SQLite's LIKE, replaced by the Turkish SQL Server matcher, on the pathological invoice-number
// criterion ('%_' fifteen times, then 'X'): the time per text grows linearly with the text's
// length (compare the per-character figure across lengths), and a search over 10,000 invoice
// numbers stays in milliseconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"

namespace {

const QString& pathological() {
    static const QString p = QStringLiteral("%_").repeated(15) + QStringLiteral("X");
    return p;
}

void BM_PathologicalPattern(benchmark::State& state) {
    const QString text = QStringLiteral("F-2024-").leftJustified(int(state.range(0)), u'7');
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::likeTurkishCi(text, pathological()));
    state.SetComplexityN(state.range(0));
    state.counters["ns_per_char"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_PathologicalPattern)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

void BM_SearchOverInvoiceNumbers(benchmark::State& state) {
    auto db = ov::Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    db->exec(QStringLiteral(
        "CREATE TABLE F (ID integer PRIMARY KEY, FaturaNo varchar(30) COLLATE TURKISH_CI)"));
    db->beginTransaction();
    for (int i = 0; i < 10000; ++i)
        db->exec(QStringLiteral("INSERT INTO F (FaturaNo) VALUES (?)"),
                 {QStringLiteral("F-2024-%1").arg(i, 6, 10, QLatin1Char('0'))});
    db->commit();
    for (auto _ : state)
        benchmark::DoNotOptimize(db->scalar(
            QStringLiteral("SELECT COUNT(*) FROM F WHERE FaturaNo LIKE ?"), {pathological()}));
}
BENCHMARK(BM_SearchOverInvoiceNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
