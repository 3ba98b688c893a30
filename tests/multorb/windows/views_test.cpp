// The centre-of-mass, geocentric and two-pane windows: layout and titles of
// the default system, mergers in both panes, the loss of planet 1, the View
// menu keeping the run, and the print item of the two-pane windows.
#include "MultorbFixture.h"
#include "windows/MultorbView.h"

#include <gtest/gtest.h>

using namespace multorb;

namespace {

MultorbView* Open(MultorbRun& r, int code)
{
    r.w->SwitchTo(code);
    auto* v = static_cast<MultorbView*>(r.program->FrameWindow(code));
    v->Timer1->timer().stop();
    return v;
}

void Go(MultorbView* v)
{
    if (!v->Running()) v->Command_Go_Click();
    v->Timer1->timer().stop();
}

// Ticks until the planet count drops (or the run stops).
void TickToMerger(MultorbView* v, const MULTORB& m, int limit = 40000)
{
    const int n = m.PlanetCount;
    for (int i = 0; i < limit && m.PlanetCount == n && v->Running(); ++i) v->AdvanceAnimation();
}

// Whether a picture shows a message band: its top row cleared to the sky
// (the vertical axis crosses it otherwise), text below it.
bool ShowsBand(const QImage& image, const Rgb& sky)
{
    const QRgb back = qRgb(sky.r, sky.g, sky.b) & 0xffffff;
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, 15) & 0xffffff) != back) return false;
    int text = 0;
    for (int y = 17; y < 29; ++y)
        for (int x = 0; x < std::min(image.width(), 400); ++x)
            if ((image.pixel(x, y) & 0xffffff) != back) ++text;
    return text > 20;
}

// Planet 1 dropped from rest towards the star, planet 2 on a wide circle.
void EarthFallsIntoTheSun(MULTORB& m)
{
    m.PlanetCount = 2;
    m.ResizeAll(2);
    const double entries[3][6] = {{}, {0.001, 0.5, 30, 0, -90, 0.003}, {0.001, 3, 200, 1, -90, 0.003}};
    for (int i = 1; i <= 2; ++i) {
        m.Mass[i] = entries[i][0];
        m.Distance[i] = entries[i][1];
        m.Position[i] = entries[i][2];
        m.Velocity[i] = entries[i][3];
        m.Direction[i] = entries[i][4];
        m.Radius[i] = entries[i][5];
    }
    m.ComputeYear();
    m.SetInitialState();
}

} // namespace

TEST(Views, PaneExtentsAndTitleRatiosOfTheDefaultSystem)
{
    struct Case {
        int code;
        float extent0, extent1;
        const char* title0;
        const char* title1;
    };
    const Case cases[] = {
        {4, 4.294f, 4.269f, "System of 3 Planets in the Heliocentric Reference Frame (0.99 : 1)",
         "System of 3 Planets in the Center-of-Mass Reference Frame (1.01 : 1)"},
        {6, 3.904f, 5.754f, "System of 3 Planets in the Heliocentric Reference Frame (1.47 : 1)",
         "System of 3 Planets in the Geocentric Reference Frame (0.68 : 1)"},
        {8, 4.269f, 5.754f, "System of 3 Planets in the Center-of-Mass Reference Frame (1.35 : 1)",
         "System of 3 Planets in the Geocentric Reference Frame (0.74 : 1)"},
    };
    MultorbRun r;
    for (const Case& c : cases) {
        MultorbView* v = Open(r, c.code);
        ASSERT_TRUE(v->isVisible()) << c.code;
        MultorbPane &a = v->Pane(0), &b = v->Pane(1);
        EXPECT_NEAR(a.Extent, c.extent0, 2e-3) << c.code;
        EXPECT_NEAR(b.Extent, c.extent1, 2e-3) << c.code;
        EXPECT_EQ(a.Title(double(a.Scale) / b.Scale), c.title0);
        EXPECT_EQ(b.Title(double(b.Scale) / a.Scale), c.title1);
        // Both pictures the same size; the second pane's star sizes are the lead's.
        EXPECT_EQ(v->Pictures[0]->size(), v->Pictures[1]->size());
        EXPECT_EQ(a.DiagOuter, b.DiagOuter);
        v->SwitchTo(1);
    }
    // The single windows: the centre-of-mass extent and the geocentric one.
    // Planet 1's far apse 3.904 AU over 1 + its mass.
    EXPECT_NEAR(Open(r, 3)->Pane(0).Extent, 3.904f / 1.006f, 2e-3);
    EXPECT_NEAR(Open(r, 5)->Pane(0).Extent, 3.904f + 1.85f, 2e-3);
    EXPECT_EQ(Open(r, 5)->Pane(0).Title(0), "System of 3 Planets in the Geocentric Reference Frame");
}

