#include "platform/ui/Clock.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "platform/ui/FakeClock.h"
#include "platform/ui/Replaceable.h"

namespace ov {

Clock& clock() {
    return Replaceable<Clock, SystemClock>::get();
}

Clock* setClock(Clock* c) {
    return Replaceable<Clock, SystemClock>::set(c);
}

QDateTime SystemClock::now() {
    return QDateTime::currentDateTime();
}

void SystemClock::pause(int ms) {
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void SystemClock::singleShot(int ms, QObject* context, std::function<void()> f) {
    QTimer::singleShot(ms, context, std::move(f));
}

FakeClock::FakeClock(const QDateTime& start) : now_(start) {}

void FakeClock::pause(int ms) {
    paused_ += std::max(ms, 0);
    advance(ms);
}

void FakeClock::singleShot(int ms, QObject* context, std::function<void()> f) {
    timers_.append(
        {now_.addMSecs(std::max(ms, 0)), nextOrder_++, context, context != nullptr, std::move(f)});
}

void FakeClock::advance(qint64 ms) {
    const QDateTime until = now_.addMSecs(std::max<qint64>(ms, 0));
    fireDue(until);
    now_ = until;
}

void FakeClock::runAll() {
    while (!timers_.isEmpty()) {
        QDateTime last = now_;
        for (const Timer& t : timers_)
            last = std::max(last, t.due);
        fireDue(last);
        now_ = std::max(now_, last);
    }
}

void FakeClock::fireDue(const QDateTime& until) {
    // A timer may start another; take them one at a time.
    for (;;) {
        auto it =
            std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (it == timers_.end() || it->due > until)
            return;
        Timer t = std::move(*it);
        timers_.erase(it);
        now_ = std::max(now_, t.due);
        if (t.hasContext && !t.context)
            continue;
        t.f();
    }
}

}  // namespace ov
