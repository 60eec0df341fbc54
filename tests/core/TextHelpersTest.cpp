#include <gtest/gtest.h>

#include <QDateTime>

#include "core/TextHelpers.h"
#include "platform/text/RegionalSettings.h"
#include "support/QtPrint.h"

using ov::Currency;
using ov::TDateTime;

namespace {

struct TextCase {
    QString in;
    QString want;
};

// Runs `f` over a table of text cases.
template <typename F>
void expectEach(F f, std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases)
        EXPECT_EQ(f(c.in), c.want) << c.in.toStdString();
}

// Swaps in regional settings for one test.
class TextHelpersRegional : public ::testing::Test {
protected:
    void TearDown() override { ov::RegionalSettings::setCurrent(ov::RegionalSettings::turkish()); }
    void use(QChar decimal, QChar date) {
        ov::RegionalSettings s;
        s.decimalSeparator = decimal;
        s.dateSeparator = date;
        ov::RegionalSettings::setCurrent(s);
    }
};

}  // namespace

TEST(TextHelpers, SeparatorsRemoved) {
    const QString longText = QString(".a").repeated(5000);
    expectEach(NoktaSil, {{"8708.99.97.00.19", "870899970019"},
                          {"", ""},
                          {"...", ""},
                          {longText, QString("a").repeated(5000)}});
    expectEach(
        AyiraclariTemizle,
        {{"12 3-4.5/6", "123456"}, {"A-B c", "ABc"}, {QString(" -./").repeated(1000) + "x", "x"}});
}

TEST(TextHelpers, GTIPFormatla) {
    expectEach(GTIPFormatla, {{"", ""},
                              {"870", ""},
                              {"8708", "8708"},
                              {"87089", "8708.9"},
                              {"870899", "8708.99"},
                              {"8708999", "8708.99.9"},
                              {"870899970019", "8708.99.97.00.19"},
                              {"8708999700191", "8708.99.97.00.19"},
                              {"87089997001", "8708.99.97.00.1"}});
}

TEST(TextHelpers, ParcaKoduFormatla) {
    expectEach(ParcaKoduFormatla, {{"", ""},
                                   {"A", ""},
                                   {"AB", "AB"},
                                   {"ABC", "AB.C"},
                                   {"AB12345", "AB.12345"},
                                   {"AB12345X", "AB.12345.X"},
                                   {"AB12345XYZ0123", "AB.12345.XYZ0123"}});
}

TEST(TextHelpers, DIIBSatirKoduFormatla) {
    expectEach(DIIBSatirKoduFormatla, {{"1", ""},
                                       {"12", "12"},
                                       {"123", "12.3"},
                                       {"1234", "12.3.4"},
                                       {"12345678", "12.3.45678"},
                                       {"123456789", "12.3.45678.9"},
                                       {"12345678901", "12.3.45678.901"},
                                       {"1234567890123", "12.3.45678.901"}});
}

TEST_F(TextHelpersRegional, SeparatorsFollowRegionalSettings) {
    expectEach(OndalikAyiracDuzelt, {{"1.234,5", "1,234,5"}, {"12", "12"}});
    expectEach(TarihAyiracDuzelt, {{"01/02.2024", "01.02.2024"}});
    use(QLatin1Char('.'), QLatin1Char('/'));
    expectEach(OndalikAyiracDuzelt, {{"1.234,5", "1.234.5"}});
    expectEach(TarihAyiracDuzelt, {{"01.02/2024", "01/02/2024"}});
    expectEach(OndalikNoktaYap, {{"1,5", "1.5"}, {"1.234,5", "1.234.5"}});
}

TEST(TextHelpers, Padding) {
    struct Case {
        int number;
        quint8 length;
        QString want;
    } cases[] = {{7, 3, "007"}, {1234, 2, "12"}, {-5, 3, "0-5"},  {123, 3, "123"},
                 {0, 0, ""},    {42, 1, "4"},    {5, 6, "000005"}};
    for (const Case& c : cases)
        EXPECT_EQ(SayiSifirDoldur(c.number, c.length), c.want) << c.number;
    EXPECT_EQ(MetinSifirDoldur("AB", 4), "00AB");
    EXPECT_EQ(MetinSifirDoldur("ABCDE", 4), "ABCD");
    EXPECT_EQ(MetinSifirDoldur("", 2), "00");
}

TEST(TextHelpers, NumbersOfFilesAndPreDeclarations) {
    struct Case {
        int year, number;
        QString file, reference;
    } cases[] = {
        {2024, 15, "2024/000015", "OV-2024-000015"},
        {2024, 123456, "2024/123456", "OV-2024-123456"},
        // Seven digits stay whole in both; the reference kept only six before.
        {2024, 1234567, "2024/1234567", "OV-2024-1234567"},
        {0, 5, "0/000005", ""},
        {2024, 0, "2024/000000", ""},
        {2024, -3, "2024/0000-3", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DosyaNoFormatla(c.year, c.number), c.file) << c.number;
        EXPECT_EQ(OnBeyannameReferansNo(c.year, c.number), c.reference) << c.number;
    }
    // At most 16 characters.
    EXPECT_EQ(DosyaNoFormatla(2024, 2147483647), "2024/2147483647");
    EXPECT_EQ(DosyaNoFormatla(-2147483647, 1), "-2147483647/0000");
}

TEST(TextHelpers, GUIDTiresiz) {
    const QUuid id("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}");
    EXPECT_EQ(GUIDTiresiz(id), "3F2504E04F8911D39A0C0305E82C3301");
    EXPECT_EQ(GUIDTiresiz(QUuid()), QString(32, QLatin1Char('0')));
}

