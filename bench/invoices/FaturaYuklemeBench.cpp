// The 58-column invoice import of 10,000 lines (500 invoices of 20 lines) read from a workbook
// and loaded into an empty embedded database, against its floor in the same run: the workbook
// read alone plus a bare loop of the same bound inserts in one transaction. Goals: under 10 s
// and at most 3x the floor; prints rows per second and the ratio, exits 1 when missed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "core/Settings.h"
#include "core/TDM1.h"
#include "core/schema/OravikSchema.h"
#include "core/schema/TesnarStandIn.h"
#include "invoices/FaturaYukleme.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaConnection.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/CLocale.h"

namespace {

constexpr int kFatura = 500;
constexpr int kKalem = 20;
constexpr int kSatir = kFatura * kKalem;

QTemporaryDir* klasor = nullptr;
QString kitapYolu;
double enIyiYukleme = 1e9;
double enIyiTaban = 1e9;
int sonYeni = 0;
bool sayilarTutar = true;  // every run wrote every invoice and line

// The workbook: a title row, then every invoice's lines with its header repeated.
void kitapYaz() {
    ov::WorkbookWriter w(QStringLiteral("Faturalar"));
    w.setHeader(FaturaYuklemeBasliklari());
    static const char* birimler[] = {"NIU", "TST", "KG", "M"};
    for (int f = 0; f < kFatura; ++f) {
        for (int k = 0; k < kKalem; ++k) {
            QStringList c(kFaturaYuklemeSutunSayisi, QString());
            c[0] = QString::number(k + 1);
            c[1] = QStringLiteral("BK%1").arg(f, 6, 10, QLatin1Char('0'));
            c[2] = QStringLiteral("IMP%1").arg(f);
            c[3] = QStringLiteral("LADA%1").arg(f);
            c[4] = QStringLiteral("F%1").arg(f);
            c[5] = QStringLiteral("05.03.2024");
            c[6] = QStringLiteral("12500,75");
            c[7] = QStringLiteral("EUR");
            c[8] = QStringLiteral("34 AB %1").arg(f % 1000);
            c[9] = QStringLiteral("EVET");
            c[10] = QStringLiteral("FCA");
            c[11] = QStringLiteral("HAMBURG");
            c[12] = QStringLiteral("SUP%1").arg(f % 40);
            c[13] = QStringLiteral("Supplier %1 GmbH").arg(f % 40);
            c[14] = QStringLiteral("Hauptstrasse %1").arg(f % 40);
            c[17] = QStringLiteral("DE");
            c[21] = QStringLiteral("BUYER1");
            c[22] = QStringLiteral("Zev Otomotiv");
            c[26] = QStringLiteral("TR");
            c[39] = QStringLiteral("001");
            c[40] = QStringLiteral("DE");
            c[43] = QStringLiteral("PEA");
            c[44] = QString::number(k + 1);
            c[45] = QStringLiteral("625,0375");
            c[46] = QString::number(k % 7 + 1);
            c[47] = QString::fromLatin1(birimler[k % 4]);
            c[48] = QStringLiteral("81-%1-%2").arg(f % 97).arg(k);
            c[49] = QStringLiteral("PART %1").arg(k);
            c[50] = QStringLiteral("8708.99.97.00.00");
            c[51] = QStringLiteral("12,5");
            c[52] = QStringLiteral("PO%1").arg(f);
            c[55] = QStringLiteral("01.03.2024");
            c[56] = QString::number(k % 7 + 1);
            c[57] = QStringLiteral("13000");
            std::vector<ov::CellValue> hucreler;
            for (const QString& h : c)
                hucreler.push_back(h.isEmpty() ? ov::CellValue() : ov::CellValue::text(h));
            w.addRow(hucreler);
        }
    }
    kitapYolu = w.save(klasor->filePath(QStringLiteral("faturalar.xlsx")));
}

// An empty embedded database with the data module on it.
struct Veritabani {
    explicit Veritabani(const QString& ad) {
        dm.TesnarDB = ov::Connection::sqlite(klasor->filePath(ad));
        dm.TesnarDB->open();
        CreateTesnarStandIn(*dm.TesnarDB);
        ov::ConnectionSchemaExecutor executor(*dm.TesnarDB);
        CreateOravikTables(executor, *ov::schemaDialectFor(dm.TesnarDB->kind()),
                           YerelServisHesabiOku(QStringLiteral(":/no-such-ini")));
        firma = dm.TesnarDB
                    ->insertReturningIdentity(
                        QStringLiteral("INSERT INTO ADRES (ADI, FIRMAREFERANS) VALUES (?, ?)"),
                        {QStringLiteral("ZEV"), QStringLiteral("ZEV1")})
                    .toInt();
    }
    TDM1 dm;
    int firma = 0;
};

QList<QStringList> oku() {
    const QList<TOVFaturaYuklemeType> kayitlar =
        FaturaYuklemeExcelOku(ov::WorkbookReader::open(kitapYolu), 2);
    QList<QStringList> satirlar;
    satirlar.reserve(kayitlar.size());
    for (const TOVFaturaYuklemeType& k : kayitlar)
        satirlar.append(FaturaYuklemeHucreleri(k));
    return satirlar;
}

int sayac = 0;

void yukleme(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Veritabani v(QStringLiteral("yukleme%1.db").arg(++sayac));
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const QList<QStringList> satirlar = oku();
        TFaturaYuklemeAyari ayar;
        ayar.FirmaID = v.firma;
        ayar.KullaniciId = 1;
        ayar.Simdi = ov::TDateTime::fromDateTime(QDateTime::currentDateTime());
        const TFaturaYuklemeSonucu s = FaturaYuklemeYap(*v.dm.TesnarDB, satirlar, ayar);
        enIyiYukleme = std::min(enIyiYukleme, t.nsecsElapsed() / 1e9);
        sonYeni = s.Yeni;
        if (s.Yeni != kFatura || s.Hatali != 0) {
            sayilarTutar = false;
            state.SkipWithError("the load did not create every invoice");
        }
    }
}

