#pragma once

#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlTrace.h"

namespace ov {

// The schema step on the program's connection. Each dialect renders its own DDL and
// catalogue queries: SQLite's are no T-SQL and stay out of the statement trace.
class ConnectionSchemaExecutor final : public SchemaExecutor {
public:
    explicit ConnectionSchemaExecutor(Connection& c) : c_(c) {}
    void exec(const QString& sql, const QVariantList& params = {}) override {
        std::optional<UntracedSqlScope> native;
        if (c_.kind() == DialectKind::Sqlite)
            native.emplace();
        c_.exec(sql, params);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) override {
        std::optional<UntracedSqlScope> native;
        if (c_.kind() == DialectKind::Sqlite)
            native.emplace();
        return c_.scalar(sql, params);
    }

private:
    Connection& c_;
};

// The catalogue and DDL of the connection's database.
std::unique_ptr<SchemaDialect> schemaDialectFor(DialectKind kind);

}  // namespace ov
