// The invoice list (the invoice tab's dataset with its calculated fields) over 400,000 demo
// invoices: the time to open it against a bare QSqlQuery loop over the same rows, and the peak
// memory it takes per row. Goal: under 1 KB a row.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

#include "../PeakMemory.h"
#include "DemoDatabase.h"
#include "core/TDM1Datasets.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace {

constexpr int kInvoices = 400000;

double bareLoopSeconds(ov::Connection& db, const QString& sql) {
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db.database());
    q.setForwardOnly(true);
    q.exec(db.dialect().translate(sql));
    const int n = q.record().count();
    while (q.next())
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(q.value(i));
    return t.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    DemoSayilari counts;
    counts.faturalar = kInvoices;
    counts.kalemPerFatura = 1;
    counts.onBeyannameler = 0;
    counts.dosyalar = 0;
    DemoVeritabaniOlustur(file, counts);

    auto db = ov::Connection::sqlite(file);
    db->open();
    bool declarationTypes = true;
    TDM1Veriler data;
    data.VerileriOlustur(*db, &declarationTypes);
    ov::Dataset& list = *data.AQOV_Fatura;

    const double bare = bareLoopSeconds(*db, list.sql());
    double open = 0;
    const qint64 peak = ov::bench::peakOf([&] {
        QElapsedTimer t;
        t.start();
        list.open();
        open = t.nsecsElapsed() / 1e9;
    });
    const int rows = list.recordCount();
    std::printf("\ninvoice list, %d rows x %d fields\n", rows, list.fieldCount());
    std::printf("bare QSqlQuery loop:   %8.1f ms\n", bare * 1000);
    std::printf("dataset open:          %8.1f ms   ratio %.2f\n", open * 1000, open / bare);
    if (peak >= 0)
        std::printf("peak memory of open:   %8.1f MiB, %.0f bytes a row (goal < 1024)\n",
                    peak / 1048576.0, static_cast<double>(peak) / std::max(rows, 1));
    const bool met = rows == kInvoices && peak >= 0 && peak < 1024LL * rows;
    std::printf("%s\n", met ? "goals met" : "GOALS MISSED");
    list.close();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
