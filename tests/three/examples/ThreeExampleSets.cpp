/*
 * Builds the two example sets that ship with Three, each a file name, a title and its records in
 * the order listed. Each payload is a start as a person would type it into one of the start
 * frames; MakeSet writes the view-window and small-window codes in after the start is made. Starts
 * at the libration points are computed for the given mass ratio. CollinearPoint solves the
 * straight-line equation by bisection, HomographicStart turns the shape coefficients a and b into
 * a position and velocity in the centre-of-mass frame, and CentreOfMassStart turns those into the
 * distance, angle, speed and direction the payload holds.
 */
#include "ThreeExampleSets.h"

#include "RestrictedMotion.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace three::shipped {

namespace rm = orr::restricted;

namespace {

// The height of an equilateral triangle with unit sides, sin 60 degrees; AtL4 and AtL5 use it as
// the offset across the star-planet line.
const double HalfRootThree = std::sqrt(3.0) / 2;

// View codes of the payload.
enum View { Helio = 0, Planet = 1, Cen = 2, HelCen = 3, HelGeo = 4, GeoCen = 5 };
// Small windows.
enum Extra { NoSmall = 0, GeoSmall = 1, HelSmall = 2 };

// ComputeMassFractions fills both fractions and only the first is kept. In the header's frame the
// star sits at -mu2 and the planet at +mu1 on a line of unit length, so mu1 + mu2 = 1.
double Mu1(double q)
{
    double mu1 = 0, mu2 = 0;
    rm::ComputeMassFractions(q, mu1, mu2);
    return mu1;
}

double Degrees(double radians) { return radians * 180 / rm::Pi; }

// A start as a person enters it in a frame: in the planet's frame the speed
// is in units of the satellite's circular velocity about the planet,
// elsewhere in units of the planet's circular velocity.
ThreeExamplePayload Entered(int frame, double q, double v0, double distance, double angle, double speed,
                            double direction)
{
    // Only the start's fields are set; the radii, flags and help topic keep their defaults, and
    // MakeSet fills in the window codes afterwards.
    ThreeExamplePayload p;
    p.MassRatio = q;
    p.PlanetVelocity = v0;
    p.PlanetFrame = frame;
    p.SatelliteDistance = distance;
    p.SatelliteAngle = angle;
    p.SatelliteVelocity = speed;
    p.VelocityDirection = direction;
    return p;
}

// An example of a shipped set: its name and comment, the start, and the
// view window and small windows it opens.
struct Example {
    const char* name;
    const char* comment;
    ThreeExamplePayload start;
    // A code of the View enum, written over the start's ViewWindow.
    int view;
    int extra;
};

// Each example becomes one record, in the order given. Its start is copied before the window codes
// are set, because the example is const. The record's Payload then holds a ThreeExamplePayload,
// the type the tests read back with std::any_cast.
ShippedSet MakeSet(const char* file, const char* title, std::initializer_list<Example> examples)
{
    ShippedSet s;
    s.File = file;
    s.Title = title;
    for (const Example& e : examples) {
        orr::ExampleRecord r;
        r.Name = e.name;
        r.Comment = e.comment;
        ThreeExamplePayload p = e.start;
        p.ViewWindow = e.view;
        p.ExtraWindows = e.extra;
        r.Payload = p;
        s.Records.push_back(r);
    }
    return s;
}

// a = mu1 - 0.5 is the midpoint of star (-mu2) and planet (+mu1), and b = sqrt(3)/2 moves the
// satellite to the triangle's third corner. For mu1 = 0.99 the point is (0.866, 0.49) in (x, y).
// That is sqrt(0.75 + 0.25) = 1 from the planet at y = 0.99 and from the star at y = -0.01. AtL5
// negates b, the mirror image across the line.
ThreeExamplePayload AtL4(double q, double v0) { return HomographicStart(q, v0, Mu1(q) - 0.5, HalfRootThree); }
ThreeExamplePayload AtL5(double q, double v0) { return HomographicStart(q, v0, Mu1(q) - 0.5, -HalfRootThree); }
// b = 0 keeps the satellite on the star-planet line at the fraction CollinearPoint finds; a
// `which` other than 1, 2 or 3 throws there.
ThreeExamplePayload AtCollinear(int which, double q, double v0)
{
    return HomographicStart(q, v0, CollinearPoint(which, q), 0);
}

// Equal masses on ellipses, the satellite at rest at the centre of mass.
ThreeExamplePayload RestAtCentre()
{
    // All zeros put the satellite at the origin at rest, so CentreOfMassStart gives distance 0,
    // angle 0, speed 0 and direction 90.
    ThreeExamplePayload rest = CentreOfMassStart(1, 1.08, 0, 0, 0, 0);
    rest.PlanetRadius = rest.StarRadius = 0.025;
    return rest;
}

// On the far side of the star, on a circle about the star 2% wider than the
// planet's.
ThreeExamplePayload HorseshoeStart()
{
    // Angle 180 puts the satellite opposite the planet. The speed sqrt(mu1 / rs) falls with the
    // wider radius: for rs = 1.02 it is the root of mu1 divided by about 1.01.
    const double q = 0.001, rs = 1.02;
    return Entered(StartFrameHelio, q, 1, rs, 180, std::sqrt(Mu1(q) / rs), 90);
}

} // namespace

