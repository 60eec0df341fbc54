#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/ui/Clock.h"
#include "platform/ui/FakeClock.h"
#include "support/QtPrint.h"

TEST(ClockTest, FakeClockFiresTimersInDueOrder) {
    ov::FakeClock c(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    QStringList fired;
    c.singleShot(300, nullptr, [&] { fired << "b"; });
    c.singleShot(100, nullptr, [&] {
        fired << "a";
        c.singleShot(100, nullptr, [&] { fired << "a2"; });  // due at 200
    });
    c.singleShot(300, nullptr, [&] { fired << "c"; });  // same time: started later, runs later
    c.advance(250);
    EXPECT_EQ(fired, QStringList({"a", "a2"}));
    EXPECT_EQ(c.now(), QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 250)));
    c.pause(1500);
    EXPECT_EQ(fired, QStringList({"a", "a2", "b", "c"}));
    EXPECT_EQ(c.pausedMs(), 1500);
    EXPECT_EQ(c.today(), QDate(2024, 3, 1));
}

TEST(ClockTest, TimerOfADestroyedContextDoesNotFire) {
    ov::FakeClock c;
    bool fired = false;
    auto owner = std::make_unique<QObject>();
    c.singleShot(10, owner.get(), [&] { fired = true; });
    owner.reset();
    c.runAll();
    EXPECT_FALSE(fired);
    EXPECT_EQ(c.pendingTimers(), 0);
}

TEST(ClockTest, SetClockReplacesTheProgramClock) {
    ov::FakeClock fake;
    ov::Clock* previous = ov::setClock(&fake);
    EXPECT_EQ(ov::clock().now(), fake.now());
    ov::setClock(previous);
    EXPECT_NE(&ov::clock(), &fake);
}

TEST(ClockTest, SystemPauseKeepsProcessingEvents) {
    ov::SystemClock c;
    bool timerRan = false;
    QTimer::singleShot(10, [&] { timerRan = true; });
    QElapsedTimer t;
    t.start();
    c.pause(60);
    EXPECT_GE(t.elapsed(), 55);
    EXPECT_TRUE(timerRan);
}
