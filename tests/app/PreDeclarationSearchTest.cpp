#include <gtest/gtest.h>

#include "MainFixture.h"
#include "app/forms/PreDeclarationSearch.h"
#include "app/forms/SearchSql.h"
#include "support/QtPrint.h"

namespace {

TOnBeyannameAramaKriterleri ocak() {
    TOnBeyannameAramaKriterleri k;
    k.BaslangicTarihi = QDate(2024, 1, 1);
    k.BitisTarihi = QDate(2024, 1, 31);
    return k;
}

const QString kFaturaAlt = QStringLiteral(
    " AND (OnBeyannameID IN (SELECT OBK.OnBeyannameID FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
    "LEFT JOIN OV_OnBeyanname AS OB WITH(NOLOCK) ON OB.OnBeyannameID = OBK.OnBeyannameID LEFT JOIN "
    "OV_FaturaKalem AS FK WITH(NOLOCK) ON OBK.FaturaKalemID = FK.FaturaKalemID LEFT JOIN OV_Fatura "
    "AS F WITH(NOLOCK) ON FK.FaturaID = F.FaturaID WHERE ");

}  // namespace

TEST(PreDeclarationSearch, GoldenConditionsPerCriteriaCombination) {
    const QDateTime t1 = QDate(2024, 1, 1).startOfDay(), t2 = QDate(2024, 2, 1).startOfDay();
    struct Case {
        const char* name;
        std::function<void(TOnBeyannameAramaKriterleri&)> set;
        QString sql;
        QVariantList params;
    };
    const std::vector<Case> cases = {
        {"record time",
         [](auto&) {},
         "BeyanTuru = ? AND KayitZamani >= ? AND KayitZamani < ?",
         {"AN", t1, t2}},
        {"registration date through the Tesnar files, unsent messages",
         [](auto& k) {
             k.BeyanTuru = 1;
             k.TarihFiltresi = 1;
             k.MesajiGitmeyenler = true;
         },
         "BeyanTuru = ? AND  (ISNULL(TescilGitti, 0) = 0 or ISNULL(BeyannameGitti, 0) = 0 or "
         "ISNULL(KapanisGitti, 0) = 0 or ISNULL(BeyannameImageGitti, 0) = 0) AND (TesnarDosyaID "
         "IN (SELECT DOSYAID FROM DOSYALAR "
         "WITH(NOLOCK) "
         "WHERE TESCILTARIHI >= ? AND TESCILTARIHI < ?))",
         {"IM", t1, t2}},
        {"registration numbers drop the dates and the message filters",
         [](auto& k) {
             k.BeyanTuru = 3;
             k.TescilNo = "24TR\n\n25TR";
             k.HizmetFaturasiGitmeyenler = true;
         },
         "BeyanTuru = ? AND (TesnarDosyaID IN (SELECT DOSYAID FROM DOSYALAR WITH(NOLOCK) WHERE "
         "(TESCILNO LIKE ? OR TESCILNO LIKE ?)))",
         {"TR", "24TR%", "25TR%"}},
        {"invoice and order numbers",
         [](auto& k) {
             k.BeyanTuru = 2;
             k.FaturaNo = "F1";
             k.TalimatNo = "I1";
         },
         "BeyanTuru = ?" + kFaturaAlt + "(F.FaturaNo LIKE ?) AND OB.BeyanTuru = ?))" + kFaturaAlt +
             "(F.IthalatNo LIKE ?) AND OB.BeyanTuru = ?))",
         {"EX", "F1%", "EX", "I1%", "EX"}},
        {"year and number",
         [](auto& k) {
             k.OnBeyannameYil = " 2024 ";
             k.OnBeyannameNo = "15";
             k.MesajiGitmeyenler = true;
         },
         "BeyanTuru = ? AND OnBeyannameYili = ? AND OnBeyannameNo = ?",
         {"AN", "2024", "15"}},
        {"number without a year: no dates, no number",
         [](auto& k) { k.OnBeyannameNo = "15"; },
         "BeyanTuru = ?",
         {"AN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOnBeyannameAramaKriterleri k = ocak();
        c.set(k);
        const TSqlKosul got = OnBeyannameAramaKosulu(k, {});
        EXPECT_EQ(got.sql, c.sql);
        EXPECT_EQ(got.params, c.params);
    }
}

TEST(PreDeclarationSearch, FirmFilterAndStatements) {
    const TSqlKosul got = OnBeyannameAramaKosulu(ocak(), {"(FirmaID = ?)", {4}});
    EXPECT_TRUE(got.sql.endsWith(" AND (FirmaID = ?)"));
    EXPECT_EQ(got.params.last(), QVariant(4));
    const TSqlKosul k{"BeyanTuru = ?", {"AN"}};
    EXPECT_EQ(OnBeyannameListeSQL(k).sql,
              "SELECT * FROM OV_OnBeyanname WITH(NOLOCK)\nWHERE BeyanTuru = ?\n ORDER BY "
              "OnBeyannameNo DESC");
    EXPECT_EQ(OnBeyannameKalemListeSQL(k).sql,
              "SELECT *\nFROM OV_OnbeyannameKalem WITH(NOLOCK)\nWHERE (OnBeyannameID IN (SELECT "
              "OnBeyannameID FROM OV_OnBeyanname WITH(NOLOCK) WHERE BeyanTuru = ?))\n ORDER BY "
              "OnBeyannameID");
}

// A pre-declaration just built has no sent flag yet (NULL): the unsent filters list it.
TEST(PreDeclarationSearch, UnsentFiltersListAPreDeclarationWithoutFlags) {
    MainFixture f;
    const QString bugun = MainFixture::zaman(QDate::currentDate());
    const int yeni = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "IM"}, {"KayitZamani", bugun}});
    f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "IM"},
                                  {"KayitZamani", bugun},
                                  {"TescilGitti", true},
                                  {"BeyannameGitti", true},
                                  {"KapanisGitti", true},
                                  {"BeyannameImageGitti", true},
                                  {"HizmetFaturasiGitti", true}});
    for (const bool hizmet : {false, true}) {
        TOnBeyannameAramaKriterleri k;
        k.BeyanTuru = 1;
        k.BaslangicTarihi = QDate::currentDate().addDays(-1);
        k.BitisTarihi = QDate::currentDate();
        k.MesajiGitmeyenler = !hizmet;
        k.HizmetFaturasiGitmeyenler = hizmet;
        const TSqlKosul kosul = OnBeyannameAramaKosulu(k, {});
        QList<int> bulunan;
        auto c = f.t.db().cursor(
            QStringLiteral("SELECT OnBeyannameID FROM OV_OnBeyanname WITH(NOLOCK) WHERE ") +
                kosul.sql,
            kosul.params);
        while (c->next())
            bulunan << c->value(0).toInt();
        EXPECT_EQ(bulunan, QList<int>{yeni}) << (hizmet ? "service invoice" : "messages");
    }
}

TEST(PreDeclarationSearch, DateChecksSkippedOnlyByRegistrationNumbers) {
    TOnBeyannameAramaKriterleri k;
    k.BaslangicTarihi = QDate(2024, 1, 1);
    k.BitisTarihi = QDate(2024, 3, 1);  // 60 days
    EXPECT_EQ(OnBeyannameAramaKontrolu(k), kTarihAraligi31GunHatasi);
    k.FaturaNo = "F1";
    EXPECT_EQ(OnBeyannameAramaKontrolu(k), kTarihAraligi31GunHatasi);
    k.TescilNo = "24TR";
    EXPECT_EQ(OnBeyannameAramaKontrolu(k), QString());
    EXPECT_EQ(OnBeyannameBeyanTuruKodu(2), "EX");
}
