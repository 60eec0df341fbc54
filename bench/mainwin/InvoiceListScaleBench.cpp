// The invoice search at 16 times the demo volume (80,000 invoices of 10 lines): from the click
// to the first rows painted, for the 31-day range and for every invoice held, against a bare
// walk over the rows of the same two statements (the invoices and their lines, every value
// read through the connection's cursor) in the same run; and the peak memory the invoice list takes
// per row. Goals: the 31-day search's first screen under 0.5 s and at most the walk's time, under 1
// KB a row; both must see the same rows. Prints the best runs and exits 1 when a goal is missed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "../PeakMemory.h"
#include "DemoDatabase.h"
#include "DemoWindow.h"
#include "app/forms/InvoiceSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/text/CLocale.h"
#include "platform/ui/DataGrid.h"

namespace {

constexpr int kOlcek = 16;
constexpr int kFatura = 5000 * kOlcek;
constexpr int kKalem = 10;

struct Demo {
    QTemporaryDir dir;
    QString file;
    Demo() : file(dir.filePath(QStringLiteral("demo.db"))) {
        DemoSayilari s;
        s.faturalar = kFatura;
        s.kalemPerFatura = kKalem;
        DemoVeritabaniOlustur(file, s);
    }
};

Demo& demo() {
    static Demo d;
    return d;
}

// The main window on the demo database, logged on as a super-user, with the search of the last
// `gun` days; 0: every invoice (a criterion that every invoice meets lifts the range).
struct Pencere : DemoAnaPencere {
    explicit Pencere(int gun) : DemoAnaPencere(demo().file, demo().dir.path()) {
        if (gun > 0) {
            w->DateTimePicker1->setDate(QDate::currentDate().addDays(-gun));
        } else {
            w->CB_TarihDevrede->setChecked(false);
            w->EditGUID->setText(QStringLiteral("A"));  // every demo invoice's starts so
        }
        w->CB_OnaysizGoster->setChecked(true);
        w->CB_Kapatildi->setChecked(true);
    }
};

struct Sonuc {
    double enIyi = 1e9;
    int faturalar = -1;
    int kalemler = -1;
};
std::map<int, Sonuc> aramalar;  // by the range's days, 0 for all
std::map<int, Sonuc> yuruyusler;
std::map<int, Sonuc> acilislar;
qint64 listeTepe = -1;
int listeSatir = 0;

// The search's click, the grid painted and the events it posted handled.
void BM_Arama(benchmark::State& state) {
    const int gun = int(state.range(0));
    Pencere p(gun);
    Sonuc& s = aramalar[gun];
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p.w->BitBtn_F_SorgulaClick();
        p.w->cxGrid1DBTableView1->view()->repaint();
        QApplication::processEvents();
        s.enIyi = std::min(s.enIyi, t.nsecsElapsed() / 1e9);
    }
    s.faturalar = p.w->AQOV_Fatura->recordCount();
    s.kalemler =
        p.w->AQOV_FaturaKalem_Grid->active() ? p.w->AQOV_FaturaKalem_Grid->recordCount() : -1;
    state.counters["invoices"] = s.faturalar;
}

// After the search, the first invoice opened: the lines of every listed invoice are read then.
void BM_IlkAcilis(benchmark::State& state) {
    const int gun = int(state.range(0));
    Pencere p(gun);
    Sonuc& s = acilislar[gun];
    for (auto _ : state) {
        state.PauseTiming();
        p.w->BitBtn_F_SorgulaClick();
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        p.w->cxGrid1DBTableView1->setExpanded(0, true);
        p.w->cxGrid1DBTableView1->view()->repaint();
        QApplication::processEvents();
        s.enIyi = std::min(s.enIyi, t.nsecsElapsed() / 1e9);
    }
    ov::DataGrid* d = p.w->cxGrid1DBTableView1->detailGrid(0);
    s.faturalar = p.w->AQOV_Fatura->recordCount();
    s.kalemler =
        d && p.w->AQOV_FaturaKalem_Grid->active() ? p.w->AQOV_FaturaKalem_Grid->recordCount() : -1;
    state.counters["lines"] = s.kalemler;
}

