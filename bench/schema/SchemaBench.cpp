// The schema step runs at every start; on a current SQLite database it must stay under 50 ms.
// Also prints how many statements the step sends on a current database for each dialect.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "core/Settings.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaConnection.h"
#include "platform/db/SchemaRecorder.h"
#include "platform/db/SchemaSqlServer.h"
#include "platform/db/SchemaSqlite.h"

namespace {

const YerelServisHesabi kHesap{QStringLiteral("uolmrjwkaiklgn"), QStringLiteral("tlw8062")};

std::unique_ptr<ov::Connection> currentSqlite(const QString& path) {
    auto db = ov::Connection::sqlite(path);
    db->open();
    CreateTesnarStandIn(*db);
    CreateOravikTables(*db);
    return db;
}

// The start-up's schema step (stand-in check included) on a current database file.
void BM_SchemaStepCurrentSqliteFile(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = currentSqlite(dir.filePath(QStringLiteral("oravik.db")));
    for (auto _ : state) {
        CreateTesnarStandIn(*db);
        CreateOravikTables(*db);
    }
}
BENCHMARK(BM_SchemaStepCurrentSqliteFile)->Unit(benchmark::kMillisecond);

void BM_SchemaStepCurrentSqliteMemory(benchmark::State& state) {
    auto db = currentSqlite(QStringLiteral(":memory:"));
    for (auto _ : state)
        CreateOravikTables(*db);
}
BENCHMARK(BM_SchemaStepCurrentSqliteMemory)->Unit(benchmark::kMillisecond);

// The whole step on an empty Tesnar database: the first start of a new installation.
void BM_SchemaStepFirstStartSqlite(benchmark::State& state) {
    for (auto _ : state) {
        auto db = ov::Connection::sqlite(QStringLiteral(":memory:"));
        db->open();
        CreateTesnarStandIn(*db);
        CreateOravikTables(*db);
    }
}
BENCHMARK(BM_SchemaStepFirstStartSqlite)->Unit(benchmark::kMillisecond);

// The one catalogue read of a run on SQLite.
void BM_SqliteCatalogueQuery(benchmark::State& state) {
    auto db = currentSqlite(QStringLiteral(":memory:"));
    const QString sql = QStringLiteral(
        "SELECT group_concat(x, char(10)) FROM (SELECT 'c|' || m.name || '|' || p.name AS x FROM "
        "sqlite_master AS m JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table' UNION ALL "
        "SELECT 'i|' || name FROM sqlite_master WHERE type = 'index')");
    for (auto _ : state)
        benchmark::DoNotOptimize(db->scalar(sql));
}
BENCHMARK(BM_SqliteCatalogueQuery)->Unit(benchmark::kMillisecond);

void printStatementCounts() {
    auto db = currentSqlite(QStringLiteral(":memory:"));
    ov::ConnectionSchemaExecutor inner(*db);
    ov::CountingSchemaExecutor sqlite(inner);
    CreateOravikTables(sqlite, ov::SqliteSchema(), kHesap);

    ov::SqlServerCatalogFake server;
    server.addTable(QStringLiteral("KALEMDIGER"), {{QStringLiteral("KALEMDIGERID"), "int"}});
    server.addTable(QStringLiteral("DAHILDEISLEME"), {{QStringLiteral("DAHILDEISLEMEID"), "int"}});
    CreateOravikTables(server, ov::SqlServerSchema(), kHesap);
    server.clearLog();
    CreateOravikTables(server, ov::SqlServerSchema(), kHesap);

    std::printf(
        "Schema step on a current database: SQLite %d statements (%d DDL), "
        "SQL Server %d statements (%d changing anything)\n",
        sqlite.statements(), static_cast<int>(sqlite.ddl().size()),
        static_cast<int>(server.statements().size()), server.changes());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    printStatementCounts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
