#pragma once

#include <QString>
#include <functional>

#include "platform/ui/Ui.h"

namespace ov {
class Dataset;
}

// What the line commands of the pre-declaration screen need of its header: the values of the
// current row of AQOV_OnBeyanname as the screen holds them (also when not yet posted).
struct TOnBeyannameBasligi {
    int OnBeyannameID = 0;
    int FirmaID = 0;
    QString BeyanTuru;
    QString RejimKodu;
};
TOnBeyannameBasligi OnBeyannameBasligiGetir(ov::Dataset& AQOV_OnBeyanname);

// The outcome of a line command: the text the screen shows (empty: nothing to show) and
// whether any line was written, after which the screen reopens its lines.
struct TKalemKomutSonucu {
    QString Mesaj;
    bool Yazildi = false;
};

// A question of a command; true to go on.
using TOnay = std::function<bool(const QString& soru)>;
// The question asked through the dialog service: true for OK or Yes.
TOnay UiOnayi(ov::Ui::Buttons dugmeler);
