#include "platform/net/OffThread.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <stdexcept>

namespace {

TEST(RunOffUiThread, RunsElsewhereWhileTheCallerKeepsProcessingEvents) {
    QThread* worker = nullptr;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ov::runOffUiThread([&] {
        worker = QThread::currentThread();
        QThread::msleep(200);
    });
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_GT(ticks, 2);  // the timer ran while the work slept
}

TEST(RunOffUiThread, RethrowsTheWorkersException) {
    EXPECT_THROW(ov::runOffUiThread([] { throw std::runtime_error("x"); }), std::runtime_error);
}

}  // namespace
