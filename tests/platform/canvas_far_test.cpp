// Drawing with points far outside the picture, as a view zoomed in without
// end asks for: every primitive draws the part that falls on the picture, and
// nothing else.
#include "PictureBox.h"

#include <QImage>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

using namespace orr;

namespace {

const QColor Back(0, 0, 0), Ink(255, 255, 0);
// Beyond the integer range of device pixels, and just at its limits.
const double Far = 1e12, AtLimit = 2147483647.0, BelowLimit = -2147483648.0;

// Copies a block of a picture of the ink alone.
void CopyInk(PictureBox& p, int x, int y, int w, int h, int sx, int sy)
{
    PictureBox ink;
    ink.resize(120, 80);
    ink.setAutoRedraw(true);
    ink.setBackColor(Ink);
    ink.Cls();
    p.BitBlt(x, y, w, h, ink, sx, sy);
}

struct FarCase {
    const char* what;
    std::function<void(PictureBox&)> draw;
    // Pixels that must show the ink; an empty list: the picture stays as it was.
    std::vector<QPoint> inked;
};

} // namespace

TEST(CanvasFarOut, EveryPrimitiveDrawsJustItsVisiblePart)
{
    const std::vector<FarCase> cases = {
        {"a line across the picture", [](PictureBox& p) { p.Line(-Far, 20, Far, 20, Ink); },
         {{0, 20}, {60, 20}, {119, 20}}},
        {"a line down the picture", [](PictureBox& p) { p.Line(30, BelowLimit, 30, AtLimit, Ink); },
         {{30, 0}, {30, 40}, {30, 79}}},
        {"a thick line from the limit", [](PictureBox& p) {
             p.DrawWidth = 3;
             p.Line(AtLimit, 50, -10, 50, Ink);
         },
         {{0, 50}, {119, 50}}},
        {"a filled box wider than the picture", [](PictureBox& p) { p.Box(-Far, 10, Far, 12, Ink, true); },
         {{0, 11}, {119, 11}}},
        {"a box with one side on the picture", [](PictureBox& p) { p.Box(40, -Far, Far, Far, Ink, false); },
         {{40, 0}, {40, 79}}},
        {"a box all round the picture", [](PictureBox& p) { p.Box(-Far, -Far, Far, Far, Ink, false); }, {}},
        {"a circle whose centre is at the limit", [](PictureBox& p) { p.Circle(AtLimit, AtLimit, 5, Ink); }, {}},
        {"a circle far out with a huge radius", [](PictureBox& p) { p.Circle(BelowLimit, 40, Far, Ink); }, {}},
        {"an ellipse at the lower limit", [](PictureBox& p) { p.Circle(BelowLimit, BelowLimit, 3, Ink, 0.5); }, {}},
        {"an arc at the limit", [](PictureBox& p) { p.Arc(AtLimit, BelowLimit, Far, Ink, -0.5, -2.0); }, {}},
        {"a point at the limit", [](PictureBox& p) {
             p.DrawWidth = 4;
             p.PSet(BelowLimit, AtLimit, Ink);
         },
         {}},
        {"a text at the limit", [](PictureBox& p) {
             p.CurrentX = AtLimit;
             p.CurrentY = BelowLimit;
             p.Print("Far");
         },
         {}},
        {"a block copied far out of the picture", [](PictureBox& p) { CopyInk(p, INT_MAX - 5, 0, 100, 100, 0, 0); },
         {}},
        {"a block too wide for the integers", [](PictureBox& p) { CopyInk(p, 10, 0, INT_MAX, 5, 10, 0); },
         {{10, 2}, {100, 2}}},
    };
    for (DrawMode mode : {DrawMode::Copy, DrawMode::Xor}) {
        for (const FarCase& c : cases) {
            SCOPED_TRACE(c.what);
            PictureBox p;
            p.resize(120, 80);
            p.setAutoRedraw(true);
            p.setBackColor(Back);
            p.Cls();
            const QImage before = p.keptImage().copy();
            p.ForeColor = Ink;
            p.DrawModeValue = mode;
            c.draw(p);
            const QImage& after = p.keptImage();
            if (c.inked.empty()) {
                EXPECT_EQ(after, before);
            }
            for (const QPoint& at : c.inked) EXPECT_EQ(QColor(after.pixel(at)), Ink) << at.x() << ", " << at.y();
        }
    }
}
