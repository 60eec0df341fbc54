#include <gtest/gtest.h>

#include <QDateTime>

#include "invoices/DagitimFixture.h"
#include "invoices/DagitimSecimi.h"
#include "platform/sheet/WorkbookReader.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

using D = TTopluDialog;

const QString kBas = QStringLiteral(
    "SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaTarihi >= ? AND FaturaTarihi < ? ");

TDagitimKriterleri tumu(D d) {
    TDagitimKriterleri k;
    k.dialog = d;
    k.Tarih1 = ov::TDateTime::fromDate(QDate(2024, 5, 1));
    k.Tarih2 = ov::TDateTime::fromDate(QDate(2024, 5, 2));
    k.SadeceAcik = true;
    k.BeyanTuru = 0;
    k.LadaListNo = QStringLiteral("L'1");
    k.KonsimentoNo = QStringLiteral("K1");
    k.IthalatNo = QStringLiteral("I1");
    k.SaticiFirmaID = QStringLiteral("7");
    k.FaturaDovizi = QStringLiteral("USD");
    k.FaturaListeMetni = QStringLiteral("F1\nF2 ");
    return k;
}

// Every dialog with every criterion filled: which fragments it appends, in order, and every
// value bound (a quote in a typed value changes nothing in the text).
TEST(DagitimSecimSQL, EachDialogAppendsItsFragmentsWithBoundValues) {
    const QVariant t1 = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    const QVariant t2 = QDateTime(QDate(2024, 5, 3), QTime(0, 0));
    const QString acik = QStringLiteral("AND Kapatildi <> 1 ");
    const QString im = QStringLiteral("AND (FaturaTipi = 'IM' OR FaturaTipi = 'AN') ");
    const QString lada = QStringLiteral("AND (LadaListNo = ? OR CmrBelgeNo = ?) ");
    const QString liste = QStringLiteral("AND (FaturaNo IN (?, ?))");
    struct Durum {
        D dialog;
        QString sql;
        QVariantList params;
    } durumlar[] = {
        {D::Agirlik,
         kBas + QStringLiteral(" AND SaticiID = ? ") + acik + im + lada +
             QStringLiteral("AND Konsimento = ? AND IthalatNo = ? ") + liste,
         {t1, t2, 7, "L'1", "L'1", "K1", "I1", "F1", "F2 "}},
        {D::Sigorta,
         kBas + acik + im + lada +
             QStringLiteral("AND Konsimento = ? AND IthalatNo = ? AND FaturaDovizi = ? "),
         {t1, t2, "L'1", "L'1", "K1", "I1", "USD"}},
        {D::Masraf,
         kBas + acik + im + lada +
             QStringLiteral("AND Konsimento = ? AND IthalatNo = ? AND FaturaDovizi = ? "),
         {t1, t2, "L'1", "L'1", "K1", "I1", "USD"}},
        {D::IthalatNo,
         kBas + QStringLiteral(" AND SaticiID = ? ") + acik + im + lada +
             QStringLiteral("AND Konsimento = ? ") + liste,
         {t1, t2, 7, "L'1", "L'1", "K1", "F1", "F2 "}},
        {D::Konsimento,
         kBas + acik + im + lada + QStringLiteral("AND IthalatNo = ? "),
         {t1, t2, "L'1", "L'1", "I1"}},
        {D::AracGelis,
         kBas + acik + lada + QStringLiteral("AND Konsimento = ? "),
         {t1, t2, "L'1", "L'1", "K1"}},
        {D::ATR,
         kBas + acik + QStringLiteral("AND (IthalatNo = ?) AND (LadaListNo = ?) "),
         {t1, t2, "I1", "L'1"}},
        {D::Belge,
         kBas + acik + QStringLiteral("AND (IthalatNo = ?) AND (LadaListNo = ?) "),
         {t1, t2, "I1", "L'1"}},
    };
    for (const Durum& d : durumlar) {
        const TSqlKosul s = DagitimSecimSQL(tumu(d.dialog));
        EXPECT_EQ(s.sql, d.sql) << int(d.dialog);
        EXPECT_EQ(s.params, d.params) << int(d.dialog);
    }
}

