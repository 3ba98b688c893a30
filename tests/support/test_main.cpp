// Window tests need one toolkit application for the whole run; they draw
// offscreen (and print into PDF files). Each test program names its
// application in ORR_TEST_PROGRAM, which keeps its settings apart.
#include "System.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orr::InitProgram(app, QStringLiteral(ORR_TEST_PROGRAM));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
