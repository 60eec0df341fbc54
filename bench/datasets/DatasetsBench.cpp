// A 10,000-row invoice list and declaration-file list with every calculated field read, as a
// grid that is scrolled to the end reads them. The calculated fields read the other tables for
// many rows at once; BM_InvoiceListOneQueryPerRow shows what one lookup query per row and field
// would cost on the same data.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include "core/TDM1Datasets.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace {

constexpr int kSatir = 10000;
constexpr int kFirma = 400;

struct Veritabani {
    std::unique_ptr<ov::Connection> db;
    bool beyanTurleri = true;
    TDM1Veriler v;

    Veritabani() {
        db = ov::Connection::sqlite(QStringLiteral(":memory:"));
        db->open();
        CreateTesnarStandIn(*db);
        CreateOravikTables(*db);
        QRandomGenerator r(7);
        db->beginTransaction();
        for (int i = 1; i <= kFirma; ++i)
            db->exec(QStringLiteral("INSERT INTO ADRES (ADI, VERGINO, IPTAL) VALUES (?, ?, 0)"),
                     {QStringLiteral("FİRMA %1 SANAYİ VE TİCARET A.Ş.").arg(i),
                      i % 4 ? QString::number(1000000000 + i) : QString()});
        for (int i = 1; i <= kFirma; i += 3)
            db->exec(QStringLiteral("INSERT INTO ADRESILISKISI (ADRESID, ILISKILIADRESID) VALUES "
                                    "(?, ?)"),
                     {i, i % kFirma + 1});
        for (int i = 0; i < kSatir; ++i) {
            auto firma = [&] { return int(r.bounded(kFirma)) + 1; };
            db->exec(QStringLiteral("INSERT INTO OV_Fatura (FaturaNo, FirmaID, SaticiID, AliciID, "
                                    "TasiyiciID, Kapatildi, Onaylandi, Gonderildi, "
                                    "FaturaImagePath) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {QStringLiteral("F-%1").arg(i), firma(), firma(), firma(), firma(), i % 3 == 0,
                      i % 2 == 0, i % 5 == 0, i % 7 ? QString() : QStringLiteral("C:/f.pdf")});
            db->exec(QStringLiteral("INSERT INTO DOSYALAR (DOSYAYIL, DOSYANO, BEYANNAMEIPTAL, "
                                    "DATAEXPORTED, GONDERILENGUMRUKKODU, GONDERICIADRESID, "
                                    "ALICIADRESID) VALUES (2024, ?, 0, ?, '340100', ?, ?)"),
                     {i, i % 2 == 0, firma(), firma()});
            if (i % 3 == 0)
                db->exec(QStringLiteral("INSERT INTO ZEVEXPORT (DOSYAID, DATAEXPORTTYPE) VALUES "
                                        "(?, 0)"),
                         {i + 1});
        }
        db->commit();
        v.VerileriOlustur(*db, &beyanTurleri);
    }
};

Veritabani& veritabani() {
    static Veritabani v;
    return v;
}

// Opens the list and reads every calculated field of the first `satir` rows.
void oku(ov::Dataset& ds, int satir, benchmark::State& state) {
    qint64 uzunluk = 0;
    for (auto _ : state) {
        ds.close();
        ds.open();
        int n = 0;
        for (ds.first(); !ds.eof() && n < satir; ds.next(), ++n) {
            for (int f = 0; f < ds.fieldCount(); ++f) {
                if (ds.field(f).isCalculated())
                    uzunluk += ds.field(f).asString().size();
            }
        }
    }
    benchmark::DoNotOptimize(uzunluk);
    state.counters["rows"] = std::min(satir, ds.recordCount());
}

void BM_InvoiceListWalk(benchmark::State& state) {
    oku(*veritabani().v.AQOV_Fatura, kSatir, state);
}
BENCHMARK(BM_InvoiceListWalk)->Unit(benchmark::kMillisecond);

// The list opened without calculated fields: what the fields add is the difference.
void BM_InvoiceListOpenOnly(benchmark::State& state) {
    ov::Dataset ds(veritabani().db.get());
    ds.setSql(veritabani().v.AQOV_Fatura->sql());
    oku(ds, kSatir, state);
}
BENCHMARK(BM_InvoiceListOpenOnly)->Unit(benchmark::kMillisecond);

void BM_InvoiceListFirstScreen(benchmark::State& state) {
    oku(*veritabani().v.AQOV_Fatura, 40, state);
}
BENCHMARK(BM_InvoiceListFirstScreen)->Unit(benchmark::kMillisecond);

void BM_DeclarationFileListWalk(benchmark::State& state) {
    oku(*veritabani().v.AQDosyalar, kSatir, state);
}
BENCHMARK(BM_DeclarationFileListWalk)->Unit(benchmark::kMillisecond);

// The same invoice values with one query per row and field group (the first 1,000 rows).
void BM_InvoiceListOneQueryPerRow(benchmark::State& state) {
    ov::Connection& db = *veritabani().db;
    ov::Dataset ds(&db);
    ds.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK)"));
    qint64 uzunluk = 0;
    for (auto _ : state) {
        ds.close();
        ds.open();
        int n = 0;
        for (ds.first(); !ds.eof() && n < 1000; ds.next(), ++n) {
            for (const char* alan : {"FirmaID", "SaticiID", "AliciID", "TasiyiciID"}) {
                const int id = ds.fieldByName(QLatin1String(alan)).asInteger();
                uzunluk += db.scalar(QStringLiteral("SELECT ADI FROM ADRES WITH(NOLOCK) WHERE "
                                                    "ADRESID = ?"),
                                     {id})
                               .toString()
                               .size();
                if (alan[0] != 'F')
                    uzunluk += db.scalar(QStringLiteral("SELECT VERGINO FROM ADRES WITH(NOLOCK) "
                                                        "WHERE ADRESID = ?"),
                                         {id})
                                   .toString()
                                   .size();
            }
            const int id = ds.fieldByName(QStringLiteral("FaturaID")).asInteger();
            uzunluk += db.scalar(QStringLiteral("SELECT Kapatildi FROM OV_Fatura WHERE FaturaID "
                                                "= ?"),
                                 {id})
                           .toInt();
        }
    }
    benchmark::DoNotOptimize(uzunluk);
    state.counters["rows"] = 1000;
}
BENCHMARK(BM_InvoiceListOneQueryPerRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    veritabani();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
