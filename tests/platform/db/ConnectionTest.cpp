#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/SqlTrace.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

std::unique_ptr<Connection> memoryDb() {
    auto c = Connection::sqlite(QStringLiteral(":memory:"));
    c->open();
    c->exec(
        QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Ad varchar(20) COLLATE "
                       "Turkish_CI_AS, Tutar money, Tarih datetime)"));
    return c;
}

}  // namespace

TEST(Connection, ExecBindsPositionalAndNamedValues) {
    auto c = memoryDb();
    EXPECT_EQ(c->exec(QStringLiteral("INSERT INTO T (Ad, Tutar) VALUES (?, ?)"),
                      {QStringLiteral("Ali'; DROP TABLE T; --"), 12.5}),
              1);
    EXPECT_EQ(c->lastInsertId().toLongLong(), 1);
    EXPECT_EQ(c->insertReturningIdentity(QStringLiteral("INSERT INTO T (Ad) VALUES (?)"), {"x"})
                  .toLongLong(),
              2);
    c->exec(QStringLiteral("DELETE FROM T WHERE ID = 2"));
    EXPECT_EQ(c->exec(QStringLiteral("INSERT INTO T (Ad, Tutar) VALUES (:ad, :tutar)"), {},
                      {{QStringLiteral("tutar"), QVariant::fromValue(Currency::fromDouble(3.25))},
                       {QStringLiteral("ad"), QStringLiteral("Veli")}}),
              1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Ad FROM T WHERE ID = ?"), {1}).toString(),
              QStringLiteral("Ali'; DROP TABLE T; --"));
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT SUM(Tutar) FROM T")).toDouble(), 15.75);
    EXPECT_EQ(c->exec(QStringLiteral("UPDATE T SET Tutar = 0")), 2);
    EXPECT_FALSE(c->scalar(QStringLiteral("SELECT Ad FROM T WHERE ID = 99")).isValid());
}

TEST(Connection, FailedStatementThrowsDbErrorWithDatabaseText) {
    auto c = memoryDb();
    try {
        c->exec(QStringLiteral("INSERT INTO Yok VALUES (1)"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("no such table"))) << e.text().toStdString();
        EXPECT_EQ(e.sql(), QStringLiteral("INSERT INTO Yok VALUES (1)"));
    }
    EXPECT_THROW(c->exec(QStringLiteral("INSERT INTO T (Ad) VALUES (?)")), DbError);
}