// Every value of every row through the connection's cursor, nothing kept.
int yuru(ov::Connection& db, const TSqlKosul& k) {
    auto c = db.cursor(k.sql, k.params);
    const int n = static_cast<int>(c->columns().size());
    int satir = 0;
    qint64 dolu = 0;
    while (c->next()) {
        ++satir;
        for (int i = 0; i < n; ++i)
            dolu += c->value(i).isValid();
    }
    benchmark::DoNotOptimize(dolu);
    return satir;
}

// The reference: the two statements of the same search walked bare, every value read.
void BM_CiplakYuruyus(benchmark::State& state) {
    const int gun = int(state.range(0));
    Pencere p(gun);
    const TFaturaAramaKriterleri k = p.w->FaturaKriterleri();
    const TSqlKosul kosul = FaturaAramaKosulu(k, {});
    const TSqlKosul faturalar = FaturaListeSQL(kosul, FaturaSiralamaMetni(k));
    const TSqlKosul kalemler = FaturaKalemListeSQL(kosul);
    Sonuc& s = yuruyusler[gun];
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        s.faturalar = yuru(*p.dm.TesnarDB, faturalar);
        s.kalemler = yuru(*p.dm.TesnarDB, kalemler);
        s.enIyi = std::min(s.enIyi, t.nsecsElapsed() / 1e9);
    }
    state.counters["invoices"] = s.faturalar;
}

// The invoice list of the data module over every invoice: the peak memory of its open.
void BM_ListeBellek(benchmark::State& state) {
    auto db = ov::Connection::sqlite(demo().file);
    db->open();
    bool beyanTurleri = true;
    TDM1Veriler data;
    data.VerileriOlustur(*db, &beyanTurleri);
    ov::Dataset& list = *data.AQOV_Fatura;
    for (auto _ : state) {
        list.close();
        listeTepe = ov::bench::peakOf([&] { list.open(); });
        listeSatir = list.recordCount();
    }
    state.counters["rows"] = listeSatir;
}

constexpr int kAy = 31;
constexpr int kHepsi = 0;

BENCHMARK(BM_CiplakYuruyus)->Arg(kAy)->Arg(kHepsi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Arama)->Arg(kAy)->Arg(kHepsi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IlkAcilis)->Arg(kAy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListeBellek)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    demo();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const ov::ScopedCLocale nokta;  // the figures with a decimal point under any locale
    bool met = true;
    std::printf("\ninvoice search, %d invoices of %d lines\n", kFatura, kKalem);
    for (const auto& [gun, a] : aramalar) {
        const Sonuc& y = yuruyusler[gun];
        const double oran = a.enIyi / y.enIyi;
        std::printf(
            "%2d days: first screen %8.1f ms, bare walk %8.1f ms (%d invoices, %d lines), "
            "ratio %.2f\n",
            gun, a.enIyi * 1000, y.enIyi * 1000, y.faturalar, y.kalemler, oran);
        // Both must have seen the same invoices, and the walk every line of them.
        if (a.faturalar != y.faturalar || y.faturalar <= 0 || y.kalemler != y.faturalar * kKalem ||
            (a.kalemler >= 0 && a.kalemler != y.kalemler)) {
            std::printf("   rows differ: the search listed %d invoices and %d lines\n", a.faturalar,
                        a.kalemler);
            met = false;
        }
        if (gun == kAy)
            met = met && a.enIyi < 0.5 && oran <= 1;
        if (const auto it = acilislar.find(gun); it != acilislar.end()) {
            const Sonuc& c = it->second;
            std::printf("   first invoice opened: %8.1f ms, %d lines read\n", c.enIyi * 1000,
                        c.kalemler);
            if (c.faturalar != y.faturalar || c.kalemler != y.kalemler) {
                std::printf("   rows differ: the opened list has %d invoices and %d lines\n",
                            c.faturalar, c.kalemler);
                met = false;
            }
        }
    }
    if (listeTepe >= 0) {
        std::printf("invoice list of %d rows: peak %.1f MiB, %.0f bytes a row (goal < 1024)\n",
                    listeSatir, listeTepe / 1048576.0,
                    static_cast<double>(listeTepe) / std::max(listeSatir, 1));
        met = met && listeSatir == kFatura && listeTepe < 1024LL * listeSatir;
    }
    std::printf("%s\n", met ? "goals met" : "GOALS MISSED");
    return met ? 0 : 1;
}
