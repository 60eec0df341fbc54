#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
    char escape = 0;
};

// The plain recursive reading of the pattern language, for comparing on short texts.
bool reference(QStringView s, QStringView p, QChar esc) {
    if (p.isEmpty())
        return s.isEmpty();
    const QChar c = p[0];
    if (!esc.isNull() && c == esc && p.size() > 1)
        return !s.isEmpty() && compareTurkishCi(s.first(1), p.mid(1, 1)) == 0 &&
               reference(s.mid(1), p.mid(2), esc);
    if (c == u'%') {
        for (qsizetype k = 0; k <= s.size(); ++k)
            if (reference(s.mid(k), p.mid(1), esc))
                return true;
        return false;
    }
    if (c == u'_')
        return !s.isEmpty() && reference(s.mid(1), p.mid(1), esc);
    return !s.isEmpty() && compareTurkishCi(s.first(1), p.first(1)) == 0 &&
           reference(s.mid(1), p.mid(1), esc);
}

bool referenceLike(QStringView s, QStringView p, QChar esc) {
    // The text's trailing blanks may be left off.
    for (qsizetype n = s.size(); n >= 0; --n) {
        if (reference(s.first(n), p, esc))
            return true;
        if (n > 0 && s[n - 1] != u' ')
            break;
    }
    return false;
}

}  // namespace

TEST(SqliteLike, FollowsSqlServersPatternLanguageUnderTheTurkishCollation) {
    const LikeCase cases[] = {
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"abc", "abcd", false},
        {"", "", true},
        {"", "%", true},
        {"", "_", false},
        {"a", "", false},
        // % and _
        {"F-2024-001", "F-%", true},
        {"F-2024-001", "%001", true},
        {"F-2024-001", "%2024%", true},
        {"F-2024-001", "%2025%", false},
        {"F-2024-001", "F-____-___", true},
        {"F-2024-001", "F-____-__", false},
        {"F-2024-001", "%_%_%_%_%_%_%_%_%_%_%", true},
        {"F-2024-001", "%_%_%_%_%_%_%_%_%_%_%_%", false},
        {"aaa", "%%%a", true},
        {"ab", "a%%b", true},
        {"abab", "%ab", true},
        {"abac", "%ab", false},
        // sets, ranges, negation
        {"Carsen", "[C-P]arsen", true},
        {"Larsen", "[C-P]arsen", true},
        {"Sarsen", "[C-P]arsen", false},
        {"Dean", "[DS]ean", true},
        {"Jean", "[DS]ean", false},
        {"debit", "de[^l]%", true},
        {"delta", "de[^l]%", false},
        {"a-b", "a[-]b", true},
        {"a-b", "a[x-]b", true},
        {"a]b", "a[]]b", true},
        {"5%", "5[%]", true},
        {"5x", "5[%]", false},
        {"a_b", "a[_]b", true},
        {"axb", "a[_]b", false},
        {"[x", "[x", true},        // a '[' without ']' is itself
        {"çam", "[c-d]am", true},  // Ç lies between C and D
        {"ğ", "[g-h]", true},      // Ğ between G and H
        {"ğ", "[^g]", true},       // but is not G
        {"ı", "[^i]", true},       // dotless ı is I, not İ
        {"ı", "[i]", false},
        // escape
        {"10%", "10!%", true, '!'},
        {"100", "10!%", false, '!'},
        {"a_b", "a!_b", true, '!'},
        {"axb", "a!_b", false, '!'},
        {"a!b", "a!!b", true, '!'},
        {"a%b", "%!%%", true, '!'},
        {"ab", "%!%%", false, '!'},
        {"[", "![", true, '!'},
        // Turkish case
        {"IŞIK", "ışık", true},
        {"İSMAİL", "ismail", true},
        {"ISMAIL", "ismail", false},
        {"istanbul", "İST%", true},
        {"ıstakoz", "IST%", true},
        // trailing blanks: the text's do not count, the pattern's do
        {"abc   ", "abc", true},
        {"abc ", "abc_", true},
        {"abc", "abc ", false},
        {"abc ", "abc ", true},
        {"abc  ", "%c", true},
        {"ab c", "ab", false},
        {"  ", "", true},
        {" a", "a", false},
    };
    for (const LikeCase& c : cases) {
        const QChar esc = c.escape ? QChar(QLatin1Char(c.escape)) : QChar();
        EXPECT_EQ(likeTurkishCi(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), esc),
                  c.matches)
            << c.text << " LIKE " << c.pattern;
    }
}

TEST(SqliteLike, AgreesWithThePlainReadingOnRandomTexts) {
    QRandomGenerator rng(20240102);
    const QString textChars = QStringLiteral("abAB ıiİ");
    const QString patternChars = QStringLiteral("abAıİ %_!");
    auto pick = [&](const QString& from, int max) {
        QString s;
        const int n = rng.bounded(max + 1);
        for (int i = 0; i < n; ++i)
            s += from[rng.bounded(from.size())];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const QString text = pick(textChars, 7);
        const QString pattern = pick(patternChars, 6);
        const QChar esc = round % 2 ? QChar(u'!') : QChar();
        ASSERT_EQ(likeTurkishCi(text, pattern, esc), referenceLike(text, pattern, esc))
            << text.toStdString() << " LIKE " << pattern.toStdString() << " escape "
            << (esc.isNull() ? "none" : "!");
    }
}

TEST(SqliteLike, RunsInSqlWithAndWithoutEscape) {
    auto db = Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    db->exec(
        QStringLiteral("CREATE TABLE T (ID integer PRIMARY KEY, No varchar(30) COLLATE "
                       "Turkish_CI_AS)"));
    for (const char* no : {"F-1", "F-10", "f_2", "G-1", "F-1  "})
        db->exec(QStringLiteral("INSERT INTO T (No) VALUES (?)"), {QString::fromUtf8(no)});
    const struct {
        const char* sql;
        QVariantList params;
        int count;
    } cases[] = {
        {"SELECT COUNT(*) FROM T WHERE No LIKE ?", {QStringLiteral("f-1")}, 2},
        {"SELECT COUNT(*) FROM T WHERE No LIKE ?", {QStringLiteral("F%")}, 4},
        {"SELECT COUNT(*) FROM T WHERE No NOT LIKE ?", {QStringLiteral("F%")}, 1},
        {"SELECT COUNT(*) FROM T WHERE No LIKE ? ESCAPE '!'", {QStringLiteral("f!_%")}, 1},
        {"SELECT COUNT(*) FROM T WHERE No LIKE No", {}, 5},
        {"SELECT COUNT(*) FROM T WHERE No LIKE NULL", {}, 0},
        {"SELECT COUNT(*) FROM T WHERE No LIKE ?",
         {QStringLiteral("%_").repeated(15) + QStringLiteral("X")},
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db->scalar(QString::fromUtf8(c.sql), c.params).toInt(), c.count) << c.sql;
    EXPECT_THROW(db->scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE No LIKE 'a' ESCAPE '!!'")),
                 DbError);
}
