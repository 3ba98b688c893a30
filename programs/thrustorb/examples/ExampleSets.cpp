/*
 * Builds the shipped example sets by flying each plan in a fresh THRUSTORB2. ApsisStep finds the
 * steps at which a transfer burn must fall. Record then fits the view boxes and the maximal height
 * to the whole flight through FitBoxes and wraps the payload as a library record.
 * ExampleFlightSteps sets the length of each flight, and MakeShippedSets returns the basic and
 * extended sets in order.
 */
#include "ExampleSets.h"

#include <cmath>

namespace thr {

namespace {

using Maneuver = ThrustorbExamplePayload::Maneuver;

// The step at which a probe flying the given maneuvers is farthest from (or
// nearest to) the planet, searched between two steps.
int32_t ApsisStep(const std::vector<Maneuver>& plan, int32_t from, int32_t to, bool farthest)
{
    // Each search uses its own module. Reference is turned into a bool by testing for non-zero.
    THRUSTORB2 m;
    m.Maneuvers.clear();
    for (const auto& e : plan) m.Maneuvers.push_back({e.Time, e.Direction, e.Reference != 0, e.Impulse});
    m.ResetSimulation();
    // The start values (0 for farthest, 1e9 for nearest) let the first compared step win. Steps
    // before from are flown but never compared. If no step improves, the result stays from.
    double best = farthest ? 0 : 1e9;
    int32_t at = from;
    while (m.F.StepCount < to) {
        m.Step();
        if (m.F.StepCount < from) continue;
        if (farthest ? m.F.R > best : m.F.R < best) {
            best = m.F.R;
            at = m.F.StepCount;
        }
    }
    return at;
}

ThrustorbExamplePayload Payload(std::vector<Maneuver> plan, int16_t relMode, bool timeMarks = false)
{
    ThrustorbExamplePayload p;
    p.RelMode = relMode;
    // Flags are stored as -1 for on and 0 for off, the only values Check accepts.
    p.TimeMarks = timeMarks ? -1 : 0;
    p.Maneuvers = std::move(plan);
    return p;
}

// The boxes of the whole flight, as the program grows them while it runs,
// with the station's orbit in the inertial one.
void FitBoxes(ThrustorbExamplePayload& p)
{
    THRUSTORB2 m;
    ThrustorbExampleRecord rec(m);
    // Apply loads the plan and resets the simulation, so the flight starts at step zero.
    rec.Apply(p);
    m.DefaultBounds();
    // Growing by (1,1) and (-1,-1) before the flight puts the station's orbit in the main box
    // whatever the probe does.
    m.MainBounds.Grow(1, 1);
    m.MainBounds.Grow(-1, -1);
    const int32_t steps = ExampleFlightSteps(p);
    // The flight stops early once FlightOver is set, as after a landing.
    while (m.F.StepCount < steps && !m.F.FlightOver) {
        m.Step();
        m.UpdateRelative();
        m.GrowBounds();
    }
    p.MainBounds = m.MainBounds;
    p.RelativeBounds = m.RelativeBounds;
    // The view shows at least what the default maximal height shows.
    const float reach = std::max({p.MainBounds.MaxX, -p.MainBounds.MinX, p.MainBounds.MaxY, -p.MainBounds.MinY});
    // MaxHeight = reach * (1 + StationHeight) - 1, clamped to 1..10. For example, a reach of 1.5
    // with StationHeight 1 gives 2. A reach of 0.9 gives 0.8, raised to 1.
    p.MaxHeight = std::clamp(float(reach * (1 + p.StationHeight) - 1), 1.0f, 10.0f);
}

orr::ExampleRecord Record(const std::string& name, const std::string& comment, ThrustorbExamplePayload p)
{
    FitBoxes(p);
    orr::ExampleRecord r;
    // The count holds the index of the last maneuver, so a one-burn plan gives 0.
    r.Name = name + " ";
    r.Comment = comment;
    r.Count = int16_t(p.Maneuvers.size() - 1);
    r.Payload = p;
    return r;
}

} // namespace

int32_t ExampleFlightSteps(const ThrustorbExamplePayload& p)
{
    int32_t last = 0;
    for (const auto& m : p.Maneuvers) last = std::max(last, m.Time);
    // For example, a last maneuver at 8100 gives 8100 + 2 * StepsPerPeriod steps.
    return last + 2 * StepsPerPeriod;
}

std::vector<ShippedSet> MakeShippedSets()
{
    std::vector<ShippedSet> sets(2);
    sets[0].File = "manvr_1.dat";
    sets[0].Title = "Orbital Maneuvers: Basic Examples";
    sets[1].File = "manvr_2.dat";
    sets[1].Title = "Orbital Maneuvers: Extended Examples";

    // The phasing rendezvous of the defaults.
    sets[0].Records.push_back(Record(
        "Phasing rendezvous",
        "The probe pushes forward, rises to a longer orbit and comes back half a period behind the station. "
        "A push backward makes its orbit circular again: it now rides opposite the station. A second pair of "
        "pushes loses another half period, and at 4.5 periods the probe meets the station again.",
        Payload({{180, Forward, -1, 0.11214}, {2880, Backward, -1, 0.11214}, {5400, Forward, -1, 0.11198},
                 {8100, Backward, -1, 0.11198}},
                0)));

    // A transfer to an orbit of 1.5 station radii and back: each burn at an
    // apsis of the transfer ellipse.
    {
        // These are the vis-viva speed changes in units of the station's circular radius and
        // speed. The ellipse from 1 to 1.5 has a semi-major axis of 1.25, so up1 = sqrt(1.2) - 1 ≈
        // 0.095. up2 is the circular speed at 1.5 (≈0.816) minus the apocentre speed (≈0.730), ≈
        // 0.086.
        const double up1 = std::sqrt(2 * 1.5 / 2.5) - 1;                          // at the pericentre
        const double up2 = std::sqrt(1 / 1.5) - std::sqrt(2 / 1.5 - 1 / 1.25);     // at the apocentre
        std::vector<Maneuver> plan = {{180, Forward, -1, up1}};
        // The apocentre is searched from step 400 to two periods after the first burn, and the
        // second burn is put there.
        const int32_t apo = ApsisStep(plan, 400, 180 + 2 * StepsPerPeriod, true);
        plan.push_back({apo, Forward, -1, up2});
        // The way down starts three periods after the circularising burn. The lowering burn's
        // pericentre is then searched from 400 steps later.
        const int32_t down = apo + 3 * StepsPerPeriod;
        plan.push_back({down, Backward, -1, up2});
        const int32_t peri = ApsisStep(plan, down + 400, down + 2 * StepsPerPeriod, false);
        plan.push_back({peri, Backward, -1, up1});
        sets[0].Records.push_back(Record(
            "Hohmann transfer up and down",
            "A push forward sends the probe on half an ellipse up to 1.5 station radii, where a second push forward "
            "makes its orbit circular. Later two pushes backward bring it down the same way onto the station's "
            "orbit. Each push is given at an apsis of the transfer ellipse.",
            Payload(plan, 1)));
    }

    sets[0].Records.push_back(Record(
        "Push forward, fall behind",
        "A small push forward along the motion: the probe runs ahead for a moment, then rises above the "
        "station's orbit, its period grows, and it falls behind the station by about 6 pi times the push at "
        "every revolution. Watch the loops drift backwards in the relative-motion window.",
        Payload({{180, Forward, -1, 0.01}}, 0, true)));

    sets[0].Records.push_back(Record(
        "Radial push: a closed relative ellipse",
        "A small push straight up hardly changes the period: the probe goes round the station once a "
        "revolution on a closed ellipse, twice as long along the orbit as across it, and comes back to the "
        "station after every period (drifting back only by the push squared).",
        Payload({{180, Up, -1, 0.02}}, 0, true)));

    {
        // The pericentre stays above the ground (0.09 planet radii up) but
        // deep in the air: only the drag brings the probe down.
        ThrustorbExamplePayload p = Payload({{180, Backward, -1, 0.16}}, 1);
        // These are the atmosphere's height and drag for the landing. Without them the same burn
        // would only give an elliptic orbit.
        p.AtmosphereHeight = 0.05f;
        p.DragCoefficient = 2;
        sets[1].Records.push_back(Record(
            "De-orbit burn and landing",
            "A push backward lowers the pericentre into the atmosphere (the dotted circle), still above the "
            "planet's surface: without air the probe would come round again, but the air slows it down and it "
            "lands before the end of its first revolution.",
            p));
    }
    sets[1].Records.push_back(Record(
        "Escape",
        "A push forward of 0.45 gives the probe more than the escape velocity (1.414 times the circular one): "
        "its orbit is a hyperbola and the probe goes very far and never comes back.",
        Payload({{180, Forward, -1, 0.45}}, 1)));
    return sets;
}

} // namespace thr
