// The SQL Server connection's idle rule, run on an SQLite file with that rule switched on.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/Dataset.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

class IdleClosingSqlite : public SqliteDialect {
public:
    bool closesWhenIdle() const override { return true; }
};

}  // namespace

TEST(IdleClose, ClosesWhenNoDatasetIsOpenAndNoTransactionRuns) {
    QTemporaryDir dir;
    auto c = Connection::withDialect(std::make_unique<IdleClosingSqlite>(),
                                     dir.filePath(QStringLiteral("idle.db")));
    c->open();
    EXPECT_TRUE(c->isOpen());
    c->exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A int)"));
    EXPECT_FALSE(c->isOpen());
    EXPECT_EQ(c->exec(QStringLiteral("INSERT INTO T (A) VALUES (1), (2)")), 2);  // reopens
    EXPECT_FALSE(c->isOpen());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 2);
    EXPECT_FALSE(c->isOpen());

    {
        Dataset ds(c.get());
        ds.setSql(QStringLiteral("SELECT * FROM T"));
        ds.open();
        EXPECT_TRUE(c->isOpen());
        c->exec(QStringLiteral("UPDATE T SET A = A + 1 WHERE ID = 2"));
        EXPECT_TRUE(c->isOpen());
        ds.edit();
        ds.fieldByName("A").setAsInteger(10);
        ds.post();
        EXPECT_TRUE(c->isOpen());
        ds.close();
        EXPECT_FALSE(c->isOpen());
    }

    c->beginTransaction();
    c->exec(QStringLiteral("DELETE FROM T WHERE ID = 2"));
    EXPECT_TRUE(c->isOpen());
    c->commit();
    EXPECT_FALSE(c->isOpen());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT SUM(A) FROM T")).toInt(), 10);
}

TEST(IdleClose, SqliteStaysOpen) {
    auto c = Connection::sqlite(QStringLiteral(":memory:"));
    c->open();
    c->exec(QStringLiteral("CREATE TABLE T (A int)"));
    EXPECT_TRUE(c->isOpen());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}
