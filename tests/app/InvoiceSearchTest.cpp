#include <gtest/gtest.h>

#include "app/forms/InvoiceSearch.h"
#include "app/forms/SearchSql.h"
#include "support/QtPrint.h"

namespace {

QDateTime gun(int y, int m, int d) {
    return QDate(y, m, d).startOfDay();
}

TFaturaAramaKriterleri ocak() {
    TFaturaAramaKriterleri k;
    k.BaslangicTarihi = QDate(2024, 1, 1);
    k.BitisTarihi = QDate(2024, 1, 31);
    return k;
}

const QString kTarih = QStringLiteral("F.KayitZamani >= ? AND F.KayitZamani < ? AND ");
const QString kSon = QStringLiteral(" AND (F.Onaylandi = 1) AND (F.Kapatildi = 0)");

}  // namespace

TEST(InvoiceSearch, GoldenConditionsPerCriteriaCombination) {
    struct Case {
        const char* name;
        std::function<void(TFaturaAramaKriterleri&)> set;
        QString sql;
        QVariantList params;
    };
    const QVariantList ay = {gun(2024, 1, 1), gun(2024, 2, 1)};
    const std::vector<Case> cases = {
        {"dates only", [](auto&) {}, kTarih + "F.FaturaTipi = ?" + kSon, ay + QVariantList{"IM"}},
        {"export by invoice date, all flags",
         [](auto& k) {
             k.FaturaImEx = 1;
             k.TarihFiltresi = 1;
             k.SadeceKKDF = true;
             k.SadeceFZVGitmeyen = true;
             k.OnaysizGoster = true;
             k.KapaliGoster = true;
         },
         "F.FaturaTarihi >= ? AND F.FaturaTarihi < ? AND F.FaturaTipi = ? AND (KKDFTutari > 0) AND "
         "(FZVGonderildi = 0 OR FZVGonderildi is null)",
         ay + QVariantList{"EX"}},
        {"invoice numbers lift the dates, blank lines dropped",
         [](auto& k) { k.FaturaNo = "F1\n   \nF'2 \n"; },
         "F.FaturaTipi = ? AND (F.FaturaNo LIKE ? OR F.FaturaNo LIKE ?)" + kSon,
         {"IM", "F1%", "F'2 %"}},
        {"range kept with the box ticked",
         [](auto& k) {
             k.FaturaGUID = "AB";
             k.TarihDevrede = true;
         },
         kTarih + "F.FaturaTipi = ? AND (F.FaturaGUID LIKE ?)" + kSon,
         ay + QVariantList{"IM", "AB%"}},
        {"chassis and delivery note in the lines",
         [](auto& k) {
             k.SaseNo = "S1\nS2";
             k.IrsaliyeNo = "IR-1";
             k.FaturaDovizi = "EUR";
         },
         "F.FaturaTipi = ? AND (F.FaturaID IN (SELECT FK.FaturaID FROM OV_FaturaKalem AS FK "
         "WITH(NOLOCK) WHERE (FK.AracSaseNumarasi IN (?, ?)))) AND "
         "(F.FaturaDovizi = ?) AND (F.FaturaID IN (SELECT FK.FaturaID FROM OV_FaturaKalem AS FK "
         "WITH(NOLOCK) WHERE FK.IrsaliyeNo = ?))" +
             kSon,
         {"IM", "S1", "S2", "EUR", "IR-1"}},
        {"every memo in order; BTB, TPS and lade list keep the dates",
         [](auto& k) {
             k.LadeListeNo = "L";
             k.IthalatNo = "I";
             k.TPSOnayNo = "T";
             k.BTBFormNo = "B";
             k.Plaka = "P";
         },
         "F.FaturaTipi = ? AND (F.Konsimento IN (?)) AND (F.BTBFormNo LIKE ?) AND (F.TPSOnayKodu "
         "LIKE "
         "?) "
         "AND (F.IthalatNo LIKE ?) AND (F.LadaListNo LIKE ?)" +
             kSon,
         {"IM", "P", "B%", "T%", "I%", "L%"}},
        {"boxes holding only blanks add no condition",
         [](auto& k) {
             k.FaturaGUID = "   ";
             k.IrsaliyeNo = " ";
             k.FaturaDovizi = "  ";
         },
         kTarih + "F.FaturaTipi = ?" + kSon, ay + QVariantList{"IM"}},
        {"currency alone keeps the dates", [](auto& k) { k.FaturaDovizi = "USD"; },
         kTarih + "F.FaturaTipi = ? AND (F.FaturaDovizi = ?)" + kSon,
         ay + QVariantList{"IM", "USD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFaturaAramaKriterleri k = ocak();
        c.set(k);
        const TSqlKosul got = FaturaAramaKosulu(k, {});
        EXPECT_EQ(got.sql, c.sql);
        EXPECT_EQ(got.params, c.params);
        EXPECT_EQ(got.sql.count(QLatin1Char('?')), got.params.size());
    }
}

TEST(InvoiceSearch, FirmFilterIsAppendedLastWithItsValues) {
    const TSqlKosul firma{"(F.FirmaID = ? OR F.FirmaID = ?)", {7, 9}};
    const TSqlKosul got = FaturaAramaKosulu(ocak(), firma);
    EXPECT_TRUE(got.sql.endsWith(kSon + " AND (F.FirmaID = ? OR F.FirmaID = ?)"));
    EXPECT_EQ(got.params.mid(got.params.size() - 2), (QVariantList{7, 9}));
}

TEST(InvoiceSearch, StatementsAndSortTexts) {
    TFaturaAramaKriterleri k = ocak();
    EXPECT_EQ(FaturaSiralamaMetni(k), "ORDER BY F.IthalatNo DESC");
    k.Siralama = 1;
    k.SiralamaYonu = 1;
    EXPECT_EQ(FaturaSiralamaMetni(k), "ORDER BY F.FaturaTarihi ASC");
    k.Siralama = 2;
    EXPECT_EQ(FaturaSiralamaMetni(k), "ORDER BY F.KayitZamani ASC");

    const TSqlKosul kosul{"F.FaturaTipi = ?", {"IM"}};
    EXPECT_EQ(FaturaListeSQL(kosul, "ORDER BY F.IthalatNo DESC").sql,
              "SELECT F.* FROM OV_Fatura AS F WITH(NOLOCK)\nWHERE F.FaturaTipi = ?\nORDER BY "
              "F.IthalatNo DESC");
    const TSqlKosul kalem = FaturaKalemListeSQL(kosul);
    EXPECT_EQ(
        kalem.sql,
        "SELECT * FROM OV_FaturaKalem WITH(NOLOCK)\nWHERE (FaturaID IN (SELECT F.FaturaID FROM "
        "OV_Fatura AS F WITH(NOLOCK) WHERE F.FaturaTipi = ?))\nORDER BY FaturaID");
    EXPECT_EQ(kalem.params, (QVariantList{"IM"}));
}

TEST(InvoiceSearch, DateChecks) {
    struct Case {
        QDate bas, bit;
        QString sase;
        QString hata;
    };
    const std::vector<Case> cases = {
        {QDate(2024, 1, 1), QDate(2024, 2, 1), {}, {}},  // exactly 31 days
        {QDate(2024, 1, 1), QDate(2024, 2, 2), {}, kTarihAraligi31GunHatasi},
        {QDate(2024, 1, 1), QDate(2024, 2, 2), "S1", {}},  // a range-free criterion
        {QDate(2024, 1, 2), QDate(2024, 1, 1), {}, kBaslangicBitistenBuyukHatasi},
        {QDate(2024, 1, 1), QDate(2024, 1, 1), "  ", {}},
    };
    for (const Case& c : cases) {
        TFaturaAramaKriterleri k;
        k.BaslangicTarihi = c.bas;
        k.BitisTarihi = c.bit;
        k.SaseNo = c.sase;
        EXPECT_EQ(FaturaAramaKontrolu(k), c.hata)
            << c.bas.toString().toStdString() << " " << c.bit.toString().toStdString();
    }
}

TEST(InvoiceSearch, RangeFreeCriteria) {
    TFaturaAramaKriterleri k;
    EXPECT_FALSE(FaturaDoluKriterVar(k));
    k.BTBFormNo = "B";
    k.TPSOnayNo = "T";
    k.LadeListeNo = "L";
    k.FaturaDovizi = "EUR";
    EXPECT_FALSE(FaturaDoluKriterVar(k));
    for (QString TFaturaAramaKriterleri::*alan :
         {&TFaturaAramaKriterleri::FaturaGUID, &TFaturaAramaKriterleri::FaturaNo,
          &TFaturaAramaKriterleri::IrsaliyeNo, &TFaturaAramaKriterleri::Plaka,
          &TFaturaAramaKriterleri::SaseNo, &TFaturaAramaKriterleri::IthalatNo}) {
        TFaturaAramaKriterleri d;
        d.*alan = " \n ";
        EXPECT_FALSE(FaturaDoluKriterVar(d));
        d.*alan = "x";
        EXPECT_TRUE(FaturaDoluKriterVar(d));
    }
}
