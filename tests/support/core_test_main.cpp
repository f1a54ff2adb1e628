#include <QCoreApplication>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

// Core tests run with a core application object, so Qt's file and image readers work
// without a display. Times are UTC (archive times are local DOS times) and text is UTF-8,
// whatever the machine is set to.
int main(int argc, char** argv) {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("LANG", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
