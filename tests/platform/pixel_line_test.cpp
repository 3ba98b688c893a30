// Lines written straight into an image's pixels in copy mode: one pixel per
// step with both ends, the same pixels from either end, the doubled width,
// ends far outside the image, and the painter's line where the pixels
// cannot be written straight.
#include "PictureBox.h"

#include <QImage>
#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace orr;

namespace {

const QRgb Ink = qRgb(255, 255, 0);

QImage Blank(int w = 40, int h = 30)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

std::set<std::pair<int, int>> Inked(const QImage& img)
{
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == Ink) s.insert({x, y});
    return s;
}

} // namespace

TEST(CopyPixelLine, OnePixelPerStepWithBothEnds)
{
    struct Case {
        const char* what;
        QPoint a, b;
        int width;
        std::set<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {"flat", {2, 3}, {6, 3}, 1, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"one point", {5, 5}, {5, 5}, 1, {{5, 5}}},
        {"diagonal", {0, 0}, {3, 3}, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"steep", {1, 0}, {2, 4}, 1, {{1, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"flat, doubled below", {2, 3}, {4, 3}, 2, {{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}},
        {"steep, doubled to the right", {7, 1}, {7, 3}, 2, {{7, 1}, {7, 2}, {7, 3}, {8, 1}, {8, 2}, {8, 3}}},
        {"off the image", {-10, -5}, {-2, -9}, 1, {}},
        {"across a corner", {-2, 2}, {2, -2}, 1, {{0, 0}}},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            QImage img = Blank();
            if (reversed) CopyPixelLine(img, c.b, c.a, Ink, c.width);
            else CopyPixelLine(img, c.a, c.b, Ink, c.width);
            EXPECT_EQ(Inked(img), c.pixels) << c.what << (reversed ? " (reversed)" : "");
        }
    }
}

// Ends at the integer limits: only the part on the image is walked and
// written, and no sum overflows (the sanitizer build checks it).
TEST(CopyPixelLine, FarEndsDrawTheVisiblePartOnly)
{
    QImage img = Blank();
    CopyPixelLine(img, {INT_MIN, 10}, {INT_MAX, 10}, Ink, 1);
    EXPECT_EQ(Inked(img).size(), 40u);
    EXPECT_TRUE(Inked(img).count({0, 10}) && Inked(img).count({39, 10}));

    img = Blank();
    CopyPixelLine(img, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Ink, 2);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(img.pixel(i, i), Ink) << i;

    img = Blank();
    CopyPixelLine(img, {20, 15}, {INT_MAX, INT_MIN}, Ink, 1); // from the inside out to a far corner
    EXPECT_EQ(img.pixel(20, 15), Ink);
    EXPECT_EQ(Inked(img).size(), 16u); // rows 15 up to 0
}

// On a picture the line is written straight in copy mode and drawn by the
// painter otherwise; either way the screen follows.
TEST(CopyPixelLine, PictureUsesItWhereItCan)
{
    PictureBox p;
    p.resize(40, 30);
    p.setAutoRedraw(true);
    p.setBackColor(Qt::black);
    p.Cls();
    p.PixelLine(1, 1, 10, 1, QColor(Ink));
    EXPECT_EQ(p.keptImage().pixel(10, 1), Ink);
    EXPECT_EQ(p.CurrentX, 10);
    p.DrawModeValue = DrawMode::Xor;
    p.PixelLine(1, 1, 10, 1, QColor(Ink)); // inverted back by the painter's line
    EXPECT_EQ(p.keptImage().pixel(5, 1), qRgb(0, 0, 0));
    EXPECT_FALSE(p.TakeDrawnRects().empty());
}
