// Pictures on a screen of double density (run with QT_SCALE_FACTOR=2): drawn
// on twice the pixels each way, in the same logical coordinates.
#include "PictureBox.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace orr;

namespace {
void sky(PictureBox& p)
{
    p.setAutoRedraw(true);
    p.setBackColor(RGB(0, 0, 0));
    p.Cls();
    for (int i = 0; i < 30; ++i) p.PSet(4 * i, (7 * i) % 90, RGB(255, 255, 255));
    p.Line(0, 45, 119, 45, RGB(128, 128, 128));
    p.Line(60, 0, 60, 89, RGB(128, 128, 128));
}
} // namespace

TEST(DenseScreen, PictureHasTwiceThePixelsAndLogicalCoordinates)
{
    PictureBox p;
    p.resize(120, 90);
    sky(p);
    ASSERT_EQ(p.PixelRatio(), 2);
    EXPECT_EQ(p.keptImage().size(), QSize(240, 180));
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 120);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 90);
    // A logical pixel of a dot is a square of device pixels.
    EXPECT_EQ(p.Point(4, 7), QColor(255, 255, 255));
    EXPECT_EQ(QColor(p.keptImage().pixel(9, 15)), QColor(255, 255, 255));
}

TEST(DenseScreen, LinesOfOneLogicalPixelAreOneDevicePixelWide)
{
    PictureBox p;
    p.resize(120, 90);
    sky(p);
    const QImage img = p.keptImage();
    const QRgb grey = qRgb(128, 128, 128);
    // The flat axis: one device row in every column away from the other
    // axis (its last pixel is left off, as at any density).
    for (int x = 0; x < 238; x += 7) {
        if (x >= 118 && x <= 122) continue;
        int rows = 0;
        for (int y = 80; y < 100; ++y) rows += img.pixel(x, y) == grey;
        EXPECT_EQ(rows, 1) << "column " << x;
    }
    // A slanted thin line: one device pixel per step along it.
    p.Line(10, 10, 110, 60, RGB(0, 255, 0));
    const QImage slant = p.keptImage();
    for (int x = 30; x < 200; x += 11) {
        int n = 0;
        for (int y = 0; y < slant.height(); ++y) n += slant.pixel(x, y) == qRgb(0, 255, 0);
        EXPECT_EQ(n, 1) << "column " << x;
    }
}

TEST(DenseScreen, MovingBodyDrawnAndErasedInExclusiveOrRestoresThePicture)
{
    PictureBox p;
    p.resize(120, 90);
    sky(p);
    const QImage before = p.keptImage().copy();
    // A body of a filled head, a ring and a line to a fixed star, moved in
    // steps of less than its size, so that each place overlaps the last.
    auto body = [&](double x, double y) {
        p.DrawModeValue = DrawMode::Xor;
        p.DrawWidth = 1;
        p.FillStyleValue = FillStyle::Solid;
        p.FillColor = RGB(255, 0, 0);
        p.Circle(x, y, 4, RGB(255, 255, 255));
        p.FillStyleValue = FillStyle::Transparent;
        p.Circle(x, y, 7, RGB(0, 0, 255));
        p.DrawWidth = 2;
        p.Line(60, 45, x, y, RGB(128, 128, 0));
        p.DrawWidth = 1;
        p.PSet(x + 9, y, RGB(0, 255, 255));
    };
    double x = 20, y = 20;
    body(x, y);
    for (int i = 1; i <= 40; ++i) {
        body(x, y);
        x = 20 + 2.3 * i;
        y = 20 + 1.1 * i + 0.5;
        body(x, y);
    }
    body(x, y);
    EXPECT_EQ(p.keptImage(), before);
}
