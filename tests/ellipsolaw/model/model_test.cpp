// The orbit model: constants of each conic against their closed forms, runs
// in segments and legs, the bars of the marks, the data rows against
// Kepler's equation, and the velocities that reach a run unchecked.
#include "ELLIPSOLAW_GLB.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace ellipso;

namespace {

constexpr double Pi = 3.14159265358979;
const PictureSizes Design{321, 417, 321}; // 4815 x 6255 twips

// Counts what a run asks the window to draw and keeps every mark's bars.
struct Recorder : TickSink {
    ELLIPSOLAW_GLB* m = nullptr;
    int calls = 0, graphSteps = 0, marks = 0, legs = 0, completions = 0;
    std::vector<Bars> bars;
    std::vector<Pt> markBodies;
    void Called() override { ++calls; }
    void GraphStepped(std::pair<float, int>, std::pair<float, int>) override { ++graphSteps; }
    void Marked() override
    {
        ++marks;
        bars.push_back(m->MarkBars());
        markBodies.push_back(m->Body());
    }
    void SecondLegStarted() override { ++legs; }
    void Completed() override { ++completions; }
};

struct Rows : orr::DataRowSink {
    std::vector<std::array<float, 4>> rows;
    void WriteRow(std::span<const float> v) override { rows.push_back({v[0], v[1], v[2], v[3]}); }
};

// Ticks until the run is complete; the number of ticks.
int RunToEnd(ELLIPSOLAW_GLB& m, Recorder& rec, orr::DataRowSink* rows = nullptr)
{
    rec.m = &m;
    int n = 0;
    while (!m.RunComplete && n < 100000) {
        m.Tick(rec, rows);
        ++n;
    }
    return n;
}

} // namespace

// a, b, the foci and the directrix of each conic, on the screen as well.
TEST(OrbitConstants, EachConicAgainstItsClosedForm)
{
    struct Case {
        int type;
        double v;
    };
    for (const Case& k : {Case{Ellipse, 1.2}, Case{Ellipse, 1.0}, Case{Ellipse, 0.8}, Case{Ellipse, 1.35},
                          Case{Hyperbola, 1.5}, Case{Hyperbola, 1.55}, Case{Parabola, 1.2}}) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " v " << k.v);
        ELLIPSOLAW_GLB m;
        const float v0 = m.InitOrbit(k.type, k.v, Design);
        const double v = v0, v2 = v * v;
        const double tol = 1e-5;
        EXPECT_EQ(m.SunX, 160); // 160.5, half to even
        // The start point is one unit above the focus.
        EXPECT_EQ(m.Body(), m.Screen(0, 1));
        if (k.type == Ellipse) {
            EXPECT_FLOAT_EQ(v0, float(k.v));
            const double a = 1 / (2 - v2), b = v * std::sqrt(a);
            EXPECT_NEAR(m.a, a, tol);
            EXPECT_NEAR(m.b, b, tol);
            EXPECT_NEAR(m.e, v2 - 1, tol);
            EXPECT_NEAR(m.d, 2 * a - 1, tol);
            EXPECT_NEAR(m.TimeSpan / (2 * Pi * std::pow(a, 1.5)), 1, 1e-6);
            // The foci 2ae apart; the centre of the ellipse mid-picture.
            EXPECT_NEAR(m.SunY - m.SecondFocusY, 2 * (1 - a) * m.ViewScale, 1.0);
            EXPECT_NEAR((m.SunY + m.SecondFocusY) / 2.0, Design.H / 2, 1.0);
            EXPECT_EQ(m.BarTop, m.Screen(0, 1).Y);
            EXPECT_NEAR(m.ApsisY, m.Screen(0, -(2 * a - 1)).Y, 1);
            // The ellipse fits: its half axes within 0.45 of the picture.
            EXPECT_LE(m.b * m.ViewScale, 0.45 * Design.W + 1e-3);
            EXPECT_LE(m.a * m.ViewScale, 0.45 * Design.H + 1e-3);
            EXPECT_NEAR(m.s2, 2 * a - 1, tol);
        } else if (k.type == Hyperbola) {
            const double a2 = 1 / (v2 - 2), c = 1 + a2;
            EXPECT_NEAR(m.a2, a2, tol);
            EXPECT_NEAR(m.c, c, tol);
            EXPECT_NEAR(double(m.b2) * m.b2, c * c - a2 * a2, 1e-4);
            EXPECT_NEAR(m.TimeSpan, 2 * Pi * c, 1e-5);
            EXPECT_EQ(m.SecondFocusY, m.Screen(0, 2 * c).Y);
            // The second focus one unit under the top edge.
            EXPECT_NEAR(m.SecondFocusY, m.ViewScale, 1.0);
            EXPECT_EQ(m.BarTop, m.Screen(0, 1 + 2 * a2).Y);
            EXPECT_NEAR(m.s2, 2 * c - 1, tol);
        } else {
            EXPECT_FLOAT_EQ(v0, std::sqrt(2.0f));
            EXPECT_FLOAT_EQ(m.p, 2);
            EXPECT_NEAR(m.TimeSpan, 14 * Pi, 1e-9);
            EXPECT_EQ(m.BarTop, m.Screen(0, 2).Y); // the directrix y = 2
        }
        // One step: the leg or the period over all its steps.
        EXPECT_NEAR(m.Steps.StepH * m.SegmentLimit * 10 * 10 * 300, m.TimeSpan, 1e-9);
    }
}

