#pragma once

#include <QString>
#include <vector>

#include "platform/db/Schema.h"

// The program's 35 tables, defined once.
const std::vector<ov::TableDef>& OravikTables();
// The definition of one program table (case-insensitive name), nullptr when it is not one.
const ov::TableDef* OravikTable(const QString& name);
