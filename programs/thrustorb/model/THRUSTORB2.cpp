/*
 * Runs the probe's flight step by step and keeps its maneuver timetable in order. The constructor
 * and LoadDefaultManeuvers set the parameters and the default timetable, and ResetSimulation loads
 * entry 0 into the Current* fields and NextManeuverTime. Step fires every entry due at the current
 * StepCount through ComputeImpulse and ApplyImpulse, moves the timetable on with AfterDueManeuver,
 * then takes one integration step and checks for landing and escape. ReplayStep flies the same
 * timetable again for printing without changing ReproduceMode or the entries. The Bounds boxes
 * grow with each new position so the views and the printed figures can be scaled.
 */
#include "THRUSTORB2.h"

#include "DragStep.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thr {

void Bounds::Grow(double x, double y)
{
    // Compared as the box holds them, in single precision.
    const float fx = float(x), fy = float(y);
    // Each axis is tested on its own, so a point inside the box leaves it unchanged.
    if (fx > MaxX) MaxX = fx;
    if (fx < MinX) MinX = fx;
    if (fy > MaxY) MaxY = fy;
    if (fy < MinY) MinY = fy;
}

void OsculatingOrbit::Point(double b, double& x, double& y) const
{
    const double theta = Start + b;
    // The conic's polar equation with the focus at the planet's centre. With P = 1 and E = 0.5,
    // theta = Omega gives the pericentre at 2/3 and the opposite side gives 2.
    const double rho = P / (1 + E * std::cos(theta - Omega));
    x = rho * std::cos(theta);
    y = rho * std::sin(theta);
}

std::optional<OsculatingOrbit> ComputeOsculatingOrbit(double x, double y, double vx, double vy)
{
    const double r = std::sqrt(x * x + y * y);
    const double v = std::sqrt(vx * vx + vy * vy);
    // With the gravitational parameter 1 the escape speed is sqrt(2/r). The negated test also
    // rejects a NaN radius.
    if (!(r > 0) || v > std::sqrt(2 / r) || v < 0.0001) return std::nullopt;
    // Vis-viva with mu = 1: r = 1 and v = 1 give a = 1. Exactly at escape speed the divisor is 0,
    // and the infinite a is caught by the next test.
    const double a = r / (2 - v * v * r);
    if (!(a <= 100)) return std::nullopt;
    // The angular momentum and the eccentricity vector: they give the same
    // conic whichever way round the probe goes.
    const double h = x * vy - y * vx;
    OsculatingOrbit o;
    // With mu = 1 the semi-latus rectum is h squared, whichever sign h has.
    o.P = h * h;
    if (!(o.P > 1e-12)) return std::nullopt; // straight up or down: no conic to draw
    const double rv = x * vx + y * vy;
    // The eccentricity vector (v^2 - 1/r) r - (r.v) v. For r = 1 with v = 1 tangential both
    // components are 0, giving E = 0 and Q = QA = 1.
    const double ex = (v * v - 1 / r) * x - rv * vx;
    const double ey = (v * v - 1 / r) * y - rv * vy;
    o.E = std::sqrt(ex * ex + ey * ey);
    o.Start = std::atan2(y, x);
    // A circle has no pericentre, so the probe's own angle is used and Point(0) lands on the
    // probe.
    o.Omega = o.E > 1e-12 ? std::atan2(ey, ex) : o.Start;
    o.Q = a * (1 - o.E);
    o.QA = a * (1 + o.E);
    return o;
}

THRUSTORB2::THRUSTORB2()
{
    StepC = orr::MakeStepConstants(TimeStep);
    // Holds the timetable at one entry from the start, keeping the rule that it is never empty.
    Maneuvers.resize(1);
    LoadDefaultManeuvers();
    ResetSimulation();
}

// ---------------------------------------------------------------------------
// Timetable

double THRUSTORB2::VelocityUnit() const { return SurfaceVelocity / std::sqrt(1 + StationHeight); }

