// A CustDec with 999 items, every child set, built and written (goal: < 50 ms).
#include <benchmark/benchmark.h>

#include "CustDecFill.h"

namespace {

using custdec_bench::buildCustDec;

void custDecBuildAndWrite(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        ov::xml::Document doc;
        buildCustDec(doc, int(state.range(0)));
        const QByteArray xml = doc.toUtf8();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(custDecBuildAndWrite)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace
