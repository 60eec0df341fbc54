#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqliteFunctions.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

struct TranslationCase {
    const char* tsql;
    const char* sqlite;
};

}  // namespace

TEST(SqliteTranslation, RewritesTheTsqlSubset) {
    const TranslationCase cases[] = {
        // table hints
        {"SELECT * FROM T WITH(NOLOCK)", "SELECT * FROM T"},
        {"SELECT * FROM T WITH (NOLOCK) WHERE A = 1", "SELECT * FROM T WHERE A = 1"},
        {"SELECT * FROM T with (nolock, index(IX1)) JOIN U WITH(NOLOCK) ON U.A = T.A",
         "SELECT * FROM T JOIN U ON U.A = T.A"},
        {"SELECT * FROM T (NOLOCK)", "SELECT * FROM T"},
        {"WITH X AS (SELECT 1 AS A) SELECT A FROM X", "WITH X AS (SELECT 1 AS A) SELECT A FROM X"},
        // literals, comments and quoted names are never touched
        {"SELECT 'WITH(NOLOCK) TOP 5 ISNULL(' FROM T -- WITH(NOLOCK)",
         "SELECT 'WITH(NOLOCK) TOP 5 ISNULL(' FROM T -- WITH(NOLOCK)"},
        {"SELECT /* TOP 1 */ A FROM T", "SELECT /* TOP 1 */ A FROM T"},
        {"SELECT 'it''s' FROM T", "SELECT 'it''s' FROM T"},
        {"SELECT N'Işık', n'x' FROM T", "SELECT 'Işık', 'x' FROM T"},
        {"SELECT [Fatura No], [a]]b] FROM [dbo].[T]",
         "SELECT \"Fatura No\", \"a]b\" FROM \"dbo\".\"T\""},
        // ODBC escapes
        {"SELECT * FROM T WHERE D >= {ts '2024-01-02 10:30:00'}",
         "SELECT * FROM T WHERE D >= '2024-01-02 10:30:00.000'"},
        {"SELECT * FROM T WHERE D < {d '2024-01-02'}",
         "SELECT * FROM T WHERE D < '2024-01-02 00:00:00.000'"},
        // TOP
        {"SELECT TOP 1 * FROM T ORDER BY A DESC", "SELECT * FROM T ORDER BY A DESC LIMIT 1"},
        {"SELECT DISTINCT TOP (10) A FROM T;", "SELECT DISTINCT A FROM T LIMIT 10;"},
        {"SELECT A, (SELECT TOP 1 B FROM U WHERE U.A = T.A ORDER BY B) AS B FROM T",
         "SELECT A, (SELECT B FROM U WHERE U.A = T.A ORDER BY B LIMIT 1) AS B FROM T"},
        {"SELECT TOP 5 A FROM T WHERE B = ?", "SELECT A FROM T WHERE B = ?1 LIMIT 5"},
        // functions
        {"SELECT ISNULL(A, 0) FROM T", "SELECT IFNULL(A, 0) FROM T"},
        // a bound xml list: its rows from json_each, each row's attributes a json object
        {"SELECT M.[value] FROM (SELECT L.v.value('@value', 'int') AS [value] FROM (SELECT "
         "CAST(CAST(? AS nvarchar(max)) AS xml) AS x) AS D CROSS APPLY D.x.nodes('/r') AS L(v)) "
         "AS M",
         "SELECT M.\"value\" FROM (WITH tsql_rows1 AS MATERIALIZED (SELECT "
         "CAST(json_extract(L.value, '$.value') AS INTEGER) AS \"value\" FROM (SELECT "
         "tsql_xml(tsql_varchar(?1, -1)) AS x) AS D CROSS JOIN json_each(tsql_xml_nodes(D.x, "
         "'/r')) AS L) SELECT * FROM tsql_rows1) AS M"},
        {"SELECT L.v.value('@a', 'nvarchar(max)') FROM X CROSS  APPLY  X.c.nodes ( '/e' ) AS L ( v "
         ")",
         "WITH tsql_rows1 AS MATERIALIZED (SELECT tsql_varchar(json_extract(L.value, '$.a'), -1) "
         "FROM X CROSS JOIN json_each(tsql_xml_nodes(X.c, '/e')) AS L) SELECT * FROM tsql_rows1"},
        // the server's collation is the registered one
        {"SELECT A FROM T WHERE A = ? COLLATE Turkish_CI_AS ORDER BY A COLLATE turkish_ci_as",
         "SELECT A FROM T WHERE A = ?1 COLLATE TURKISH_CI ORDER BY A COLLATE TURKISH_CI"},
        {"SELECT LEFT(A, 3), RIGHT(A, 2) FROM T LEFT JOIN U ON 1 = 1",
         "SELECT tsql_left(A, 3), tsql_right(A, 2) FROM T LEFT JOIN U ON 1 = 1"},
        {"SELECT GETDATE(), YEAR(D), MONTH(D), DAY(D), LEN(A), CHARINDEX('x', A) FROM T",
         "SELECT GETDATE(), YEAR(D), MONTH(D), DAY(D), LEN(A), CHARINDEX('x', A) FROM T"},
        {"SELECT DATEADD(day, 1, D), DATEDIFF(month, D, GETDATE()) FROM T",
         "SELECT DATEADD('day', 1, D), DATEDIFF('month', D, GETDATE()) FROM T"},
        {"SELECT CAST(A AS datetime), CAST(A AS date), CAST(A AS varchar(10)) FROM T",
         "SELECT tsql_datetime(A), tsql_date(A), tsql_varchar(A, 10) FROM T"},
        {"SELECT CAST(A AS int), CAST(A AS float), CAST(A AS money), CAST(A AS decimal(18,2))",
         "SELECT CAST(A AS INTEGER), tsql_float(A), round(CAST(A AS REAL), 4), "
         "round(CAST(A AS REAL), 2)"},
        {"SELECT CONVERT(varchar(10), D, 104), CONVERT(datetime, A, 104), CONVERT(int, A)",
         "SELECT tsql_varchar(D, 10, 104), tsql_datetime(A, 104), CAST(A AS INTEGER)"},
        {"SELECT CAST(ISNULL(A, '') AS nvarchar(max))", "SELECT tsql_varchar(IFNULL(A, ''), -1)"},
        {"SELECT 'No: ' + A + ' / ' + B FROM T", "SELECT 'No: ' || A || ' / ' || B FROM T"},
        {"SELECT A + B, CONCAT(A, B) FROM T", "SELECT A + B, CONCAT(A, B) FROM T"},
        {"SELECT LEFT(A, 1) + B, A + CAST(B AS varchar(5)), A + CAST(B AS int)",
         "SELECT tsql_left(A, 1) || B, A || tsql_varchar(B, 5), A + CAST(B AS INTEGER)"},
        {"SELECT UPPER(A) + B", "SELECT UPPER(A) || B"},
        {"SELECT SCOPE_IDENTITY(), @@IDENTITY", "SELECT last_insert_rowid(), last_insert_rowid()"},
        {"SELECT UPPER(A) FROM T WHERE A LIKE :ad", "SELECT UPPER(A) FROM T WHERE A LIKE :ad"},
        {"UPDATE T SET A = ? WHERE B = ? AND C = ?", "UPDATE T SET A = ?1 WHERE B = ?2 AND C = ?3"},
    };
    SqliteDialect d;
    for (const TranslationCase& c : cases)
        EXPECT_EQ(d.translate(QString::fromUtf8(c.tsql)), QString::fromUtf8(c.sqlite)) << c.tsql;
}

