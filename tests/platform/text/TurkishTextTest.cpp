#include <gtest/gtest.h>

#include "platform/text/TurkishText.h"
#include "support/QtPrint.h"

TEST(TurkishText, UpperAndLower) {
    EXPECT_EQ(ov::turkishUpper(QStringLiteral("istanbul ılık çöş ğü")),
              QStringLiteral("İSTANBUL ILIK ÇÖŞ ĞÜ"));
    EXPECT_EQ(ov::turkishLower(QStringLiteral("IİŞ")), QStringLiteral("ıiş"));
}

TEST(TurkishText, Cp1254RoundTripAndSubstitute) {
    const QString s = QStringLiteral("ĞÜŞİÖÇğüşıöç €");
    EXPECT_EQ(ov::fromCp1254(ov::toCp1254(s)), s);
    EXPECT_EQ(ov::toCp1254(QStringLiteral("İ")), QByteArray("\xDD"));
    EXPECT_EQ(ov::toCp1254(QStringLiteral("a→b")), QByteArray("a?b"));
}

TEST(TurkishText, Base64BreaksEvery76) {
    // 57 bytes make exactly one 76-character line; 58 start a second line.
    EXPECT_EQ(ov::base64WithLineBreaks(QByteArray(57, 'x')).count("\r\n"), 0);
    QByteArray two = ov::base64WithLineBreaks(QByteArray(58, 'x'));
    EXPECT_EQ(two.indexOf("\r\n"), 76);
    EXPECT_EQ(two.size(), 76 + 2 + 4);
    EXPECT_EQ(ov::base64WithLineBreaks(QByteArray()), QByteArray());
}

TEST(TurkishText, Md5) {
    EXPECT_EQ(ov::md5Hex(""), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(ov::md5Hex("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}
