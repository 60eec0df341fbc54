// Value lists bound as one xml parameter: the text SQL Server gets, and the same rows read back
// on the embedded database whatever the values hold.
#include "platform/db/ValueList.h"

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

QVariantList numbers(int from, int count) {
    QVariantList l;
    for (int i = 0; i < count; ++i)
        l << from + i;
    return l;
}

QVariantList rowsOf(Connection& db, const SqlPart& table) {
    QVariantList out;
    auto c =
        db.cursor(QStringLiteral("SELECT M.[value] FROM ") + table.sql + QStringLiteral(" AS M"),
                  table.params);
    while (c->next())
        out << (c->isNull(0) ? QVariant() : c->value(0));
    return out;
}

}  // namespace

TEST(ValueList, ShortListsBindOneValueEachLongOnesOneXmlParameter) {
    EXPECT_EQ(inList(QStringLiteral("F.FaturaID"), {}), SqlPart{});
    EXPECT_EQ(likeAny(QStringLiteral("F.FaturaNo"), {}), SqlPart{});
    EXPECT_EQ(inList(QStringLiteral("F.FaturaID"), {1, 2}),
              (SqlPart{QStringLiteral("(F.FaturaID IN (?, ?))"), {1, 2}}));
    EXPECT_EQ(likeAny(QStringLiteral("F.No"), {QStringLiteral("A%"), QStringLiteral("B%")}),
              (SqlPart{QStringLiteral("(F.No LIKE ? OR F.No LIKE ?)"),
                       {QStringLiteral("A%"), QStringLiteral("B%")}}));
    EXPECT_EQ(matchAny({QStringLiteral("K"), QStringLiteral("S")},
                       {{QStringLiteral("P"), 7}, {QStringLiteral("R"), 8}}),
              (SqlPart{QStringLiteral("((K = ? AND S = ?) OR (K = ? AND S = ?))"),
                       {QStringLiteral("P"), 7, QStringLiteral("R"), 8}}));
    EXPECT_EQ(inList(QStringLiteral("A"), numbers(1, kListOneByOne)).params.size(), kListOneByOne);

    const SqlPart ids = inList(QStringLiteral("F.FaturaID"), numbers(1, kListOneByOne + 1));
    EXPECT_EQ(ids.sql,
              QStringLiteral("(F.FaturaID IN (SELECT M.[value] FROM (SELECT L.v.value('@value', "
                             "'int') AS [value] FROM (SELECT CAST(CAST(? AS nvarchar(max)) AS xml) "
                             "AS x) AS D CROSS APPLY D.x.nodes('/r') AS L(v)) AS M))"));
    ASSERT_EQ(ids.params.size(), 1);
    EXPECT_TRUE(
        ids.params[0].toString().startsWith(QStringLiteral("<r value=\"1\"/><r value=\"2\"/>")));

    QVariantList texts;
    for (int i = 0; i <= kListOneByOne; ++i)
        texts << QStringLiteral("F%1%").arg(i);
    EXPECT_EQ(likeAny(QStringLiteral("F.No"), texts).sql,
              QStringLiteral("(EXISTS (SELECT 1 FROM (SELECT L.v.value('@value', "
                             "'nvarchar(max)') AS [value] FROM (SELECT CAST(CAST(? AS "
                             "nvarchar(max)) AS xml) AS x) AS D CROSS APPLY D.x.nodes('/r') AS "
                             "L(v)) AS M WHERE F.No LIKE M.[value]))"));
    QList<QVariantList> pairs;
    for (int i = 0; i <= kListOneByOne; ++i)
        pairs.append({QStringLiteral("P%1").arg(i), qint64(i) << 32});
    EXPECT_EQ(matchAny({QStringLiteral("K"), QStringLiteral("S")}, pairs).sql,
              QStringLiteral("(EXISTS (SELECT 1 FROM (SELECT L.v.value('@v1', 'nvarchar(max)') AS "
                             "[v1], L.v.value('@v2', 'bigint') AS [v2] FROM (SELECT CAST(CAST(? AS "
                             "nvarchar(max)) AS xml) AS x) AS D CROSS APPLY D.x.nodes('/r') AS "
                             "L(v)) AS M WHERE K = M.[v1] AND S = M.[v2]))"));
}

