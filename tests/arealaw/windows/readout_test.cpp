// The read-outs printed on the window: every sector's area against the
// theoretical value for the three kinds of orbit, the colours of a growing
// and a final read-out, the row that wraps at the window's edge, and the
// sectors' colours in the picture.
#include "ArealawFixture.h"
#include "Twips.h"

#include <gtest/gtest.h>

using namespace arl;

namespace {

int CountColour(const QImage& img, const QRect& area, QRgb colour)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

// The cell the next read-out is printed in, in pixels of the window's face.
QRect Cell(const Form1& w)
{
    return QRect(orr::tw(long(w.CursorX)), orr::tw(long(w.CursorY)), orr::tw(w.CellWidth), orr::tw(w.CellHeight));
}

} // namespace

TEST(ArealawReadouts, EverySectorEndsAtTheTheoreticalArea)
{
    struct Case {
        const char* line;
        const char* theoretical;
        int sectors;
    };
    for (const Case& c : {Case{"", "2332", 16}, Case{"1", "2777", 32}, Case{"2", "4330", 32}}) {
        ArealawRun a{QString::fromLatin1(c.line)};
        EXPECT_EQ(a.w->TheoreticalText, QStringLiteral("Area (theor): ") + c.theoretical);
        EXPECT_EQ(a.RunToEnd(), c.sectors * 21) << c.line;
        ASSERT_EQ(a.w->Readouts.size(), c.sectors) << c.line;
        for (const QString& r : a.w->Readouts) EXPECT_EQ(r, c.theoretical) << c.line;
    }
}

TEST(ArealawReadouts, AGrowingReadoutIsRedAndAFinalOneBlack)
{
    ArealawRun a;
    const QRect cell = Cell(*a.w);
    EXPECT_EQ(CountColour(a.Face(), cell, qRgb(255, 0, 0)), 0);
    a.w->Command_Go_Click();
    a.Ticks(1);
    EXPECT_GT(CountColour(a.Face(), cell, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(a.w->Readouts.back(), "0006"); // 1/400 of 2332: the square of the ticks
    a.Ticks(19);
    EXPECT_EQ(CountColour(a.Face(), cell, qRgb(255, 0, 0)), 0);
    EXPECT_GT(CountColour(a.Face(), cell, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(a.w->Readouts.back(), "2332");
    a.Ticks(1); // the sector closes: the next cell lies to the right
    EXPECT_GT(a.w->CursorX, cell.x() * 15 + a.w->CellWidth);
    EXPECT_EQ(a.w->Readouts.size(), 2);
}

// In the narrowest window the 32 read-outs of an open orbit do not fit one
// row: it starts again at its left end and never prints past the edge.
TEST(ArealawReadouts, AFullRowWrapsToItsStart)
{
    ArealawRun a{QStringLiteral("2")};
    a.w->resize(10, 10);
    a.w->Command_Go_Click();
    a.w->Timer1->timer().stop();
    const double limit = a.w->Surface->ScaleWidth() - 100;
    double last = a.w->CursorX;
    int wraps = 0;
    while (a.w->Running()) {
        a.w->AdvanceAnimation();
        EXPECT_LE(a.w->CursorX + a.w->CellWidth, limit);
        if (a.w->CursorX < last) ++wraps;
        last = a.w->CursorX;
    }
    EXPECT_GE(wraps, 1);
    EXPECT_EQ(a.w->Readouts.size(), 32);
}

// Sectors alternate between two colours; a disc marks each boundary.
TEST(ArealawReadouts, SectorsAlternateTheirColours)
{
    ArealawRun a;
    a.w->Mnu_Theor->trigger(); // the curve shares the odd sectors' grey
    a.w->Command_Restart_Click();
    const QRect all = a.w->Picture1->rect().adjusted(0, 40, 0, 0); // below the caption's grey-edged letters
    const QRgb even = qRgb(0, 0, 255), odd = qRgb(192, 192, 192), disc = qRgb(255, 0, 0);
    a.w->Command_Go_Click();
    a.Ticks(20);
    EXPECT_GT(CountColour(a.Picture(), all, even), 0);
    EXPECT_EQ(CountColour(a.Picture(), all, odd), 0);
    const int discs = CountColour(a.Picture(), all, disc);
    a.Ticks(2);
    EXPECT_GT(CountColour(a.Picture(), all, odd), 0);
    EXPECT_GT(CountColour(a.Picture(), all, disc), discs);
}
