#pragma once

#include <QString>
#include <memory>

#include "app/forms/formMain.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/ui/WorkFolder.h"

// A data module on the database file `Dosya`, logged on as a super-user, with `Klasor` as the
// work folder.
inline void DemoVeriModulu(TDM1& dm, const QString& Dosya, const QString& Klasor) {
    ov::setWorkFolder(Klasor);
    dm.TesnarDB = ov::Connection::sqlite(Dosya);
    dm.TesnarDB->open();
    dm.VerileriOlustur(*dm.TesnarDB, &dm.BeyanTurleriGoster);
    dm.LogonOK = true;
    dm.SuperKullanici = 1;
}

// The main window on a demo database, logged on as a super-user and shown at 1366 x 800, as
// the benchmarks of its lists measure it. `Klasor` is the work folder.
struct DemoAnaPencere {
    TDM1 dm;
    std::unique_ptr<TfrmMain> w;
    DemoAnaPencere(const QString& Dosya, const QString& Klasor) {
        DemoVeriModulu(dm, Dosya, Klasor);
        w = std::make_unique<TfrmMain>(dm);
        w->resize(1366, 800);
        w->show();
    }
};
