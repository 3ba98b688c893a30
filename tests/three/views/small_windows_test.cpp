#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Numbers.h"
#include "ThreeViewFixture.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace orr::frames;

namespace {
// The width of the planet's disc: the span of its fill colour.
int DiscWidth(const QImage& img, const QColor& fill)
{
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == fill) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// The first row of the vertical axis under the caption strip.
int FirstAxisRow(const QImage& img, int x)
{
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y) == QColor(0, 128, 128)) return y;
    return -1;
}
} // namespace

// Form_Geo sizes the planet like the view window does and grows it with the
// square root of its own zoom relative to the view.
TEST(ThreeSmallWindows, PlanetDiscFollowsTheSquareRootOfTheZoom)
{
    ThreeViewFixture f;
    f.NoStars();
    ViewWindow* w = f.Ok(HelioView);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(f.views->GeoVisible());
    views::Form_Geo* geo = f.views->Geo();
    const QColor fill = Q(f.m.LighterStarColor);
    auto radius = [&] {
        return orr::CInt(f.views->Pixels.LighterStarPixRadius *
                         std::sqrt(f.views->Pixels.GeoWindowScale / f.views->Pixels.ViewScale));
    };
    const int r0 = radius();
    const int w0 = DiscWidth(ThreeViewFixture::Picture(geo->Pic), fill);
    for (int i = 0; i < 3; ++i) geo->Mnu_In_Click();
    const int r1 = radius();
    ASSERT_GT(r1, r0 + 1);
    EXPECT_NEAR(double(r1) / r0, std::sqrt(1.25 * 1.25 * 1.25), 1.0 / r0);
    EXPECT_EQ(DiscWidth(ThreeViewFixture::Picture(geo->Pic), fill) - w0, 2 * (r1 - r0));
}

// Both small windows have strips of the text's height plus 3, and their
// captions give the scale relative to the view window.
TEST(ThreeSmallWindows, StripsOfEqualHeightAndCaptions)
{
    ThreeViewFixture f;
    f.NoStars();
    ViewWindow* w = f.Ok(HelioView);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(f.views->GeoVisible() && f.views->HelVisible());
    const int geoRow = FirstAxisRow(ThreeViewFixture::Picture(f.views->Geo()->Pic), f.views->Pixels.GeoCenterX);
    const int helRow = FirstAxisRow(ThreeViewFixture::Picture(f.views->Hel()->Pic), f.views->Pixels.HelCenterX);
    const int th = int(f.views->Geo()->Pic->TextHeight(QStringLiteral("R")));
    EXPECT_EQ(geoRow, helRow);
    EXPECT_GE(geoRow, th + 3);
    EXPECT_LE(geoRow, th + 4);
    EXPECT_TRUE(f.views->Geo()->windowTitle().startsWith(QStringLiteral("Geocentric Frame (")));
    EXPECT_TRUE(f.views->Hel()->windowTitle().startsWith(QStringLiteral("Heliocentric Frame (")));
}

// Form_Cen in a landscape picture puts the centre of mass in the middle of
// the width for a circular orbit of the planet, and shifts it otherwise.
TEST(ThreeLayout, CentreOfMassWindowInLandscape)
{
    for (double v0 : {1.0, 1.08}) {
        SCOPED_TRACE(v0);
        ThreeViewFixture f;
        f.m.PlanetVelocity() = v0;
        ViewWindow* w = f.Ok(CenView);
        ASSERT_NE(w, nullptr);
        w->resize(1200, 700);
        w->ComputeLayout();
        ASSERT_FALSE(f.m.Portrait);
        if (v0 == 1.0) EXPECT_EQ(w->CenterX, orr::CInt(0.5 * w->PicWidth));
        else EXPECT_LT(w->CenterX, orr::CInt(0.5 * w->PicWidth) - 10);
        EXPECT_EQ(w->CenterY, orr::CInt(0.5 * w->PicHeight + 14));
    }
}

// The centre-of-mass panes of the pairs with it lay out at 0.4 of the
// picture, the centre of mass moved off the middle towards the star's side.
TEST(ThreeLayout, CentreOfMassPanesOfThePairs)
{
    for (int code : {int(HelCenView), int(GeoCenView)}) {
        for (double v0 : {1.0, 1.08}) {
            SCOPED_TRACE(code * 10 + v0);
            ThreeViewFixture f;
            f.m.PlanetVelocity() = v0;
            ViewWindow* w = f.Ok(code);
            ASSERT_NE(w, nullptr);
            w->ComputeLayout();
            ASSERT_TRUE(f.m.Portrait);
            const double W = w->PicWidth, H = w->PicHeight, dL = f.m.GeoDistance;
            const double s = std::min(0.4 * H / (0.5 + dL), 0.4 * W / (f.m.SemiMinor * f.m.HeavierFraction + dL));
            EXPECT_NEAR(f.views->Pixels.CenScale, s, 1e-3 * s);
            EXPECT_EQ(w->CenterX2, orr::CInt(0.5 * W));
            const double shift = v0 == 1.0 ? 0 : (f.m.HeavierFraction - f.m.LighterFraction) * f.views->Pixels.CenScale;
            EXPECT_EQ(w->CenterY2, orr::CInt(0.5 * H - shift));
        }
    }
}
