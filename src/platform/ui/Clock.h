#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

class QObject;

namespace ov {

// Time for the program's pauses and timers, so tests can run them without waiting.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() = 0;
    QDate today() { return now().date(); }
    // Waits `ms` while the window keeps processing events.
    virtual void pause(int ms) = 0;
    // Calls `f` once after `ms`, unless `context` is gone by then.
    virtual void singleShot(int ms, QObject* context, std::function<void()> f) = 0;
};

// The program's clock; the system one unless a test installed another.
Clock& clock();
// Installs `c` (not owned) and returns the previous one; nullptr restores the system clock.
Clock* setClock(Clock* c);

class SystemClock : public Clock {
public:
    QDateTime now() override;
    void pause(int ms) override;
    void singleShot(int ms, QObject* context, std::function<void()> f) override;
};

}  // namespace ov
