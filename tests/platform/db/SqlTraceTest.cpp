// The statement trace that the T-SQL check after the suite reads: it must see the program's
// T-SQL text (not the SQLite translation), say which test ran it, and leave out what a scope
// marks as no T-SQL.
#include "platform/db/SqlTrace.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/db/Connection.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

// The "where" of every record of `sql` in this process's trace file: the folder also holds
// the files of other processes and of earlier runs into the same build folder.
QStringList recordedWhere(const QString& sql) {
    QStringList where;
    QFile f(sqlTraceFileName());
    if (!f.open(QIODevice::ReadOnly))
        return where;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QJsonObject r = QJsonDocument::fromJson(line).object();
        if (r.value(QStringLiteral("sql")).toString() == sql)
            where << r.value(QStringLiteral("where")).toString();
    }
    return where;
}

TEST(SqlTrace, RecordsTheTsqlTextOnceWithTheTestThatRanIt) {
    if (qEnvironmentVariableIsEmpty("OV_SQL_TRACE_DIR"))
        GTEST_SKIP() << "the trace is off (OV_SQL_TRACE_DIR is not set)";
    auto c = Connection::sqlite(QStringLiteral(":memory:"));
    c->exec(QStringLiteral("CREATE TABLE IZ (ID int, Ad varchar(20))"));
    const QString traced =
        QStringLiteral("SELECT TOP 1 Ad FROM IZ WITH(NOLOCK) WHERE ID = ? /* iz-kaydi */");
    const QString untraced = QStringLiteral("PRAGMA table_info(IZ) /* iz-kaydi */");
    for (int i = 0; i < 2; ++i) {
        c->scalar(traced, {i});
        const UntracedSqlScope sqliteOnly;
        c->scalar(untraced);
    }
    const QStringList where = recordedWhere(traced);
    ASSERT_FALSE(sqlTraceFileName().isEmpty());
    EXPECT_TRUE(sqlTraceFileName().startsWith(qEnvironmentVariable("OV_SQL_TRACE_DIR")));
    ASSERT_EQ(where.size(), 1);
    EXPECT_TRUE(where.first().startsWith(QStringLiteral("test_platform_db ")));
    EXPECT_TRUE(where.first().endsWith(
        QStringLiteral(" SqlTrace.RecordsTheTsqlTextOnceWithTheTestThatRanIt")))
        << where.first().toStdString();
    EXPECT_TRUE(recordedWhere(untraced).isEmpty());
}

}  // namespace
