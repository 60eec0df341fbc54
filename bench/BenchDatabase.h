#pragma once

#include <QString>

#include "core/Settings.h"
#include "core/TDM1.h"
#include "core/schema/OravikSchema.h"
#include "core/schema/TesnarStandIn.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaConnection.h"

// The data module's connection on a new embedded database file with Tesnar's stand-in tables
// and the program's own, as a fresh workstation starts.
inline void BenchVeritabaniAc(TDM1& dm, const QString& dosya) {
    dm.TesnarDB = ov::Connection::sqlite(dosya);
    dm.TesnarDB->open();
    CreateTesnarStandIn(*dm.TesnarDB);
    ov::ConnectionSchemaExecutor executor(*dm.TesnarDB);
    CreateOravikTables(executor, *ov::schemaDialectFor(dm.TesnarDB->kind()),
                       YerelServisHesabiOku(QStringLiteral(":/no-such-ini")));
}