double CollinearPoint(int which, double q)
{
    double mu1 = 0, mu2 = 0;
    rm::ComputeMassFractions(q, mu1, mu2);
    // The net pull towards the line's origin less the centrifugal term; it
    // changes sign once in each of the three intervals.
    auto f = [&](double y) {
        // s and p are the offsets from the star and from the planet. Dividing by the cube of their
        // absolute value keeps their sign, so each pull points towards its body on whichever side
        // y lies.
        const double s = y + mu2, p = y - mu1;
        return y - mu1 * s / std::pow(std::fabs(s), 3) - mu2 * p / std::pow(std::fabs(p), 3);
    };
    // Each interval stops 1e-9 short of a body, so f is never evaluated where s or p is zero. Near
    // a body its term of about mu/gap^2 decides the sign. For L1, f(lo) is about -mu1/1e-18 and
    // f(hi) about +mu2/1e-18. At the far ends, 2 beyond a body, f is close to y itself: positive
    // for L2, negative for L3.
    const double gap = 1e-9;
    double lo = 0, hi = 0;
    switch (which) {
    case 1: lo = -mu2 + gap, hi = mu1 - gap; break;
    case 2: lo = mu1 + gap, hi = mu1 + 2; break;
    case 3: lo = -mu2 - 2, hi = -mu2 - gap; break;
    default: throw std::invalid_argument("a collinear libration point is 1, 2 or 3");
    }
    const bool loNegative = f(lo) < 0;
    // Ends of equal sign need not bracket a root, so the function throws std::logic_error rather
    // than bisect.
    if (loNegative == (f(hi) < 0)) throw std::logic_error("no sign change of the collinear equation");
    // Each pass keeps the half whose ends still differ in sign. The loop ends once lo and hi are
    // neighbouring doubles and the midpoint equals one of them, the last bit the header promises.
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        if ((f(mid) < 0) == loNegative)
            lo = mid;
        else
            hi = mid;
    }
    // Of the two neighbouring doubles, the one with the smaller |f| is returned, lo on a tie.
    return std::fabs(f(lo)) <= std::fabs(f(hi)) ? lo : hi;
}

ThreeExamplePayload CentreOfMassStart(double q, double v0, double x, double y, double vx, double vy)
{
    ThreeExamplePayload p;
    p.MassRatio = q;
    p.PlanetVelocity = v0;
    p.PlanetFrame = StartFrameCenter;
    p.SatelliteDistance = std::hypot(x, y);
    // The angle is measured from the +y axis, the planet's side of the line, towards +x: (x, y) =
    // (1, 0) gives atan2(1, 0) = pi/2, so 90 degrees. At the origin it is set to 0.
    const double angle = p.SatelliteDistance > 0 ? std::atan2(x, y) : 0;
    p.SatelliteAngle = Degrees(angle);
    p.SatelliteVelocity = std::hypot(vx, vy);
    // At rest the direction means nothing; 90 is what a person would enter.
    double direction = p.SatelliteVelocity > 0 ? Degrees(std::atan2(vx, vy) - angle) : 90;
    // The subtraction can leave the interval of atan2; WrapDegrees brings the value back into the
    // range it keeps, in place.
    rm::WrapDegrees(direction);
    p.VelocityDirection = direction;
    return p;
}

// Position (b, a) and velocity a(v0, 0) + b(0, -v0). For L4 with mu1 = 0.99 and v0 = 1 this gives
// position (0.866, 0.49) and velocity (0.49, -0.866). These are at right angles and of equal
// length, a rigid turn at angular velocity v0.
ThreeExamplePayload HomographicStart(double q, double v0, double a, double b)
{
    // R = (0, 1), R_perp = (1, 0); dR/dt = (v0, 0), dR_perp/dt = (0, -v0).
    return CentreOfMassStart(q, v0, b, a, a * v0, -b * v0);
}

