#include "platform/ui/GuardedApplication.h"

#include <QPointer>
#include <exception>

#include "platform/db/DbError.h"
#include "platform/sheet/SheetError.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/WindowPlacement.h"

namespace ov {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // A handler may delete the receiver.
        const QPointer<QObject> r(concernsPlacement(receiver, event) ? receiver : nullptr);
        const bool handled = QApplication::notify(receiver, event);
        if (r)
            placeWindowAfter(r, event);  // every window opens on its screen, frame included
        return handled;
    } catch (const DbError& e) {
        hataGoster(e.text());
    } catch (const SheetError& e) {
        hataGoster(e.message());
    } catch (const std::exception& e) {
        hataGoster(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        hataGoster(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
    return false;
}

}  // namespace ov