ManeuverTexts THRUSTORB2::FormatManeuver(int i) const
{
    ManeuverTexts t;
    // An index outside the timetable gives three empty texts.
    if (i < 0 || i > LastManeuver()) return t;
    const ManeuverEntry& m = Maneuvers[i];
    // In SI units the impulse is shown in km/s. With StationHeight 1, 0.11214 times 7.905/sqrt(2)
    // shows as 0.627.
    t.Velocity = orr::Format(NaturalUnits ? m.Impulse : m.Impulse * VelocityUnit(), "0.000");
    // An unscheduled entry (time -1) was never given a time and counts as a manual push.
    if (m.Time < 0) {
        t.Time = "Indef.";
        t.Direction = "Manual";
        return t;
    }
    // Time / 1800 is in station periods. In SI units it becomes a fraction of a day for the
    // h:nn:ss format: 2880 steps is 1.6 periods, about 6.36 hours at StationHeight 1.
    if (NaturalUnits) t.Time = orr::Format(m.Time / 1800.0, "0.000");
    else t.Time = orr::Format(m.Time / 1800.0 / 24 * StationPeriodHours(), "h:nn:ss");
    static const char* const names[] = {"Up", "Down", "Forward", "Backward"};
    // Any direction outside 0..3 is shown as Manual.
    t.Direction = m.Direction >= 0 && m.Direction <= 3 ? names[m.Direction] : "Manual";
    return t;
}

std::string THRUSTORB2::ListLine(int i) const
{
    const ManeuverTexts t = FormatManeuver(i);
    return t.Velocity + "     " + t.Time + "     " + t.Direction;
}

int THRUSTORB2::FindLatestManeuver() const
{
    int best = 0;
    // Because the test is >=, the last of several equal times wins. Unscheduled entries (-1) rank
    // lowest, and if every entry is -1 the last index is returned.
    for (int i = 1; i <= LastManeuver(); ++i)
        if (Maneuvers[i].Time >= Maneuvers[best].Time) best = i;
    return best;
}

int32_t THRUSTORB2::TimeBoxSteps(double value) const
{
    // In natural units the value is in periods (1.6 gives 2880 steps). In SI units it is in
    // seconds, turned into periods by the period's length in seconds.
    const double t = NaturalUnits ? value * 1800 : value * 1800 / StationPeriodHours() / 3600;
    return int32_t(orr::CLng(t));
}

double THRUSTORB2::ImpulseFromBox(double value) const { return NaturalUnits ? value : value / VelocityUnit(); }

// With a time earlier than the latest one, the new entry goes before the first later entry, and an
// exact match is refused with -1. Otherwise it goes right after the latest. With no time the entry
// stays unscheduled: it takes the selection only if that lies after the latest, and otherwise goes
// to the end. Example: times 180, 2880, 5400, 8100 and a box of 1.0 (1800) give position 1.
int THRUSTORB2::AddManeuver(std::optional<double> timeBox, int selection, double impulseBox)
{
    const int latest = FindLatestManeuver();
    const int32_t latestTime = Maneuvers[latest].Time;
    int position = LastManeuver() + 1;
    int32_t c = -1;
    if (timeBox) {
        c = TimeBoxSteps(*timeBox);
        if (c < latestTime) {
            for (int i = 0; i <= LastManeuver(); ++i) {
                if (Maneuvers[i].Time == c) return -1;
                if (c < Maneuvers[i].Time) {
                    position = i;
                    break;
                }
            }
        } else {
            position = latest + 1;
        }
    } else if (selection > latest && selection <= LastManeuver()) {
        position = selection;
    }
    ManeuverEntry e;
    e.Impulse = ImpulseFromBox(impulseBox);
    e.Time = c;
    // Direction and reference come from the current settings, not from any box.
    e.Direction = int16_t(CurrentDirection);
    e.Reference = CurrentReference;
    Maneuvers.insert(Maneuvers.begin() + position, e);
    return position;
}

