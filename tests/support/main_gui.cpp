#include <gtest/gtest.h>

#include "platform/ui/GuardedApplication.h"

#include "support/SqlTraceListener.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ov::GuardedApplication app(argc, argv);  // as the program runs
    ::testing::InitGoogleTest(&argc, argv);
    SqlTraceListener::install();
    return RUN_ALL_TESTS();
}
