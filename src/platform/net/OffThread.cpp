#include "platform/net/OffThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace ov {

namespace {

// Swallows what the user does while the caller waits: the window takes no click, key or close
// until the work is done, so a pending call cannot be started again from under itself.
// ExcludeUserInputEvents alone is not enough: it only defers the window system's input,
// which then arrives after the call and starts the next one, and input sent straight to a
// widget passes it.
class UserInputBlocker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
                return true;
            case QEvent::Close:
                if (e->spontaneous()) {
                    e->ignore();
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
};

}  // namespace

void runOffUiThread(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Without an event loop to wait in (no application object, or a thread without a
    // dispatcher) the caller simply blocks.
    if (QCoreApplication::instance() && QThread::currentThread()->eventDispatcher()) {
        UserInputBlocker blocker;
        const bool uiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        if (uiThread)
            QCoreApplication::instance()->installEventFilter(&blocker);
        QEventLoop loop;
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        worker->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // What the window system held back meanwhile is dropped too, not run afterwards.
        if (uiThread) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::instance()->removeEventFilter(&blocker);
        }
    } else {
        worker->start();
    }
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace ov