TEST(SqliteTranslation, RefusesWhatItCannotRun) {
    SqliteDialect d;
    for (const char* sql :
         {"SELECT TOP 10 PERCENT * FROM T", "SELECT TOP 1 WITH TIES * FROM T", "SELECT (A FROM T",
          // xml: only attributes of the rows nodes() gives, with their column named
          "SELECT L.v.value('.', 'int') FROM T", "SELECT L.v.value('@a') FROM T",
          "SELECT 1 FROM T CROSS APPLY T.x.nodes('/r') AS L"})
        EXPECT_THROW(d.translate(QString::fromUtf8(sql)), DbError) << sql;
}

TEST(SqliteTranslation, RefusesMoreParametersThanSqlServerTakes) {
    // Each placeholder is one parameter on SQL Server, a named one used twice too.
    auto liste = [](int n, const char* yer) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QString::fromLatin1(yer);
        return QStringLiteral("SELECT 1 FROM T WHERE A IN (") + l.join(u',') + u')';
    };
    SqliteDialect d;
    EXPECT_NO_THROW(d.translate(liste(kSqlServerMaxParameters, "?")));
    EXPECT_NO_THROW(d.translate(liste(kSqlServerMaxParameters, ":a")));
    for (const char* yer : {"?", ":a"}) {
        try {
            d.translate(liste(kSqlServerMaxParameters + 1, yer));
            ADD_FAILURE() << yer << ": not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(),
                      QStringLiteral("The incoming request has too many parameters. The server "
                                     "supports a maximum of 2100 parameters. Reduce the number of "
                                     "parameters and resend the request."));
            EXPECT_EQ(userMessage(e),
                      QStringLiteral("HATA: Veritabanı işlemi yapılamadı.\n") + e.text());
        }
    }
}

