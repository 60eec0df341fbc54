#include <gtest/gtest.h>

#include "platform/ui/GuardedApplication.h"

#include "support/SqlTraceListener.h"
#include "support/TestScreen.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ov::GuardedApplication app(argc, argv);  // as the program runs
    // Windows are fitted to the users' laptop screen, not to the test platform's.
    ov::test::FixedScreenArea laptop = ov::test::FixedScreenArea::laptop();
    ov::setScreenArea(&laptop);
    ::testing::InitGoogleTest(&argc, argv);
    SqlTraceListener::install();
    return RUN_ALL_TESTS();
}