TEST(TextHelpers, TarihAraligiSQLCoversWholeDays) {
    const TDateTime from = TDateTime::fromDateAndTime(QDate(2024, 3, 9), QTime(15, 30));
    const TDateTime to = TDateTime::fromDateAndTime(QDate(2024, 12, 31), QTime(8, 0));
    const TSqlKosul k = TarihAraligiSQL("F.FaturaTarihi", from, to);
    EXPECT_EQ(k.sql, "F.FaturaTarihi >= ? AND F.FaturaTarihi < ?");
    ASSERT_EQ(k.params.size(), 2);
    EXPECT_EQ(k.params[0].toDateTime(), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    // The end day's last second and its milliseconds are inside: the bound is the next day.
    EXPECT_EQ(k.params[1].toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));

    const TDateTime day = TDateTime::fromDate(QDate(2024, 2, 29));
    const TSqlKosul one = TarihAraligiSQL("KURTARIHI", day, day);
    EXPECT_EQ(one.sql, "KURTARIHI >= ? AND KURTARIHI < ?");
    EXPECT_EQ(one.params[0].toDateTime().date(), QDate(2024, 2, 29));
    EXPECT_EQ(one.params[1].toDateTime().date(), QDate(2024, 3, 1));
}

TEST(TextHelpers, TurkishUpperCase) {
    struct Case {
        char16_t in, want;
    } cases[] = {{u'a', u'A'}, {u'h', u'H'}, {u'j', u'J'}, {u'z', u'Z'}, {u'i', u'İ'},
                 {u'ı', u'I'}, {u'ç', u'Ç'}, {u'ö', u'Ö'}, {u'ü', u'Ü'}, {u'ğ', u'Ğ'},
                 {u'ş', u'Ş'}, {u'â', u'â'}, {u'î', u'î'}, {u'û', u'û'}, {u'é', u'é'},
                 {u'ß', u'ß'}, {u'İ', u'İ'}, {u'I', u'I'}, {u'5', u'5'}, {u'-', u'-'}};
    for (const Case& c : cases)
        EXPECT_EQ(TurkceBuyukHarf(QChar(c.in)), QChar(c.want)) << int(c.in);
    EXPECT_EQ(TurkceUpperCase("istanbul ılıca çöğüş âşık"), "İSTANBUL ILICA ÇÖĞÜŞ âŞIK");
}

TEST(TextHelpers, CurrencyToXMLDecimal) {
    struct Case {
        std::int64_t raw;
        QString want;
    } cases[] = {{5000, "0.5"},
                 {1000000, "100"},
                 {-32500, "-3.25"},
                 {125000, "12.5"},
                 {7500, "0.75"},
                 {0, "0"},
                 {1, "0.0001"},
                 {-1, "-0.0001"},
                 {12345678, "1234.5678"},
                 {9990000, "999"},
                 {10000000000000, "1000000000"},
                 // Exact beyond 15 significant digits too.
                 {1234567890123456789, "123456789012345.6789"},
                 {-9223372036854775807 - 1, "-922337203685477.5808"},
                 {9223372036854775807, "922337203685477.5807"}};
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyToXMLDecimal(Currency::fromRaw(c.raw)), c.want) << c.raw;
}

TEST(TextHelpers, XMLDecimalToCurrency) {
    struct Case {
        QString in;
        std::int64_t raw;
    } cases[] = {
        {"12.5", 125000},
        {"-3.25", -32500},
        {"+7", 70000},
        {"0.0001", 1},
        {".5", 5000},
        {"5.", 50000},
        {"007.10", 71000},
        {" 1.5\n", 15000},  // white space around is collapsed away
        {"\t1.5\r\n", 15000},
        {QString(QChar(0xA0)) + "1.5", 0},  // not XML white space
        {"1.23456", 12346},
        {"1.23455", 12346},  // a half goes to the even neighbour
        {"1.23445", 12344},
        {"1.234450001", 12345},
        {"-1.23455", -12346},
        {"922337203685477.5807", 9223372036854775807},
        {"", 0},
        {"abc", 0},
        {"1,5", 0},
        {"1e3", 0},
        {"-", 0},
        {".", 0},
        {"1.2.3", 0},
        {"1 000", 0},
        {"922337203685478", 0},  // does not fit
        {"999999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XMLDecimalToCurrency(c.in).raw(), c.raw) << c.in.toStdString();
    // Round trip of the writer.
    for (std::int64_t raw : {0LL, 1LL, -32500LL, 123456789LL})
        EXPECT_EQ(XMLDecimalToCurrency(CurrencyToXMLDecimal(Currency::fromRaw(raw))).raw(), raw);
}

TEST(TextHelpers, DotsAndHyphens) {
    expectEach(IkinciNoktaTire, {{"1.2.3.4", "1.2-3.4"}, {"1.2", "1.2"}, {"", ""}, {"..", ".-"}});
    expectEach(IlkTireNokta, {{"12-34-56", "12.34-56"}, {"1234", "1234"}, {"-", "."}});
}

TEST(TextHelpers, SayisalOlmayanKarakterPos) {
    struct Case {
        QString in;
        int want;
    } cases[] = {{"", 0}, {"12 34-56.78/90", 0}, {"12A4", 3}, {"X", 1}, {"1,5", 2}, {"12\t", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(SayisalOlmayanKarakterPos(c.in), c.want) << c.in.toStdString();
}

TEST(TextHelpers, DortHaneEsit) {
    const struct {
        double a, b;
        bool esit;
    } cases[] = {
        {0.1 + 0.2, 0.3, true},  // a binary sum against the stored value
        {12.5, 12.5001, false},  // the fourth decimal counts
        {12.50004, 12.5, true},  // beyond it nothing does
        {0, -0.00004, true},     // zero
        {-1.25, -1.2500, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DortHaneEsit(c.a, c.b), c.esit) << c.a << " " << c.b;
}
