#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/SqlTraceListener.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SqlTraceListener::install();
    return RUN_ALL_TESTS();
}
