#include <gtest/gtest.h>

#include "core/Kripto.h"
#include "support/QtPrint.h"

namespace {

const QString kAnahtar = QStringLiteral("514720");

QString donustur(const QString& metin, const QString& anahtar = kAnahtar) {
    QString s;
    AnahtarliDonustur(metin, anahtar, s);
    return s;
}

}  // namespace

TEST(Kripto, TransformIsItsOwnInverse) {
    for (const QString& metin :
         {QString(), QStringLiteral("A"), QStringLiteral("123456789GİZLİ ŞİFRE"),
          QStringLiteral("~ !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}"), QString(200, QLatin1Char('x'))}) {
        const QString bir = donustur(metin);
        EXPECT_EQ(bir.size(), metin.size());
        EXPECT_EQ(donustur(bir), metin);
    }
}

TEST(Kripto, OutputStaysPrintableAndDependsOnKey) {
    const QString metin = QStringLiteral("PAROLA 2024");
    const QString s = donustur(metin);
    for (QChar c : s) {
        EXPECT_GE(c.unicode(), 32);
        EXPECT_LE(c.unicode(), 126);
    }
    EXPECT_NE(s, metin);
    EXPECT_NE(donustur(metin, QStringLiteral("514721")), s);
}

// Stored passwords depend on the constants: this pins them.
TEST(Kripto, KnownVector) {
    EXPECT_EQ(donustur(QStringLiteral("000000000ORAVIK")), QStringLiteral("CI$:6.~a'QOc&C`"));
}

TEST(Kripto, CharactersOutside32To126PassAndDoNotAdvance) {
    const QString duz = donustur(QStringLiteral("ABCD"));
    const QString karisik =
        donustur(QStringLiteral("A\x01ğB\tC\x7F"
                                "D"));
    EXPECT_EQ(karisik, QString(duz.at(0)) + QChar(1) + QChar(u'ğ') + duz.at(1) + QChar('\t') +
                           duz.at(2) + QChar(0x7F) + duz.at(3));
    // Outside characters in the key are skipped as well.
    EXPECT_EQ(donustur(QStringLiteral("ABCD"), QStringLiteral("51\n4720")), duz);
}

TEST(Kripto, ScrambleAddsNineDigitPrefixAndRoundTrips) {
    for (const QString& sifre : {QString(), QStringLiteral("İSTANBUL"), QStringLiteral("a;b\"c")}) {
        QString saklanan, geri;
        MetinKaristir(sifre, kAnahtar, true, saklanan);
        ASSERT_EQ(saklanan.size(), sifre.size() + 9);
        const QString acik = donustur(saklanan);
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(acik.at(i).isDigit()) << acik.toStdString();
        MetinKaristir(saklanan, kAnahtar, false, geri);
        EXPECT_EQ(geri, sifre);
    }
}
