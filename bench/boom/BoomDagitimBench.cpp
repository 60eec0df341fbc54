// The BOOM distribution of 10,000 BOOM rows over 2,000 parts against 50,000 declaration lines
// on the embedded database (goal: under 30 s); prints the movements written per second. Each
// run starts from no movements.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "boom/BoomDagitim.h"
#include "core/Settings.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaConnection.h"

namespace {

constexpr int kParca = 2000;
constexpr int kBoomSatiri = 10000;
constexpr int kKalem = 50000;
constexpr int kFirma = 1;

ov::Connection* db = nullptr;
double enIyi = 1e9;
int hareket = 0;

QString parcaKodu(int i) {
    return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Five BOOM rows of 10 per part, a day apart; 25 lines of 3 per part, registered over the
// following weeks, in declarations of 10 lines.
void hazirla(ov::Connection& c) {
    c.beginTransaction();
    const QDate ilk(2024, 1, 1);
    for (int i = 0; i < kBoomSatiri; ++i)
        c.exec(QStringLiteral("INSERT INTO OV_BOOM (FIRMAID,Arac,ParcaKodu,Miktar,"
                              "OncekiIslemMiktar,YuklemeZamani) VALUES (?,?,?,?,?,?)"),
               {kFirma, QStringLiteral("V%1").arg(i % 500), parcaKodu(i % kParca), 10.0, 0.0,
                QDateTime(ilk.addDays(i / kParca), QTime(8, 0))});
    int dosya = 0;
    for (int k = 0; k < kKalem; ++k) {
        if (k % 10 == 0)
            dosya = c.insertReturningIdentity(
                         QStringLiteral("INSERT INTO DOSYALAR (TESCILNO,TESCILTARIHI,BEYANTURU,"
                                        "REJIMKODU,BEYANNAMEIPTAL) VALUES (?,?,?,?,?)"),
                         {QStringLiteral("24IM%1").arg(k / 10, 6, 10, QLatin1Char('0')),
                          QDateTime(ilk.addDays(3 + (k / 10) % 60), QTime(0, 0)),
                          QStringLiteral("IM"), QStringLiteral("4000"), 0})
                        .toInt();
        const int kalem =
            c.insertReturningIdentity(QStringLiteral("INSERT INTO KALEMLER (DOSYAID,KALEMSIRANO,"
                                                     "SATIRKODU) VALUES (?,?,?)"),
                                      {dosya, k % 10 + 1, QString()})
                .toInt();
        c.exec(QStringLiteral("INSERT INTO KALEMDIGER (KALEMID,STOKKODU,STOKPARCAADETI) VALUES "
                              "(?,?,?)"),
               {kalem, parcaKodu(k % kParca), 3.0});
    }
    c.commit();
}

void dagitim(benchmark::State& state) {
    const QStringList parcalar = BOOMDagitimParcalari(*db, kFirma);
    for (auto _ : state) {
        state.PauseTiming();
        db->exec(QStringLiteral("DELETE FROM OV_BOOMTesnarHareket"));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        TBOOMDagitimSonuc s;
        BOOMDagit(*db, kFirma, 1, parcalar, QDateTime::currentDateTime(), s);
        enIyi = std::min(enIyi, t.nsecsElapsed() / 1e9);
        hareket = s.HareketSayisi;
    }
}

BENCHMARK(dagitim)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    auto c = ov::Connection::sqlite(tmp.filePath(QStringLiteral("bench.db")));
    c->open();
    CreateTesnarStandIn(*c);
    ov::ConnectionSchemaExecutor executor(*c);
    CreateOravikTables(executor, *ov::schemaDialectFor(c->kind()),
                       YerelServisHesabiOku(QStringLiteral(":/no-such-ini")));
    hazirla(*c);
    db = c.get();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%d BOOM rows over %d parts, %d declaration lines\n", kBoomSatiri, kParca,
                kKalem);
    std::printf("distribution: %8.2f s (goal < 30 s), %d movements, %.0f movements/s\n", enIyi,
                hareket, hareket / enIyi);
    return enIyi < 30 ? 0 : 1;
}
