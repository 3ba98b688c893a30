/*
 * Tests the osculating-conic code for a planet moving about one star. ComputeOsculatingConic turns
 * a position, a velocity, a member's limits and the view's turn into an optional conic. CurvePoint
 * maps an angle on that conic to a pixel through an OsculatingPlace. DrawOsculatingEllipse does
 * both into a PanePicture and reports whether it drew anything. The states here use units where
 * the circular speed at distance r is 1/sqrt(r).
 */
#include "CircumbinModel.h"
#include "CircumbinWindowDesigns.h"
#include "Osculating.h"
#include "PanePicture.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

namespace {

// Builds a place with s pixels per unit around the pixel centre (cx, cy). A turned place maps a
// point (x, y) to (cx - s y, cy - s x), as the planet's expected place below shows.
OsculatingPlace placeAt(double cx, double cy, double s, bool portrait = true)
{
    OsculatingPlace at;
    at.cx = cx;
    at.cy = cy;
    at.s = s;
    at.portrait = portrait;
    at.planetPixRadius = 6;
    at.xorColor = Qt::white;
    at.orbitColor = QColor(128, 128, 128);
    at.skyColor = Qt::black;
    return at;
}

// Returns an owned raw pointer that callers wrap in a unique_ptr; auto-redraw is on so that
// keptImage shows everything drawn.
PanePicture* blankPicture()
{
    auto* p = new PanePicture;
    p->resize(400, 400);
    p->setBackColor(Qt::black);
    p->setAutoRedraw(true);
    p->Cls();
    return p;
}

// A labelled planet state relative to its star: position x, y and velocity vx, vy.
struct Start {
    const char* what;
    double x, y, vx, vy;
};

} // namespace

// The curve starts at the planet's own place and closes there after its 500
// chords, whatever the direction, the sense of motion or the turn of the view.
TEST(CircumbinOsculatingEllipse, PassesThroughThePlanetAndClosesThere)
{
    // One start above and one below the star with opposite senses of motion, and three starts
    // lying on an axis.
    const Start starts[] = {
        {"above, prograde", 0.1, 0.5, 1.1, 0.2},
        {"below, retrograde", -0.2, -0.4, -1.0, 0.6},
        {"on the x axis right of the star", 0.5, 0.0, 0.3, 1.2},
        {"on the x axis left of the star", -0.5, 0.0, -0.3, -1.2},
        {"on the y axis", 0.0, -0.7, 1.0, 0.1},
    };
    for (const bool portrait : {true, false}) {
        for (const Start& st : starts) {
            SCOPED_TRACE(std::string(st.what) + (portrait ? ", portrait" : ", turned"));
            // The default member accepts every one of these starts.
            const auto c = ComputeOsculatingConic(OsculatingMember{}, portrait, st.x, st.y, st.vx, st.vy);
            ASSERT_TRUE(c.has_value());
            const OsculatingPlace at = placeAt(200, 210, 100, portrait);
            // The planet's pixel place in this picture.
            const QPointF planet = portrait ? QPointF(200 + 100 * st.x, 210 - 100 * st.y)
                                            : QPointF(200 - 100 * st.y, 210 - 100 * st.x);
            const QPointF first = CurvePoint(*c, at, 0);
            EXPECT_NEAR(first.x(), planet.x(), 1e-9);
            EXPECT_NEAR(first.y(), planet.y(), 1e-9);
            // A full turn of ChordCount chords taken in the sense opposite to sigma; the looser
            // tolerance allows for the error that builds up over the whole angle.
            const QPointF last = CurvePoint(*c, at, ChordCount * (-c->sigma) * ChordAngle);
            EXPECT_NEAR(last.x(), planet.x(), 1e-6);
            EXPECT_NEAR(last.y(), planet.y(), 1e-6);
        }
    }
}

TEST(CircumbinOsculatingEllipse, StatesWithoutABoundEllipseWithinTheLimitsDrawNothing)
{
    OsculatingMember small; // a small window's member
    small.rMax = 2.5;
    const double circular26 = 1 / std::sqrt(2.6);
    // Worked cases: at r 0.5, v 2 gives r v^2 = 2 exactly, and v 2.5 gives 3.125; at r 1, v^2 =
    // 1.95 gives a = 1/(2 - 1.95) = 20; a tangential start with r v^2 = 0.04 gives e = 1 - 0.04 =
    // 0.96.
    const Start none[] = {
        {"farther than the member's limit", 0, 2.6, circular26, 0},
        {"parabolic: r v^2 = 2", 0, 0.5, 2, 0},
        {"hyperbolic", 0, 0.5, 2.5, 0},
        {"semi-major axis above 10", 0, 1, std::sqrt(1.95), 0},
        {"eccentricity above 0.9", 0, 1, 0.2, 0},
        {"at rest relative to the star", 0, 1, 0, 0},
        {"at the star's centre", 0, 0, 1, 0},
    };
    for (const Start& st : none) {
        SCOPED_TRACE(st.what);
        std::unique_ptr<PanePicture> p(blankPicture());
        const QImage before = p->keptImage();
        // A refused state returns false and must leave every pixel of the picture unchanged.
        EXPECT_FALSE(DrawOsculatingEllipse(*p, small, placeAt(200, 200, 50), st.x, st.y, st.vx, st.vy));
        EXPECT_EQ(p->keptImage(), before);
    }
}

