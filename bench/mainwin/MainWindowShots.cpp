#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "DemoDatabase.h"
#include "app/forms/formMain.h"
#include "core/ConnectionSettings.h"
#include "core/Kripto.h"
#include "core/TDM1.h"
#include "platform/ui/WorkFolder.h"

// mainwin-shots <outdir> [file.db]: starts the program's start-up and main window on a demo
// database (made when no file is given), logs in as DEMO and saves a picture of each list tab.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oravik"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: mainwin-shots <outdir> [file.db]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir tmp;
    QString dbFile = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.filePath("demo.db");
    if (argc <= 2)
        DemoVeritabaniOlustur(dbFile);
    ov::setWorkFolder(tmp.path());

    TDM1 dm;
    dm.Parametreler = {QStringLiteral("DEMO"), QStringLiteral("demo")};
    dm.CalisanProgram = tmp.filePath(QStringLiteral("oravik"));
    dm.ProgramKlasoru = tmp.path();
    dm.BaglantiAyarlariGetir = [dbFile]() -> std::optional<ov::ConnectionSettings> {
        ov::ConnectionSettings s;
        s.kind = ov::ConnectionSettings::Kind::Embedded;
        s.embeddedPath = dbFile;
        s.passwordKey = QString::fromUtf16(kVarsayilanSifreAnahtari);
        return s;
    };
    dm.DataModuleCreate();
    if (!dm.LogonOK) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    TfrmMain w(dm);
    w.show();
    w.FormShow();
    // As a user would: the last 30 days, unapproved invoices too.
    w.DateTimePicker1->setDate(QDate::currentDate().addDays(-30));
    w.CB_OnaysizGoster->setChecked(true);
    w.BitBtn_F_SorgulaClick();
    w.DateTimePicker5->setDate(QDate::currentDate().addDays(-30));
    const char* adlar[] = {"fatura", "onbeyanname", "export"};
    for (int i = 0; i < 3; ++i) {
        w.PageControl1->setCurrentIndex(i);
        if (i == 1)
            w.BitBtn_OB_SorgulaClick();
        for (int k = 0; k < 20; ++k)
            QApplication::processEvents();
        w.grab().save(QDir(out).filePath(QStringLiteral("%1.png").arg(QLatin1String(adlar[i]))));
    }
    return 0;
}
