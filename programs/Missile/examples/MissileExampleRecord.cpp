/*
 * Converts a missile example between the model, an in-memory payload and the example file. Writing
 * puts out six option flags as -1 or 0 on two lines, then the help topic and the atmosphere
 * height, then five numbers per launch. Reading takes the same items in the same order, rejects
 * anything that is not a flag, and runs Check on the whole payload before storing it in the
 * record. Capture and Apply copy the same fields between the payload and the model, and
 * ApplyExample checks a record before applying it.
 */
#include "MissileExampleRecord.h"

#include "ExampleFile.h"

#include <cmath>

namespace mis {

namespace {

// Booleans are written as -1 and 0 (see the flag lambda below), so only those two codes are
// accepted.
bool isFlag(int16_t n) { return n == -1 || n == 0; }

// isfinite rejects NaN and infinities before the inclusive range test.
bool within(double x, double lo, double hi) { return std::isfinite(x) && x >= lo && x <= hi; }

// Content errors carry number 13, the same number CheckExample passes to ExampleError, with the
// reason appended to the text.
orr::FileError refused(const std::string& why)
{
    orr::FileError e;
    e.number = 13;
    e.text = "Corrupted example record: " + why;
    return e;
}

} // namespace

void MissileExampleRecord::WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const
{
    const auto& p = std::any_cast<const MissileExamplePayload&>(r.Payload);
    // Yields long so that the values fit WriteIntegerLine. For example, true, false, true gives
    // -1, 0, -1.
    auto flag = [](bool b) { return b ? -1L : 0L; };
    orr::WriteIntegerLine(f, {flag(p.AutoScaling), flag(p.BrightHead), flag(p.PredictedCurve)});
    orr::WriteIntegerLine(f, {flag(p.NaturalUnits), flag(p.Sequential), flag(p.TimeMarks)});
    orr::WriteIntegerLine(f, {long(p.HelpTopic)});
    orr::WriteDoubleLine(f, p.AtmosphereHeight);
    // Five values per launch in a fixed order that ReadExamplePayload must mirror. Four launches
    // give twenty lines.
    for (const LaunchEntry& e : p.Launches)
        for (double v : {e.Latitude, e.LaunchAngle, e.Height, e.Velocity, e.DragCoefficient}) orr::WriteDoubleLine(f, v);
}

orr::FileError MissileExampleRecord::ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const
{
    // A count outside the list's 1..20 is no record of this program: it is
    // refused before anything is read for it.
    if (r.Count < 1 || r.Count > MaxLaunches) return refused("launch count " + std::to_string(r.Count));
    MissileExamplePayload p;
    // The six flags are read in the order they were written: three options, then three more.
    int16_t flags[6] = {};
    for (int16_t& n : flags) {
        // A failed read returns the file's own error, not a corruption report.
        if (!f.readInt(n)) return f.error();
        if (!isFlag(n)) return refused("option code " + std::to_string(n));
    }
    p.AutoScaling = flags[0] != 0;
    p.BrightHead = flags[1] != 0;
    p.PredictedCurve = flags[2] != 0;
    p.NaturalUnits = flags[3] != 0;
    p.Sequential = flags[4] != 0;
    p.TimeMarks = flags[5] != 0;
    // The topic is read as a 16-bit integer and widened. Its range is checked later, in Check.
    int16_t topic = 0;
    if (!f.readInt(topic)) return f.error();
    p.HelpTopic = topic;
    if (!f.readNumber(p.AtmosphereHeight)) return f.error();
    // The number of launches comes from the record's count, which has already been bounded to
    // 1..MaxLaunches above.
    for (int i = 0; i < r.Count; ++i) {
        LaunchEntry e;
        for (double* v : {&e.Latitude, &e.LaunchAngle, &e.Height, &e.Velocity, &e.DragCoefficient})
            if (!f.readNumber(*v)) return f.error();
        p.Launches.push_back(e);
    }
    // Nothing is stored in r until the whole payload passes, so a rejected record keeps its
    // previous payload.
    if (auto why = Check(p)) return refused(*why);
    r.Payload = p;
    return {};
}

// Returns the first failing reason in this order: launch count, help topic, atmosphere, then each
// launch in turn. For example, a launch with Velocity 2.5 returns "velocity of a launch", and a
// NaN latitude fails the angle test.
std::optional<std::string> MissileExampleRecord::Check(const MissileExamplePayload& e)
{
    if (e.Launches.empty() || e.Launches.size() > MaxLaunches)
        return "launch count " + std::to_string(e.Launches.size());
    if (e.HelpTopic < 1 || e.HelpTopic > 9999) return "help topic " + std::to_string(e.HelpTopic);
    if (!within(e.AtmosphereHeight, 0, 1)) return "height of the atmosphere";
    for (const LaunchEntry& l : e.Launches) {
        if (!within(l.Latitude, -180, 180) || !within(l.LaunchAngle, -180, 180)) return "angle of a launch";
        if (!within(l.Height, 0, 20)) return "height of a launch";
        if (!within(l.Velocity, 0, 2)) return "velocity of a launch";
        if (!within(l.DragCoefficient, 0, 10)) return "drag coefficient of a launch";
    }
    return std::nullopt;
}

// Each LaunchRow is pushed into a vector of LaunchEntry, so only the entry part is kept. Radians
// and orbit elements are rebuilt by MakeRow when the example is applied.
MissileExamplePayload MissileExampleRecord::Capture() const
{
    MissileExamplePayload p;
    p.AutoScaling = M.AutoScaling;
    p.BrightHead = M.BrightHead;
    p.PredictedCurve = M.PredictedCurve;
    p.NaturalUnits = M.NaturalUnits;
    p.Sequential = M.Sequential;
    p.TimeMarks = M.TimeMarks;
    p.HelpTopic = M.HelpTopic;
    p.AtmosphereHeight = M.AtmosphereHeight;
    for (const LaunchRow& r : M.Launches) p.Launches.push_back(r);
    return p;
}

void MissileExampleRecord::CaptureExample(orr::ExampleRecord& r)
{
    MissileExamplePayload p = Capture();
    // The count line comes from the launch list's size, which AddLaunch keeps at or below
    // MaxLaunches.
    r.Count = int16_t(p.Launches.size());
    r.Payload = std::move(p);
}

std::string MissileExampleRecord::CheckExample(const orr::ExampleRecord& r) const
{
    // The pointer form of any_cast yields null instead of throwing when the payload is of another
    // type.
    const auto* p = std::any_cast<MissileExamplePayload>(&r.Payload);
    if (!p) return orr::ExampleError(13).text;
    if (auto why = Check(*p)) return *why;
    return {};
}

// Atmosphere and launches go through setters: SetAtmosphere also updates the drag limit radius,
// and SetLaunches rebuilds the rows and resets the current and scale launches. IncludeCentre is
// cleared, so ComputeLayout starts its box at the first launch point.
void MissileExampleRecord::Apply(const MissileExamplePayload& e)
{
    M.AutoScaling = e.AutoScaling;
    M.BrightHead = e.BrightHead;
    M.PredictedCurve = e.PredictedCurve;
    M.NaturalUnits = e.NaturalUnits;
    M.Sequential = e.Sequential;
    M.TimeMarks = e.TimeMarks;
    M.HelpTopic = e.HelpTopic;
    M.SetAtmosphere(e.AtmosphereHeight);
    M.SetLaunches(e.Launches);
    M.IncludeCentre = false;
}

// The index is not used. The reference any_cast below cannot throw, because CheckExample has just
// confirmed the payload's type.
std::string MissileExampleRecord::ApplyExample(int, const orr::ExampleRecord& r)
{
    const std::string why = CheckExample(r);
    if (!why.empty()) return why;
    Apply(std::any_cast<const MissileExamplePayload&>(r.Payload));
    return {};
}

void MissileExampleRecord::ExampleApplied(int)
{
    if (Applied) Applied();
}

} // namespace mis