// The floor: the read plus the same inserts, bound, in one transaction, with nothing looked up.
void taban(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Veritabani v(QStringLiteral("taban%1.db").arg(++sayac));
        ov::Connection& db = *v.dm.TesnarDB;
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const QList<QStringList> satirlar = oku();
        db.beginTransaction();
        int fatura = 0;
        int faturaSayisi = 0;
        QString son;
        for (const QStringList& c : satirlar) {
            if (c[1] != son) {
                son = c[1];
                ++faturaSayisi;
                fatura =
                    db.insertReturningIdentity(
                          QStringLiteral(
                              "INSERT INTO OV_Fatura (FaturaGUID, FaturaTipi, FirmaID, "
                              "KayitZamani, "
                              "Onaylandi, Kapatildi, Gonderildi, TesellumOnayi, ATROrjinalKopya, "
                              "FaturaOlusturanID, FaturaOlusturmaZamani, IthalatNo, LadaListNo, "
                              "FaturaNo, FaturaTarihi, FaturaTutari, FaturaDovizi, Konsimento, "
                              "Bedelsiz, TeslimSekli, TeslimYeri, SaticiID, AliciID, "
                              "NakilAracTuruZEV, NakilAracTuru, TicaretYapilanUlke, ATRNo, "
                              "OdemeSekliZEV, OdemeSekli, ToplamIthalatBedeli) VALUES (?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, "
                              "?, ?, ?)"),
                          {c[1],
                           QStringLiteral("IM"),
                           v.firma,
                           QDateTime::currentDateTime(),
                           false,
                           false,
                           false,
                           false,
                           0,
                           1,
                           QDateTime::currentDateTime(),
                           c[2],
                           c[3],
                           c[4],
                           QDateTime(QDate(2024, 3, 5), QTime()),
                           12500.75,
                           c[7],
                           c[8],
                           true,
                           c[10],
                           c[11],
                           0,
                           0,
                           c[39],
                           QStringLiteral("5"),
                           QStringLiteral("004"),
                           c[41],
                           c[43],
                           QStringLiteral("2"),
                           13000.0})
                        .toInt();
            }
            db.insertReturningIdentity(
                QStringLiteral("INSERT INTO OV_FaturaKalem (FaturaID, Sira, Kapatildi, OdemeSekli, "
                               "Marka_Turu, Marka_MotorTipi, Marka_Vites, RemovedLine, Tutari, "
                               "MiktarZEV, MiktarBirimiZEV, ParcaKodu, ParcaKoduZEV, MenseiUlke, "
                               "ParcaTanimi, ZEVParcaTanimi, GTIP, BirimFiyati, SiparisNo, "
                               "IrsaliyeNo, AmbarKabulNo, AmbarKabulTarihi, SiparisMiktari, "
                               "Miktar, MiktarBirimi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {fatura,
                 c[44].toInt(),
                 false,
                 QStringLiteral("2"),
                 QStringLiteral("0"),
                 QStringLiteral("0"),
                 QStringLiteral("0"),
                 false,
                 625.0375,
                 c[46].toDouble(),
                 c[47],
                 c[48],
                 c[48],
                 QString(),
                 c[49],
                 c[49],
                 c[50],
                 12.5,
                 c[52],
                 c[53],
                 c[54],
                 QDateTime(QDate(2024, 3, 1), QTime()),
                 c[56].toDouble(),
                 c[46].toDouble(),
                 c[47]});
        }
        db.commit();
        enIyiTaban = std::min(enIyiTaban, t.nsecsElapsed() / 1e9);
        // The floor must write what the import writes.
        if (faturaSayisi != kFatura || satirlar.size() != kSatir) {
            sayilarTutar = false;
            state.SkipWithError("the floor did not insert every invoice and line");
        }
    }
}

BENCHMARK(taban)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(yukleme)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    klasor = &dir;
    kitapYaz();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double oran = enIyiYukleme / enIyiTaban;
    const ov::ScopedCLocale nokta;  // the figures with a decimal point under any locale
    std::printf("\n%d lines of %d invoices (58 columns), %d new invoices\n", kSatir, kFatura,
                sonYeni);
    std::printf("import: %8.3f s (goal < 10 s), %.0f rows/s\n", enIyiYukleme,
                kSatir / enIyiYukleme);
    std::printf("floor:  %8.3f s (read + bare bound inserts in one transaction)\n", enIyiTaban);
    std::printf("ratio:  %8.2f (goal <= 3)\n", oran);
    return sayilarTutar && enIyiYukleme < 10 && oran <= 3 ? 0 : 1;
}
