// Controls placed in twips as the main windows lay out their rows.
#include "Twips.h"
#include "TwipsControls.h"

#include <gtest/gtest.h>

using namespace orr;

TEST(PictureArea, FillsTheSurfaceInsideItsMarginsAndNeverVanishes)
{
    const QSize roomy(800, 600);
    const QRect r = PictureArea(roomy, 120, 1080, 120, 150);
    EXPECT_EQ(r.topLeft(), twPoint(120, 1080));
    EXPECT_EQ(r.width(), 800 - tw(120 + 120));
    EXPECT_EQ(r.height(), 600 - tw(1080 + 150));
    // A surface smaller than its margins (a minimised or squeezed window)
    // still leaves the picture a pixel to draw on.
    for (QSize tiny : {QSize(0, 0), QSize(10, 10), QSize(800, 5)}) {
        const QRect t = PictureArea(tiny, 120, 1080, 120, 150);
        EXPECT_GE(t.width(), 1);
        EXPECT_GE(t.height(), 1);
    }
}
