#pragma once

#include <QDateTime>
#include <QString>

// A demo database for the main window: a SQLite file with Tesnar's stand-in tables, the
// program's schema, one full-rights user ("DEMO" / "demo"), firms, invoices with lines
// spread over the last 60 days, pre-declarations on some of those lines, and registered
// declaration files for the export tab.
struct DemoSayilari {
    int faturalar = 5000;
    int kalemPerFatura = 10;
    int onBeyannameler = 400;
    int dosyalar = 300;
};

// Creates (replacing) the file; throws ov::DbError on failure.
// `Simdi`: the working day the data leads up to; invalid: now. A fixed day gives the same rows
// in every run.
void DemoVeritabaniOlustur(const QString& Dosya, const DemoSayilari& Sayilar = {},
                           const QDateTime& Simdi = {});
