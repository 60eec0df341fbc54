// The bulk approve, remove-approval, close and reopen commands over one selection of invoices
// of every kind: what each leaves in the database and in the list, and what it says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <functional>

#include "MainFixture.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/ui/ScriptedUi.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::Ui;
using ov::test::ScriptedUiGuard;

namespace {

// Invoices whose lines add up (approval passes), one that does not, and approved ones of
// which one is used by a pre-declaration.
struct Invoices {
    MainFixture f;

    int add(const QString& no, bool approved, bool consistent, bool closed = false) {
        const int id =
            f.t.insert("OV_Fatura", {{"FaturaNo", no},
                                     {"FaturaGUID", "G-" + no},
                                     {"FaturaTipi", "IM"},
                                     {"FirmaID", 1},
                                     {"KayitZamani", MainFixture::zaman(QDate::currentDate())},
                                     {"FaturaTarihi", MainFixture::zaman(QDate::currentDate())},
                                     {"FaturaTutari", consistent ? 300.0 : 999.0},
                                     {"BrutKG", 12.0},
                                     {"NetKG", 10.0},
                                     {"Onaylandi", approved},
                                     {"Kapatildi", closed}});
        for (int k = 1; k <= 2; ++k)
            f.t.insert("OV_FaturaKalem", {{"FaturaID", id},
                                          {"Sira", k},
                                          {"ParcaKodu", QStringLiteral("P%1").arg(k)},
                                          {"Tutari", k == 1 ? 100.0 : 200.0},
                                          {"BrutKG", 6.0},
                                          {"NetKG", 5.0},
                                          {"Miktar", 5.0},
                                          {"MiktarBirimi", "KGM"},
                                          {"IstatistikiMiktar", 5.0},
                                          {"IstatistikiMiktarBirimi", "KGM"},
                                          {"MenseiUlke", "DE"},
                                          {"GTIP", "8708.99.97.90.00"}});
        return id;
    }

