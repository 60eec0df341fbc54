#pragma once

#include <QString>
#include <vector>

#include "core/Commands.h"

// The commands of the main window's toolbar, menus, popups and tab buttons: where each sits,
// under which caption and in which order, the right it needs and what follows it. A command
// is ready when its handler is registered (TKomutKayitlari); the others are shown disabled.
struct TAnaKomut {
    enum class Yer {
        AracCubugu,
        Islemler,
        VeriGonder,
        Tablolar,
        Program,
        FaturaSekmesi,
        FaturaPopup,
        OnBeyannameSekmesi  // the pre-declaration tab's buttons and popup
    };
    using Sonra = TKomutSonrasi;

    Yer yer;
    QString baslik;
    QString handler;  // the main window's handler; one handler may sit in several places
    bool superKullanici = false;
    QString yetkiMesaji;  // shown to other users; nothing opens
    bool hazir = false;   // its handler is registered (as AnaPencereKomutlari() reads it)
    Sonra sonra = Sonra::Yok;
    QString kisayol;
};

const std::vector<TAnaKomut>& AnaPencereKomutlari();
// The commands of one place, in their order.
std::vector<TAnaKomut> AnaPencereKomutlari(TAnaKomut::Yer Yer);
// The refusal text for a user who lacks the command's right; empty when the user may run it.
QString KomutYetkiKontrolu(const TAnaKomut& Komut, int SuperKullanici);

extern const QString kTamYetkiMesaji;       // "HATA : Bu alana Girebilmek ..."
extern const QString kTamYetkiMesajiBanka;  // "HATA: Bu alana girebilmek içiin ..."
extern const QString kTamYetkiIslemMesaji;  // the bulk clear commands
