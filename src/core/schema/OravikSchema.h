#pragma once

namespace ov {
class Connection;
}

// The schema step: creates and upgrades the program's tables; every step tests first.
void CreateOravikTables(ov::Connection& db);
// Tesnar's tables as the program uses them, for the embedded SQLite database and tests only.
void CreateTesnarStandIn(ov::Connection& db);
