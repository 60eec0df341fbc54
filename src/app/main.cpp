#include <QApplication>

#include "app/forms/formMain.h"
#include "core/TDM1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oravik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tesnar Oravik"));

    TDM1 dm;  // DM1
    dm.DataModuleCreate();
    if (!dm.LogonOK)
        return 0;

    TfrmMain w(dm);
    w.show();
    w.FormShow();
    return app.exec();
}