// A circle: v0 = 1 gives a = 1, T = 2 pi, and both foci at the sun.
TEST(OrbitConstants, CircleAndAphelionStart)
{
    ELLIPSOLAW_GLB m;
    m.InitOrbit(Ellipse, 1.0, Design);
    EXPECT_FLOAT_EQ(m.a, 1);
    EXPECT_NEAR(m.TimeSpan, 2 * Pi, 1e-9);
    EXPECT_FLOAT_EQ(m.d, 1);
    EXPECT_EQ(m.SecondFocusY, m.SunY);
    // Below 1 the start is the aphelion: the other apsis under the sun,
    // nearer than the start.
    m.InitOrbit(Ellipse, 0.8, Design);
    EXPECT_LT(m.e, 0);
    EXPECT_LT(m.d, 1);
    EXPECT_GT(m.ApsisY, m.SunY);
    EXPECT_LT(m.ApsisY - m.SunY, m.SunY - m.BarTop);
}

// The field of each type; and what a run takes from a value the field
// would refuse or that is still being typed: never NaN, never a fall onto
// the centre, never an escape for the ellipse.
TEST(Velocity, RangesAndTheValueARunUses)
{
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Ellipse).Min, 0.35f);
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Ellipse).Max, 1.35f);
    EXPECT_EQ(AdmissibleVelocity(Ellipse).BarStart, 1220);
    EXPECT_FALSE(AdmissibleVelocity(Parabola).BarEnabled);
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Parabola).Min, 1.414f);
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Parabola).Max, 1.4145f);
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Hyperbola).Min, 1.45f);
    EXPECT_FLOAT_EQ(AdmissibleVelocity(Hyperbola).Max, 1.55f);
    EXPECT_EQ(AdmissibleVelocity(Hyperbola).BarStart, 1500);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int type;
        double typed;
        float used;
    };
    for (const Case& k : {Case{Ellipse, 1.2, 1.2f}, Case{Ellipse, 0, 0.35f}, Case{Ellipse, 0.1, 0.35f},
                          Case{Ellipse, nan, 0.35f}, Case{Ellipse, 1.38, 1.38f}, Case{Ellipse, 1.5, 1.4f},
                          Case{Ellipse, 1e30, 1.4f}, Case{Parabola, 0, std::sqrt(2.0f)},
                          Case{Hyperbola, 1.3, 1.44f}, Case{Hyperbola, 1, 1.44f}, Case{Hyperbola, nan, 1.44f},
                          Case{Hyperbola, 1.5, 1.5f}, Case{Hyperbola, 15, 1.55f}}) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " typed " << k.typed);
        EXPECT_FLOAT_EQ(UsableVelocity(k.type, k.typed), k.used);
        // The whole run stays finite and near its picture.
        ELLIPSOLAW_GLB m;
        m.InitOrbit(k.type, k.typed, Design);
        EXPECT_FLOAT_EQ(m.InitialVelocity, k.used);
        Recorder rec;
        RunToEnd(m, rec);
        EXPECT_TRUE(std::isfinite(m.X()) && std::isfinite(m.Y()));
        EXPECT_LT(std::abs(m.GraphY), 30000);
        for (int i = 0; i < 10; ++i) EXPECT_LT(std::abs(m.TrailX[i]) + std::abs(m.TrailY[i]), 30000);
    }
}