TEST(DagitimSecimSQL, EmptyControlsAddNothingAndChoicesPickTheirFragment) {
    TDagitimKriterleri k;
    k.dialog = D::Agirlik;
    k.Tarih1 = ov::TDateTime::fromDate(QDate(2024, 5, 1));
    k.Tarih2 = ov::TDateTime::fromDate(QDate(2024, 5, 1));
    k.SadeceAcik = false;
    k.BeyanTuru = 2;
    k.TarihSorguAlani = 1;
    EXPECT_EQ(DagitimSecimSQL(k).sql,
              QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE KayitZamani >= ? AND "
                             "KayitZamani < ? "));
    k.BeyanTuru = 1;
    k.SaticiFirmaID = QStringLiteral("0");  // picked and cleared with "X"
    EXPECT_TRUE(DagitimSecimSQL(k).sql.endsWith(QStringLiteral("< ? AND FaturaTipi = 'EX' ")));
    // The arrival dialog has no date-field choice and no type.
    k.dialog = D::AracGelis;
    EXPECT_EQ(DagitimSecimSQL(k).sql, kBas);
    // Blanks are text: not trimmed.
    k.KonsimentoNo = QStringLiteral(" ");
    EXPECT_EQ(DagitimSecimSQL(k).params.last(), QVariant(QStringLiteral(" ")));
}

TEST(SecimVarligi, EachDialogNeedsOneOfItsKeyCriteria) {
    const QString uc = QStringLiteral(
        "HATA: İşlemi yapabilmek için Lade Liste No, Konşimento No yada İthalat No alanlarından "
        "en az biri girilmiş olmalıdır!");
    const QString atr = QStringLiteral(
        "HATA: İşlemi yapabilmek için \"İthalat No\" yada \"Lada List No\" girilmiş olmalıdır!");
    struct Durum {
        D dialog;
        QString lada, kons, ith, liste;
        QString mesaj;
    } durumlar[] = {
        {D::Agirlik, {}, {}, {}, QStringLiteral("F1"), {}},
        {D::Agirlik,
         {},
         {},
         {},
         {},
         QStringLiteral("HATA: İşlemi yapabilmek için \"Lade Liste No\", \"Konşimento No\", "
                        "\"İthalat No\" yada \"Fatura No\" alanlarından en az biri girilmiş "
                        "olmalıdır!")},
        {D::Sigorta, {}, {}, {}, QStringLiteral("F1"), uc},  // no list there
        {D::Masraf, {}, {}, QStringLiteral("I"), {}, {}},
        {D::Masraf, {}, {}, {}, {}, uc},
        {D::IthalatNo,
         {},
         {},
         QStringLiteral("I"),
         {},  // the import number is the value
         QStringLiteral("HATA: İşlemi yapabilmek için \"Lade Liste No\", \"Konşimento No\" yada "
                        "\"Fatura No\" alanlarından en az biri girilmiş olmalıdır!")},
        {D::Konsimento,
         {},
         QStringLiteral("K"),
         {},
         {},
         QStringLiteral("HATA: İşlemi yapabilmek için Lade Liste No yada Ithalat No alanlarından "
                        "en az biri girilmiş olmalıdır!")},
        {D::AracGelis,
         {},
         {},
         QStringLiteral("I"),
         {},
         QStringLiteral("HATA: İşlemi yapabilmek için Lade Liste No yada Konşimento No "
                        "alanlarından en az biri girilmiş olmalıdır!")},
        {D::AracGelis, QStringLiteral(" "), {}, {}, {}, {}},  // a blank counts there
        {D::ATR, QStringLiteral("  "), {}, {}, {}, atr},      // but not here
        {D::Belge, {}, {}, QStringLiteral("I"), {}, {}},
        {D::Belge, {}, {}, {}, {}, atr},
    };
    for (const Durum& d : durumlar) {
        TDagitimKriterleri k;
        k.dialog = d.dialog;
        k.LadaListNo = d.lada;
        k.KonsimentoNo = d.kons;
        k.IthalatNo = d.ith;
        k.FaturaListeMetni = d.liste;
        EXPECT_EQ(SecimVarligiDenetle(k), d.mesaj) << int(d.dialog);
    }
}

