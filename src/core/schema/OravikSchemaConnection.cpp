#include "core/Settings.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/SchemaConnection.h"

using namespace ov;

void CreateTesnarStandIn(Connection& db) {
    if (db.kind() != DialectKind::Sqlite)
        return;  // a real Tesnar database has its own tables
    ConnectionSchemaExecutor executor(db);
    CreateTesnarStandIn(executor, *schemaDialectFor(db.kind()));
}

void CreateOravikTables(Connection& db) {
    ConnectionSchemaExecutor executor(db);
    CreateOravikTables(executor, *schemaDialectFor(db.kind()), YerelServisHesabiOku());
}