TEST(Connection, DatesAreStoredAsText) {
    auto c = memoryDb();
    const QDateTime when(QDate(2024, 1, 2), QTime(10, 30, 5, 120));
    c->exec(QStringLiteral("INSERT INTO T (Tarih) VALUES (?)"), {when});
    c->exec(QStringLiteral("INSERT INTO T (Tarih) VALUES (?)"), {QDate(2024, 2, 29)});
    c->exec(QStringLiteral("INSERT INTO T (Tarih) VALUES (?)"),
            {QVariant::fromValue(TDateTime::fromDate(QDate(2023, 12, 31)))});
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Tarih FROM T WHERE ID = 1")).toString(),
              QStringLiteral("2024-01-02 10:30:05.120"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Tarih FROM T WHERE ID = 2")).toString(),
              QStringLiteral("2024-02-29 00:00:00.000"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Tarih FROM T WHERE ID = 3")).toString(),
              QStringLiteral("2023-12-31 00:00:00.000"));
    EXPECT_EQ(
        c->scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE Tarih >= ?"), {QDate(2024, 1, 1)})
            .toInt(),
        2);
}

TEST(Connection, TransactionsCommitAndRollBack) {
    auto c = memoryDb();
    c->beginTransaction();
    EXPECT_TRUE(c->inTransaction());
    EXPECT_THROW(c->beginTransaction(), DbError);
    c->exec(QStringLiteral("INSERT INTO T (Ad) VALUES ('a')"));
    c->rollback();
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    {
        TransactionScope tx(*c);
        c->exec(QStringLiteral("INSERT INTO T (Ad) VALUES ('b')"));
        tx.commit();
    }
    {
        TransactionScope tx(*c);
        c->exec(QStringLiteral("INSERT INTO T (Ad) VALUES ('c')"));
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
}

TEST(Connection, FileDatabaseRunsWalWithForeignKeys) {
    QTemporaryDir dir;
    auto c = Connection::sqlite(dir.filePath(QStringLiteral("a.db")));
    c->open();
    {
        const UntracedSqlScope sqliteOnly;
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                  QStringLiteral("wal"));
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    }
    c->exec(QStringLiteral("CREATE TABLE A (ID INTEGER PRIMARY KEY)"));
    c->exec(QStringLiteral("CREATE TABLE B (ID INTEGER PRIMARY KEY, AID int REFERENCES A(ID))"));
    EXPECT_THROW(c->exec(QStringLiteral("INSERT INTO B (AID) VALUES (5)")), DbError);
}

// A fresh embedded database gets the planner's statistics for the tables its connection
// queried through an index: when the connection closes, or at once after a large write.
TEST(Connection, FileDatabaseKeepsItsStatisticsCurrent) {
    struct Case {
        const char* name;
        int rows;     // written in one transaction after the query
        bool closed;  // looked at after closing and opening again
    };
    for (const Case& k : {Case{"at close", 50, true}, Case{"after a large write", 1000, false}}) {
        QTemporaryDir dir;
        auto c = Connection::sqlite(dir.filePath(QStringLiteral("a.db")));
        c->open();
        c->exec(
            QStringLiteral("CREATE TABLE S (ID INTEGER PRIMARY KEY, Firma int, Parca "
                           "varchar(30) COLLATE Turkish_CI_AS)"));
        c->exec(QStringLiteral("CREATE INDEX S_FirmaParca ON S (Firma, Parca)"));
        c->scalar(QStringLiteral("SELECT COUNT(*) FROM S WHERE Firma = ? AND Parca = ?"),
                  {1, QStringLiteral("P1")});
        {
            TransactionScope tx(*c);
            for (int i = 0; i < k.rows; ++i)
                c->exec(QStringLiteral("INSERT INTO S (Firma, Parca) VALUES (?, ?)"),
                        {i % 3, QStringLiteral("P%1").arg(i % 40)});
            tx.commit();
        }
        if (k.closed) {
            c->close();
            c->open();
        }
        const UntracedSqlScope sqliteOnly;
        ASSERT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                           "'sqlite_stat1'"))
                      .toInt(),
                  1)
            << k.name;
        // "rows rows-per-Firma rows-per-Firma-and-Parca" (sampled: ANALYZE reads a bounded part)
        EXPECT_GT(c->scalar(QStringLiteral("SELECT stat FROM sqlite_stat1 WHERE idx = "
                                           "'S_FirmaParca'"))
                      .toString()
                      .section(u' ', 0, 0)
                      .toInt(),
                  0)
            << k.name;
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM S WHERE Parca = 'p1'")).toInt(),
                  k.rows / 40 + (k.rows % 40 > 1))
            << k.name;
    }
}

// A write lock by name: on SQLite a transaction's own, which a second connection cannot pass.
TEST(Connection, ANamedLockIsHeldByTheTransaction) {
    QTemporaryDir dir;
    auto a = Connection::sqlite(dir.filePath(QStringLiteral("a.db")));
    a->open();
    a->exec(QStringLiteral("CREATE TABLE K (ID INTEGER PRIMARY KEY)"));
    EXPECT_THROW(a->lockForTransaction(QStringLiteral("OV_Kilit")), DbError);
    auto b = Connection::sqlite(dir.filePath(QStringLiteral("a.db")));
    b->open();
    {
        const UntracedSqlScope sqliteOnly;
        b->exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    }
    {
        TransactionScope tx(*a, QStringLiteral("OV_Kilit"));
        try {
            TransactionScope ikinci(*b, QStringLiteral("OV_Kilit"));
            FAIL() << "a second holder";
        } catch (const DbError& e) {
            EXPECT_EQ(e.cause(), DbError::Cause::Locked);
        }
        EXPECT_FALSE(b->inTransaction());
        tx.commit();
    }
    TransactionScope ikinci(*b, QStringLiteral("OV_Kilit"));
    b->exec(QStringLiteral("INSERT INTO K DEFAULT VALUES"));
    ikinci.commit();
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM K")).toInt(), 1);
}