// An elliptic run: 25 segments of ten advancing ticks, a mark each, over
// exactly one period; the trail closes on the start.
TEST(EllipticRun, OnePeriodClosesOnTheStart)
{
    for (bool printing : {false, true}) {
        SCOPED_TRACE(printing);
        ELLIPSOLAW_GLB m;
        const PrintArea area{400, 600, 3400, 2800};
        m.InitOrbit(Ellipse, 1.2, Design, printing ? &area : nullptr);
        const Pt start = m.Body();
        Recorder rec;
        const int limit = printing ? 11 : 25;
        EXPECT_EQ(RunToEnd(m, rec), limit * 11 + 1);
        EXPECT_EQ(rec.marks, limit);
        EXPECT_EQ(rec.calls, limit * 100);
        EXPECT_EQ(rec.completions, 1);
        EXPECT_EQ(m.SegmentCount, limit);
        EXPECT_NEAR(m.X(), 0, 2e-4);
        EXPECT_NEAR(m.Y(), 1, 2e-4);
        EXPECT_LE(std::abs(m.Body().X - start.X) + std::abs(m.Body().Y - start.Y), 1);
        // Every bar group ends on the level of the other apsis.
        for (const Bars& b : rec.bars) EXPECT_NEAR(b.K, m.ApsisY, 1);
        // The graph advanced 0.8 of the picture from its start at 0.1.
        EXPECT_NEAR(m.GraphX, orr::CInt(0.1 * Design.W2) + 0.8 * Design.W2, 0.01);
        if (printing) {
            EXPECT_NEAR(m.PrintGraphX, m.P.GraphStartX + 0.45 * area.Width, 0.05);
            EXPECT_LE(std::abs(m.PrintQ.X - m.P.SunX) + std::abs(m.PrintQ.Y - m.P.StartLevel), 1);
        }
        // A tick after the end does nothing.
        m.Tick(rec);
        EXPECT_EQ(rec.completions, 1);
    }
}

// An open run: per leg nine segments of motion, eight of them marked; the
// second leg starts at the mirrored point and ends at the perihelion, its
// graph ending where the first leg's began.
TEST(OpenRun, TwoMirroredLegsEndAtThePerihelion)
{
    for (int type : {Parabola, Hyperbola}) {
        SCOPED_TRACE(type);
        ELLIPSOLAW_GLB m;
        m.InitOrbit(type, 1.5, Design);
        Recorder rec;
        rec.m = &m;
        std::vector<double> legEnd;
        // The first leg: 9 x 10 advancing ticks and 8 marking ticks, then
        // the switch.
        for (int i = 0; i < 9 * 10 + 8; ++i) m.Tick(rec);
        EXPECT_EQ(rec.marks, 8);
        EXPECT_TRUE(m.FirstLeg);
        const double x = m.X(), y = m.Y();
        m.Tick(rec);
        EXPECT_EQ(rec.legs, 1);
        EXPECT_FALSE(m.FirstLeg);
        EXPECT_DOUBLE_EQ(m.X(), -x);
        EXPECT_DOUBLE_EQ(m.Y(), y);
        EXPECT_EQ(m.Body(), m.Screen(-x, y));
        EXPECT_FLOAT_EQ(m.GraphX, float(orr::CInt(m.SunX - 9 * m.G)));
        RunToEnd(m, rec);
        EXPECT_EQ(rec.marks, 16);
        EXPECT_EQ(rec.calls, 2 * 9 * 100);
        EXPECT_NEAR(m.X(), 0, 1e-4);
        EXPECT_NEAR(m.Y(), 1, 1e-4);
        EXPECT_NEAR(m.GraphX, m.SunX, 1.0);
        for (size_t i = 0; i < rec.bars.size(); ++i) {
            if (type == Hyperbola) {
                // Every r bar ends on the level y = 1.
                EXPECT_NEAR(rec.bars[i].J, m.ApsisY, 1);
            } else {
                // Every bar ends on its guide line, at the body's height.
                EXPECT_NEAR(rec.bars[i].J, rec.markBodies[i].Y, 1);
            }
        }
    }
}

