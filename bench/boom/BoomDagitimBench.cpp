// The BOOM distribution on the embedded database at three volumes: 1x is 10,000 BOOM rows over
// 2,000 parts against 50,000 declaration lines, 2x and 4x twice and four times as many of each.
// Goals: under 2 s at 1x, and linear: at most 2.2 times the time per doubling of the volume.
// The reference, measured in the same run on the same files, reads the firm's BOOM rows and the
// candidate lines once and writes as many movements in one transaction. Each distribution starts
// from no movements, on a database fresh from the schema step (no statistics yet).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "boom/BoomDagitim.h"
#include "core/Settings.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/SchemaConnection.h"

namespace {

constexpr int kParca = 2000;
constexpr int kBoomSatiri = 10000;
constexpr int kKalem = 50000;
constexpr int kFirma = 1;
constexpr double kHedefSn = 2.0;
constexpr double kKatlanmaHedefi = 2.2;
constexpr int kKatlar[] = {1, 2, 4};

struct Olcum {
    double dagitim = 1e9;
    double referans = 1e9;
    int hareket = 0;
    int referansHareket = 0;
};
std::map<int, Olcum> olcumler;

QString parcaKodu(int i) {
    return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Per part five BOOM rows of 10, a day apart, and 25 lines of 3 registered over the following
// weeks in declarations of 10 lines: every part's rows are covered, whatever the volume.
void hazirla(ov::Connection& c, int kat) {
    const int parca = kParca * kat;
    c.beginTransaction();
    const QDate ilk(2024, 1, 1);
    for (int i = 0; i < kBoomSatiri * kat; ++i)
        c.exec(QStringLiteral("INSERT INTO OV_BOOM (FIRMAID,Arac,ParcaKodu,Miktar,"
                              "OncekiIslemMiktar,YuklemeZamani) VALUES (?,?,?,?,?,?)"),
               {kFirma, QStringLiteral("V%1").arg(i % 500), parcaKodu(i % parca), 10.0, 0.0,
                QDateTime(ilk.addDays(i / parca), QTime(8, 0))});
    int dosya = 0;
    for (int k = 0; k < kKalem * kat; ++k) {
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
               {kalem, parcaKodu(k % parca), 3.0});
    }
    c.commit();
}

struct Hacim {
    QTemporaryDir dir;
    std::unique_ptr<ov::Connection> db;
    QStringList parcalar;
};
// Closed before the application ends.
std::map<int, std::unique_ptr<Hacim>> hacimler;

Hacim& hacim(int kat) {
    auto& h = hacimler[kat];
    if (!h) {
        h = std::make_unique<Hacim>();
        h->db = ov::Connection::sqlite(h->dir.filePath(QStringLiteral("bench.db")));
        h->db->open();
        CreateTesnarStandIn(*h->db);
        ov::ConnectionSchemaExecutor executor(*h->db);
        CreateOravikTables(executor, *ov::schemaDialectFor(h->db->kind()),
                           YerelServisHesabiOku(QStringLiteral(":/no-such-ini")));
        hazirla(*h->db, kat);
        h->parcalar = BOOMDagitimParcalari(*h->db, kFirma);
    }
    return *h;
}

void dagitim(benchmark::State& state) {
    const int kat = static_cast<int>(state.range(0));
    Hacim& h = hacim(kat);
    Olcum& o = olcumler[kat];
    for (auto _ : state) {
        state.PauseTiming();
        h.db->exec(QStringLiteral("DELETE FROM OV_BOOMTesnarHareket"));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        TBOOMDagitimSonuc s;
        BOOMDagit(*h.db, kFirma, 1, h.parcalar, QDateTime::currentDateTime(), s);
        o.dagitim = std::min(o.dagitim, t.nsecsElapsed() / 1e9);
        o.hareket = s.HareketSayisi;
    }
}

// The floor of the same work: the firm's rows and the candidate lines read once, as many
// movements written in one transaction (rolled back).
void referans(benchmark::State& state) {
    const int kat = static_cast<int>(state.range(0));
    Hacim& h = hacim(kat);
    Olcum& o = olcumler[kat];
    const int yazilacak = o.hareket;
    if (yazilacak == 0) {
        state.SkipWithError("the distribution of this volume ran no movement");
        return;
    }
    ov::Connection& c = *h.db;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        c.beginTransaction();
        std::vector<qint64> boomlar;
        {
            auto r = c.cursor(
                QStringLiteral("SELECT BOOMID,Miktar,OncekiIslemMiktar,YuklemeZamani,ParcaKodu "
                               "FROM OV_BOOM WHERE FIRMAID = ? ORDER BY ParcaKodu,YuklemeZamani,"
                               "BOOMID"),
                {kFirma});
            while (r->next())
                boomlar.push_back(r->toInt64(0));
        }
        int kalemler = 0;
        {
            auto r = c.cursor(QStringLiteral(
                "SELECT D.TESCILNO,D.TESCILTARIHI,D.REJIMKODU,K.KALEMID,K.KALEMSIRANO,"
                "KD.STOKKODU,KD.STOKPARCAADETI FROM KALEMDIGER AS KD INNER JOIN KALEMLER AS K ON "
                "K.KALEMID = KD.KALEMID INNER JOIN DOSYALAR AS D ON D.DOSYAID = K.DOSYAID WHERE "
                "D.BEYANTURU = 'IM' ORDER BY D.TESCILTARIHI,D.TESCILNO,K.KALEMSIRANO"));
            while (r->next())
                ++kalemler;
        }
        const QDateTime zaman = QDateTime::currentDateTime();
        for (int i = 0; i < yazilacak; ++i)
            c.exec(QStringLiteral(
                       "INSERT INTO OV_BOOMTesnarHareket (BOOMID,TescilNo,TescilTarihi,RejimKodu,"
                       "KalemSiraNo,KalemToplamParcaMiktar,Miktar,DagitimGUID,DagitimZamani,"
                       "KullaniciId) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                   {boomlar[static_cast<std::size_t>(i) % boomlar.size()], QStringLiteral("24IM1"),
                    zaman, QStringLiteral("4000"), 1, 3.0, 1.0, QStringLiteral("REF"), zaman, 1});
        c.rollback();
        o.referans = std::min(o.referans, t.nsecsElapsed() / 1e9);
        o.referansHareket = kalemler > 0 ? yazilacak : 0;
    }
}

