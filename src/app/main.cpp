#include <QApplication>

#include "app/forms/formMain.h"
#include "core/TDM1.h"
#include "partnerdocs/PartnerNamespace.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
    ov::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oravik"));
    // No display name: the platform would add it to every window title, which already names
    // the program where it should.
    ov::installQtTranslations(QLocale(QLocale::Turkish, QLocale::Turkey));

    TDM1 dm;  // DM1
    dm.DataModuleCreate();
    if (!dm.LogonOK)
        return 0;
    setPartnerNamespaceHost(dm.PartnerAdAlaniSunucusu);  // empty keeps the default host

    TfrmMain w(dm);
    ov::ui().setParentWindow(&w);
    w.show();
    w.FormShow();
    return app.exec();
}
