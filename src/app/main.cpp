#include <QApplication>

#include "app/PlaceholderWindow.h"
#include "core/TDM1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oravik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tesnar Oravik"));

    TDM1 dm;  // DM1
    dm.DataModuleCreate();
    if (!dm.LogonOK)
        return 0;

    PlaceholderWindow w;
    w.show();
    return app.exec();
}
