// An Archive with a 20 MB Base64 Data text, set and written (goal: < 200 ms).
#include <benchmark/benchmark.h>

#include "partnerdocs/Archive.h"
#include "platform/text/TurkishText.h"

namespace {

void archiveWrite(benchmark::State& state) {
    // 15 MB of PDF bytes give 20 MB of Base64 with its line breaks.
    QByteArray pdf(15 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < pdf.size(); ++i) {
        pdf[i] = char(i * 131 % 251);
    }
    const QString data = QString::fromLatin1(ov::base64WithLineBreaks(pdf));
    qsizetype bytes = 0;
    for (auto _ : state) {
        ov::xml::Document doc;
        IXMLArchive* a = GetArchive(doc);
        a->Set_ActionCode(QStringLiteral("ARCHIVE"));
        IXMLArchive_JobOrder_Documents* d = a->Get_JobOrder()->Get_Documents()->Add();
        d->Set_Description(QStringLiteral("x.pdf"));
        d->Set_DocType(QStringLiteral("INVOICE_IMAGE"));
        d->Set_Data(data);
        const QByteArray xml = doc.toUtf8();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(archiveWrite)->Unit(benchmark::kMillisecond);

}  // namespace