namespace {

class SqliteRun : public ::testing::Test {
protected:
    void SetUp() override {
        db = Connection::sqlite(QStringLiteral(":memory:"));
        db->open();
        db->exec(
            QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Ad varchar(20) COLLATE "
                           "Turkish_CI_AS, Tarih datetime)"));
        db->exec(
            QStringLiteral("INSERT INTO T (Ad, Tarih) VALUES ('Işık', '2024-01-31 "
                           "10:30:00.000'), ('ismail  ', '2024-02-29 00:00:00.000'), "
                           "('Çiğdem', NULL), ('Zeki', '2023-12-31 23:59:59.000')"));
    }
    QString one(const char* sql) { return db->scalar(QString::fromUtf8(sql)).toString(); }
    std::unique_ptr<Connection> db;
};

}  // namespace

TEST_F(SqliteRun, TranslatedStatementsGiveSqlServersResults) {
    const TranslationCase cases[] = {
        {"SELECT ISNULL(NULL, 'x')", "x"},
        {"SELECT LEFT('Oravik', 3) + RIGHT('Oravik', 2)", "Oraik"},
        {"SELECT LEN('abc  ')", "3"},
        {"SELECT CHARINDEX('ık', 'IŞIK')", "3"},  // ı is I
        {"SELECT CHARINDEX('ik', 'IŞIK')", "0"},  // i is İ, not I
        {"SELECT CHARINDEX('IK', 'Işık')", "3"},
        {"SELECT CHARINDEX('a', 'banana', 3)", "4"},
        {"SELECT UPPER('ıi') + LOWER('Iİ')", "Iİıi"},
        {"SELECT YEAR('2024-02-29 10:00:00.000') * 100 + MONTH('2024-02-29') ", "202402"},
        {"SELECT DAY({d '2024-02-29'})", "29"},
        {"SELECT DATEADD(month, 1, '2024-01-31 10:30:00.000')", "2024-02-29 10:30:00.000"},
        {"SELECT DATEADD(dd, -1, {ts '2024-03-01 00:00:00'})", "2024-02-29 00:00:00.000"},
        {"SELECT DATEADD(hour, 25, '2024-01-01')", "2024-01-02 01:00:00.000"},
        {"SELECT DATEDIFF(day, '2024-01-31 23:59:00', '2024-02-01 00:01:00')", "1"},
        {"SELECT DATEDIFF(month, '2023-12-31', '2024-01-01')", "1"},
        {"SELECT DATEDIFF(year, '2024-12-31', '2024-01-01')", "0"},
        {"SELECT DATEDIFF(minute, '2024-01-01 10:59:59', '2024-01-01 11:00:00')", "1"},
        {"SELECT CAST('2024-01-02' AS datetime)", "2024-01-02 00:00:00.000"},
        {"SELECT CAST('2024-01-02 13:14:15.500' AS date)", "2024-01-02 00:00:00.000"},
        {"SELECT CONVERT(datetime, '05.03.2024', 104)", "2024-03-05 00:00:00.000"},
        {"SELECT CONVERT(varchar(10), {ts '2024-03-05 10:00:00'}, 104)", "05.03.2024"},
        {"SELECT CONVERT(varchar, {ts '2024-03-05 10:00:00'}, 112)", "20240305"},
        {"SELECT CAST(12.5 AS varchar(10)) + '/' + CAST(7 AS varchar(3))", "12.5/7"},
        {"SELECT CAST('12' AS int) + 1", "13"},
        {"SELECT CAST('2.5' AS float) * 2", "5"},
        {"SELECT CAST({ts '1900-01-03 12:00:00'} AS float)", "2.5"},
        {"SELECT CAST(FLOOR(CAST({ts '2024-03-05 17:45:00'} AS float)) AS datetime)",
         "2024-03-05 00:00:00.000"},
        {"SELECT CAST(1.23456 AS money)", "1.2346"},
        {"SELECT CONCAT('a', NULL, 1)", "a1"},
        {"SELECT 'a' + NULL", ""},
        {"SELECT TOP 1 Ad FROM T WITH(NOLOCK) ORDER BY Ad", "Çiğdem"},
        {"SELECT COUNT(*) FROM T WHERE Ad = 'IŞIK'", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad = 'ISMAIL'", "0"},
        {"SELECT COUNT(*) FROM T WHERE Ad = 'İSMAİL'", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE 'ış%'", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE '[ÇZ]%'", "2"},
        {"SELECT COUNT(*) FROM T WHERE RTRIM(Ad) LIKE '%[^a-z]%'", "0"},  // ç, ğ, ı, ş in a-z
        // the value's trailing blanks may be matched or left off; the pattern's must be there
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE 'ismail '", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE 'ismail   '", "0"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE '% '", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE 'ismail'", "1"},
        {"SELECT COUNT(*) FROM T WHERE Ad LIKE 'i_mail'", "1"},
        {"SELECT COUNT(*) FROM T WHERE YEAR(Tarih) = 2024", "2"},
        {"SELECT COUNT(*) FROM T WHERE Tarih < {d '2024-01-01'}", "1"},
        {"SELECT COUNT(*) FROM T WHERE CAST(Tarih AS date) = {d '2024-02-29'}", "1"},
    };
    for (const TranslationCase& c : cases)
        EXPECT_EQ(one(c.tsql), QString::fromUtf8(c.sqlite)) << c.tsql;
}

