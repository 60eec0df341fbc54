#include "platform/ui/GuardedApplication.h"

#include <exception>

#include "platform/db/DbError.h"
#include "platform/sheet/SheetError.h"
#include "platform/ui/FormKit.h"

namespace ov {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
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
