#include "onbeyanname/KalemAcma.h"

#include <gtest/gtest.h>

#include "support/QtPrint.h"

namespace {

TEST(AcmaBeyanTuru, InferredFromTheNumberWhenBlank) {
    struct {
        const char* tur;
        const char* no;
        const char* sonuc;
    } const durumlar[] = {
        {"", "26340100EX000001", "EX"},
        {"", "26EX0100IM000001", "IM"},  // both: IM first
        {"", "26340100AN000001", "AN"},
        {"", "26340100EXAN0001", "EX"},
        {"", "26340100", ""},  // none of the three: stays blank, refused
        {" ", "26340100EX000001", "EX"},
        {"", "", ""},
        {"AN", "26340100IM000001", "AN"},  // a given type is kept
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        EXPECT_EQ(AcmaBeyanTuru(QString::fromUtf8(d.tur), QString::fromUtf8(d.no)).trimmed(),
                  QString::fromUtf8(d.sonuc));
    }
}

TEST(ArastirmaRejimi, RegimeToSearchTable) {
    struct {
        const char* rejim;
        bool var;
        bool satici;
        const char* gosterim;
        const char* kosul;
        QVariantList desenler;
    } const durumlar[] = {
        {"3151", true, true, "51XX", "D.REJIMKODU LIKE ? AND", {"51%"}},
        {"3153", true, true, "53XX", "D.REJIMKODU LIKE ? AND", {"53%"}},
        {"6121", true, false, "21XX", "D.REJIMKODU LIKE ? AND", {"21%"}},
        {"6321", true, false, "21XX", "D.REJIMKODU LIKE ? AND", {"21%"}},
        {"6123", true, false, "23XX", "D.REJIMKODU LIKE ? AND", {"23%"}},
        {"6323", true, false, "23XX", "D.REJIMKODU LIKE ? AND", {"23%"}},
        {"6771",
         true,
         false,
         "21XX, 23XX",
         "(D.REJIMKODU LIKE ? OR D.REJIMKODU LIKE ?) AND",
         {"21%", "23%"}},
        {"4000", false, false, "", "", {}},
        {"", false, false, "", "", {}},
    };
    const QDateTime simdi(QDate(2026, 12, 27), QTime(10, 0));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.rejim);
        const auto r = ArastirmaRejimi(QString::fromUtf8(d.rejim));
        ASSERT_EQ(r.has_value(), d.var);
        if (!r)
            continue;
        EXPECT_EQ(r->SaticiFirma, d.satici);
        EXPECT_EQ(r->Gosterim, QString::fromUtf8(d.gosterim));
        const TSqlKosul k =
            BeyannameArastirSorgusu(QStringLiteral("P-1' OR '1'='1"), *r, 42, 1, simdi);
        EXPECT_TRUE(k.sql.contains(QString::fromUtf8(d.kosul))) << k.sql.toStdString();
        EXPECT_FALSE(k.sql.contains(QStringLiteral("P-1")));
        EXPECT_FALSE(k.sql.contains(QStringLiteral("42")));
        QVariantList beklenen{QStringLiteral("P-1' OR '1'='1")};
        beklenen += d.desenler;
        beklenen << 42 << 42;
        EXPECT_EQ(k.params.mid(0, beklenen.size()), beklenen);
    }
}

TEST(BeyannameArastirSorgusu, DateWindowCoversWholeDaysBackFromToday) {
    const QDateTime simdi(QDate(2026, 12, 27), QTime(10, 0));
    const TArastirmaRejimi r = *ArastirmaRejimi(QStringLiteral("3151"));
    for (int yil = 1; yil <= 3; ++yil) {
        SCOPED_TRACE(yil);
        const TSqlKosul k = BeyannameArastirSorgusu(QStringLiteral("P"), r, 1, yil, simdi);
        ASSERT_GE(k.params.size(), 2);
        EXPECT_EQ(k.params.at(k.params.size() - 2).toDateTime(),
                  QDateTime(QDate(2026, 12, 27).addDays(-365 * yil), QTime(0, 0)));
        EXPECT_EQ(k.params.last().toDateTime(), QDateTime(QDate(2026, 12, 28), QTime(0, 0)));
        EXPECT_TRUE(k.sql.endsWith(QStringLiteral("D.TESCILTARIHI >= ? AND D.TESCILTARIHI < ?")));
    }
}

}  // namespace