ShippedSet BasicSet()
{
    // Nine examples for three_1.dat. In the planet's frame a speed of 1 is a circular orbit about
    // the planet, 0.2 falls short and 2 escapes. The retrograde moon differs from the escaping one
    // only in direction -90 instead of 90.
    return MakeSet(
        "three_1.dat", "Satellites of a Planet",
        {{"A moon of the planet ",
          "A satellite on a circular orbit close to its planet: the planet has 1/100 of the star's mass and moves "
          "on a circle, the moon starts 0.05 star-planet distances from it. The planet holds it firmly. In the "
          "geocentric frame its orbit stays almost a circle, only slightly deformed by the star; in the "
          "heliocentric frame the moon winds along the planet's orbit in a wavy line, about nine turns a year.",
          Entered(StartFrameGeo, 0.01, 1, 0.05, 0, 1, 90), HelGeo, NoSmall},

         {"Moon with loops ",
          "A heavier planet (mass ratio 0.1) with a moon at 0.05. The moon goes round the planet faster than the "
          "planet goes round the star, so on every turn it moves backwards for a moment as seen from the star: in "
          "the heliocentric frame its path makes loops. Compare the first example, whose path only waves.",
          Entered(StartFrameGeo, 0.1, 1, 0.05, 0, 1, 90), Helio, GeoSmall},

         {"Moon too far out escapes ",
          "A planet of mass ratio 0.01 can hold a satellite only within its Hill sphere, here about 0.15 "
          "star-planet distances, and an orbit in the planet's own sense of revolution is stable only well inside "
          "it. This satellite starts on a circular orbit at 0.14: within half a year the star pulls it away, and "
          "it goes on round the star as a small planet of its own.",
          Entered(StartFrameGeo, 0.01, 1, 0.14, 0, 1, 90), HelGeo, NoSmall},

         {"Retrograde moon stays ",
          "The same planet and the same distance, 0.14, as in the example before, but the satellite goes round "
          "the planet against the planet's sense of revolution. Such retrograde orbits are far more stable: the "
          "star deforms this orbit strongly, yet the satellite stays with the planet.",
          Entered(StartFrameGeo, 0.01, 1, 0.14, 0, 1, -90), HelGeo, NoSmall},

         {"Falling onto the planet ",
          "A satellite 0.05 from the planet (mass ratio 0.01) with only 0.2 of its circular velocity. Its orbit "
          "about the planet is a narrow ellipse whose nearest point lies inside the planet, so it hits the "
          "surface before it has gone half way round.",
          Entered(StartFrameGeo, 0.01, 1, 0.05, 0, 0.2, 90), Planet, HelSmall},

         {"Escape from the system ",
          "A satellite 0.05 from the planet (mass ratio 0.01), launched forward at twice its circular velocity. "
          "It leaves the planet at once, and with the planet's own motion added it is faster than the speed of "
          "escape from the star: it flies out of the system, and the run stops when it is very far away.",
          Entered(StartFrameGeo, 0.01, 1, 0.05, 0, 2, 90), Helio, GeoSmall},

         {"Satellite at L4 ",
          "An exact solution. Star, planet (mass ratio 0.01, circular orbit) and satellite form an equilateral "
          "triangle, the satellite 60 degrees ahead of the planet on its orbit: the libration point L4. The "
          "triangle turns as a rigid body once a year and the satellite keeps its place. For mass ratios below "
          "about 1/25 this point is stable: disturbances, even the rounding errors of the computation, only make "
          "the satellite swing very slightly about it, so it stays there for as long as you run it.",
          AtL4(0.01, 1), Cen, NoSmall},

         {"Satellite at L1 (unstable) ",
          "An exact solution. The satellite is on the line between star and planet (mass ratio 0.01, circular "
          "orbit), 0.14 star-planet distances from the planet, where the pulls of both bodies let it go round "
          "the star in exactly one year: the libration point L1. It stays in line with star and planet. But the "
          "point is unstable: the tiny rounding errors of the computation grow, and after about a year and a "
          "half the satellite leaves the point and wanders off.",
          AtCollinear(1, 0.01, 1), GeoCen, NoSmall},

         {"Trojan satellite ",
          "Near, not at, the libration point L4: the satellite starts 75 degrees ahead of the planet (mass ratio "
          "0.01, circular orbit) at the planet's distance from the centre of mass and moves with the planet's "
          "angular velocity. The stability of L4 keeps it near the point: it swings slowly to and fro about L4, "
          "between about 45 and 80 degrees ahead of the planet, like Jupiter's Trojan asteroids.",
          Entered(StartFrameCenter, 0.01, 1, 1, 75, 1, 90), Cen, NoSmall}});
}

