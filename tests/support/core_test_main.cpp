#include <QCoreApplication>
#include <gtest/gtest.h>

// Core tests run with a core application object, so Qt's file and image readers work
// without a display.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
