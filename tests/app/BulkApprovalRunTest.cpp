// The bulk approve, remove-approval, close and reopen commands over one selection of invoices
// of every kind: what each leaves in the database and in the list, and what it says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include "MainFixture.h"
#include "platform/db/Dataset.h"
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

class BulkApprovalRun : public ::testing::TestWithParam<Case> {};

TEST_P(BulkApprovalRun, GivesTheseFlagsAndMessages) {
    const Case& c = GetParam();
    Invoices inv;
    ScriptedUiGuard ui;
    TfrmMain w(inv.f.dm);
    w.CB_OnaysizGoster->setChecked(true);
    w.CB_Kapatildi->setChecked(true);
    ASSERT_TRUE(w.BitBtn_F_SorgulaClick());
    QList<int> rows;
    const int no = w.AQOV_Fatura->fieldByName("FaturaNo").index();
    for (const QString& s : c.selection)
        for (int r = 0; r < w.AQOV_Fatura->recordCount(); ++r)
            if (w.AQOV_Fatura->valueAt(r, no).toString() == s)
                rows << r;
    ASSERT_EQ(rows.size(), c.selection.size());
    w.FaturaSatirlariniSec(rows);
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

}  // namespace
