// A pane picture keeps asking the screen for repaints: drawing again where
// it drew before, after the screen was painted, is shown too.
#include "PanePicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

namespace {
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
} // namespace

TEST(PanePicture, EveryDrawingAfterAPaintIsPaintedAgain)
{
    orr::frames::PanePicture pic;
    pic.setAutoRedraw(true);
    pic.resize(200, 150);
    pic.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    pic.installEventFilter(&counter);
    for (int round = 1; round <= 3; ++round) {
        // The same place each time, as a body that stays put.
        pic.DrawModeValue = orr::DrawMode::Xor;
        pic.XorLine(10, 10, 60, 40, Qt::white);
        pic.repaint(); // what the event loop would do next
        QCoreApplication::processEvents();
        EXPECT_GE(counter.paints, round) << round;
        const int before = counter.paints;
        pic.XorLine(10, 10, 60, 40, Qt::white);
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, before) << round;
    }
}