int THRUSTORB2::RemoveManeuver(int selection)
{
    // The single remaining entry is never removed, so the timetable stays non-empty.
    if (LastManeuver() > 0) {
        const int last = LastManeuver();
        if (selection >= 0 && selection <= last) Maneuvers.erase(Maneuvers.begin() + selection);
        else Maneuvers.pop_back();
        // An index pointing at or past the old last entry is sent back to the start.
        if (ManeuverIndex >= last) ManeuverIndex = 0;
    }
    // With four entries, removing selection 3 leaves the last index at 2, so -1 is returned.
    if (selection < 0 || selection > LastManeuver()) return -1;
    return selection;
}

void THRUSTORB2::ClearManeuvers()
{
    Maneuvers.resize(1);
    // The next maneuver stays inside the one remaining entry.
    ManeuverIndex = 0;
}

void THRUSTORB2::LoadEntry(int i)
{
    // The clamp keeps the index valid whatever i is.
    ManeuverIndex = std::clamp(i, 0, LastManeuver());
    const ManeuverEntry& m = Maneuvers[ManeuverIndex];
    CurrentDirection = m.Direction;
    CurrentReference = m.Reference;
    CurrentImpulse = m.Impulse;
    NextManeuverTime = m.Time;
}

void THRUSTORB2::AfterPush(int button)
{
    ManeuverIndex = std::clamp(ManeuverIndex, 0, LastManeuver());
    // The applied impulse may have come from the box; the entry keeps its own.
    CurrentImpulse = Maneuvers[ManeuverIndex].Impulse;
    // Pushing on the last entry appends an unscheduled spare, so after ++ManeuverIndex there is
    // always an entry to load.
    if (ManeuverIndex == LastManeuver()) {
        ManeuverEntry spare;
        spare.Impulse = CurrentImpulse;
        spare.Direction = Up;
        spare.Reference = false;
        Maneuvers.push_back(spare);
    }
    // The flight has left the timetable at this push, so every later entry loses its time.
    for (int j = ManeuverIndex + 1; j <= LastManeuver(); ++j) Maneuvers[j].Time = -1;
    ManeuverEntry& m = Maneuvers[ManeuverIndex];
    m.Time = F.StepCount;
    m.Impulse = CurrentImpulse;
    m.Direction = int16_t(button);
    m.Reference = CurrentReference;
    ++ManeuverIndex;
    CurrentImpulse = Maneuvers[ManeuverIndex].Impulse;
}

void THRUSTORB2::AfterDueManeuver()
{
    for (;;) {
        // At the end of the timetable, reproduce mode is switched off and Step fires nothing more.
        if (ManeuverIndex >= LastManeuver()) {
            // A rerun reaches the spare line its first flight left: the
            // list already ends with one and must not grow at every run.
            if (Maneuvers.back().Time >= 0) {
                ManeuverEntry spare;
                spare.Impulse = CurrentImpulse;
                spare.Direction = Up;
                spare.Reference = false;
                Maneuvers.push_back(spare);
            }
            ReproduceMode = false;
            ManeuverIndex = LastManeuver();
            return;
        }
        // The loop skips entries already in the past, unscheduled ones included, since -1 is below
        // any step count. It stops at one due now or later, and the caller then fires equal times
        // in the same step.
        LoadEntry(ManeuverIndex + 1);
        if (!(NextManeuverTime < F.StepCount)) return;
    }
}

void THRUSTORB2::passOverStale()
{
    // An entry not scheduled, or already past, never holds up the later ones.
    while (ReproduceMode && NextManeuverTime < F.StepCount && ManeuverIndex < LastManeuver())
        LoadEntry(ManeuverIndex + 1);
}

// The drag is integrated below 20 scale heights above the orbit radius. AtmosphereHeight 0.05 with
// StationHeight 1 gives 1 + 20 x 0.025 = 1.5.
void THRUSTORB2::SetDragLimit() { DragLimitRadius = 1 + 20 * AtmosphereScale(); }

// Drag needs both a real atmosphere and a positive coefficient.
void THRUSTORB2::RenewDragOn() { DragOn = AtmosphereHeight > 0.0001 && DragCoefficient > 0; }

