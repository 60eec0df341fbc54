#pragma once

// A data module on a fresh test database file: the lookups, loaders and conversions read
// through DM1's own connection, the test writes its rows through the fixture's.

#include <gtest/gtest.h>

#include <optional>

#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

namespace ov::test {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.emplace(
            TestDatabase::create(TestDatabase::Shape::Current, TestDatabase::Storage::TempFile));
        dm.emplace();
        ASSERT_EQ(DM1, &*dm);
        dm->TesnarDB = Connection::sqlite(t->path());
        dm->TesnarDB->open();
    }
    void TearDown() override {
        dm.reset();
        t.reset();
    }

    int insert(const char* table, const NamedValues& values) {
        return t->insert(QString::fromUtf8(table), values);
    }
    QVariant scalar(const char* sql, const QVariantList& params = {}) {
        return t->db().scalar(QString::fromUtf8(sql), params);  // sources are UTF-8
    }

    std::optional<TestDatabase> t;
    std::optional<TDM1> dm;
};

}  // namespace ov::test