ShippedSet ExtendedSet()
{
    // Eight examples for three_2.dat. The elliptic variants differ from their circular ones only
    // in planet velocity 1.08 instead of 1. HomographicStart scales the satellite's velocity by
    // the same v0, so the same a and b keep the shape.
    return MakeSet(
        "three_2.dat", "More Satellites of a Planet",
        {{"Satellite at L2 (unstable) ",
          "An exact solution. The satellite is on the line star-planet beyond the planet (mass ratio 0.01, "
          "circular orbit), 0.16 star-planet distances from it: the libration point L2. Although it is farther "
          "from the star than the planet, it goes round in the same year, because the planet's pull adds to the "
          "star's. The point is unstable: after about two years the rounding errors of the computation have "
          "grown enough to carry the satellite away.",
          AtCollinear(2, 0.01, 1), GeoCen, NoSmall},

         {"Satellite at L3 (unstable) ",
          "An exact solution. The satellite is on the far side of the star, opposite the planet (mass ratio 0.01, "
          "circular orbit), a little farther from the centre of mass than the planet: the libration point L3. It "
          "is unstable too, but only weakly, because the planet is far away: the rounding errors of the "
          "computation take some twenty years to grow large, and then the satellite drifts away from the point.",
          AtCollinear(3, 0.01, 1), Cen, NoSmall},

         {"Satellite at L5 ",
          "An exact solution, the mirror image of L4: star, planet (mass ratio 0.01, circular orbit) and "
          "satellite form an equilateral triangle with the satellite 60 degrees behind the planet. Stable like "
          "L4: the satellite keeps its place.",
          AtL5(0.01, 1), Cen, NoSmall},

         {"L4 on an elliptic orbit ",
          "An exact solution also when the planet moves on an ellipse (velocity 1.08 of the circular one, "
          "eccentricity 0.17; mass ratio 0.01). The satellite starts at the corner of the equilateral triangle "
          "with a velocity that follows the same pattern as the planet's, so the triangle keeps its shape: it "
          "turns, and grows and shrinks with the star-planet distance. With this mass ratio the solution is "
          "stable too.",
          AtL4(0.01, 1.08), Cen, NoSmall},

         {"L1 on an elliptic orbit ",
          "The straight-line solution when the planet moves on an ellipse (velocity 1.08 of the circular one; "
          "mass ratio 0.01): the satellite stays on the line between star and planet at the same fraction of "
          "their distance, moving in and out with the planet. Unstable like L1 on a circle: after about a year "
          "and a half the satellite leaves the point.",
          AtCollinear(1, 0.01, 1.08), GeoCen, NoSmall},

         {"Equal masses: rest at the centre ",
          "Star and planet of equal mass (mass ratio 1) on elliptic orbits (velocity 1.08) about their centre of "
          "mass, and a satellite at rest at the centre of mass. The two pulls on it are always equal and opposite, "
          "so it stays at rest for ever: this is the libration point L1 of two equal bodies. The point is "
          "unstable, but here the symmetry is exact, even in the computer, so nothing disturbs it. Start the "
          "satellite a little off the centre and see what happens.",
          RestAtCentre(), Cen, NoSmall},

         {"L4 of a heavy planet (unstable) ",
          "The equilateral-triangle solution with a heavy planet (mass ratio 0.1, circular orbit). Above a mass "
          "ratio of about 1/25 the triangular points are unstable: the satellite keeps its place for about ten "
          "years while the rounding errors of the computation grow, and then leaves it.",
          AtL4(0.1, 1), Cen, NoSmall},

         {"Horseshoe orbit ",
          "A light planet (mass ratio 0.001, circular orbit) and a satellite on the far side of the star, on a "
          "circular orbit about the star only 2% wider than the planet's. Being farther out, the satellite is "
          "slower, and the planet gains on it. When the planet has come within about 20 degrees, its pull moves "
          "the satellite to an orbit just inside the planet's; now faster, the satellite draws away, goes round "
          "and comes up behind the planet, where it is moved outward again. It never passes the planet: seen "
          "with star and planet held still its path is a horseshoe, each way taking about 15 years. In the "
          "geocentric frame the satellite circles the planet once a year on a loop that shrinks as they "
          "approach and grows as they part.",
          HorseshoeStart(), GeoCen, NoSmall}});
}

} // namespace three::shipped