void THRUSTORB2::LoadDefaultManeuvers()
{
    HelpTopic = 10;
    BrightHead = TimeMarks = false;
    PredictedCurve = NaturalUnits = true;
    CurrentReference = true;
    StationHeight = 1;
    MaxHeight = 1.094;
    DragCoefficient = AtmosphereHeight = 0;
    SetDragLimit();
    MainBounds = {1.15f, -1.55f, 1.62f, -1.55f};
    RelativeBounds = {1.62f, -1.63f, 0.31f, -2.4f};
    // Fields are in declaration order: time in steps, direction, reference, impulse.
    Maneuvers = {
        {180, Forward, true, 0.11214},
        {2880, Backward, true, 0.11214},
        {5400, Forward, true, 0.11198},
        {8100, Backward, true, 0.11198},
    };
    // RelMode is read, not set: -1 shows the Local view, 1 hides it, 0 shows the Global one.
    RelShown = RelMode != 1;
    RelLocal = RelMode == -1;
    RenewDragOn();
    ExtentsKnown = Rescaled = true;
    ManeuverIndex = 0;
    ReproduceMode = true;
    // The radii are derived before ResetSimulation sets up the flight that uses them.
    MeasureHeights();
    ResetSimulation();
}

// ---------------------------------------------------------------------------
// Flight

void THRUSTORB2::MeasureHeights()
{
    // Lengths are in station orbit radii: StationHeight 1 puts the surface at 0.5.
    PlanetRadius = 1 / (1 + StationHeight);
    // The greatest height as an orbit radius: (1 + 1.094) x 0.5 = 1.047, the value B0 holds.
    const float b = float((1 + MaxHeight) * PlanetRadius);
    // 3 x sqrt(2) x 1.047 gives 4.442, the default EscapeRadius, and it is never below 3.
    EscapeRadius = std::max(3.0f, float(3 * std::sqrt(2 * double(b) * double(b))));
    SetDragLimit();
}

// Kepler's third law: the period scales with the radius to the power 1.5.
double THRUSTORB2::StationPeriodHours() const { return double(LowOrbitHours) * std::pow(1 + StationHeight, 1.5); }

void THRUSTORB2::ResetSimulation()
{
    // The fresh state puts the probe on the station at (0, 1), moving at (1, 0), which is
    // clockwise like the station.
    F = FlightState{};
    LoadEntry(0);
    SetDragLimit(); // the height may have changed since the atmosphere was set
    if (NaturalUnits) {
        // Natural units count time in periods; SI units count it in days, with the clock turning
        // in hours.
        TimePerStep = 1.0f / 1800;
        ClockStep = TimeStep;
    } else {
        TimePerStep = float(1.0 / 1800 / 24 * StationPeriodHours());
        ClockStep = 2 * Pi / 1800 * StationPeriodHours();
    }
    // The clamp keeps the value in 1..5: MaxHeight 1.094 gives nearest(4.094) = 4 steps per tick
    // and 450 ticks per period.
    StepsPerTick = std::min(5, orr::nearest(MaxHeight + 3));
    StepsPerTick = std::max(1, StepsPerTick);
    TicksPerPeriod = 1800 / StepsPerTick;
    ElapsedTime = 0;
    TraceIndex = 0;
    ClockAngle = 0;
    // One slot more than ticks per period. Slot 0 starts at the station's position (0, 1).
    for (auto* v : {&TraceX, &TraceY, &RelTraceX, &RelTraceY}) v->assign(size_t(TicksPerPeriod) + 1, 0.0f);
    TraceY[0] = 1;
}

