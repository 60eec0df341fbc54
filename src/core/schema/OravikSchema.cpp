#include "core/schema/OravikSchema.h"

void CreateOravikTables(ov::Connection&) {}
void CreateTesnarStandIn(ov::Connection&) {}
