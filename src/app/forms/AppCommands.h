#pragma once

class TKomutKayitlari;

// The main window's own commands: closing, and the list commands of its tabs.
void AnaPencereKomutlariniKaydet(TKomutKayitlari& k);

// Registers every part's commands into the program's registry, once: the core, invoices,
// pre-declarations, part tracking and the main window. Start-up and the main window call it.
void KomutlariKaydet();
