#pragma once

#include <QList>
#include <QPointer>

#include "platform/ui/Clock.h"

namespace ov {

// A clock for tests: time stands still until advanced; pauses advance it at once and fire the
// timers that fall due, in order of their due time.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2024, 1, 15), QTime(9, 0)));

    QDateTime now() override { return now_; }
    void pause(int ms) override;
    void singleShot(int ms, QObject* context, std::function<void()> f) override;

    void setNow(const QDateTime& t) { now_ = t; }
    // Moves time on by `ms`, firing every timer due by then.
    void advance(qint64 ms);
    // Fires every pending timer, moving time to the last one's due time.
    void runAll();
    qsizetype pendingTimers() const { return timers_.size(); }
    // Sum of every pause asked for.
    qint64 pausedMs() const { return paused_; }

private:
    struct Timer {
        QDateTime due;
        quint64 order;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> f;
    };
    void fireDue(const QDateTime& until);

    QDateTime now_;
    QList<Timer> timers_;
    quint64 nextOrder_ = 0;
    qint64 paused_ = 0;
};

}  // namespace ov