TEST(KarisikDoviz, ADifferentCurrencyAfterANonEmptyOneMixes) {
    const struct {
        QStringList dovizler;
        bool karisik;
    } durumlar[] = {
        {{"USD", "EUR"}, true},
        {{"USD", "USD"}, false},
        {{"USD", ""}, true},
        {{"", "USD"}, false},
        {{}, false},
        {{"EUR", "EUR", "USD"}, true},
        {{"", "", "EUR"}, false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(KarisikDovizli(d.dovizler), d.karisik) << d.dovizler.join(',').toStdString();
}

TEST(FaturaListesi, LinesAreCheckedExactlyAndLoadedAsTheyStand) {
    EXPECT_EQ(FaturaListeSatirlari(QStringLiteral("A\r\nB\n")), (QStringList{"A", "B"}));
    EXPECT_EQ(FaturaListeSatirlari(QStringLiteral("A\n\nB")), (QStringList{"A", "", "B"}));
    EXPECT_TRUE(FaturaListeSatirlari(QString()).isEmpty());
    EXPECT_EQ(FaturaListesiMetinden("F1\r\n\r\nF3\r\n"), (QStringList{"F1", "", "F3"}));
    EXPECT_EQ(FaturaListesiMetinden("\xdd\xdeK-1\nG\xc3\xbc"), (QStringList{"İŞK-1", "GÃ¼"}));
    EXPECT_EQ(FaturaListesiMetinden("\xc4\xb0K-1"), (QStringList{"İK-1"}));
    EXPECT_EQ(ListedeBulunmayanlar({"F1", "F2 ", "f3", ""}, {"F1", "F2", "F3"}),
              (QStringList{"F2 ", "f3", ""}));
    EXPECT_EQ(ListedeBulunmayanlarMesaji({"F2 ", "X"}),
              QStringLiteral("HATA: Fatura listesinde bulunan\rF2 \r\nX\r\n\rnolu faturalar "
                             "sorgu sonucunda bulunamadı! İşleme devam edilemez."));
}

TEST(IkiHane, HalvesGoToEven) {
    EXPECT_DOUBLE_EQ(IkiHaneYuvarla(0.125L), 0.12);
    EXPECT_DOUBLE_EQ(IkiHaneYuvarla(0.375L), 0.38);
    EXPECT_DOUBLE_EQ(IkiHaneYuvarla(10.01L * 300 / 400), 7.51);
    EXPECT_EQ(Oran(5, 0), 0.0L);
}

class DagitimSecimiDb : public DagitimTest {};

TEST_F(DagitimSecimiDb, LadeListMatchesLadaOrCmrExceptInTheATRForms) {
    const int a = fat("A", "USD", 1);
    const int b = fat("B", "USD", 1, {{"LadaListNo", "X"}, {"CmrBelgeNo", "L1"}});
    fat("C", "USD", 1, {{"LadaListNo", "X"}});
    fat("D", "USD", 1, {{"Kapatildi", true}});
    auto ids = [&](D d) {
        QList<int> r;
        TSorgu q;
        EXPECT_TRUE(DagitimSecimiAc(kriter(d), *dm->TesnarDB, q));
        for (q->first(); !q->eof(); q->next())
            r << q->fieldByName(QStringLiteral("FaturaID")).asInteger();
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(ids(D::Agirlik), (QList<int>{a, b}));
    EXPECT_EQ(ids(D::ATR), (QList<int>{a}));
}

// A quote typed into a criterion is a character of the value, not of the statement.
TEST_F(DagitimSecimiDb, AQuoteInATypedValueSelectsByThatValue) {
    fat("A", "USD", 1, {{"LadaListNo", "L'1"}});
    fat("B", "USD", 1, {{"LadaListNo", "L' OR '1'='1"}});
    TDagitimKriterleri k = kriter(D::Agirlik);
    k.LadaListNo = QStringLiteral("L'1");
    TSorgu q;
    ASSERT_TRUE(DagitimSecimiAc(k, *dm->TesnarDB, q));
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("FaturaNo")).asString(), QStringLiteral("A"));
}

TEST_F(DagitimSecimiDb, AListedNumberMissingFromTheSelectionStopsTheRun) {
    fat("F1", "USD", 1);
    fat("F2", "USD", 1);
    TDagitimKriterleri k = kriter(D::Agirlik);
    k.FaturaListeMetni = QStringLiteral("F1\nF2 \n\nF9");
    ScriptedUiGuard ui;
    ui->expectMessage(ListedeBulunmayanlarMesaji({"F2 ", "", "F9"}));
    TSorgu q;
    EXPECT_FALSE(DagitimSecimiAc(k, *dm->TesnarDB, q));
    EXPECT_FALSE(q);
    k.FaturaListeMetni = QStringLiteral("F1\nF2");
    EXPECT_TRUE(DagitimSecimiAc(k, *dm->TesnarDB, q));
    EXPECT_EQ(q->recordCount(), 2);
}

TEST_F(DagitimSecimiDb, ValueKeysAreEurosOnlyInAMixedRun) {
    KurEsasiniAyarla(*dm);
    EXPECT_EQ(dm->BeyanTuru, QStringLiteral("DEFAULT"));
    EXPECT_EQ(dm->KuraEsasTarih.date(), QDate(2024, 5, 2));
    const auto c = [](double v) { return ov::Currency::fromDouble(v); };
    EXPECT_EQ(DegerAnahtari(c(110), "USD", false), c(110));
    EXPECT_EQ(DegerAnahtari(c(-5), "USD", false), c(-5));
    EXPECT_EQ(DegerAnahtari(c(110), "USD", true), c(100));
    EXPECT_EQ(DegerAnahtari(c(300), "EUR", true), c(300));
    EXPECT_EQ(DegerAnahtari(c(0), "USD", true), c(0));
    EXPECT_EQ(DegerAnahtari(c(110), "", true), c(0));
    EXPECT_EQ(DegerAnahtari(c(110), "QQQ", true), c(0));  // no such currency: no conversion
}

}  // namespace
}  // namespace ov::test