BENCHMARK(dagitim)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(referans)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool met = true;
    std::printf("\n");
    const Olcum* onceki = nullptr;
    for (int kat : kKatlar) {
        if (!olcumler.count(kat))
            continue;
        const Olcum& o = olcumler[kat];
        std::printf(
            "%dx: %6d BOOM rows, %6d lines: distribution %8.3f s, %6d movements; "
            "reference %8.3f s (%d movements), ratio %.1fx",
            kat, kBoomSatiri * kat, kKalem * kat, o.dagitim, o.hareket, o.referans,
            o.referansHareket, o.dagitim / o.referans);
        if (kat == 1) {
            std::printf(" (goal < %.0f s)", kHedefSn);
            met = met && o.dagitim < kHedefSn;
        }
        if (onceki) {
            const double katlanma = o.dagitim / onceki->dagitim;
            // The same data per part at every volume: the movements double exactly.
            const bool ayniIs = o.hareket == 2 * onceki->hareket;
            std::printf(", per doubling %.2fx (goal <= %.1fx)%s", katlanma, kKatlanmaHedefi,
                        ayniIs ? "" : ", MOVEMENTS DID NOT DOUBLE");
            met = met && katlanma <= kKatlanmaHedefi && ayniIs;
        }
        met = met && o.hareket > 0 && o.referansHareket == o.hareket;
        std::printf("\n");
        onceki = &o;
    }
    std::printf("%s\n", met ? "goals met" : "GOALS MISSED");
    hacimler.clear();
    return met ? 0 : 1;
}
