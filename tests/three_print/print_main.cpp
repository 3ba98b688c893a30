// Window tests need one toolkit application for the whole run; they draw
// offscreen and print into PDF files.
#include "System.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orr::InitProgram(app, QStringLiteral("three"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
