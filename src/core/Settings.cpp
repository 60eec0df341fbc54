#include "core/Settings.h"

void SabitleriYukle(ov::Connection&, TDM1Ayarlar&) {}
void ZevSabitYukle(ov::Connection&, TDM1Ayarlar&) {}
void ExportAlanlariYukle(ov::Connection&, TDM1Ayarlar&) {}
