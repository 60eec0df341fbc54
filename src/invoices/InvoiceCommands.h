#pragma once

class TKomutKayitlari;

// Registers the main-window commands of the invoice forms (invoice entry, lines, master data,
// basket, distributions, loaders): each form of this folder that a command opens adds its handler
// here (see docs/new-form.md), and registers the invoice message form behind the invoice
// form's send button. Called once at start-up.
void FaturaKomutlariniKaydet(TKomutKayitlari& k);
