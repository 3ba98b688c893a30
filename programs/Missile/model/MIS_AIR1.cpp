/*
 * Models launches from a planet of radius 1 and steps them through a drag integrator. Each entry
 * becomes a row with its angles in radians and its orbit elements. ComputeLayout fits the screen
 * view around the orbits and picks its orientation, and the Prepare and Advance methods step one
 * body or all of them, reporting through a RunSink. Positions have the planet's centre as origin,
 * with latitude 0 along +y when the view is upright and a quarter turn otherwise, so StartState,
 * LaunchPoint and the paper mapping depend on View.Upright. ComputeLayout must run before the
 * Prepare methods and ComputePrintLayout, which read its periods, escape radius and box. Launch
 * indices start at 1.
 */
#include "MIS_AIR1.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::Format;
using orr::nearest;

namespace mis {

namespace {

// Gives 0 for 0, unlike copysign.
double sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

} // namespace

// ---------------------------------------------------------------------------
// Elements, units and texts

Elements OrbitElements(double h, double v, double thetaDeg)
{
    Elements el;
    // Speeds of 1.36 and above are all treated as unbounded, with sentinel radii and a fixed
    // period of 4.
    if (v >= 1.36) {
        el.SemiMajor = el.PerigeeRadius = el.ApogeeRadius = UnboundedAxis;
        el.Eccentricity = 0;
        el.Period = 4;
        el.ApseAngle = 0;
        return el;
    }
    const double th = thetaDeg * Pi / 180;
    const double r0 = 1 + h;
    if (thetaDeg != 0 && std::fabs(thetaDeg) != 180 && v != 0) {
        // Velocity is relative to the circular speed at the launch height, and the angle is
        // measured from the vertical. For example, v = 0.7 at 45 degrees from the ground gives c =
        // 0.51, e = sqrt(0.2601 + 0.7399 * 0.5) ≈ 0.794, a = 1 / 1.51 ≈ 0.662 and a period of
        // about 0.539.
        const double c = std::fabs(v * v - 1);
        const double cs = std::cos(th);
        double e = std::sqrt(c * c + (1 - c * c) * cs * cs);
        // A horizontal launch at v = 1 is forced to exactly circular, which rounding might
        // otherwise miss.
        if (std::fabs(thetaDeg) == 90 && v == 1) e = 0;
        el.Eccentricity = e;
        el.SemiMajor = r0 / (2 - v * v);
        el.PerigeeRadius = el.SemiMajor * (1 - e);
        el.ApogeeRadius = el.SemiMajor * (1 + e);
        double apse = 0;
        if (std::fabs(thetaDeg) != 90) {
            const double sn = std::sin(th);
            apse = std::atan(cs * sn / (sn * sn - 1 / (v * v)));
        }
        // Half a turn is added when the launch is slower than circular across the radius, which
        // moves the apse to the other side.
        if (std::fabs(v * std::sin(th)) < 1) apse += Pi;
        el.ApseAngle = apse;
    } else {
        // Along the vertical: up to the apex and straight back.
        el.PerigeeRadius = 0;
        // For v = 1 at h = 0, the apogee is 2 and the semi-major axis is 1.
        el.ApogeeRadius = r0 / (1 - v * v / 2);
        el.SemiMajor = el.ApogeeRadius / 2;
        el.Eccentricity = 1;
        el.ApseAngle = 0;
    }
    // Kepler's third law in these units: a = 1 gives a period of 1.
    el.Period = std::sqrt(el.SemiMajor * el.SemiMajor * el.SemiMajor);
    return el;
}

LaunchRow MakeRow(const LaunchEntry& e)
{
    LaunchRow r;
    // The entry fields are copied through the base class; the derived fields are filled in below.
    static_cast<LaunchEntry&>(r) = e;
    r.LatitudeRad = e.Latitude * Pi / 180;
    r.LaunchAngleRad = e.LaunchAngle * Pi / 180;
    r.E = OrbitElements(e.Height, e.Velocity, e.LaunchAngle);
    return r;
}

double SpeedKmS(double v, double h) { return v * CircularKmS / std::sqrt(1 + h); }
double SpeedFromKmS(double kms, double h) { return kms * std::sqrt(1 + h) / CircularKmS; }
// For example, a bound of 15.81139 becomes 15.8113.
double MaxSpeedKmS(double h)
{
    // Cut to the four decimals the speed box shows, so that the bound as the
    // box writes it is itself admissible.
    return std::floor(2 * CircularKmS / std::sqrt(1 + h) * 1e4) / 1e4;
}

std::string ListLine(const LaunchEntry& e, bool naturalUnits)
{
    const std::string gap = "     ";
    std::string height, speed;
    if (naturalUnits) {
        height = Format(e.Height, "0.000");
        speed = Format(e.Velocity, "0.000");
    } else {
        height = Format(PlanetKm * e.Height, "00000");
        speed = Format(SpeedKmS(e.Velocity, e.Height), "#0.000");
    }
    return Format(e.Latitude, "000.0") + gap + height + gap + speed + gap + Format(e.LaunchAngle, "000.0") + gap +
           Format(e.DragCoefficient, "#0.00#");
}

// Negative times show as zero.
std::string TimeText(double days) { return Format(std::max(days, 0.0), "h:nn:ss"); }

std::string ElapsedText(double elapsed, bool naturalUnits)
{
    return naturalUnits ? Format(elapsed, "#0.000") : TimeText(elapsed);
}

OrbitLabels ShowOrbitParameters(const LaunchEntry& e, bool naturalUnits)
{
    OrbitLabels l;
    const Elements el = OrbitElements(e.Height, e.Velocity, e.LaunchAngle);
    if (naturalUnits) {
        l.Height = Format(PlanetKm * e.Height, "####0");
        l.Velocity = Format(SpeedKmS(e.Velocity, e.Height), "#0.000");
    } else {
        l.Height = Format(e.Height, "#0.000");
        l.Velocity = Format(e.Velocity, "0.000");
    }
    // An unbounded orbit fills only height and speed; the other labels keep the values OrbitLabels
    // gives them.
    if (el.Unbounded()) return l;
    if (naturalUnits) {
        l.Major = Format(el.SemiMajor, "#0.000");
        l.Perigee = Format(el.PerigeeRadius, "#0.000");
        l.Apogee = Format(el.ApogeeRadius, "#0.000");
        l.Period = Format(el.Period, "#0.000");
        l.PeriodUnitsShown = true;
    } else {
        l.Major = Format(PlanetKm * el.SemiMajor, "#000");
        l.Perigee = Format(PlanetKm * el.PerigeeRadius, "#000");
        l.Apogee = Format(PlanetKm * el.ApogeeRadius, "#000");
        // Converts the period to days before formatting it as a time of day.
        std::string t = TimeText(el.Period * 40000 / 3600 / 24 / CircularKmS);
        // A seven-character time such as 1:28:30 gets a leading zero and becomes 01:28:30.
        if (t.size() == 7) t = "0" + t; // "hh:nn:ss"
        l.Period = t;
    }
    return l;
}

// The angle is measured from +y toward +x. For example, (1, 1) gives pi/4 and (1, -1) gives
// atan(-1) + pi = 3pi/4.
double PolarAngle(double x, double y)
{
    if (y > 0) return std::atan(x / y);
    if (y < 0) return std::atan(x / y) + Pi;
    // On the horizontal axis the body is to the right or to the left.
    return x >= 0 ? Pi / 2 : -Pi / 2;
}

Osculating OsculatingOrbit(double x, double y, double vx, double vy, double sgn)
{
    Osculating o;
    const double r = std::sqrt(x * x + y * y), v = std::sqrt(vx * vx + vy * vy);
    o.Psi = PolarAngle(x, y);
    // Vis-viva with unit gravity: 1/a = 2/r - v^2.
    o.A = r / (2 - v * v * r);
    const double q = v * v * r - 1;
    // c is the cosine between the radius and the velocity, with its sign turned by sgn, the
    // direction of the launch. It is 0 at rest.
    const double c = v > 0 ? -sgn * (x * vx + y * vy) / (r * v) : 0;
    o.E = std::sqrt(q * q + (1 - q * q) * c * c);
    // A circular state, with no radial motion and v = 1/sqrt(r), is forced to exactly 0
    // eccentricity.
    if (c == 0 && v == 1 / std::sqrt(r)) o.E = 0;
    o.Rp = o.A * (1 - o.E);
    o.Ra = o.A * (1 + o.E);
    // P is the semi-latus rectum a(1 - e^2), used by ComputeZoomScale to trace the orbit.
    o.P = (1 + o.E) * o.Rp;
    const double s = std::sqrt(std::max(0.0, 1 - c * c));
    const double w = v > 0 ? s * s - 1 / (v * v * r) : -1;
    o.Nu0 = (c != 0 && s < 1) ? std::atan(-s * c / w) : 0;
    if (w < 0) o.Nu0 += Pi;
    return o;
}

// ---------------------------------------------------------------------------
// The list

MIS_AIR1::MIS_AIR1() { LoadDefaultLaunches(); }

// The index starts at 1, and the list grows if needed so that index i exists. The row is built
// from InputLaunch, not from an argument.
void MIS_AIR1::StoreLaunch(int i)
{
    if (i < 1) return;
    if (int(Launches.size()) < i) Launches.resize(i);
    Launches[i - 1] = MakeRow(InputLaunch);
}

// The new empty slot is at LaunchCount(), so StoreLaunch fills it without resizing. Bodies are
// reset so that there is one flight per launch.
bool MIS_AIR1::AddLaunch()
{
    if (LaunchCount() >= MaxLaunches) return false;
    Launches.emplace_back();
    StoreLaunch(LaunchCount());
    Bodies.assign(Launches.size(), Flight{});
    return true;
}

bool MIS_AIR1::RemoveLaunch(int k)
{
    // The last remaining launch cannot be removed. A ScaleLaunch of 0 means the layout uses every
    // launch.
    if (LaunchCount() < 2 || k < 1 || k > LaunchCount()) return false;
    Launches.erase(Launches.begin() + (k - 1));
    if (CurrentLaunch > LaunchCount()) CurrentLaunch = 1;
    if (ScaleLaunch > LaunchCount()) ScaleLaunch = 0;
    Bodies.assign(Launches.size(), Flight{});
    return true;
}

void MIS_AIR1::LoadDefaultLaunches()
{
    Launches.clear();
    // Five launches from latitude 0 at 45 degrees from ground level with drag coefficient 1.
    // InputLaunch ends as the last one, at 1.25.
    for (double v : {0.7, 0.85, 1.0, 1.15, 1.25}) {
        InputLaunch = LaunchEntry{0, 45, 0, v, 1};
        Launches.push_back(MakeRow(InputLaunch));
    }
    Bodies.assign(Launches.size(), Flight{});
    SetAtmosphere(0.02);
    TimeMarks = false;
    CurrentLaunch = 1;
    ScaleLaunch = 0;
}

void MIS_AIR1::SetLaunches(const std::vector<LaunchEntry>& list)
{
    Launches.clear();
    for (const LaunchEntry& e : list) {
        InputLaunch = e;
        Launches.push_back(MakeRow(e));
    }
    Bodies.assign(Launches.size(), Flight{});
    CurrentLaunch = 1;
    ScaleLaunch = 0;
}

void MIS_AIR1::SetAtmosphere(double h)
{
    AtmosphereHeight = h;
    // For example, 0.02 gives a limit radius of 1.2.
    DragLimitRadius = 1 + 10 * h;
}

orr::DragTerms MIS_AIR1::Drag(int j) const
{
    orr::DragTerms t;
    // j starts at 1; each launch has its own coefficient, while the air is shared.
    t.K = Launches[j - 1].DragCoefficient;
    t.ScaleHeight = AtmosphereHeight;
    t.SurfaceRadius = 1;
    t.LimitRadius = DragLimitRadius;
    return t;
}

// ---------------------------------------------------------------------------
// Layout

int SceneLayout::PX(double x) const { return nearest(CentreX + x * ViewScale); }
// Screen y grows downward, so model y is subtracted.
int SceneLayout::PY(double y) const { return nearest(CentreY - y * ViewScale); }
int MIS_AIR1::ZoomLayout::PX(double x) const { return nearest(CentreX + x * Scale); }
int MIS_AIR1::ZoomLayout::PY(double y) const { return nearest(CentreY - y * Scale); }

// The box is kept in float; each bound only widens.
void MIS_AIR1::addToBox(float& xmin, float& xmax, float& ymin, float& ymax, double x, double y) const
{
    xmin = std::min(xmin, float(x));
    xmax = std::max(xmax, float(x));
    ymin = std::min(ymin, float(y));
    ymax = std::max(ymax, float(y));
}

double MIS_AIR1::SecondFocusRadius() const
{
    const LaunchRow& f = Launches.front();
    // 2a minus the launch radius; a = 1 at h = 0 gives 1.
    return 2 * f.E.SemiMajor - f.Height - 1;
}

std::vector<Point2> MIS_AIR1::EnvelopePoints() const
{
    // The family shares launch 1's height, speed and place, hence its axis.
    const LaunchRow& f = Launches.front();
    const double h = f.Height, a = f.E.SemiMajor;
    // For example, a = 1 and h = 0 give eps = 1/3 and p = 4/3, so rho runs from 1 at b = 0 to 2 at
    // b = pi.
    const double eps = (1 + h) / (4 * a - h - 1);
    const double p = (1 + eps) * (2 * a - h - 1);
    // The step is stored as a float, so the 1001st point lands close to, not exactly on, a full
    // turn.
    const float step = float(TwoPi / 1000);
    std::vector<Point2> pts;
    pts.reserve(1001);
    for (int k = 0; k <= 1000; ++k) {
        const double b = k * double(step);
        const double rho = p / (1 + eps * std::cos(b));
        // The curve is turned by the launch latitude plus half a turn, so it sits on the family's
        // common axis.
        const double psi = b + f.LatitudeRad + Pi;
        pts.push_back({rho * std::sin(psi), rho * std::cos(psi)});
    }
    return pts;
}

Point2 MIS_AIR1::LaunchPoint(int i) const
{
    const LaunchRow& r = Launches[i - 1];
    const double r0 = 1 + r.Height;
    if (View.Upright) return {r0 * std::sin(r.LatitudeRad), r0 * std::cos(r.LatitudeRad)};
    // The upright point turned a quarter turn counter-clockwise: (x, y) becomes (-y, x).
    return {-r0 * std::cos(r.LatitudeRad), r0 * std::sin(r.LatitudeRad)};
}

void MIS_AIR1::ComputeLayout(int w, int h)
{
    SceneLayout& L = View;
    const LaunchRow& first = Launches.front();
    // The envelope is drawn only when there are two or more launches with autoscaling, and the
    // first is faster than 0.3 and not below ground. The loop below also demands the same height,
    // latitude and speed for every launch; only the angles may differ.
    Envelope = LaunchCount() > 1 && AutoScaling && first.Velocity > 0.3 && first.Height >= 0;
    for (const LaunchRow& r : Launches)
        if (r.Height != first.Height || r.Latitude != first.Latitude || r.Velocity != first.Velocity) Envelope = false;

    L.W = std::max(1, w);
    L.H = std::max(1, h);
    const double W = L.W, H = L.H;
    L.Diagonal = std::sqrt(W * W + H * H);
    // For example, 800 by 600 pixels gives a diagonal of 1000, DialL = 30, DialX = 752 and DialY =
    // 48.
    L.DialL = nearest(0.05 * std::min(W, H));
    L.DialX = nearest(W - 1.6 * L.DialL);
    L.DialY = nearest(1.6 * L.DialL);

    // Start values that any bounded period replaces. If every launch is unbounded, they stay as
    // they are.
    MaxPeriod = 0.01;
    MinPeriod = 10;
    float xmin, xmax, ymin, ymax;
    double vmax = 0;
    if (Envelope) {
        MaxPeriod = MinPeriod = first.E.Period;
        vmax = first.Velocity;
        xmin = ymin = -0.1f;
        xmax = ymax = 0.1f;
        for (const Point2& p : EnvelopePoints()) addToBox(xmin, xmax, ymin, ymax, p.X, p.Y);
    } else {
        // A valid ScaleLaunch fits the view to that one launch; otherwise all launches are used.
        const int from = ScaleLaunch > 0 && ScaleLaunch <= LaunchCount() ? ScaleLaunch : 1;
        const int to = ScaleLaunch > 0 && ScaleLaunch <= LaunchCount() ? ScaleLaunch : LaunchCount();
        if (IncludeCentre) {
            xmin = ymin = -0.1f;
            xmax = ymax = 0.1f;
        } else {
            const LaunchRow& r = Launches[from - 1];
            xmin = xmax = float((1 + r.Height) * std::sin(r.LatitudeRad));
            ymin = ymax = float((1 + r.Height) * std::cos(r.LatitudeRad));
        }
        for (int i = from; i <= to; ++i) {
            const LaunchRow& r = Launches[i - 1];
            const Elements& e = r.E;
            if (e.Unbounded()) continue;
            MaxPeriod = std::max(MaxPeriod, e.Period);
            MinPeriod = std::min(MinPeriod, e.Period);
            const double phi = r.LatitudeRad;
            // Under 1 degree from the vertical, only the apex at 2a along the latitude is added.
            if (std::fabs(r.LaunchAngle) < 1) {
                addToBox(xmin, xmax, ymin, ymax, 2 * e.SemiMajor * std::sin(phi), 2 * e.SemiMajor * std::cos(phi));
            } else if (std::fabs(r.LaunchAngle) > 179 || std::fabs(r.Velocity) < 0.001) {
                addToBox(xmin, xmax, ymin, ymax, (1 + r.Height) * std::sin(phi), (1 + r.Height) * std::cos(phi));
            } else {
                const double p = (1 + e.Eccentricity) * e.PerigeeRadius;
                const float step = float(sign(r.LaunchAngle) * TwoPi / 1000);
                // Tracing starts at the apse angle, so the first point lies on the launch's own
                // latitude. It steps in the direction of the launch angle's sign.
                double E = e.ApseAngle;
                for (int k = 0; k < 1000; ++k) {
                    const double rho = p / (1 + e.Eccentricity * std::cos(E));
                    const double psi = phi + E - e.ApseAngle;
                    addToBox(xmin, xmax, ymin, ymax, rho * std::sin(psi), rho * std::cos(psi));
                    // Once the path has dropped well inside the surface, the rest is not traced.
                    if (rho < 0.93) break;
                    E += step;
                }
                vmax = std::max(vmax, r.Velocity);
            }
        }
        // Without a traced launch, arrows are scaled for speed 1.
        if (!(vmax > 0)) vmax = 1;
    }
    L.XMax = xmax;
    L.YMax = ymax;
    L.XMin = xmin;
    L.YMin = ymin;
    L.VMax = vmax;
    float bw = xmax - xmin, bu = ymax - ymin;
    if (bw == 0) bw = 0.1f;
    if (bu == 0) bu = 0.1f;

    EscapeRadius = float(1.5 * std::sqrt(double(bw) * bw + double(bu) * bu));
    // A small scene lowers MinPeriod, which makes PrepareLaunch use finer steps.
    if (EscapeRadius < 1.5f) MinPeriod = EscapeRadius / 2.0;
    if (EscapeRadius < 3) EscapeRadius = 3;
    // A launch point beyond the escape radius would count as escaped after
    // its first step: the radius reaches well beyond every launch point.
    for (const LaunchRow& r : Launches) EscapeRadius = std::max(EscapeRadius, float(1.5 * (1 + r.Height)));

    // Upright when the box's long side lies along the window's long side; otherwise the scene is
    // turned a quarter turn.
    L.Upright = bw > bu ? (H < W) : (W < H);
    if (L.Upright) {
        // The scale fills 90% of the tighter side. For example, 800 by 600 with a box 2 wide and 1
        // tall: 4/3 is not greater than 2, so the scale is 0.9 * 800 / 2 = 360.
        L.ViewScale = float(W) / float(H) > bw / bu ? float(0.9 * H / bu) : float(0.9 * W / bw);
        L.CentreX = float(W / 2 - (double(xmax) + xmin) / 2 * L.ViewScale);
        L.CentreY = float(H / 2 + (double(ymax) + ymin) / 2 * L.ViewScale);
        L.ArrowScale = float(0.4 * W / vmax);
    } else {
        L.ViewScale = float(W) / float(H) > bu / bw ? float(0.9 * H / bw) : float(0.9 * W / bu);
        L.CentreX = float(W / 2 + (double(ymax) + ymin) / 2 * L.ViewScale);
        L.CentreY = float(H / 2 + (double(xmax) + xmin) / 2 * L.ViewScale);
        // Speed vmax maps to 40% of the width when upright, or 30% of the diagonal when turned.
        L.ArrowScale = float(0.3 * L.Diagonal / vmax);
    }
    L.BarbBack = std::min(10, nearest(0.03 * L.Diagonal));
    L.BarbSide = nearest(L.BarbBack / 3.0);
    int R = nearest(0.15 * L.ViewScale);
    if (R > nearest(0.01 * L.Diagonal)) R = nearest(0.01 * L.Diagonal);
    if (R < nearest(0.008 * L.Diagonal)) R = nearest(0.008 * L.Diagonal);
    // 15% of the scale, held to between 0.8% and 1% of the diagonal, then to 4..7 pixels. A
    // diagonal of 1000 at scale 360 gives 54, capped at 10, then 7.
    L.R = std::clamp(R, 4, 7);
}

// ---------------------------------------------------------------------------
// Run

orr::DragState MIS_AIR1::StartState(int i) const
{
    const LaunchRow& r = Launches[i - 1];
    // Converts relative speed to speed in unit-gravity terms at the launch radius.
    const double V = r.Velocity / std::sqrt(1 + r.Height), r0 = 1 + r.Height;
    // The direction is measured from +y like the latitude, so angle 0 points straight out from the
    // surface.
    const double phi = r.LatitudeRad, dir = r.LaunchAngleRad + r.LatitudeRad;
    orr::DragState s;
    if (View.Upright) {
        s.X = r0 * std::sin(phi);
        s.Y = r0 * std::cos(phi);
        s.VX = V * std::sin(dir);
        s.VY = V * std::cos(dir);
    } else {
        s.X = -r0 * std::cos(phi);
        s.Y = r0 * std::sin(phi);
        s.VX = -V * std::cos(dir);
        s.VY = V * std::sin(dir);
    }
    s.R = std::sqrt(s.X * s.X + s.Y * s.Y);
    s.Speed = std::sqrt(s.VX * s.VX + s.VY * s.VY);
    return s;
}

void MIS_AIR1::stepsAndTime(int n)
{
    StepsPerUnit = n;
    if (NaturalUnits) {
        // n steps make one period unit. The dial turns once per n steps in both unit systems.
        TimeStep = TwoPi / n;
        TimePerStep = 1.0 / n;
        ClockStep = TimeStep;
    } else {
        TimeStep = TwoPi / LowOrbitHours / n;
        // n steps make one hour, with time kept in days.
        TimePerStep = 1.0 / n / 24;
        ClockStep = TwoPi / n;
    }
}

void MIS_AIR1::PrepareLaunch()
{
    if (CurrentLaunch < 1 || CurrentLaunch > LaunchCount()) CurrentLaunch = 1;
    const LaunchRow& r = Launches[CurrentLaunch - 1];
    const Elements& e = r.E;
    const double T = e.Period;
    LaunchSpeed = r.Velocity / std::sqrt(1 + r.Height);
    // For example, T = 1 gives 1250 steps and T = 16 gives 625. A MinPeriod of 0.5 overrides this
    // with 2000.
    int n = std::max(100, nearest(1250 / std::pow(T, 0.25)));
    if (MinPeriod < 0.75) n = nearest(1000 / MinPeriod);
    stepsAndTime(n);
    // One period's worth of steps, and a hundredfold when the launch meets air.
    StepLimit = NaturalUnits ? double(n) * T : double(n) * T * LowOrbitHours;
    if (r.DragCoefficient > 0 && AtmosphereHeight > 0) StepLimit *= 100;
    // Steps drawn per group. For example, a = 0.662 gives 2. With fewer than three launches it is
    // 1, and long, eccentric or unbounded orbits use 4.
    int S = std::clamp(nearest(e.SemiMajor / 2 + 2), 2, 5);
    if (LaunchCount() < 3) S = 1;
    if (T > 4 && e.Eccentricity > 0.6) S = 4;
    if (e.Unbounded()) {
        S = 4;
        StepLimit = 10000;
    }
    StepsPerGroup = S;
    ElapsedTime = StepCount = ClockAngle = 0;
    MarkStepCount = 0;
    // Depends on View.Upright, so ComputeLayout must already have run.
    Now.S = StartState(CurrentLaunch);
    Now.Flying = true;
}

void MIS_AIR1::PrepareAllBodies()
{
    FinishedCount = 0;
    // Uses the geometric mean of the periods: 16 and 1 give 1200 / 2 = 600.
    const int n = std::max(100, nearest(1200 / std::pow(MaxPeriod * MinPeriod, 0.25)));
    stepsAndTime(n);
    if (Envelope) {
        StepLimit = double(n) * Launches.front().E.Period;
    } else {
        // Launches that neither land nor escape stop after the longest
        // period (a hundredfold in air), escaping ones after 10000 steps.
        double tmax = 0;
        bool drag = false, unbounded = false;
        for (const LaunchRow& r : Launches) {
            if (r.E.Unbounded()) unbounded = true;
            else tmax = std::max(tmax, r.E.Period);
            if (r.DragCoefficient > 0 && AtmosphereHeight > 0) drag = true;
        }
        StepLimit = double(n) * tmax * (NaturalUnits ? 1 : LowOrbitHours) * (drag ? 100 : 1);
        if (unbounded) StepLimit = std::max(StepLimit, 10000.0);
    }
    // For example, an escape radius of 3 with five launches gives 0.6 + 0.5 + 1 = 2.1, which
    // rounds to 2.
    StepsPerGroup = std::clamp(nearest(EscapeRadius / 5 + 0.5 + std::floor(LaunchCount() / 4.0)), 2, 6);
    ElapsedTime = StepCount = ClockAngle = 0;
    MarkStepCount = 0;
    Bodies.assign(Launches.size(), Flight{});
    for (int j = 1; j <= LaunchCount(); ++j) {
        Bodies[j - 1].S = StartState(j);
        Bodies[j - 1].Flying = true;
    }
}

TickEnd MIS_AIR1::AdvanceAnimation(RunSink& sink)
{
    // Drag terms are built once per tick for the one flying launch.
    const orr::DragTerms drag = Drag(CurrentLaunch);
    for (int g = 0; g < 3; ++g) {
        bool ended = false;
        for (int s = 0; s < StepsPerGroup; ++s) {
            // The limit is checked before stepping; reaching it ends the flight without a final
            // MoveBodies.
            if (StepCount >= StepLimit) {
                StepCount = 0;
                ended = true;
                break;
            }
            StepCount += 1;
            MarkStepCount += 1;
            orr::StepWithDrag(Now.S, TimeStep, drag);
            if (Now.S.R <= 1 || Now.S.R > EscapeRadius) {
                StepCount = 0;
                // The end point is drawn at once, and only part of a step's time is counted.
                sink.MoveBodies();
                ElapsedTime += TimePerStep / 3.5;
                ended = true;
                break;
            }
            ElapsedTime += TimePerStep;
            ClockAngle += ClockStep;
            sink.DialMoved();
            // A time mark every StepsPerUnit steps, counted across ticks by MarkStepCount.
            if (MarkStepCount == StepsPerUnit) {
                if (TimeMarks) sink.TimeMark(0);
                MarkStepCount = 0;
            }
            sink.DataRow(Now.S);
        }
        if (ended) {
            Now.Flying = false;
            return TickEnd::FlightEnded;
        }
        // Up to three groups per tick, each drawn once when it is complete.
        sink.MoveBodies();
    }
    return TickEnd::Going;
}

void MIS_AIR1::NextLaunch()
{
    CurrentLaunch += 1;
    // Wraps from the last launch back to the first.
    if (CurrentLaunch > LaunchCount()) CurrentLaunch = 1;
}

TickEnd MIS_AIR1::AdvanceAllBodies(RunSink& sink)
{
    for (int g = 0; g < 3; ++g) {
        bool stopped = false;
        for (int s = 0; s < StepsPerGroup; ++s) {
            StepCount += 1;
            MarkStepCount += 1;
            for (int j = 1; j <= LaunchCount(); ++j) {
                Flight& f = Bodies[j - 1];
                if (!f.Flying) continue;
                // Each body uses the drag of its own launch.
                orr::StepWithDrag(f.S, TimeStep, Drag(j));
                if (f.S.R <= 1 || f.S.R > EscapeRadius) {
                    f.Flying = false;
                    FinishedCount += 1;
                    sink.Landed(j);
                    // The tick ends as soon as the last body ends, even mid-group and without
                    // MoveBodies.
                    if (FinishedCount >= LaunchCount()) return TickEnd::AllFinished;
                }
            }
            ElapsedTime += TimePerStep;
            ClockAngle += ClockStep;
            // Unlike AdvanceAnimation, the limit is checked after the step, and the time for that
            // step is still counted.
            if (StepCount >= StepLimit) {
                stopped = true;
                break;
            }
            if (MarkStepCount == StepsPerUnit) {
                MarkStepCount = 0;
                if (TimeMarks)
                    for (int j = 1; j <= LaunchCount(); ++j)
                        if (Bodies[j - 1].Flying) sink.TimeMark(j);
            }
        }
        sink.MoveBodies();
        if (stopped) return TickEnd::PeriodDone;
    }
    return TickEnd::Going;
}

// ---------------------------------------------------------------------------
// Zoom

void MIS_AIR1::ComputeZoomScale(int w, int h)
{
    Zoom.W = std::max(1, w);
    Zoom.H = std::max(1, h);
    const orr::DragState& s = Now.S;
    float xmin = float(s.X), xmax = float(s.X), ymin = float(s.Y), ymax = float(s.Y);
    const LaunchRow& r = Launches[std::clamp(CurrentLaunch, 1, LaunchCount()) - 1];
    // Below 0.98 eccentricity, the box follows the orbit through the current state, traced from
    // the body in the launch's direction.
    if (r.E.Eccentricity < 0.98) {
        const Osculating o = OsculatingOrbit(s.X, s.Y, s.VX, s.VY, sign(r.LaunchAngle));
        const float step = float(sign(r.LaunchAngle) * TwoPi / 1000);
        for (int k = 0; k < 1000; ++k) {
            const double b = k * double(step);
            const double d = 1 + o.E * std::cos(b + o.Nu0);
            // Stops where the conic runs off toward infinity.
            if (d < 0.000001) break;
            const double rho = o.P / d;
            if (!std::isfinite(rho)) break;
            addToBox(xmin, xmax, ymin, ymax, rho * std::sin(b + o.Psi), rho * std::cos(b + o.Psi));
            // Tracing stops once the path goes inside the surface.
            if (rho < 0.975) break;
        }
    } else {
        const double phi = r.LatitudeRad;
        // A nearly radial path is boxed from the surface point under the launch. While the body
        // moves outward, the box also reaches 2a along the same line.
        const Point2 u = View.Upright ? Point2{std::sin(phi), std::cos(phi)} : Point2{-std::cos(phi), std::sin(phi)};
        addToBox(xmin, xmax, ymin, ymax, u.X, u.Y);
        if (s.X * s.VX + s.Y * s.VY > 0)
            addToBox(xmin, xmax, ymin, ymax, 2 * r.E.SemiMajor * u.X, 2 * r.E.SemiMajor * u.Y);
    }
    float m = xmax - xmin, t = ymax - ymin;
    if (m == 0) m = 0.1f;
    if (t == 0) t = 0.1f;
    // Fits the box to 95% of the tighter window side.
    Zoom.Scale = float(0.95 * std::min(Zoom.W / double(m), Zoom.H / double(t)));
    Zoom.CentreX = float(Zoom.W / 2.0 - (double(xmax) + xmin) / 2 * Zoom.Scale);
    Zoom.CentreY = float(Zoom.H / 2.0 + (double(ymax) + ymin) / 2 * Zoom.Scale);
}

// ---------------------------------------------------------------------------
// Paper

void MIS_AIR1::ComputePrintLayout(int left, int top, int width, int height)
{
    PrintLayout& P = Print;
    P.Left = left;
    P.Top = top;
    P.Right = left + width;
    P.Bottom = top + height;
    const double PW = std::max(1, width), PH = std::max(1, height);
    // Reuses the screen box, so the paper shows the same region as the view.
    float bw = View.XMax - View.XMin, bu = View.YMax - View.YMin;
    if (bw == 0) bw = 0.1f;
    if (bu == 0) bu = 0.1f;
    const double xs = double(View.XMax) + View.XMin, ys = double(View.YMax) + View.YMin;
    // The paper picks its own orientation by the same rule as the screen.
    P.PrintUpright = bw > bu ? (PH < PW) : (PW < PH);
    if (P.PrintUpright) {
        P.Scale = float(PW) / float(PH) > bw / bu ? 0.9 * PH / bu : 0.9 * PW / bw;
        P.X = left + PW / 2 - xs / 2 * P.Scale;
        P.Y = top + PH / 2 + ys / 2 * P.Scale;
        P.ArrowScale = 0.4 * PW / View.VMax;
    } else {
        P.Scale = float(PW) / float(PH) > bu / bw ? 0.9 * PH / bw : 0.9 * PW / bu;
        P.X = left + PW / 2 + ys / 2 * P.Scale;
        P.Y = top + PH / 2 + xs / 2 * P.Scale;
        P.ArrowScale = 0.4 * PH / View.VMax;
    }
    // The barb length is 7% of the arrow for the fastest launch.
    P.BarbBack = nearest(0.07 * View.VMax * P.ArrowScale);
    P.BarbSide = nearest(P.BarbBack / 3.0);
    const double mn = std::min(PW, PH);
    // 10% of the scale, held to between 0.3% and 1% of the paper's smaller side. There is no pixel
    // clamp here.
    int M = nearest(0.1 * P.Scale);
    if (M > nearest(0.01 * mn)) M = nearest(0.01 * mn);
    if (M < nearest(0.003 * mn)) M = nearest(0.003 * mn);
    P.M = M;
}

Point2 MIS_AIR1::PaperPoint(double x, double y) const
{
    const double s = Print.Scale;
    // Model coordinates follow the view's orientation. When the paper's differs, the quarter turn
    // is undone: view (x, y) is upright (y, -x).
    if (View.Upright == Print.PrintUpright) return {Print.X + x * s, Print.Y - y * s};
    if (Print.PrintUpright) return {Print.X + y * s, Print.Y + x * s};
    return {Print.X - y * s, Print.Y - x * s};
}

Point2 MIS_AIR1::PaperVector(double vx, double vy) const
{
    if (View.Upright == Print.PrintUpright) return {vx, -vy};
    if (Print.PrintUpright) return {vy, vx};
    return {-vy, -vx};
}

std::string MIS_AIR1::ParameterValuesText() const
{
    // Launch 1 current shows all launches; otherwise launches 1 up to the current one, at most
    // four. With five launches, current 1 gives four values and current 3 gives three.
    int n = CurrentLaunch == 1 ? LaunchCount() : CurrentLaunch;
    n = std::clamp(n, 1, std::min(4, LaunchCount()));
    auto join = [&](auto value, const char* pattern) {
        std::string s;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) s += ",  ";
            s += Format(value(Launches[i - 1]), pattern);
        }
        return s;
    };
    return "(initial height  " + join([](const LaunchRow& r) { return r.Height; }, "0.0#") + ",  angle  " +
           join([](const LaunchRow& r) { return r.LaunchAngle; }, "#0") + ",  velocity  " +
           join([](const LaunchRow& r) { return r.Velocity; }, "0.0#") + ")";
}

std::vector<std::string> MIS_AIR1::DataColumns() const
{
    std::vector<std::string> c;
    for (int i = 1; i <= LaunchCount(); ++i)
        for (const char* name : {"X", "Y", "Vx", "Vy"}) c.push_back(name + std::to_string(i));
    c.push_back(" ");
    return c;
}

} // namespace mis
