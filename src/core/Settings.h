#pragma once

namespace ov {
class Connection;
}
struct TDM1Ayarlar;

// Settings loaders: each reads its row into the data module's fields, creating the first row
// when the table is empty.
void SabitleriYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
void ZevSabitYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
void ExportAlanlariYukle(ov::Connection& db, TDM1Ayarlar& ayarlar);
