#include "onbeyanname/KalemKomutlari.h"

#include "platform/db/Dataset.h"

TOnBeyannameBasligi OnBeyannameBasligiGetir(ov::Dataset& AQOV_OnBeyanname) {
    TOnBeyannameBasligi b;
    if (!AQOV_OnBeyanname.active() || AQOV_OnBeyanname.isEmpty())
        return b;
    b.OnBeyannameID = AQOV_OnBeyanname.fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
    b.FirmaID = AQOV_OnBeyanname.fieldByName(QStringLiteral("FirmaID")).asInteger();
    b.BeyanTuru = AQOV_OnBeyanname.fieldByName(QStringLiteral("BeyanTuru")).asString();
    b.RejimKodu = AQOV_OnBeyanname.fieldByName(QStringLiteral("RejimKodu")).asString();
    return b;
}

TOnay UiOnayi(ov::Ui::Buttons dugmeler) {
    return [dugmeler](const QString& soru) {
        const ov::Ui::Answer a = ov::ui().ask(soru, dugmeler);
        return a == ov::Ui::Answer::Ok || a == ov::Ui::Answer::Yes;
    };
}