TEST(ValueList, EveryValueComesBackAsItWasOnTheEmbeddedDatabase) {
    auto db = Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    const struct {
        const char* name;
        QVariantList values;
    } cases[] = {
        {"markup and quotes",
         {QStringLiteral("a&b"), QStringLiteral("<r value=\"x\"/>"), QStringLiteral("it's"),
          QStringLiteral("&amp;"), QStringLiteral("]]>")}},
        {"blanks, tabs and line ends kept",
         {QStringLiteral(" lead"), QStringLiteral("trail  "), QStringLiteral("   "), QString(""),
          QStringLiteral("a\tb"), QStringLiteral("a\r\nb"), QStringLiteral("a\rb\n")}},
        {"Turkish letters and beyond the basic plane",
         {QStringLiteral("İıĞğŞşÇçÖöÜü"), QStringLiteral("€ 😀")}},
        {"nulls stay null", {QStringLiteral("x"), QVariant(), QStringLiteral("y")}},
        {"integers", {0, -7, 2147483647, -2147483647 - 1}},
        {"integers beyond int", {qint64(1) << 40, -(qint64(1) << 40), 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(*db, valueTable(c.values)), c.values);
    }
    EXPECT_TRUE(rowsOf(*db, valueTable(QVariantList{})).isEmpty());
}

TEST(ValueList, RefusesWhatXmlCannotCarryAsSqlServerDoes) {
    auto db = Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    // XML 1.0 has no control characters but tab and line ends, not even as references.
    for (const QString& v :
         {QStringLiteral("a\x01"), QStringLiteral("\x1f"), QStringLiteral("x\x0b")}) {
        SCOPED_TRACE(v.toStdString());
        try {
            rowsOf(*db, valueTable(QVariantList{QStringLiteral("ok"), v}));
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("XML parsing: line 1, character ")))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("illegal xml character")))
                << e.text().toStdString();
        }
    }
    QString error;
    readValueTableXml(u"<r a=\"&#1;\"/>", u"r", error);
    EXPECT_EQ(error, QStringLiteral("XML parsing: line 1, character 7, illegal xml character"));
    for (const char16_t* bad : {u"<r a=\"x\"", u"<r a=x/>", u"<r a=\"1\" a=\"2\"/>",
                                u"<r a=\"&nbsp;\"/>", u"<r><s/></r>", u"text", u"<r></s>"}) {
        readValueTableXml(bad, u"r", error);
        EXPECT_TRUE(error.startsWith(QStringLiteral("XML parsing: line 1, character ")))
            << QString::fromUtf16(bad).toStdString() << ": " << error.toStdString();
    }
}

TEST(ValueList, RowsOfSeveralColumnsMatchTogether) {
    auto db = Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    db->exec(QStringLiteral(
        "CREATE TABLE P (ID INTEGER PRIMARY KEY, Kod varchar(10) COLLATE Turkish_CI_AS, S int)"));
    QList<QVariantList> wanted;
    for (int i = 1; i <= 300; ++i) {
        db->exec(QStringLiteral("INSERT INTO P (Kod, S) VALUES (?, ?)"),
                 {QStringLiteral("kod-%1").arg(i), i % 3});
        if (i % 2 == 0)
            wanted.append({QStringLiteral("KOD-%1 ").arg(i), i % 3});  // the collation's way
    }
    wanted.append({QStringLiteral("KOD-1"), 2});  // a pair that is not there
    for (const QList<QVariantList>& rows : {wanted.mid(0, 5), wanted}) {
        const SqlPart k = matchAny({QStringLiteral("P.Kod"), QStringLiteral("P.S")}, rows);
        EXPECT_EQ(
            db->scalar(QStringLiteral("SELECT COUNT(*) FROM P WHERE ") + k.sql, k.params).toInt(),
            std::min<qsizetype>(rows.size(), 150));
    }
}
