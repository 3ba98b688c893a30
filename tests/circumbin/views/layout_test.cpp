#include "Numbers.h"
#include "ViewFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;
using orr::CInt;

namespace {
void sizePane(ViewWindow* w, int width, int height)
{
    for (int i = 0; i < w->paneCount(); ++i) w->panes[i].pic->resize(width, height);
}
} // namespace

TEST(CircumbinLayout, SquarePictureCountsAsPortrait)
{
    ViewFixture f(1920, 1080);
    ViewWindow* w = f.Ok(HelioView);
    ASSERT_FALSE(f.m.Portrait);
    sizePane(w, 500, 500);
    w->ComputeLayout();
    EXPECT_TRUE(f.m.Portrait);
}

// With a stars' velocity of exactly 1 the centre of mass lands in the exact
// middle where each centre-of-mass pane says so.
TEST(CircumbinLayout, CircularStarsPutTheCentreOfMassInTheMiddle)
{
    struct Case {
        int code;
        int width, height;
        bool middleX, middleY;
    } cases[] = {
        {CenView, 500, 700, true, true},      // portrait: the middle
        {HelCenView, 500, 700, true, true},   // portrait: no 14-pixel shift
        {HelCenView, 700, 500, true, false},  // landscape: 14 pixels down
        {GeoCenView, 500, 700, true, true},
        {GeoCenView, 700, 500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ViewFixture f;
        ViewWindow* w = f.Ok(c.code);
        ASSERT_EQ(f.m.SemiMajor, 1);
        sizePane(w, c.width, c.height);
        w->ComputeLayout();
        const Pane& p = w->panes[w->paneCount() - 1];
        EXPECT_EQ(*p.cx == CInt(0.5 * c.width), c.middleX);
        EXPECT_EQ(*p.cy == CInt(0.5 * c.height), c.middleY);
        if (!c.middleY) {
            EXPECT_EQ(*p.cy, CInt(0.5 * c.height + 14));
        }
    }
}

TEST(CircumbinZoom, RepeatedZoomInKeepsTheStarSizeAndTheCentres)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    const int cx = w->CenterX, cy = w->CenterY;
    const float s = f.views->Pixels.ViewScale;
    for (int i = 0; i < 30; ++i) w->Mnu_In_Click();
    EXPECT_EQ(f.views->Pixels.HeavierStarPixRadius, 12);
    EXPECT_EQ(f.views->Pixels.HeavierStarPixOutline, 11);
    EXPECT_EQ(w->CenterX, cx);
    EXPECT_EQ(w->CenterY, cy);
    EXPECT_NEAR(f.views->Pixels.ViewScale / s, std::pow(1.25, 30), 1e-3 * std::pow(1.25, 30));
}

TEST(CircumbinZoom, CentreOfMassWindowZoomsOutWithoutUpperBound)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    f.views->Pixels.ViewScale = 2000; // 0.07 of it is far beyond 12 pixels
    w->Mnu_Out_Click();
    EXPECT_EQ(f.views->Pixels.HeavierStarPixRadius, CInt(0.07 * 1600));
    w->Mnu_In_Click();
    EXPECT_EQ(f.views->Pixels.HeavierStarPixRadius, 12);
}

TEST(CircumbinLayout, MassRatioNearZeroGivesTheSmallestBodies)
{
    ViewFixture f;
    f.m.MassRatio = 0.0001;
    ViewWindow* w = f.Ok(HelioView);
    ASSERT_TRUE(w);
    EXPECT_EQ(f.views->Pixels.LighterStarPixRadius, 6);
    EXPECT_EQ(f.views->Pixels.PlanetPixRadius, 4);
}

// A box of the motion without extent gives no scale: the last layout stays.
// A flat box, or the smallest picture, still gives a finite scale.
TEST(CircumbinLayout, ZeroExtentsAndZeroPicturesKeepTheLastLayout)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelCenView);
    const float s1 = f.views->Pixels.HelioScale;
    const int cx = w->CenterX, cy = w->CenterY;

    f.m.HelioExtents = FrameExtents{0.5f, 0.5f, 0.5f, 0.5f}; // a point
    w->ComputeRescale();
    EXPECT_EQ(f.views->Pixels.HelioScale, s1);
    EXPECT_EQ(w->CenterX, cx);
    EXPECT_EQ(w->CenterY, cy);

    f.m.HelioExtents = FrameExtents{1, 0.5f, -1, 0.5f}; // flat: no height
    w->ComputeRescale();
    EXPECT_TRUE(std::isfinite(f.views->Pixels.HelioScale));
    EXPECT_GT(f.views->Pixels.HelioScale, 0);

    // The smallest picture a pane can be.
    sizePane(w, 0, 0);
    for (auto layout : {&ViewWindow::ComputeLayout, &ViewWindow::ComputeRescale}) {
        (w->*layout)();
        for (float s : {f.views->Pixels.HelioScale, f.views->Pixels.CenScale}) EXPECT_TRUE(std::isfinite(s) && s > 0);
    }
    w->RedrawScene();
}

// Without a pre-run the initial layout serves for the first half revolution;
// from then on the box of the motion does.
TEST(CircumbinLayout, InitialLayoutUntilHalfARevolution)
{
    ViewFixture f;
    f.m.PlanetFrame = StartFrameCenter;
    f.m.DecodeOptionCodes();
    f.m.PlanetDistance = 3; // far out: no pre-run
    ViewWindow* w = f.Ok(CenView);
    ASSERT_EQ(f.m.AutoRegion, 0);
    w->ComputeLayout();
    const float initial = f.views->Pixels.ViewScale;
    f.m.Clock.SectionCount = f.m.Clock.SectionsPerRevolution / 2 - 1;
    w->ChooseLayout();
    EXPECT_EQ(f.views->Pixels.ViewScale, initial);
    f.m.Clock.SectionCount = f.m.Clock.SectionsPerRevolution / 2;
    f.m.CenExtents = FrameExtents{5, 5, -5, -5};
    w->ChooseLayout();
    EXPECT_NE(f.views->Pixels.ViewScale, initial);
}

// However often the user zooms, the scale stays a finite, positive number and
// the pictures are drawn from it.
TEST(CircumbinZoom, EndlessZoomKeepsAUsableScale)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelGeoView);
    struct Edge {
        void (ViewWindow::*zoom)();
        float near;
    } edges[] = {{&ViewWindow::Mnu_In_Click, 3e38f}, {&ViewWindow::Mnu_Out_Click, 1e-44f}};
    for (const Edge& edge : edges) {
        f.views->Pixels.HelioScale = f.views->Pixels.GeoScale = edge.near; // after many clicks
        for (int i = 0; i < 5; ++i) (w->*edge.zoom)();
        for (float s : {f.views->Pixels.HelioScale, f.views->Pixels.GeoScale}) EXPECT_TRUE(std::isfinite(s) && s > 0);
        w->Command_Go_Click(); // draws the osculating ellipses
        ViewFixture::Ticks(w, 3);
        w->Command_Go_Click();
    }
}