void THRUSTORB2::IntegrateStep()
{
    // Below the drag limit the drag step replaces the Kepler step, and InAir tells the next Kepler
    // step to start afresh.
    if (F.R < DragLimitRadius && DragOn) {
        orr::DragState s{F.X, F.Y, F.VX, F.VY, F.R, F.Speed};
        orr::DragTerms t;
        t.K = F.DragInEffect;
        t.ScaleHeight = AtmosphereScale();
        t.SurfaceRadius = PlanetRadius;
        orr::StepWithDrag(s, TimeStep, t);
        F.X = s.X, F.Y = s.Y, F.VX = s.VX, F.VY = s.VY, F.R = s.R, F.Speed = s.Speed;
        F.InAir = true;
        return;
    }
    orr::KeplerState k;
    if (F.InAir) {
        // The factor carried from before the drag steps belongs to a place
        // long left: it is taken afresh here.
        orr::ResetKeplerState(k, F.X, F.Y, F.VX, F.VY);
    } else {
        k.X = F.X, k.Y = F.Y, k.VX = F.VX, k.VY = F.VY;
        k.AccelFactor = F.KeptFactor;
    }
    orr::IntegrateStep(k, StepC);
    F.X = k.X, F.Y = k.Y, F.VX = k.VX, F.VY = k.VY;
    // The Kepler state carries no radius or speed, so both are computed again here.
    F.R = std::sqrt(F.X * F.X + F.Y * F.Y);
    F.KeptFactor = k.AccelFactor;
    F.Speed = std::sqrt(F.VX * F.VX + F.VY * F.VY);
    F.InAir = false;
}

void THRUSTORB2::ComputeImpulse(int d)
{
    const double j = CurrentImpulse;
    // At the origin the radius is taken as 1 to avoid dividing by zero.
    const double r = F.R > 0 ? F.R : 1;
    const double ux = F.X / r, uy = F.Y / r;
    // Along a velocity of zero there is no direction: the local vertical serves.
    if (CurrentReference || !(F.Speed > 1e-12)) {
        switch (d) {
        case Up: F.DVX = j * ux, F.DVY = j * uy; break;
        case Down: F.DVX = -j * ux, F.DVY = -j * uy; break;
        // Forward is the clockwise tangent. At (0, 1) it points along (1, 0), the station's own
        // motion.
        case Forward: F.DVX = j * uy, F.DVY = -j * ux; break;
        default: F.DVX = -j * uy, F.DVY = j * ux; break;
        }
    } else {
        const double wx = F.VX / F.Speed, wy = F.VY / F.Speed;
        switch (d) {
        // Up is the velocity turned 90 degrees counter-clockwise. At the start, velocity (1, 0)
        // gives (0, j), radially outward.
        case Up: F.DVX = -j * wy, F.DVY = j * wx; break;
        case Down: F.DVX = j * wy, F.DVY = -j * wx; break;
        case Forward: F.DVX = j * wx, F.DVY = j * wy; break;
        default: F.DVX = -j * wx, F.DVY = -j * wy; break;
        }
    }
    // Drag stays off until the first impulse, then it uses the coefficient.
    F.DragInEffect = DragCoefficient;
}

void THRUSTORB2::ApplyImpulse()
{
    F.VX += F.DVX;
    F.VY += F.DVY;
    // Speed is refreshed for the next drag step and the next impulse's zero-speed test.
    F.Speed = std::sqrt(F.VX * F.VX + F.VY * F.VY);
}

void THRUSTORB2::StationAt(double& sx, double& sy) const
{
    // One period of phase takes the station clockwise round the unit circle: phase 0 is at (0, 1),
    // phase pi/2 at (1, 0).
    sx = std::sin(F.StationPhase);
    sy = std::cos(F.StationPhase);
}

void THRUSTORB2::UpdateRelative()
{
    double sx, sy;
    StationAt(sx, sy);
    const double c = std::cos(F.StationPhase), s = std::sin(F.StationPhase);
    // The offset from the station is turned by the phase. The planet's centre therefore always
    // sits at (0, -1) in this frame.
    F.RelX = (F.X - sx) * c - (F.Y - sy) * s;
    F.RelY = (F.X - sx) * s + (F.Y - sy) * c;
}

