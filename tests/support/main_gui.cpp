#include <gtest/gtest.h>

#include <QApplication>

#include "support/SqlTraceListener.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SqlTraceListener::install();
    return RUN_ALL_TESTS();
}
