// A search memo of thousands of lines: SQL Server takes at most 2,100 parameters in a statement
// (and SQLite at most 1,000 nested ORs), so a long memo goes as one bound list; it finds the
// same rows as a short one.
#include <gtest/gtest.h>

#include "app/forms/SearchSql.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

namespace {

int bulunan(ov::test::TestDatabase& t, const TSqlKosul& k) {
    return t
        ->scalar(QStringLiteral("SELECT COUNT(*) FROM OV_Fatura AS F WITH(NOLOCK) WHERE ") + k.sql,
                 k.params)
        .toInt();
}

}  // namespace

TEST(SearchMemo, ThousandsOfLinesGoAsOneBoundListAndFindTheSameRows) {
    auto t = ov::test::TestDatabase::create();
    t->beginTransaction();
    for (int i = 1; i <= 1200; ++i)
        t.insert(
            QStringLiteral("OV_Fatura"),
            {{QStringLiteral("FaturaNo"), QStringLiteral("FT-%1").arg(i, 5, 10, QLatin1Char('0'))},
             {QStringLiteral("Konsimento"), QStringLiteral("34 ab %1").arg(i)}});
    t->commit();

    const struct {
        const char* ad;
        const char* alan;
        bool onek;
        std::function<QString(int)> satir;  // the memo's line i (1-based)
        int satirSayisi;
        int beklenen;
    } cases[] = {
        // prefixes in Turkish lower case; "ft-0001" is the prefix of ten invoice numbers
        {"5,000 prefixes, most unknown", "F.FaturaNo", true,
         [](int i) { return QStringLiteral("ft-%1").arg(i, 5, 10, QLatin1Char('0')); }, 5000, 1200},
        {"600 short prefixes", "F.FaturaNo", true,
         [](int i) { return QStringLiteral("FT-%1").arg(i, 4, 10, QLatin1Char('0')); }, 600,
         1191},  // FT-00001..9 lack FT-0000
        {"5,000 equal values, most unknown", "F.Konsimento", false,
         [](int i) { return QStringLiteral("34 AB %1").arg(i * 2); }, 5000, 600},
        {"the same few by line", "F.Konsimento", false,
         [](int i) { return QStringLiteral("34 AB %1").arg(i); }, 3, 3},
    };
    for (const auto& c : cases) {
        QStringList satirlar;
        for (int i = 1; i <= c.satirSayisi; ++i)
            satirlar << c.satir(i);
        const TSqlKosul k =
            AlternatifKosulu(satirlar.join(QLatin1Char('\n')), QString::fromLatin1(c.alan), c.onek);
        EXPECT_LE(k.params.size(), ov::kListOneByOne) << c.ad;
        EXPECT_EQ(bulunan(t, k), c.beklenen) << c.ad;
    }
}

TEST(SearchMemo, LongMemoStatementIsTheBoundList) {
    QStringList satirlar;
    QVariantList desenler;
    for (int i = 0; i <= ov::kListOneByOne; ++i) {
        satirlar << QStringLiteral("F\"%1'").arg(i);
        desenler << satirlar.back() + u'%';
    }
    const QString memo = satirlar.join(QLatin1Char('\n'));
    EXPECT_EQ(AlternatifKosulu(memo, QStringLiteral("F.FaturaNo"), true),
              ov::likeAny(QStringLiteral("F.FaturaNo"), desenler));
    EXPECT_EQ(AlternatifKosulu(memo, QStringLiteral("F.Konsimento"), false),
              ov::inList(QStringLiteral("F.Konsimento"), ov::toVariantList(satirlar)));
    EXPECT_EQ(AlternatifKosulu(memo, QStringLiteral("F.Konsimento"), false).params.size(), 1);

    // At the limit the memo still goes line by line, as before.
    satirlar.removeLast();
    EXPECT_EQ(AlternatifKosulu(satirlar.join(QLatin1Char('\n')), QStringLiteral("F.FaturaNo"), true)
                  .params.size(),
              ov::kListOneByOne);
}