StepEvents THRUSTORB2::Step(ImpulseListener* l)
{
    StepEvents ev;
    // Entries in the past are skipped first, so only ones due exactly now fire.
    passOverStale();
    // Every entry of this step fires, in the order of the timetable.
    while (ReproduceMode && NextManeuverTime == F.StepCount) {
        ComputeImpulse(CurrentDirection);
        if (l) l->BeforeImpulse();
        ApplyImpulse();
        if (l) l->AfterImpulse();
        // AfterDueManeuver loads the next entry, so the loop goes on while that entry has the same
        // time.
        AfterDueManeuver();
        ++ev.Maneuvers;
    }
    // An entry with time n fires before the step that raises the count from n to n + 1.
    ++F.StepCount;
    IntegrateStep();
    ElapsedTime += TimePerStep;
    ClockAngle += ClockStep;
    F.StationPhase += TimeStep;
    // Landing is tested before escape.
    if (F.R < PlanetRadius) {
        F.FlightOver = true;
        ev.Landed = true;
    } else if (float(F.R) > EscapeRadius) {
        F.FlightOver = true;
        ev.Escaped = true;
    }
    return ev;
}

bool THRUSTORB2::EndTick()
{
    bool wrapped = false;
    // The index moves before the write, so the first tick fills slot 1, and slot 0 keeps its reset
    // value until the first wrap.
    if (++TraceIndex >= TicksPerPeriod) {
        TraceIndex = 0;
        ExtentsKnown = true;
        wrapped = true;
    }
    TraceX[TraceIndex] = float(F.X);
    TraceY[TraceIndex] = float(F.Y);
    RelTraceX[TraceIndex] = float(F.RelX);
    RelTraceY[TraceIndex] = float(F.RelY);
    return wrapped;
}

// ---------------------------------------------------------------------------
// Printed replay

void THRUSTORB2::ResetForReplay()
{
    // Unlike ResetSimulation, the clocks, the traces and ReproduceMode are left alone.
    F = FlightState{};
    LoadEntry(0);
    SetDragLimit(); // the height may have changed since the atmosphere was set
}

bool THRUSTORB2::ReplayStep(ImpulseListener* l)
{
    // This skip ignores ReproduceMode, so a replay flies the whole timetable.
    auto passOver = [this] {
        while (NextManeuverTime < F.StepCount && ManeuverIndex < LastManeuver()) LoadEntry(ManeuverIndex + 1);
    };
    passOver();
    while (NextManeuverTime == F.StepCount) {
        ComputeImpulse(CurrentDirection);
        if (l) l->BeforeImpulse();
        ApplyImpulse();
        if (l) l->AfterImpulse();
        // After the last entry fires nothing is appended: the time -1 stops any further firing.
        if (ManeuverIndex >= LastManeuver()) {
            NextManeuverTime = -1; // the timetable is done
            break;
        }
        LoadEntry(ManeuverIndex + 1);
        passOver();
    }
    ++F.StepCount;
    IntegrateStep();
    F.StationPhase += TimeStep;
    UpdateRelative();
    // The flight ends here as it did when it was flown.
    if (F.R < PlanetRadius || float(F.R) > EscapeRadius) F.FlightOver = true;
    // The result is true for a radius equal to PlanetRadius as well.
    return F.R <= PlanetRadius;
}

// ---------------------------------------------------------------------------
// Boxes

void THRUSTORB2::DefaultBounds()
{
    MainBounds = {0.1f, -0.1f, 0.1f, -0.1f};
    // The planet's top is at -(1 - PlanetRadius) in the relative frame: with a radius of 0.5, the
    // box reaches 1.1 x 0.5 = 0.55 below the station.
    RelativeBounds = {0.05f, -0.05f, 0.05f, float(-1.1 * (1 - PlanetRadius))};
}

void THRUSTORB2::ResetPrintBounds()
{
    PrintBounds = {0.1f, -0.1f, 0.1f, -0.1f};
    PrintRelBounds = {0.05f, -0.05f, 0.05f, float(-1.1 * (1 - PlanetRadius))};
}

void THRUSTORB2::GrowBounds()
{
    MainBounds.Grow(F.X, F.Y);
    RelativeBounds.Grow(F.RelX, F.RelY);
    GrowPrintBounds();
}

void THRUSTORB2::GrowPrintBounds()
{
    // The station is added only to the printed box.
    if (!Printing) return;
    double sx, sy;
    StationAt(sx, sy);
    PrintBounds.Grow(F.X, F.Y);
    PrintBounds.Grow(sx, sy);
    PrintRelBounds.Grow(F.RelX, F.RelY);
}

} // namespace thr
