/*
 * Moves a multorb system between the module M and an example record. Capture and CaptureExample
 * copy the module's options and planets 1..n into a payload. WriteExamplePayload and
 * ReadExamplePayload put the payload in the file as one line of six integers, then the star
 * radius, then six numbers per planet. Check tests a payload against the input window's ranges,
 * and Apply writes an accepted payload back into the module. The read order must mirror the write
 * order, and the record's Count sets how many planets are read.
 */
#include "MultorbExampleRecord.h"

#include "ExampleFile.h"

#include <cmath>

namespace multorb {

namespace {
// Booleans are written as -1 for true and 0 for false; reading takes any non-zero value as true.
long flag(bool b) { return b ? -1 : 0; }
bool finite(double x) { return std::isfinite(x); }
} // namespace

void MultorbExampleRecord::WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const
{
    // The payload must hold a MultorbExamplePayload, or this any_cast throws std::bad_any_cast.
    const auto& p = std::any_cast<const MultorbExamplePayload&>(r.Payload);
    orr::WriteIntegerLine(f, {p.FrameCode, flag(p.OsculatingOn), p.TimeMarks, flag(p.TracesOn), p.HelpTopic,
                              p.ZoomLevel});
    orr::WriteDoubleLine(f, p.StarRadius);
    for (const PlanetEntry& b : p.Planets)
        for (double v : {b.Mass, b.Distance, b.Position, b.Velocity, b.Direction, b.Radius}) orr::WriteDoubleLine(f, v);
}

orr::FileError MultorbExampleRecord::ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const
{
    // A negative Count, or one above 19, is refused before anything is read.
    if (r.Count < 0 || r.Count > MaxExamplePlanets) return orr::ExampleError(9);
    MultorbExamplePayload p;
    // The six integers are read as 16-bit values in the order they were written.
    int16_t frame = 0, oscul = 0, marks = 0, traces = 0, topic = 0, zoom = 0;
    for (int16_t* n : {&frame, &oscul, &marks, &traces, &topic, &zoom})
        if (!f.readInt(*n)) return f.error();
    p.FrameCode = frame;
    p.OsculatingOn = oscul != 0;
    p.TimeMarks = marks;
    p.TracesOn = traces != 0;
    p.HelpTopic = topic;
    p.ZoomLevel = zoom;
    if (!f.readNumber(p.StarRadius)) return f.error();
    // Exactly Count planets are read, six numbers each in the same order as written. A failed read
    // returns at once and leaves r.Payload as it was.
    p.Planets.resize(size_t(r.Count));
    for (PlanetEntry& b : p.Planets)
        for (double* v : {&b.Mass, &b.Distance, &b.Position, &b.Velocity, &b.Direction, &b.Radius})
            if (!f.readNumber(*v)) return f.error();
    r.Payload = p;
    return {};
}

MultorbExamplePayload MultorbExampleRecord::Capture() const
{
    MultorbExamplePayload e;
    e.FrameCode = M.FrameCode;
    e.OsculatingOn = M.OsculatingOn;
    e.TimeMarks = M.TimeMarks;
    e.TracesOn = M.TracesOn;
    e.HelpTopic = M.HelpTopic;
    e.ZoomLevel = M.ZoomLevel;
    e.StarRadius = M.StarRadius;
    // Index 0 is the star, so planets start at 1 and Distance.size() - 1 also bounds n. With
    // PlanetCount 25, only planets 1..19 are taken.
    const int n = std::min({M.PlanetCount, MaxExamplePlanets, int(M.Distance.size()) - 1});
    for (int i = 1; i <= n; ++i)
        e.Planets.push_back({M.Mass[i], M.Distance[i], M.Position[i], M.Velocity[i], M.Direction[i], M.Radius[i]});
    return e;
}

void MultorbExampleRecord::CaptureExample(orr::ExampleRecord& r)
{
    const MultorbExamplePayload e = Capture();
    // Count follows the planets actually captured, so it never exceeds 19.
    r.Count = int16_t(e.Planets.size());
    r.Payload = e;
}

std::optional<std::string> MultorbExampleRecord::Check(const MultorbExamplePayload& e)
{
    // The checks run in order and the first failure returns its reason: planet count, frame code
    // among the six windows, time marks among 0, 1, 2, 6 and 12, zoom within -20..20, star radius,
    // then each planet.
    if (e.Planets.size() > size_t(MaxExamplePlanets)) return "The example holds more than 19 planets.";
    const int f = e.FrameCode;
    if (f != 1 && f != 3 && f != 4 && f != 5 && f != 6 && f != 8) return "The example names no display window.";
    const int t = e.TimeMarks;
    if (t != 0 && t != 1 && t != 2 && t != 6 && t != 12) return "The example gives an unknown number of time marks.";
    if (e.ZoomLevel < -20 || e.ZoomLevel > 20) return "The example gives a zoom far outside any picture.";
    // An example holds no value the input window would refuse: a star far
    // smaller than its range makes every planet touch it at the first step.
    if (!finite(e.StarRadius) || e.StarRadius < 0.01 || e.StarRadius > 0.05)
        return "The star radius of the example lies outside the admissible values, between 0.01 and 0.05 "
               "astronomical units.";
    for (const PlanetEntry& b : e.Planets) {
        if (!finite(b.Mass) || !finite(b.Distance) || !finite(b.Position) || !finite(b.Velocity) ||
            !finite(b.Direction) || !finite(b.Radius))
            return "A value of the example is not a number.";
        if (b.Mass < 0 || b.Mass > 1)
            return "A planet of the example has a mass ratio m/M outside the admissible values, between 0 and 1.";
        if (b.Distance < 0.2 || b.Distance > 40)
            return "A planet of the example starts at a distance outside the admissible values, between 0.2 and "
                   "40 astronomical units.";
        if (b.Velocity < 0 || b.Velocity > 3)
            return "A planet of the example has an initial velocity outside the admissible values, between 0.0 "
                   "and 3.0 units of the unperturbed circular velocity.";
        // The record keeps the radius in AU; the input window takes it as a
        // share of the star's.
        if (PlanetRadiusRatioOutside(b.Radius / e.StarRadius) != 0)
            return "A planet of the example has a radius outside the admissible values, between 0.05 and 1.0 of "
                   "the star radius.";
        // Angles are taken modulo a full turn, but values this large would
        // lose their degrees to rounding.
        if (std::fabs(b.Position) > 1e6 || std::fabs(b.Direction) > 1e6)
            return "An angle of the example lies far outside what the program can show.";
    }
    return std::nullopt;
}

std::optional<std::string> MultorbExampleRecord::Apply(const MultorbExamplePayload& e)
{
    // The module is untouched until Check passes.
    if (auto reason = Check(e)) return reason;
    M.PlanetCount = int(e.Planets.size());
    M.FrameCode = e.FrameCode;
    M.OsculatingOn = e.OsculatingOn;
    M.TimeMarks = e.TimeMarks;
    M.TracesOn = e.TracesOn;
    M.HelpTopic = e.HelpTopic;
    M.ZoomLevel = e.ZoomLevel;
    M.StarRadius = e.StarRadius;
    M.ResizeAll(-1);
    // The per-body arrays are sized with -1 first, then to the new planet count.
    M.ResizeAll(M.PlanetCount);
    for (int i = 1; i <= M.PlanetCount; ++i) {
        const PlanetEntry& b = e.Planets[size_t(i - 1)];
        M.EntryMass = b.Mass;
        M.EntryDistance = b.Distance;
        M.EntryPosition = b.Position;
        M.EntryVelocity = b.Velocity;
        M.EntryDirection = b.Direction;
        M.EntryRadiusRatio = b.Radius / M.StarRadius;
        // Each planet goes through the Entry fields and StorePlanet, with its radius turned back
        // into a share of the star radius.
        M.StorePlanet(i);
    }
    // The star, at index 0, gets mass 1 and the star radius after the planets are stored.
    M.Radius[0] = M.StarRadius;
    M.Mass[0] = 1;
    // With zero time marks, MarksPerYear keeps its previous value.
    if (M.TimeMarks > 0) M.MarksPerYear = M.TimeMarks;
    M.ComputeYear();
    M.SetInitialState();
    M.SetColors();
    return std::nullopt;
}

std::string MultorbExampleRecord::CheckExample(const orr::ExampleRecord& r) const
{
    // A payload of another type gives a reason instead of an exception; an empty string means the
    // values are acceptable.
    const auto* p = std::any_cast<MultorbExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    auto reason = Check(*p);
    return reason ? *reason : std::string();
}

std::string MultorbExampleRecord::ApplyExample(int, const orr::ExampleRecord& r)
{
    const auto* p = std::any_cast<MultorbExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    // The name and comment are kept even when Apply then refuses the values.
    AppliedName = r.Name;
    AppliedComment = r.Comment;
    auto reason = Apply(*p);
    return reason ? *reason : std::string();
}

} // namespace multorb
