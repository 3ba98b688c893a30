#include "MultorbExampleSets.h"

#include <cmath>

namespace multorb::shipped {

namespace {

constexpr double Deg = 180 / Pi;

double Wrap(double d)
{
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

orr::ExampleRecord Record(const std::string& name, const std::string& comment, MultorbExamplePayload p)
{
    orr::ExampleRecord r;
    r.Name = name + " ";
    r.Comment = comment;
    r.Count = int16_t(p.Planets.size());
    r.Payload = std::move(p);
    return r;
}

MultorbExamplePayload Options(double starRadius, int marks = 6, int zoom = 0)
{
    MultorbExamplePayload p;
    p.StarRadius = starRadius;
    p.TimeMarks = marks;
    p.ZoomLevel = zoom;
    return p;
}

// A planet on a circle (counter-clockwise on the screen) at distance d.
PlanetEntry Circular(double mass, double d, double position, double radius)
{
    return {mass, d, position, 1, -90, radius};
}

// A planet at its perihelion q of an orbit of eccentricity e.
PlanetEntry AtPerihelion(double mass, double q, double e, double position, double radius)
{
    return {mass, q, position, std::sqrt(1 + e), -90, radius};
}

} // namespace

PlanetEntry FromState(double mass, double x, double y, double vx, double vy, double radius)
{
    PlanetEntry b;
    b.Mass = mass;
    b.Distance = std::hypot(x, y);
    b.Position = std::atan2(x, y) * Deg;
    b.Velocity = std::hypot(vx, vy) / std::sqrt((1 + mass) / b.Distance);
    b.Direction = Wrap(std::atan2(vx, vy) * Deg - b.Position);
    b.Radius = radius;
    return b;
}

ShippedSet BasicSet()
{
    ShippedSet s{"multorb1.dat", "Basic Set of Examples", {}};

    {
        MultorbExamplePayload p = Options(0.03, 6, 2);
        p.Planets = {{0.006, 2, 0, 1.15, -90, 0.35 * 0.03},
                     {0.005, 1.85, 0, 0.8, -90, 0.05 * 0.03},
                     {0.0022, 1.85, 60, 0.75, -90, 0.1 * 0.03}};
        s.Records.push_back(Record(
            "Three Planets (Default System)",
            "The star with three planets on crossing eccentric orbits.  Watch how the planets pull on "
            "one another: pause now and then, and the osculating ellipses drawn at each pause have "
            "turned and changed their shape.",
            p));
    }
    {
        // Earth first: its period is the year. Mercury and Mars start at
        // their perihelia, the star's radius is the smallest the program
        // takes (the Sun's own would be 0.00465 AU).
        MultorbExamplePayload p = Options(0.01, 12, 0);
        p.Planets = {AtPerihelion(3.0e-6, 0.9833, 0.0167, 0, 0.0005),
                     AtPerihelion(1.66e-7, 0.3075, 0.2056, 90, 0.0005),
                     AtPerihelion(2.45e-6, 0.7184, 0.0068, 200, 0.0005),
                     AtPerihelion(3.2e-7, 1.3814, 0.0934, 300, 0.0005)};
        s.Records.push_back(Record(
            "Inner Planets of the Sun",
            "Mercury, Venus, the Earth and Mars, their orbits to scale (the Earth is planet 1 and its "
            "period is the year; a time mark every month).  Mercury goes more than four times around "
            "the Sun in a year, Mars takes almost two years for one revolution.",
            p));
    }
    {
        // A heavy planet and its moon, 0.12 AU apart, well inside the
        // planet's sphere of influence.
        const double mp = 0.01, mm = 0.001, d = 2, s12 = 0.12;
        const double vp = std::sqrt((1 + mp + mm) / d), vm = std::sqrt((mp + mm) / s12);
        // Planet and moon about their common centre, which circles the star.
        const double fp = mm / (mp + mm), fm = mp / (mp + mm);
        MultorbExamplePayload p = Options(0.02, 6, 0);
        p.Planets = {FromState(mp, 0, d - fp * s12, -vp + fp * vm, 0, 0.5 * 0.02),
                     FromState(mm, 0, d + fm * s12, -vp - fm * vm, 0, 0.2 * 0.02)};
        s.Records.push_back(Record(
            "A Planet and a Massive Moon",
            "A heavy planet with a moon a tenth of its mass.  Seen from the star, the moon winds about "
            "the planet's path in loops; planet and moon keep together, year after year.",
            p));
    }
    {
        const double d2 = std::pow(2.0, 2.0 / 3.0);
        MultorbExamplePayload p = Options(0.02, 1, 0);
        p.Planets = {Circular(0.001, 1, 0, 0.002), Circular(0.001, d2, 0, 0.002)};
        s.Records.push_back(Record(
            "Resonance 2:1",
            "The outer planet takes twice as long as the inner one to go around the star (a time mark "
            "at the end of each year of the inner planet).  The two meet again and again near the same "
            "places of their orbits.",
            p));
    }
    {
        const double d2 = std::pow(1.5, 2.0 / 3.0);
        MultorbExamplePayload p = Options(0.02, 1, 0);
        p.Planets = {Circular(0.001, 1, 0, 0.002), Circular(0.001, d2, 0, 0.002)};
        s.Records.push_back(Record(
            "Resonance 3:2",
            "While the outer planet goes twice around the star, the inner one goes three times (a time "
            "mark each year of the inner planet): after two years of the outer planet both are back "
            "where they started.",
            p));
    }
    {
        MultorbExamplePayload p = Options(0.02, 2, 0);
        p.Planets = {AtPerihelion(0.0001, 1.0, 0.2, 0, 0.002), Circular(0.1, 0.45, 180, 0.25 * 0.02)};
        s.Records.push_back(Record(
            "Precession of an Orbit",
            "An eccentric planet outside a heavy inner planet.  The inner planet's pull turns the "
            "outer orbit: each osculating ellipse (pause to draw one) lies turned against the last, and "
            "the line of apsides goes slowly around the star.",
            p));
    }
    {
        MultorbExamplePayload p = Options(0.03, 6, 0);
        p.Planets = {{0.004, 1.6, 0, 1, -90, 0.4 * 0.03}, {0.003, 1.75, 0, 0.85, -90, 0.35 * 0.03}};
        s.Records.push_back(Record(
            "Close Encounter and Merger",
            "Two planets on orbits that cross.  At a close encounter they touch and merge into one "
            "planet, which takes the colour of the heavier one and goes on around the star.",
            p));
    }
    {
        // A close pair of stars (masses 1 and 0.5, 0.3 AU apart) and a
        // third star of mass 0.4 circling the pair at 4 AU.
        const double m1 = 0.5, m2 = 0.4, a = 0.3, A = 4;
        const double v12 = std::sqrt((1 + m1) / a);
        const double f1 = m1 / (1 + m1);
        // Absolute places and velocities: the inner pair's centre at rest
        // at the origin, the third star on a circle about the pair's mass.
        const double starX = -f1 * a, starVy = -f1 * v12;
        const double compX = (1 - f1) * a, compVy = (1 - f1) * v12;
        const double V = std::sqrt((1 + m1 + m2) / A);
        MultorbExamplePayload p = Options(0.02, 6, 0);
        p.Planets = {FromState(m1, compX - starX, 0, 0, compVy - starVy, 0.5 * 0.02),
                     FromState(m2, 0 - starX, A, -V, 0 - starVy, 0.45 * 0.02)};
        s.Records.push_back(Record(
            "Hierarchical Triple Star",
            "A close pair of stars and a third star far out that circles the pair.  The pair turns many "
            "times during one revolution of the third star; the system holds together.",
            p));
    }
    {
        // The star and two planets of 1.5 per cent of its mass at the
        // corners of an equilateral triangle of side 1.5 AU, turning as one
        // rigid figure (with comparable masses the triangle would not last).
        const double m1 = 0.015, m2 = 0.015, side = 1.5, M = 1 + m1 + m2;
        MultorbExamplePayload p = Options(0.02, 6, 0);
        const double w = std::sqrt(M / (side * side * side));
        auto corner = [&](double mass, double degrees) {
            const double x = side * std::sin(degrees / Deg), y = side * std::cos(degrees / Deg);
            return FromState(mass, x, y, -w * y, w * x, 0.4 * 0.02);
        };
        p.Planets = {corner(m1, 0), corner(m2, -60)};
        s.Records.push_back(Record(
            "Lagrange's Equilateral Triangle",
            "The star and two planets at the corners of an equilateral triangle: a solution of the "
            "three-body problem found by Lagrange.  The triangle turns as a whole: the two planets go "
            "round on one circle and keep sixty degrees apart.",
            p));
    }
    {
        MultorbExamplePayload p = Options(0.02, 6, 0);
        p.Planets = {Circular(0.001, 2, 0, 0.3 * 0.02), {0, 2, -55, 1.0, -90, 0.1 * 0.02}};
        s.Records.push_back(Record(
            "A Trojan",
            "A light body sixty degrees ahead of a Jupiter-like planet on the same orbit.  It swings "
            "back and forth about that point, never catching up with the planet and never falling "
            "behind it.",
            p));
    }
    return s;
}

ShippedSet ExtendedSet()
{
    ShippedSet s{"multorb2.dat", "Extended Set of Examples", {}};
    {
        MultorbExamplePayload p = Options(0.02, 6, -2);
        p.Planets = {Circular(0.02, 2, 0, 0.5 * 0.02), {0, 1.2, 200, 1.3, -80, 0.05 * 0.02}};
        s.Records.push_back(Record(
            "Escape by a Slingshot",
            "A small body on an eccentric orbit passes close behind a heavy planet.  The planet's pull "
            "speeds it up so much that it leaves the star for good.",
            p));
    }
    {
        // The three equal bodies of the figure eight (the star among them).
        const double x1 = 0.97000436, y1 = -0.24308753, v3x = -0.93240737, v3y = -0.86473146;
        const double vx = -v3x / 2 - v3x, vy = -v3y / 2 - v3y;
        MultorbExamplePayload p = Options(0.01, 6, 0);
        // Shown about the centre of mass, where the curve stands still.
        p.FrameCode = 3;
        p.Planets = {FromState(1, x1, y1, vx, vy, 0.5 * 0.01), FromState(1, -x1, -y1, vx, vy, 0.5 * 0.01)};
        s.Records.push_back(Record(
            "Figure Eight",
            "Three stars of equal mass chase one another along one figure-eight curve about their "
            "centre of mass.  Seen from one of them, the other two trace loops that repeat every period.",
            p));
    }
    {
        MultorbExamplePayload p = Options(0.04, 6, 0);
        p.Planets = {Circular(0.002, 2, 0, 0.3 * 0.04), {0.001, 1.5, 90, 0.15, -90, 0.2 * 0.04}};
        s.Records.push_back(Record(
            "A Planet Falls into the Star",
            "A planet launched far too slowly for its distance falls towards the star and is swallowed "
            "by it; the other planet goes on alone.",
            p));
    }
    {
        // A planet far out around a close double star (masses 1 and 0.3,
        // 0.4 AU apart), on a circle about the pair's whole mass.
        const double m1 = 0.3, a = 0.4, m2 = 0.001, A = 3;
        const double v12 = std::sqrt((1 + m1) / a), f1 = m1 / (1 + m1);
        const double starX = -f1 * a, starVy = -f1 * v12;
        const double V = std::sqrt((1 + m1 + m2) / A);
        MultorbExamplePayload p = Options(0.02, 6, 0);
        p.Planets = {FromState(m1, a, 0, 0, v12, 0.5 * 0.02), FromState(m2, -starX, A, -V, -starVy, 0.2 * 0.02)};
        s.Records.push_back(Record(
            "Planet of a Double Star",
            "A planet circles a close pair of stars from far out.  The pair's pull makes its orbit "
            "wobble a little, but it stays near a circle about both stars.",
            p));
    }
    return s;
}

} // namespace multorb::shipped
