// Reading a 5,000-line UBL invoice (about 10 MB) and walking every value the e-invoice import
// reads, against `xmllint --noout` parsing the same file. Prints the ratio; the goal is <= 2.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "../../fuzz/ubl/UblInvoiceWalk.h"

namespace {

constexpr int kLines = 5000;

QByteArray invoiceLine(int n) {
    const QByteArray id = QByteArray::number(n);
    QByteArray properties;
    for (int p = 0; p < 6; ++p) {
        properties += "      <AdditionalItemProperty>\n        <Name>Özellik " +
                      QByteArray::number(p) + "</Name>\n        <Value>Değer " + id +
                      "</Value>\n      </AdditionalItemProperty>\n";
    }
    return "  <InvoiceLine>\n    <ID>" + id + "</ID>\n    <Note>Satır notu " + id +
           "</Note>\n    <InvoicedQuantity unitCode=\"C62\">" + QByteArray::number(n % 97 + 1) +
           "</InvoicedQuantity>\n    <LineExtensionAmount currencyID=\"EUR\">" +
           QByteArray::number(n * 12.5, 'f', 2) +
           "</LineExtensionAmount>\n    <Delivery>\n      <DeliveryTerms>\n        <ID "
           "schemeID=\"INCOTERMS\">FCA</ID>\n      </DeliveryTerms>\n      <DeliveryTerms>\n"
           "        <ID schemeID=\"ODEME\">PESIN</ID>\n      </DeliveryTerms>\n      <Shipment>\n"
           "        <ID>" +
           id +
           "</ID>\n        <GoodsItem>\n          <RequiredCustomsID>8708.30.91.00.00"
           "</RequiredCustomsID>\n          <GrossWeightMeasure unitCode=\"KGM\">1.250"
           "</GrossWeightMeasure>\n        </GoodsItem>\n      </Shipment>\n    </Delivery>\n"
           "    <TaxTotal>\n      <TaxAmount currencyID=\"EUR\">0.00</TaxAmount>\n      "
           "<TaxSubtotal>\n        <TaxableAmount currencyID=\"EUR\">100.00</TaxableAmount>\n"
           "        <TaxAmount currencyID=\"EUR\">0.00</TaxAmount>\n        <Percent>0</Percent>\n"
           "        <TaxCategory>\n          <TaxScheme>\n            <Name>KDV</Name>\n"
           "            <TaxTypeCode>0015</TaxTypeCode>\n          </TaxScheme>\n"
           "        </TaxCategory>\n      </TaxSubtotal>\n    </TaxTotal>\n    <Item>\n"
           "      <Description>81.12345-" +
           id + "</Description>\n      <Name>81.12345-" + id +
           " FREN BALATASI ÖN SOL</Name>\n      <SellersItemIdentification>\n        "
           "<ID>81.12345-" +
           id +
           "</ID>\n      </SellersItemIdentification>\n      <OriginCountry>\n"
           "        <IdentificationCode>DE</IdentificationCode>\n      </OriginCountry>\n" +
           properties +
           "    </Item>\n    <Price>\n      <PriceAmount currencyID=\"EUR\">12.50</PriceAmount>\n"
           "    </Price>\n  </InvoiceLine>\n";
}

QByteArray bigInvoice() {
    QFile bare(QStringLiteral(OV_SOURCE_DIR "/tests/data/ubl/bare-invoice.xml"));
    bare.open(QIODevice::ReadOnly);
    QByteArray text = bare.readAll();
    const qsizetype firstLine = text.indexOf("  <InvoiceLine>");
    QByteArray lines;
    lines.reserve(11 << 20);
    for (int n = 1; n <= kLines; ++n) {
        lines += invoiceLine(n);
    }
    text.replace(firstLine, text.indexOf("</Invoice>") - firstLine, lines);
    return text;
}

int readAndWalk(const QString& path) {
    auto doc = ov::test::ubl::invoiceDocument(ov::xml::Document::fromFile(path));
    return int(ov::test::ubl::readInvoice(GetInvoice(*doc)).lines.size());
}

QString gPath;

void BM_ReadAndWalkInvoice(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAndWalk(gPath));
    }
}
BENCHMARK(BM_ReadAndWalkInvoice)->Unit(benchmark::kMillisecond);

// Best wall time of a few runs, in milliseconds.
template <class F>
double bestOf(int runs, F f) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    gPath = dir.filePath(QStringLiteral("invoice-5000.xml"));
    {
        QFile out(gPath);
        out.open(QIODevice::WriteOnly);
        out.write(bigInvoice());
    }
    if (readAndWalk(gPath) != kLines) {
        std::fprintf(stderr, "the generated invoice does not read as %d lines\n", kLines);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double ours = bestOf(7, [] { readAndWalk(gPath); });
    bool linted = true;
    const double xmllint = bestOf(7, [&] {
        linted = linted && QProcess::execute(QStringLiteral("xmllint"),
                                             {QStringLiteral("--noout"), gPath}) == 0;
    });
    std::printf("file: %.1f MB, %d lines\n", QFile(gPath).size() / 1048576.0, kLines);
    if (!linted) {
        std::printf("xmllint is not available or failed; no ratio\n");
        return 1;
    }
    std::printf("read and walk: %.1f ms, xmllint --noout: %.1f ms, ratio %.2f (goal <= 2)\n", ours,
                xmllint, ours / xmllint);
    return 0;
}
