#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Numbers.h"
#include "ThreeViewFixture.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace orr::frames;

namespace {
// Whether the osculating option changes what a redraw leaves in each pane.
std::vector<bool> EllipseDrawn(ThreeViewFixture& f, ViewWindow* w)
{
    std::vector<QImage> without;
    f.m.Options.OsculatingOn = false;
    w->RedrawScene();
    for (int i = 0; i < w->paneCount(); ++i) without.push_back(ThreeViewFixture::Picture(w->panes[i].pic));
    f.m.Options.OsculatingOn = true;
    w->RedrawScene();
    std::vector<bool> drawn;
    for (int i = 0; i < w->paneCount(); ++i) drawn.push_back(ThreeViewFixture::Picture(w->panes[i].pic) != without[i]);
    return drawn;
}
} // namespace

// A planet of at most 0.01 of the mass has no ellipse about it; the ellipse
// about the star is drawn all the same.
TEST(ThreeOsculating, NoEllipseAboutALightPlanet)
{
    struct Case {
        int code;
        std::vector<bool> heavy, light; // per pane, with q = 1/3 and with q = 0.005
    };
    const Case cases[] = {{HelioView, {true}, {true}},
                          {PlanetView, {true}, {false}},
                          {HelCenView, {true, false}, {true, false}},
                          {HelGeoView, {true, true}, {true, false}},
                          {GeoCenView, {true, false}, {false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (double q : {1.0 / 3, 0.005}) {
            ThreeViewFixture f;
            f.NoStars();
            f.BoundToTheStar();
            f.m.MassRatio = q;
            f.m.FollowMassRatio();
            ViewWindow* w = f.Ok(c.code);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(EllipseDrawn(f, w), q > 0.01 ? c.heavy : c.light) << "q = " << q;
        }
    }
}

// The satellite's ellipse has no distance limit; semi-major axes up to 15
// about the star in Form_Helio, up to 10 everywhere else.
TEST(ThreeOsculating, MembersHaveNoDistanceLimit)
{
    ThreeViewFixture f;
    struct State {
        double y, v;
        bool helioOnly;
    };
    // At distance 2.5 (beyond every limit of the double star's windows), with
    // a = 2.5 / (2 - v^2 r): a circle, then a = 12.
    const State states[] = {{2.5, std::sqrt(1 / 2.5), false}, {2.5, std::sqrt((2 - 2.5 / 12) / 2.5), true}};
    for (const State& s : states) {
        for (int code = 0; code < ViewCount; ++code) {
            const WindowDesign& d = f.designs[code];
            const bool helio = code == HelioView;
            EXPECT_EQ(ComputeOsculatingConic(d.osculating.heavierMember, true, 0, s.y, s.v, 0).has_value(),
                      helio || !s.helioOnly)
                << code;
            EXPECT_EQ(ComputeOsculatingConic(d.osculating.lighterMember, true, 0, s.y, s.v, 0).has_value(),
                      !s.helioOnly)
                << code;
        }
        EXPECT_EQ(ComputeOsculatingConic(f.profile.geoMember, true, 0, s.y, s.v, 0).has_value(), !s.helioOnly);
        EXPECT_EQ(ComputeOsculatingConic(f.profile.helMember, true, 0, s.y, s.v, 0).has_value(), !s.helioOnly);
    }
}

// Go starts without drawing; the first pause draws the ellipses, and the
// single-frame windows note when.
TEST(ThreeRunControl, GoDrawsNothingAndTheFirstPauseDrawsTheEllipses)
{
    for (int code : {int(HelioView), int(HelCenView)}) {
        SCOPED_TRACE(code);
        ThreeViewFixture f;
        f.NoStars();
        f.BoundToTheStar();
        ViewWindow* w = f.Ok(code);
        ASSERT_TRUE(f.m.Options.OsculatingOn);
        const QImage start = ThreeViewFixture::Picture(w->panes[0].pic);
        w->Command_Go_Click();
        EXPECT_EQ(ThreeViewFixture::Picture(w->panes[0].pic), start);
        EXPECT_EQ(w->Command_Go->text(), QStringLiteral("&Pause"));
        ThreeViewFixture::Ticks(w, 30);
        const QImage running = ThreeViewFixture::Picture(w->panes[0].pic);
        w->Command_Go_Click();
        EXPECT_NE(ThreeViewFixture::Picture(w->panes[0].pic), running);
        EXPECT_EQ(f.m.OsculatingTime[2], code == HelioView ? 30 : 0);
    }
}

// On a light sky the planet's orbit about the star shows as the exclusive-or
// of its colour with white in the heliocentric panes of the pairs; Form_Helio
// draws it in its colour.
TEST(ThreeRedraw, OrbitInExclusiveOrInTheHeliocentricPanesOfThePairs)
{
    const QColor xorGrey(63, 63, 63);
    for (int code : {int(HelioView), int(HelCenView), int(HelGeoView)}) {
        SCOPED_TRACE(code);
        ThreeViewFixture f;
        f.NoStars();
        f.LightSky();
        ViewWindow* w = f.Ok(code);
        const QImage img = ThreeViewFixture::Picture(w->panes[0].pic);
        const int grey = ThreeViewFixture::Count(img, xorGrey);
        const int orbit = ThreeViewFixture::Count(img, Q(f.m.OrbitColor));
        if (code == HelioView) {
            EXPECT_LT(grey, 50); // where the star's symbol meets the orbit
            EXPECT_GT(orbit, 500);
        } else {
            EXPECT_GT(grey, 500);
        }
    }
}

// The star-to-planet spoke among the start marks of the centre-of-mass pane
// of Form_GeoCen is light grey on either sky; Form_HelCen's takes the
// planet's trace colour.
TEST(ThreeRedraw, StartSpokeOfTheGeocentricPair)
{
    for (bool dark : {true, false}) {
        for (int code : {int(GeoCenView), int(HelCenView)}) {
            SCOPED_TRACE(code * 10 + dark);
            ThreeViewFixture f;
            f.NoStars();
            if (!dark) f.LightSky();
            ViewWindow* w = f.Ok(code);
            const QColor spoke = code == GeoCenView ? QColor(192, 192, 192) : Q(f.m.LighterStarTraceColor);
            const Pane& c = w->panes[1];
            const QPointF star = c.heavier, planet = c.lighter;
            w->Command_Go_Click();
            // The heads and their exclusive-or spoke move away from the start.
            ThreeViewFixture::Ticks(w, 40);
            const QImage img = ThreeViewFixture::Picture(c.pic);
            int found = 0;
            for (int k = 1; k < 20; ++k) {
                const QPointF at = star + (planet - star) * (k / 20.0);
                if (img.pixelColor(at.toPoint()) == spoke) ++found;
            }
            EXPECT_GE(found, 14);
        }
    }
}

// The titles name each pane's frame: a single pane with the mass ratio, a
// pair with the ratio of its own scale to the other pane's ("0.00" in the
// geocentric and centre-of-mass pair, else "0.0#").
TEST(ThreeScene, TitlesNameTheFrameWithTheMassRatioOrTheScaleRatio)
{
    const QString helio = QStringLiteral("Motion in the Heliocentric Reference Frame");
    const QString geo = QStringLiteral("Motion in the Geocentric Reference Frame");
    const QString cen = QStringLiteral("Motion in the Center-of-Mass Reference Frame");
    struct Case {
        int code;
        QString first, second;
        const char* pattern;
    };
    for (const Case& c : {Case{HelioView, helio, {}, nullptr}, Case{PlanetView, geo, {}, nullptr},
                          Case{CenView, cen, {}, nullptr}, Case{HelCenView, helio, cen, "0.0#"},
                          Case{HelGeoView, helio, geo, "0.0#"}, Case{GeoCenView, geo, cen, "0.00"}}) {
        SCOPED_TRACE(c.code);
        ThreeViewFixture f;
        ViewWindow* w = f.Ok(c.code);
        ASSERT_NE(w, nullptr);
        if (!c.pattern) {
            EXPECT_EQ(w->panes[0].title, c.first + QStringLiteral(" (m/M = 0.33)"));
            continue;
        }
        const double a = *w->panes[0].scale, b = *w->panes[1].scale;
        ASSERT_NE(a, b); // so that the two ratios tell the panes apart
        auto ratio = [&](double q) {
            return QString::fromStdString(orr::Format(q, c.pattern)) + QStringLiteral(" : 1)");
        };
        EXPECT_EQ(w->panes[0].title, c.first + QStringLiteral(" (") + ratio(a / b));
        EXPECT_EQ(w->panes[1].title, c.second + QStringLiteral(" (") + ratio(b / a));
    }
}
