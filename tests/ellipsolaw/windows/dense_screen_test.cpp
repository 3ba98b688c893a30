// ellipsolaw on a screen of double density (run with QT_SCALE_FACTOR=2).
#include "EllipsoFixture.h"

#include <gtest/gtest.h>

// After a run the orbit picture has twice the pixels each way, and its thin
// lines and circles are drawn on them, not enlarged from a picture of half
// the size (where every square of 2 x 2 device pixels is of one colour).
TEST(EllipsolawDense, OrbitPictureAfterARunIsDrawnAtTheScreensDensity)
{
    EllipsoRun r;
    r.w->show();
    r.RunToEnd();
    const QImage img = r.Orbit();
    ASSERT_EQ(r.w->Picture1->PixelRatio(), 2);
    EXPECT_EQ(img.size(), r.w->Picture1->size() * 2);
    int mixed = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            mixed += img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c;
        }
    EXPECT_GT(mixed, 200);
}