    Invoices() {
        add("ONAYSIZ", false, true);
        add("TUTARSIZ", false, false);
        const int used = add("KULLANILMIS", true, true);
        add("ONAYLI", true, true);
        add("KAPALI", true, true, true);
        // A line marked removed counts for nothing: not in the sums, not as used.
        const int removed = add("SILINMIS", true, true);
        const int removedLine = f.t.insert("OV_FaturaKalem", {{"FaturaID", removed},
                                                              {"Sira", 3},
                                                              {"Tutari", 500.0},
                                                              {"BrutKG", 1.0},
                                                              {"RemovedLine", 1}});
        const int line =
            f.t.db()
                .scalar("SELECT MAX(FaturaKalemID) FROM OV_FaturaKalem WHERE FaturaID = ?", {used})
                .toInt();
        const int ob = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"}});
        f.t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", line}});
        f.t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", removedLine}});
    }
};

// "no Onaylandi Kapatildi KKDFTutari" of every invoice, by number; from the database or the list.
QStringList flags(ov::Connection& db) {
    QStringList out;
    auto c = db.cursor(
        "SELECT FaturaNo, Onaylandi, Kapatildi, KKDFTutari FROM OV_Fatura ORDER BY FaturaNo");
    while (c->next())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(c->value(0).toString())
                   .arg(c->value(1).toInt())
                   .arg(c->value(2).toInt())
                   .arg(c->value(3).isNull() ? QStringLiteral("-")
                                             : QString::number(c->value(3).toDouble()));
    return out;
}

QStringList flags(ov::Dataset& list) {
    QStringList out;
    auto at = [&](int r, const char* f) { return list.valueAt(r, list.fieldByName(f).index()); };
    for (int r = 0; r < list.recordCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(at(r, "FaturaNo").toString())
                   .arg(at(r, "Onaylandi").toInt())
                   .arg(at(r, "Kapatildi").toInt())
                   .arg(at(r, "KKDFTutari").isNull()
                            ? QStringLiteral("-")
                            : QString::number(at(r, "KKDFTutari").toDouble()));
    out.sort();
    return out;
}

const QString kReportHead = QStringLiteral(
    "\rFaturanın kalem kıymet toplamları,Brüt ve NetKG toplamları fatura toplamları ile eşit "
    "olmalı, tüm kalemlerin Menşei Ülke bilgisi,İstatistiki Miktar bilgileri girilmeli ve "
    "miktar birimi KGM olan kalemlerin miktarları Kalem Net KG ile tutarlı olmalıdır. Sorun var "
    "lütfen kontrol ediniz!\r\r");

struct Case {
    const char* name;
    void (TfrmMain::*command)();
    QStringList selection;  // in selection order
    QString question;
    QString message;
    QStringList after;  // flags of every invoice, in the database and in the list
};

// Selects the listed invoices of these numbers, in this order.
void selectByNumber(TfrmMain& w, const QStringList& numbers) {
    QList<int> rows;
    const int no = w.AQOV_Fatura->fieldByName("FaturaNo").index();
    for (const QString& s : numbers)
        for (int r = 0; r < w.AQOV_Fatura->recordCount(); ++r)
            if (w.AQOV_Fatura->valueAt(r, no).toString() == s)
                rows << r;
    ASSERT_EQ(rows.size(), numbers.size());
    w.FaturaSatirlariniSec(rows);
}

class BulkApprovalRun : public ::testing::TestWithParam<Case> {};

TEST_P(BulkApprovalRun, GivesTheseFlagsAndMessages) {
    const Case& c = GetParam();
    Invoices inv;
    ScriptedUiGuard ui;
    TfrmMain w(inv.f.dm);
    w.CB_OnaysizGoster->setChecked(true);
    w.CB_Kapatildi->setChecked(true);
    ASSERT_TRUE(w.BitBtn_F_SorgulaClick());
    selectByNumber(w, c.selection);
    ui->expectAsk(c.question, Ui::Answer::Ok);
    ui->expectMessage(c.message);
    (w.*c.command)();
    ui.verify();
    EXPECT_EQ(flags(inv.f.t.db()), c.after);
    EXPECT_EQ(flags(*w.AQOV_Fatura), c.after);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(inv.f.t.db().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BulkApprovalRun,
    ::testing::Values(
        Case{"approve",
             &TfrmMain::BitBtn_FaturaTopluOnaylamaClick,
             {"TUTARSIZ", "ONAYLI", "ONAYSIZ"},
             "2 Adet fatura onaylanacaktır. Devam etmek istiyor musunuz?",
             "\rFatura No: TUTARSIZ Fatura GUID: G-TUTARSIZ" + kReportHead +
                 "Fatura Tutarı: 999  Kalemler Toplamı (+TDYM): 300\rFatura Brüt KG: 12  "
                 "Kalemler Brüt KG Toplamı: 12\rFatura Net KG: 10  Kalemler Net KG Toplamı: "
                 "10\rMenşei girilmeyen kalemler: \rİstatistiki miktar yada birimi girilmeyen "
                 "kalemler: \rNetKG 0 KG olan Kalemler: \rKalem birimi KGM olup kalem miktarı "
                 "Kalem Net KG'den farklı olan kalemler: \rKalem Sıra No girilmeyen kalemlerin "
                 "parça kodları:\rFaturada Bedelsiz işaretli:Hayır\rBedelsiz Fatura "
                 "kalemlerinde, DIIB Bilgisi bulunanan sıra numaraları:\r"
                 "\rFatura No: ONAYSIZ Fatura GUID: G-ONAYSIZ\rFatura onaylandı.\r",
             {"KAPALI 1 1 -", "KULLANILMIS 1 0 -", "ONAYLI 1 0 -", "ONAYSIZ 1 0 18",
              "SILINMIS 1 0 -", "TUTARSIZ 0 0 -"}},
        Case{"remove approval",
             &TfrmMain::BitBtn8Click,
             {"ONAYSIZ", "KULLANILMIS", "ONAYLI", "SILINMIS", "TUTARSIZ"},
             "3 Adet fatura onayı kaldırılacaktır. Devam etmek istiyor musunuz?",
             "\rFatura No: KULLANILMIS Fatura GUID: G-KULLANILMIS\rFatura bir ön beyannamede "
             "kullanıldığı için ONAYSIZ hale getirilemez!\r"
             "\rFatura No: ONAYLI Fatura GUID: G-ONAYLI\rFatura onayı kaldırıldı.\r"
             "\rFatura No: SILINMIS Fatura GUID: G-SILINMIS\rFatura onayı kaldırıldı.\r",
             {"KAPALI 1 1 -", "KULLANILMIS 1 0 -", "ONAYLI 0 0 -", "ONAYSIZ 0 0 -",
              "SILINMIS 0 0 -", "TUTARSIZ 0 0 -"}},
        Case{"close",
             &TfrmMain::BitBtn2Click,
             {"ONAYLI", "TUTARSIZ", "KAPALI", "KULLANILMIS"},
             "3 Adet fatura kapatılacaktır. Devam etmek istiyor musunuz?",
             "Toplam 2 adet fatura kapatıldı.\rKapatılamayanlar:\rFatura No/Tarih: TUTARSIZ/" +
                 QDate::currentDate().startOfDay().addSecs(3600).toString("dd.MM.yyyy HH:mm:ss") +
                 " HATA: Onaylanmamış bir fatura kapatılamaz!",
             {"KAPALI 1 1 -", "KULLANILMIS 1 1 -", "ONAYLI 1 1 -", "ONAYSIZ 0 0 -",
              "SILINMIS 1 0 -", "TUTARSIZ 0 0 -"}},
        Case{"reopen",
             &TfrmMain::BitBtn12Click,
             {"KAPALI", "ONAYLI"},
             "1 Adet fatura açılacaktır. Devam etmek istiyor musunuz?",
             "Toplam 1 adet fatura tekrar açıldı.",
             {"KAPALI 1 0 -", "KULLANILMIS 1 0 -", "ONAYLI 1 0 -", "ONAYSIZ 0 0 -",
              "SILINMIS 1 0 -", "TUTARSIZ 0 0 -"}}),
    [](const ::testing::TestParamInfo<Case>& i) {
        QString n = QString::fromLatin1(i.param.name);
        return n.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// The list selected and searched; `sonra` changes the database on another connection after
// the search, as another workstation would.
struct AramaSonrasi {
    Invoices inv;
    TfrmMain w{inv.f.dm};

    AramaSonrasi() {
        w.CB_OnaysizGoster->setChecked(true);
        w.CB_Kapatildi->setChecked(true);
        EXPECT_TRUE(w.BitBtn_F_SorgulaClick());
    }
    void sec(const QStringList& nolar) { selectByNumber(w, nolar); }
    int id(const char* no) {
        return inv.f.t.db()
            .scalar("SELECT FaturaID FROM OV_Fatura WHERE FaturaNo = ?", {no})
            .toInt();
    }
};

// The lines an approval checks are the database's, not those of the search before.
TEST(BulkApprovalFreshLines, ChangedAfterTheSearchTheLinesAreCheckedAsTheyAreNow) {
    const struct {
        const char* ad;
        void (TfrmMain::*komut)();
        const char* fatura;
        const char* soru;
        // What another user does to the invoice's lines after the search.
        std::function<void(ov::Connection&, int)> degistir;
        QString mesajBasi;
        QString kalanBayrak;
    } durumlar[] = {
        {"approve after a line amount changed", &TfrmMain::BitBtn_FaturaTopluOnaylamaClick,
         "ONAYSIZ", "1 Adet fatura onaylanacaktır. Devam etmek istiyor musunuz?",
         [](ov::Connection& db, int f) {
             db.exec("UPDATE OV_FaturaKalem SET Tutari = 150 WHERE FaturaID = ? AND Sira = 2", {f});
         },
         "\rFatura No: ONAYSIZ Fatura GUID: G-ONAYSIZ" + kReportHead, "ONAYSIZ 0 0 -"},
        {"remove approval after an incomplete line came", &TfrmMain::BitBtn8Click, "ONAYLI",
         "1 Adet fatura onayı kaldırılacaktır. Devam etmek istiyor musunuz?",
         [](ov::Connection& db, int f) {
             db.exec(
                 "INSERT INTO OV_FaturaKalem (FaturaID, Sira, Tutari, BrutKG, NetKG) VALUES "
                 "(?, 3, 0, 0, 0)",
                 {f});
         },
         // An invoice whose lines do not pass keeps its approval, without a report.
         "\rFatura No: ONAYLI Fatura GUID: G-ONAYLI\r", "ONAYLI 1 0 -"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AramaSonrasi a;
        a.sec({d.fatura});
        d.degistir(a.inv.f.t.db(), a.id(d.fatura));
        ScriptedUiGuard ui;
        ui->expectAsk(d.soru, Ui::Answer::Ok);
        ui->expectMessage(ov::startsWith(d.mesajBasi));
        (a.w.*d.komut)();
        ui.verify();
        EXPECT_TRUE(flags(a.inv.f.t.db()).contains(d.kalanBayrak))
            << flags(a.inv.f.t.db()).join('|').toStdString();
    }
}

// A run commits batch by batch: when a later batch cannot be written (another workstation
// holds the database), the summary counts only the batches committed, and exactly those
// invoices are changed.
TEST(BulkApprovalBatches, AFailedBatchLeavesTheCommittedOnesAndSaysSo) {
    const struct {
        const char* ad;
        void (TfrmMain::*komut)();
        QStringList secim;
        const char* soru;
        QString mesajBasi;
        QStringList sonra;
    } durumlar[] = {
        {"close",
         &TfrmMain::BitBtn2Click,
         {"ONAYLI", "KULLANILMIS", "SILINMIS"},
         "3 Adet fatura kapatılacaktır. Devam etmek istiyor musunuz?",
         "Toplam 2 adet fatura kapatıldı.\rHATA: Veritabanı başka bir işlem tarafından kilitli",
         {"KAPALI 1 1 -", "KULLANILMIS 1 1 -", "ONAYLI 1 1 -", "ONAYSIZ 0 0 -", "SILINMIS 1 0 -",
          "TUTARSIZ 0 0 -"}},
        {"remove approval",
         &TfrmMain::BitBtn8Click,
         {"ONAYLI", "SILINMIS", "KAPALI"},
         "3 Adet fatura onayı kaldırılacaktır. Devam etmek istiyor musunuz?",
         "\rFatura No: ONAYLI Fatura GUID: G-ONAYLI\rFatura onayı kaldırıldı.\r"
         "\rFatura No: SILINMIS Fatura GUID: G-SILINMIS\rFatura onayı kaldırıldı.\r"
         "\rHATA: Veritabanı başka bir işlem tarafından kilitli",
         {"KAPALI 1 1 -", "KULLANILMIS 1 0 -", "ONAYLI 0 0 -", "ONAYSIZ 0 0 -", "SILINMIS 0 0 -",
          "TUTARSIZ 0 0 -"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AramaSonrasi a;
        a.sec(d.secim);
        {
            const ov::UntracedSqlScope sqliteOnly;
            a.inv.f.dm.TesnarDB->exec("PRAGMA busy_timeout = 50");
        }
        auto baska = ov::Connection::sqlite(a.inv.f.t.path());
        baska->open();
        a.w.TopluPartiBoyu = 2;
        int partiler = 0;
        // After the first batch another workstation takes the database's write lock.
        a.w.TopluPartiSonrasi = [&] {
            if (++partiler == 1)
                baska->beginTransaction();
        };
        ScriptedUiGuard ui;
        ui->expectAsk(d.soru, Ui::Answer::Ok);
        ui->expectMessage(ov::startsWith(d.mesajBasi));
        (a.w.*d.komut)();
        ui.verify();
        baska->rollback();
        EXPECT_EQ(partiler, 1);
        EXPECT_EQ(flags(a.inv.f.t.db()), d.sonra);
        EXPECT_EQ(flags(*a.w.AQOV_Fatura), d.sonra);
        const ov::UntracedSqlScope sqliteOnly;
        EXPECT_EQ(a.inv.f.t.db().scalar("PRAGMA integrity_check").toString(), "ok");
    }
}

}  // namespace
