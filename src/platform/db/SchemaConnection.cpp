#include "platform/db/SchemaConnection.h"

#include "platform/db/SchemaSqlServer.h"
#include "platform/db/SchemaSqlite.h"

namespace ov {

std::unique_ptr<SchemaDialect> schemaDialectFor(DialectKind kind) {
    if (kind == DialectKind::SqlServer)
        return std::make_unique<SqlServerSchema>();
    return std::make_unique<SqliteSchema>();
}

}  // namespace ov
