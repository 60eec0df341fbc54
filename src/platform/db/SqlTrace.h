#pragma once

#include <QString>

namespace ov {

// A test-only record of the T-SQL text of every statement, before any translation, so the
// suite can check each one against a T-SQL grammar. Off unless the environment variable
// OV_SQL_TRACE_DIR names a folder: each process then appends to a file of its own there, one
// JSON object a line ({"sql": ..., "where": ...}), each distinct statement once. "where" is the
// value of OV_SQL_TRACE_WHERE at the time (the test runner sets it to the running test).
void traceSqlStatement(const QString& sql);

// The file this process records into; empty while the trace is off or before its first record.
QString sqlTraceFileName();

// While one lives, this thread's statements are not recorded: they are no T-SQL on purpose
// (SQLite's own schema DDL and catalogue queries, a test's SQLite trigger or broken statement).
class UntracedSqlScope {
public:
    UntracedSqlScope();
    ~UntracedSqlScope();
    UntracedSqlScope(const UntracedSqlScope&) = delete;
    UntracedSqlScope& operator=(const UntracedSqlScope&) = delete;
};

}  // namespace ov
