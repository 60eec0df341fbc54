#pragma once

class TKomutKayitlari;

// Registers the main-window commands of the pre-declaration forms: each form of this folder that a
// command opens adds its handler here (see docs/new-form.md). Called once at start-up.
void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k);
