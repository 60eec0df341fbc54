#pragma once

#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

namespace ov {

// The schema step on the program's connection.
class ConnectionSchemaExecutor final : public SchemaExecutor {
public:
    explicit ConnectionSchemaExecutor(Connection& c) : c_(c) {}
    void exec(const QString& sql, const QVariantList& params = {}) override {
        c_.exec(sql, params);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) override {
        return c_.scalar(sql, params);
    }

private:
    Connection& c_;
};

// The catalogue and DDL of the connection's database.
std::unique_ptr<SchemaDialect> schemaDialectFor(DialectKind kind);

}  // namespace ov