TEST(Views, MergerShownInBothPanes)
{
    for (int code : {4, 6, 8}) {
        MultorbRun r("7"); // a close encounter ending in a merger
        MultorbView* v = Open(r, code);
        ASSERT_EQ(r.m->PlanetCount, 2);
        const int ticks = r.m->TicksPerMark;
        EXPECT_FALSE(ShowsBand(v->Pictures[0]->keptImage(), r.m->BackgroundColor));
        Go(v);
        TickToMerger(v, *r.m);
        ASSERT_EQ(r.m->PlanetCount, 1) << code;
        EXPECT_EQ(v->LastMessage, "Two planets collided and formed one planet ... (only one planet remains)");
        EXPECT_TRUE(ShowsBand(v->Pictures[0]->keptImage(), r.m->BackgroundColor)) << code;
        EXPECT_TRUE(ShowsBand(v->Pictures[1]->keptImage(), r.m->BackgroundColor)) << code;
        ExpectTitlesFollowTheCount(v, code);
        // Only the heliocentric window stretches the ticks per mark.
        EXPECT_EQ(r.m->TicksPerMark, ticks);
        EXPECT_TRUE(v->Running());
        // The run goes on with one planet in both panes.
        for (int i = 0; i < 200; ++i) v->AdvanceAnimation();
        v->Command_Restart_Click();
        EXPECT_EQ(r.m->PlanetCount, 2);
    }
}

TEST(Views, LossOfPlanetOne)
{
    // The windows measured from planet 1 stop and keep Go disabled, also
    // through Start / Pause and a new activation; the others go on.
    struct Case {
        int code;
        bool stops;
    };
    for (const Case c : {Case{5, true}, Case{6, true}, Case{8, true}, Case{4, false}, Case{3, false}}) {
        MultorbRun r;
        EarthFallsIntoTheSun(*r.m);
        MultorbView* v = Open(r, c.code);
        Go(v);
        TickToMerger(v, *r.m);
        ASSERT_EQ(r.m->PlanetCount, 1) << c.code;
        EXPECT_TRUE(r.m->EarthLost);
        EXPECT_EQ(v->Running(), !c.stops) << c.code;
        EXPECT_EQ(v->Command_Go->isEnabled(), !c.stops) << c.code;
        if (!c.stops) {
            EXPECT_EQ(v->LastMessage, "One of the planets crashed against the star ... (only one planet remains)");
            continue;
        }
        EXPECT_EQ(v->LastMessage, "The earth crashed against the sun ... ");
        v->Command_Go_Click(); // the context menu's Start / Pause
        EXPECT_FALSE(v->Running()) << c.code;
        v->Form_Activate();
        EXPECT_FALSE(v->Command_Go->isEnabled()) << c.code;
        v->Command_Restart_Click();
        EXPECT_EQ(r.m->PlanetCount, 2);
        EXPECT_FALSE(r.m->EarthLost);
        EXPECT_TRUE(v->Command_Go->isEnabled());
    }
}

TEST(Views, NoPlanetLeftInAGeocentricWindow)
{
    // The last planet falls into the star: the geocentric window has no
    // planet 1 to measure from; a tick, a redraw and a zoom neither start
    // the run nor read past the arrays.
    MultorbRun r;
    EarthFallsIntoTheSun(*r.m);
    MultorbView* v = Open(r, 8);
    r.m->PlanetCount = 0;
    r.m->ResizeLive(0);
    v->AdvanceAnimation();
    v->Mnu_In_Click();
    v->Mnu_Out_Click();
    v->Command_Go_Click();
    EXPECT_FALSE(v->Running());
    EXPECT_EQ(r.m->TickCount, 0);
    // Opening the View menu restarts the system first.
    v->Mnu_View_Click();
    EXPECT_EQ(r.m->PlanetCount, 2);
}

TEST(Views, TheViewMenuKeepsTheRun)
{
    MultorbRun r;
    r.Go();
    r.Ticks(300);
    const long long ticks = r.m->TickCount;
    const double x1 = r.m->PosX[1];
    for (int code : {3, 5, 4, 6, 8, 1}) {
        QWidget* from = nullptr;
        for (int c : {1, 3, 4, 5, 6, 8})
            if (r.program->FrameWindow(c)->isVisible()) from = r.program->FrameWindow(c);
        ASSERT_NE(from, nullptr);
        if (from == r.w) r.w->SwitchTo(code);
        else static_cast<MultorbView*>(from)->SwitchTo(code);
        EXPECT_TRUE(r.program->FrameWindow(code)->isVisible()) << code;
        EXPECT_FALSE(from->isVisible()) << code;
        EXPECT_EQ(r.m->FrameCode, code);
        EXPECT_EQ(r.m->TickCount, ticks) << code;
        EXPECT_EQ(r.m->PosX[1], x1) << code;
    }
    // Each window then runs on from there.
    MultorbView* v = Open(r, 6);
    Go(v);
    for (int i = 0; i < 50; ++i) v->AdvanceAnimation();
    EXPECT_EQ(r.m->TickCount, ticks + 50);
}

TEST(Views, PrintItemOfTheTwoPaneWindows)
{
    MultorbRun r;
    MultorbView* v = Open(r, 4);
    Go(v);
    v->Mnu_Print_Click();
    const orr::BoxCall* box = r.boxes.find("To print out the trajectory, you should choose a certain reference frame");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Print");
    EXPECT_TRUE(v->Running());
    EXPECT_EQ(Open(r, 8)->Mnu_Print, nullptr);
    EXPECT_EQ(Open(r, 6)->Mnu_Sounds, nullptr);
}