// The data rows of an elliptic run: one per call of the steps, s1 + s2 = 2a
// in every row, and the places of Kepler's equation at a few times.
TEST(DataRows, OnePerCallOnKeplersEquation)
{
    for (double v : {1.2, 0.8}) {
        SCOPED_TRACE(v);
        ELLIPSOLAW_GLB m;
        m.InitOrbit(Ellipse, v, Design);
        Recorder rec;
        Rows rows;
        RunToEnd(m, rec, &rows);
        ASSERT_EQ(rows.rows.size(), 2500u);
        const double a = m.a, b = m.b, e = std::abs(double(m.e)), n = std::pow(a, -1.5);
        for (const auto& r : rows.rows) EXPECT_NEAR(r[2] + r[3], 2 * a, 2e-6);
        for (int k : {1, 313, 1000, 1250, 1700, 2499}) {
            const double t = k * 300 * m.Steps.StepH;
            // From the perihelion (v > 1) or the aphelion (v < 1).
            const double M = n * t + (v < 1 ? Pi : 0);
            double E = M;
            for (int i = 0; i < 50; ++i) E -= (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
            const double sign = v < 1 ? -1 : 1;
            const double x = sign * b * std::sin(E), y = sign * a * (std::cos(E) - e);
            const auto& row = rows.rows[k - 1];
            SCOPED_TRACE(k);
            EXPECT_NEAR(row[0], x, 1e-4);
            EXPECT_NEAR(row[1], y, 1e-4);
            EXPECT_NEAR(row[2], std::hypot(x, y), 1e-4);
        }
    }
    // No rows from the open orbits.
    ELLIPSOLAW_GLB m;
    m.InitOrbit(Parabola, 0, Design);
    Recorder rec;
    Rows rows;
    RunToEnd(m, rec, &rows);
    EXPECT_TRUE(rows.rows.empty());
}

// The arrowhead at the body points along the line from F: for a body
// straight above the sun the wings lie under it, symmetric about it.
TEST(Geometry, ArrowheadAtTheBody)
{
    const Wings w = ArrowAt({100, 50}, 0, 1, 12, 3);
    EXPECT_EQ(w.W1, (Pt{97, 62}));
    EXPECT_EQ(w.W2, (Pt{103, 62}));
    const Wings side = ArrowAt({100, 50}, 1, 0, 12, 3);
    EXPECT_EQ(side.W1, (Pt{88, 47}));
    EXPECT_EQ(side.W2, (Pt{88, 53}));
}

// The predicted ellipse closes: its last chord repeats the first.
TEST(Geometry, PredictedEllipseCloses)
{
    ELLIPSOLAW_GLB m;
    m.InitOrbit(Ellipse, 1.2, Design);
    const auto pts = m.PredictedEllipse();
    ASSERT_EQ(pts.size(), 1002u);
    EXPECT_EQ(pts.front(), m.Screen(0, 1));
    EXPECT_LE(std::abs(pts[1000].X - pts[0].X) + std::abs(pts[1000].Y - pts[0].Y), 1);
    EXPECT_EQ(pts[1001], pts[1]);
    // Its lowest point is the other apsis.
    int lowest = 0;
    for (const Pt& p : pts) lowest = std::max(lowest, p.Y);
    EXPECT_NEAR(lowest, m.ApsisY, 1);
}