// The members differ in their limits: at 2.6 from its star only the heavier
// star's own window draws the ellipse.
TEST(CircumbinOsculatingEllipse, MembersOfTheWindowsKeepTheirLimits)
{
    // Only Form_Helio's heavier member accepts a circular orbit at 2.6.
    const double v = 1 / std::sqrt(2.6); // circular at 2.6
    struct Case {
        const char* member;
        OsculatingMember m;
        bool drawn;
    } cases[] = {
        {"Form_Helio", CircumbinWindowDesigns()[HelioView].osculating.heavierMember, true},
        {"Form_Planet", CircumbinWindowDesigns()[PlanetView].osculating.lighterMember, false},
        {"Form_HelGeo heavier star", CircumbinWindowDesigns()[HelGeoView].osculating.heavierMember, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(ComputeOsculatingConic(c.m, true, 0, 2.6, v, 0).has_value(), c.drawn);
    }
    // The lighter-star panes of the two-pane windows stop at 1.5.
    const OsculatingMember geo = CircumbinWindowDesigns()[HelGeoView].osculating.lighterMember;
    // At 1.4 the ellipse is drawn; at 1.6 it is not.
    EXPECT_TRUE(ComputeOsculatingConic(geo, true, 0, 1.4, 1 / std::sqrt(1.4), 0).has_value());
    EXPECT_FALSE(ComputeOsculatingConic(geo, true, 0, 1.6, 1 / std::sqrt(1.6), 0).has_value());
}

TEST(CircumbinOsculatingEllipse, CircularStartIsACircleWithoutApseLine)
{
    const double r = 0.64;
    // A tangential start at the circular speed: r v^2 = 0.64 * 1.5625 = 1, so e is exactly 0, and
    // at 100 pixels a unit the circle's radius is 64 pixels.
    const auto c = ComputeOsculatingConic(OsculatingMember{}, true, r, 0, 0, -1 / std::sqrt(r));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->e, 0);
    const OsculatingPlace at = placeAt(200, 200, 100);
    for (int i = 0; i < ChordCount; i += 50) {
        const QPointF q = CurvePoint(*c, at, i * ChordAngle);
        EXPECT_NEAR(std::hypot(q.x() - 200, q.y() - 200), 64, 1e-6);
    }
}

// An eccentricity between 0.01 and 0.1 shows the apse line and the empty
// focus everywhere but in the heavier star's own window.
TEST(CircumbinOsculatingEllipse, ApseLineFromTheMembersSmallestEccentricity)
{
    // With a tangential start, e = |r v^2 - 1| = 0.05.
    const double r = 0.5, v = std::sqrt(1.05 / r); // r v^2 = 1.05: e = 0.05
    const auto c = ComputeOsculatingConic(OsculatingMember{}, true, 0, r, v, 0);
    ASSERT_TRUE(c.has_value());
    ASSERT_GT(c->e, 0.01);
    ASSERT_LT(c->e, 0.1);
    // The default member draws the apse line at this eccentricity; the helio member draws only the
    // curve.
    OsculatingMember withApse;
    const OsculatingMember helio = CircumbinWindowDesigns()[HelioView].osculating.heavierMember;
    std::unique_ptr<PanePicture> a(blankPicture()), b(blankPicture());
    const OsculatingPlace at = placeAt(200, 200, 150);
    ASSERT_TRUE(DrawOsculatingEllipse(*a, withApse, at, 0, r, v, 0));
    ASSERT_TRUE(DrawOsculatingEllipse(*b, helio, at, 0, r, v, 0));
    // The apse line passes through the star, which the curve alone never touches.
    EXPECT_NE(a->keptImage().pixel(200, 200), qRgb(0, 0, 0));
    // The star's pixel at the centre stays sky in the helio picture.
    EXPECT_EQ(b->keptImage().pixel(200, 200), qRgb(0, 0, 0));
}

TEST(CircumbinOsculatingEllipse, RadialVelocityGivesNoUndefinedPoints)
{
    // The velocity (0.6, 0.8) points along the position (0.3, 0.4), so the motion is purely
    // radial; a conic is still returned, and its points must be finite.
    const auto c = ComputeOsculatingConic(OsculatingMember{}, true, 0.3, 0.4, 0.6, 0.8);
    ASSERT_TRUE(c.has_value());
    const QPointF q = CurvePoint(*c, placeAt(200, 200, 100), 1.0);
    EXPECT_TRUE(std::isfinite(q.x()) && std::isfinite(q.y()));
}