TEST_F(SqliteRun, TurkishCollationOrdersTheTurkishAlphabet) {
    db->exec(QStringLiteral("DELETE FROM T"));
    for (const char* a : {"Zeytin", "ılık", "Irmak", "İnce", "inek", "Çam", "Cam", "Dağ", "Ğ",
                          "Gül", "Öz", "Oda", "Şan", "Sun", "Ütü", "Uçak", "abc"})
        db->exec(QStringLiteral("INSERT INTO T (Ad) VALUES (?)"), {QString::fromUtf8(a)});
    QStringList order;
    auto c = db->cursor(QStringLiteral("SELECT Ad FROM T ORDER BY Ad, ID"));
    while (c->next())
        order << c->text(0).toString();
    EXPECT_EQ(order.join(u','),
              QString::fromUtf8(
                  "abc,Cam,Çam,Dağ,Gül,Ğ,ılık,Irmak,İnce,inek,Oda,Öz,Sun,Şan,Uçak,Ütü,Zeytin"));
    EXPECT_EQ(compareTurkishCi(u"abc", u"ABC   "), 0);
    EXPECT_LT(compareTurkishCi(u"abc", u"abç"), 0);
}

// The collation compares the stored UTF-8 bytes; it orders exactly as the comparison of the
// UTF-16 texts does, characters beyond the basic plane (two UTF-16 units) included.
TEST(TurkishCollation, Utf8BytesCompareAsTheirTexts) {
    QStringList texts;
    for (const char* t :
         {"",       " ",      "a",  "A  ", "ab",  "abc", "ABÇ", "ı", "I",     "i",
          "İ",      "ğ",      "Ğx", "Öz",  "öZ ", "ş",   "ü",   "é", "ß",     "€",
          "\uE000", "\uFFFD", "😀",  "😀a",  "a😀",  "a😁",  "9",   "_", "ABC\t", "abc d"})
        texts << QString::fromUtf8(t);
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(compareTurkishCiUtf8(a.toUtf8(), b.toUtf8())),
                      sign(compareTurkishCi(a, b)))
                << a.toStdString() << " / " << b.toStdString();
}

TEST_F(SqliteRun, GetDateGivesTheStoredDateText) {
    const QString now = one("SELECT GETDATE()");
    EXPECT_EQ(now.size(), 23) << now.toStdString();
    EXPECT_TRUE(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid());
}

TEST(SqliteTranslation, MalformedTextTranslatesOrThrowsButNeverBreaks) {
    SqliteDialect d;
    for (const char* sql : {"SELECT 'open",
                            "SELECT [open",
                            "SELECT \"open",
                            "/* open",
                            "-- only a comment",
                            "SELECT {ts",
                            "SELECT {ts '2024'}",
                            "SELECT {}",
                            "SELECT TOP",
                            "SELECT TOP (",
                            "CAST(",
                            "CAST(A AS)",
                            "CONVERT()",
                            "DATEADD(day)",
                            "SELECT ))((",
                            "N'",
                            ":",
                            "?",
                            "WITH(",
                            "SELECT + 'a' +",
                            "",
                            "   "}) {
        try {
            d.translate(QString::fromUtf8(sql));
        } catch (const DbError&) {
        }
    }
    SUCCEED();
}
