#pragma once

class TKomutKayitlari;

// Registers the main-window commands of part tracking, the out-of-system invoices and the reports:
// each form of this folder that a command opens adds its handler here (see docs/new-form.md).
// Called once at start-up.
void BoomKomutlariniKaydet(TKomutKayitlari& k);
