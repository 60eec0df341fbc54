#pragma once

#include <QString>
#include <vector>

#include "platform/db/Schema.h"

// Tesnar's tables as the program uses them (see CreateTesnarStandIn in OravikSchema.h).
const std::vector<ov::TableDef>& TesnarTables();
const ov::TableDef* TesnarTable(const QString& name);

// One seed row of a Tesnar code table.
struct TesnarKod {
    const char* tablo;
    const char* kodu;
    const char* adi;
    const char* isoKodA2 = "";  // ULKELER only
    const char* sube = "";      // BANKALAR only
};
const std::vector<TesnarKod>& TesnarKodlari();
