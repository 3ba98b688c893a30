// Polygons filled straight into an image's pixels: in each row the pixels
// whose centres lie between the leftmost and the rightmost edge, a centre
// exactly on an edge included, checked against the same rule reckoned in
// whole numbers, for pieces as the area law paints them (thin slivers between
// two radii), both ways round, partly off the image, with far corners, and
// for outlines that are not convex; and the rounding of points to pixels.
#include "ImageCanvas.h"
#include "Numbers.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace orr;

namespace {

const QColor Ink(255, 255, 0);
constexpr int W = 64, H = 48;

// The rule, pixel by pixel: some edge crossing the row lies at or left of
// the pixel's centre and some edge at or right of it.
QImage Expected(const std::vector<QPoint>& corners)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::black);
    const size_t n = corners.size();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool leftOf = false, rightOf = false;
            for (size_t i = 0; i < n; ++i) {
                QPoint a = corners[i], b = corners[(i + 1) % n];
                if (a.y() > b.y()) std::swap(a, b);
                if (y < a.y() || y > b.y()) continue;
                if (a.y() == b.y()) {
                    leftOf |= std::min(a.x(), b.x()) <= x;
                    rightOf |= std::max(a.x(), b.x()) >= x;
                    continue;
                }
                // The edge's x on this row times dy, against x times dy.
                const qint64 dy = b.y() - a.y();
                const qint64 at = qint64(a.x()) * dy + (qint64(b.x()) - a.x()) * (y - a.y());
                leftOf |= at <= qint64(x) * dy;
                rightOf |= at >= qint64(x) * dy;
            }
            if (leftOf && rightOf) img.setPixel(x, y, Ink.rgb());
        }
    return img;
}

QImage Filled(const std::vector<QPoint>& corners)
{
    ImageCanvas c(W, H);
    std::vector<QPointF> points;
    for (const QPoint& p : corners) points.emplace_back(p);
    c.Polygon(points, Ink);
    return c.finish().copy();
}

int Differences(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(CanvasPolygon, PixelCentresBetweenTheEdges)
{
    struct Case {
        const char* what;
        std::vector<QPoint> corners;
    };
    const Case cases[] = {
        {"square", {{2, 2}, {9, 2}, {9, 9}, {2, 9}}},
        {"triangle with a flat top", {{10, 5}, {30, 5}, {12, 40}}},
        {"triangle with a flat bottom, turning the other way", {{20, 3}, {5, 30}, {40, 30}}},
        {"sliver between two long radii", {{50, 44}, {51, 44}, {3, 2}, {3, 1}}},
        {"sliver with its outer corners on one pixel", {{40, 40}, {40, 40}, {6, 9}, {6, 8}}},
        {"steep sliver leaning left", {{30, 47}, {31, 47}, {27, 0}, {27, 0}}},
        {"edges through pixel centres", {{0, 0}, {8, 4}, {8, 20}, {0, 16}}},
        {"one row", {{5, 7}, {20, 7}, {12, 7}}},
        {"one point", {{9, 9}, {9, 9}, {9, 9}}},
        {"partly off the image", {{-20, -10}, {70, 5}, {60, 60}, {-5, 40}}},
        {"far corners", {{-100000, -90000}, {-99990, -90000}, {40, 30}, {39, 31}}},
        {"crossing itself", {{5, 5}, {40, 40}, {40, 5}, {5, 40}}},
        {"arrow head, not convex", {{5, 5}, {40, 20}, {5, 35}, {15, 20}}},
        {"going round twice", {{30, 2}, {40, 40}, {5, 15}, {55, 15}, {20, 40}}},
    };
    for (const Case& c : cases) {
        std::vector<QPoint> turned(c.corners.rbegin(), c.corners.rend());
        EXPECT_EQ(Differences(Filled(c.corners), Expected(c.corners)), 0) << c.what;
        EXPECT_EQ(Differences(Filled(turned), Expected(turned)), 0) << c.what << " (the other way round)";
    }
}

// Pieces of a sector as the run paints them: two body points next to each
// other, near or far out, and their radii's ends on a small sun, in any
// direction.
TEST(CanvasPolygon, SectorPiecesInEveryDirection)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> near(-2000, 2000), far(-60000, 60000), step(-2, 2), sun(-4, 4);
    for (int i = 0; i < 400; ++i) {
        const QPoint body = i % 2 ? QPoint(near(random), near(random)) : QPoint(far(random), far(random));
        const QPoint next = body + QPoint(step(random), step(random));
        const QPoint inner = QPoint(W / 2, H / 2) + QPoint(sun(random), sun(random));
        const QPoint innerNext = inner + QPoint(step(random) / 2, step(random) / 2);
        const std::vector<QPoint> piece{body, next, innerNext, inner};
        ASSERT_EQ(Differences(Filled(piece), Expected(piece)), 0) << i;
    }
}

// Corners and line ends go to the pixel nearest them, halves to the even
// one, as every other rounding of the programs does; far out they are held
// at the integer limits, and a point that is no number goes to 0.
TEST(CanvasDevicePoint, RoundsAsNearestDoes)
{
    ImageCanvas c(W, H);
    const double values[] = {0.0, 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 2.4999999, 2.5000001, -7.49, 1e6 + 0.5,
                             2147483646.5, 2147483647.4, 3e9, -3e9, 1e300, -1e300, std::nan("")};
    for (double v : values) EXPECT_EQ(c.devicePoint(v, -v), QPoint(nearest(v), nearest(-v))) << v;
}
