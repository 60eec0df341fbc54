// Item numbering of a pre-declaration with 5,000 lines on the embedded database: reading the
// lines with their invoice lines, invoices and master data, sorting, numbering and writing
// every number in one transaction (goal: under 1 s). The numbering of the same lines in memory
// is measured beside it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "../BenchDatabase.h"
#include "../RowInsert.h"
#include "core/TDM1.h"
#include "onbeyanname/KalemNumaralama.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kKalem = 5000;
constexpr int kParca = 500;
constexpr int kFatura = 50;
constexpr double kHedefMs = 1000;

TOnBeyannameBasligi baslik;
double enIyiKomut = 1e9;
double enIyiBellek = 1e9;
int numaraSayisi = 0;

// 50 invoices of 100 lines over 500 parts with master data, three origins: about 1,500 items.
void veritabaniHazirla(ov::Connection& c) {
    c.beginTransaction();
    const int firma = satirEkle(c, "ADRES", {{"ADI", "ZEV OTOMOTİV A.Ş."}});
    baslik.OnBeyannameID = satirEkle(c, "OV_OnBeyanname",
                                     {{"FirmaID", firma},
                                      {"BeyanTuru", "IM"},
                                      {"RejimKodu", "4000"},
                                      {"OnBeyannameYili", 2026}});
    baslik.FirmaID = firma;
    baslik.BeyanTuru = QStringLiteral("IM");
    baslik.RejimKodu = QStringLiteral("4000");
    for (int p = 0; p < kParca; ++p)
        satirEkle(c, "OV_MasterData",
                  {{"FIRMAID", firma},
                   {"PARCAKODU", QStringLiteral("P-%1").arg(p)},
                   {"GOZETIMBELGESINO", p % 7 == 0 ? QStringLiteral("GZ-%1").arg(p) : QString()},
                   {"GOZETIMGRUBU", QStringLiteral("G%1").arg(p % 3)}});
    const char* ulkeler[] = {"DE", "FR", "CN"};
    for (int f = 0; f < kFatura; ++f) {
        const int fatura = satirEkle(c, "OV_Fatura",
                                     {{"FirmaID", firma},
                                      {"IthalatNo", QStringLiteral("IE-%1").arg(f % 10)},
                                      {"OdemeSekli", "1"},
                                      {"TicaretYapilanUlke", "DE"}});
        for (int i = 0; i < kKalem / kFatura; ++i) {
            const int n = f * (kKalem / kFatura) + i;
            const QString gtip = QStringLiteral("8708.99.%1.00.00").arg(n % 40, 2, 10, QChar(u'0'));
            const int fk = satirEkle(c, "OV_FaturaKalem",
                                     {{"FaturaID", fatura},
                                      {"Sira", i + 1},
                                      {"ParcaKodu", QStringLiteral("P-%1").arg(n % kParca)},
                                      {"GTIP", gtip},
                                      {"MiktarBirimi", "C62"},
                                      {"MenseiUlke", ulkeler[n % 3]},
                                      {"TarifeMenseiUlke", ulkeler[n % 3]}});
            satirEkle(c, "OV_OnBeyannameKalem",
                      {{"OnBeyannameID", baslik.OnBeyannameID},
                       {"FaturaKalemID", fk},
                       {"GTIP", gtip},
                       {"MiktarBirimi", "C62"},
                       {"IstatistikiMiktarBirimi", "KGM"},
                       {"Birlestirilmesin", n % 97 == 0}});
        }
    }
    c.commit();
}

void komut(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const TKalemKomutSonucu r =
            KalemSiraNoBelirle(baslik, false, [](const QString&) { return true; });
        if (!r.Yazildi) {
            state.SkipWithError(r.Mesaj.toStdString().c_str());
            return;
        }
        enIyiKomut = std::min(enIyiKomut, t.nsecsElapsed() / 1e9);
    }
}

void bellekte(benchmark::State& state) {
    const std::vector<TNumaralamaGirdisi> girdiler = NumaralamaGirdileriniOku(baslik);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const OVLinesType s = KalemSiraNolariniHesapla(girdiler, baslik, false);
        benchmark::DoNotOptimize(s.data());
        enIyiBellek = std::min(enIyiBellek, t.nsecsElapsed() / 1e9);
        numaraSayisi = 0;
        for (const OVLineType& x : s)
            numaraSayisi = std::max(numaraSayisi, x.KalemSiraNo);
    }
}

BENCHMARK(komut)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(bellekte)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    std::optional<TDM1> dm;
    dm.emplace();
    BenchVeritabaniAc(*dm, tmp.filePath(QStringLiteral("bench.db")));
    veritabaniHazirla(*dm->TesnarDB);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%d lines, %d items\n", kKalem, numaraSayisi);
    std::printf("value: read, numbered and written in one transaction %8.1f ms (goal < %.0f ms)\n",
                enIyiKomut * 1000, kHedefMs);
    std::printf("ratio: value / goal                                 %8.2f    (goal < 1)\n",
                enIyiKomut * 1000 / kHedefMs);
    std::printf("numbering alone, in memory                          %8.1f ms\n",
                enIyiBellek * 1000);
    dm.reset();
    return 0;
}
