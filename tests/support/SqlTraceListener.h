#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

// Names the running test in the statement trace (OV_SQL_TRACE_WHERE), so a statement that
// fails the T-SQL check says which test ran it. The trace folder comes from the build.
class SqlTraceListener : public ::testing::EmptyTestEventListener {
public:
    static void install() {
#ifdef OV_SQL_TRACE_DIR
        if (qEnvironmentVariableIsEmpty("OV_SQL_TRACE_DIR"))
            qputenv("OV_SQL_TRACE_DIR", OV_SQL_TRACE_DIR);
#endif
        ::testing::UnitTest::GetInstance()->listeners().Append(new SqlTraceListener);
    }
    void OnTestStart(const ::testing::TestInfo& test) override {
        qputenv("OV_SQL_TRACE_WHERE",
                QByteArray(test.test_suite_name()) + '.' + QByteArray(test.name()));
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        qunsetenv("OV_SQL_TRACE_WHERE");
    }
};