TEST(Connection, CatalogueGivesKeysAndIdentity) {
    auto c = memoryDb();
    c->exec(QStringLiteral("CREATE TABLE K (A varchar(5), B int, C int, PRIMARY KEY (B, A))"));
    EXPECT_EQ(c->keyColumns(QStringLiteral("T")), QStringList{QStringLiteral("ID")});
    EXPECT_EQ(c->identityColumn(QStringLiteral("T")), QStringLiteral("ID"));
    EXPECT_EQ(c->keyColumns(QStringLiteral("K")),
              (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(c->identityColumn(QStringLiteral("K")).isEmpty());
}

// A statement run again is prepared once: it must give each run its own values and counts,
// survive a failed run and a change of the table, and not keep the database from closing.
TEST(Connection, StatementRunAgainKeepsItsMeaning) {
    QTemporaryDir dir;
    auto c = Connection::sqlite(dir.filePath(QStringLiteral("t.db")));
    c->open();
    c->exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Ad varchar(20) NOT NULL)"));
    const QString insert = QStringLiteral("INSERT INTO T (ID, Ad) VALUES (?, ?)");
    const QString rename = QStringLiteral("UPDATE T SET Ad = ? WHERE ID = ?");
    struct Step {
        const QString& sql;
        QVariantList values;
        int affected;  // -1: fails
    };
    const Step steps[] = {
        {insert, {1, "bir"}, 1},       {insert, {2, "iki"}, 1}, {insert, {2, "yine"}, -1},
        {insert, {3, QVariant()}, -1}, {insert, {3, "üç"}, 1},  {rename, {"BİR", 1}, 1},
        {rename, {"yok", 9}, 0},       {rename, {"İKİ", 2}, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.values.value(1).toString().toStdString());
        if (s.affected < 0)
            EXPECT_THROW(c->exec(s.sql, s.values), DbError);
        else
            EXPECT_EQ(c->exec(s.sql, s.values), s.affected);
    }
    c->exec(QStringLiteral("ALTER TABLE T ADD COLUMN Not_ varchar(10)"));
    EXPECT_EQ(c->exec(rename, {"ÜÇ", 3}), 1);
    c->beginTransaction();
    EXPECT_EQ(c->exec(rename, {"geri alınır", 1}), 1);
    c->rollback();
    auto names = c->cursor(QStringLiteral("SELECT Ad FROM T ORDER BY ID"));
    QStringList got;
    while (names->next())
        got << names->value(0).toString();
    names.reset();
    EXPECT_EQ(got, QStringList({"BİR", "İKİ", "ÜÇ"}));
    c->close();
    c->open();
    EXPECT_EQ(c->exec(rename, {"bir", 1}), 1);
}

// A query asked again reuses its prepared statement: each run must give its own rows from the
// first one, whatever the run before left, and the columns the schema has now.
TEST(Connection, QueryAskedAgainGivesItsOwnRowsAndTheCurrentColumns) {
    auto c = memoryDb();
    c->exec(QStringLiteral("INSERT INTO T (Ad) VALUES ('a'), ('b'), ('c')"));
    const QString sql = QStringLiteral("SELECT * FROM T WITH(NOLOCK) WHERE ID >= ? ORDER BY ID");
    const auto adlar = [&](int from) {
        QStringList out;
        auto cur = c->cursor(sql, {from});
        while (cur->next())
            out << cur->text(1).toString();
        return out;
    };
    {
        auto half = c->cursor(sql, {1});
        ASSERT_TRUE(half->next());  // left after its first row
    }
    EXPECT_EQ(adlar(1), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(adlar(3), QStringList{"c"});
    {
        auto open = c->cursor(sql, {1});  // a second cursor of the text while one is open
        ASSERT_TRUE(open->next());
        EXPECT_EQ(adlar(2), (QStringList{"b", "c"}));
        ASSERT_TRUE(open->next());
        EXPECT_EQ(open->text(1).toString(), QStringLiteral("b"));
    }

    c->exec(QStringLiteral("ALTER TABLE T ADD Not_ varchar(10)"));
    c->exec(QStringLiteral("UPDATE T SET Not_ = 'yeni'"));
    auto cur = c->cursor(sql, {1});
    ASSERT_EQ(cur->columns().size(), 5u);
    EXPECT_EQ(cur->columns().back().name, QStringLiteral("Not_"));
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->text(4).toString(), QStringLiteral("yeni"));
}
