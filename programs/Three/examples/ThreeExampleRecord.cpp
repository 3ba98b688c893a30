/*
 * Moves an example's sixteen values between the library file, a ThreeExamplePayload and the THREEL
 * module. Writing puts two integer lines of four values each, with flags as -1 or 0, followed by
 * eight doubles one per line, and reading takes them back in the same order. Create runs
 * PrepareCapture and then CaptureExample. OK runs ApplyExample, which checks the values on a copy
 * of the module before the real module takes them, so a refused example leaves the module as it
 * was.
 */
#include "ThreeExampleRecord.h"

#include "ExampleFile.h"

#include <cmath>

namespace three {

namespace {

// -1 stands for true and 0 for false. Reading accepts any nonzero value as true.
long flag(bool b) { return b ? -1 : 0; }

// The sixteen values into the module's variables of the same names.
void TakeValues(THREEL& m, const ThreeExamplePayload& e)
{
    m.Options.BrightHead = e.BrightHead;
    m.Options.TracesOn = e.TracesOn;
    m.Options.OsculatingOn = e.OsculatingOn;
    m.HelpTopic = e.HelpTopic;
    m.SetTimeMarks(e.TimeMarks);
    m.Windows.ViewWindow = e.ViewWindow;
    m.Windows.ExtraWindows = e.ExtraWindows;
    m.PlanetFrame = e.PlanetFrame;
    m.MassRatio = e.MassRatio;
    m.PlanetVelocity() = e.PlanetVelocity;
    m.SatelliteDistance() = e.SatelliteDistance;
    m.SatelliteAngle() = e.SatelliteAngle;
    m.SatelliteVelocity() = e.SatelliteVelocity;
    m.VelocityDirection = e.VelocityDirection;
    m.PlanetRadius() = e.PlanetRadius;
    m.StarRadius() = e.StarRadius;
    // The record keeps no unit: a speed in the planet's frame is in the
    // satellite's own unit, as Create stores it.
    m.SatelliteUnits = true;
}

} // namespace

void ThreeExampleRecord::WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const
{
    const auto& p = std::any_cast<const ThreeExamplePayload&>(r.Payload);
    orr::WriteIntegerLine(f, {flag(p.BrightHead), flag(p.TracesOn), flag(p.OsculatingOn), p.HelpTopic});
    orr::WriteIntegerLine(f, {flag(p.TimeMarks), p.ViewWindow, p.ExtraWindows, p.PlanetFrame});
    for (double v : {p.MassRatio, p.PlanetVelocity, p.SatelliteDistance, p.SatelliteAngle, p.SatelliteVelocity,
                     p.VelocityDirection, p.PlanetRadius, p.StarRadius})
        orr::WriteDoubleLine(f, v);
}

orr::FileError ThreeExampleRecord::ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const
{
    ThreeExamplePayload p;
    // Each value is read into a 16-bit integer. On the first failed read the file's error is
    // returned, and r keeps its old payload, since it is assigned only at the end.
    int16_t bright = 0, traces = 0, oscul = 0, topic = 0, marks = 0, view = 0, extra = 0, frame = 0;
    for (int16_t* n : {&bright, &traces, &oscul, &topic, &marks, &view, &extra, &frame})
        if (!f.readInt(*n)) return f.error();
    p.BrightHead = bright != 0;
    p.TracesOn = traces != 0;
    p.OsculatingOn = oscul != 0;
    p.HelpTopic = topic;
    p.TimeMarks = marks != 0;
    p.ViewWindow = view;
    p.ExtraWindows = extra;
    p.PlanetFrame = frame;
    for (double* v : {&p.MassRatio, &p.PlanetVelocity, &p.SatelliteDistance, &p.SatelliteAngle,
                      &p.SatelliteVelocity, &p.VelocityDirection, &p.PlanetRadius, &p.StarRadius})
        if (!f.readNumber(*v)) return f.error();
    r.Payload = p;
    return {};
}

void ThreeExampleRecord::PrepareCapture()
{
    // The option codes are brought up to date from the flags before the capture, and the topic is
    // reset so that the new example and the program share topic 8.
    M.EncodeOptionCodes();
    M.HelpTopic = 8;
}

void ThreeExampleRecord::CaptureExample(orr::ExampleRecord& r) { r.Payload = Capture(); }

ThreeExamplePayload ThreeExampleRecord::Capture() const
{
    ThreeExamplePayload e;
    e.BrightHead = M.Options.BrightHead;
    e.TracesOn = M.Options.TracesOn;
    e.OsculatingOn = M.Options.OsculatingOn;
    e.HelpTopic = M.HelpTopic;
    e.TimeMarks = M.TimeMarksOn();
    e.ViewWindow = M.Windows.ViewWindow;
    e.ExtraWindows = M.Windows.ExtraWindows;
    e.PlanetFrame = M.PlanetFrame;
    e.MassRatio = M.MassRatio;
    e.PlanetVelocity = M.PlanetVelocity();
    e.SatelliteDistance = M.SatelliteDistance();
    e.SatelliteAngle = M.SatelliteAngle();
    e.SatelliteVelocity = M.SatelliteVelocity();
    e.VelocityDirection = M.VelocityDirection;
    e.PlanetRadius = M.PlanetRadius();
    e.StarRadius = M.StarRadius();

    // A speed entered in the planet's circular velocity becomes the same
    // speed in the satellite's circular velocity about the planet.
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction, d = M.SatelliteDistance();
    if (M.StartGeo && !M.SatelliteUnits && mu2 >= MinPlanetFractionForSatelliteUnits && d > 0)
        e.SatelliteVelocity = M.SatelliteVelocity() * mu1 / std::sqrt(mu2 / d);
    return e;
}

std::optional<std::string> ThreeExampleRecord::Check(const ThreeExamplePayload& e) const
{
    if (e.PlanetFrame != StartFrameGeo && e.PlanetFrame != StartFrameHelio && e.PlanetFrame != StartFrameCenter)
        return "The example gives the start of the satellite in an unknown frame of reference.";
    // The checks run on a copy in the same order Apply uses on the module, so the verdict matches
    // what OK would compute.
    THREEL t = M;
    TakeValues(t, e);
    t.DecodeOptionCodes();
    t.FollowMassRatio();
    return CheckStartParameters(t);
}

std::optional<std::string> ThreeExampleRecord::Apply(const ThreeExamplePayload& e)
{
    if (auto reason = Check(e)) return reason;
    TakeValues(M, e);
    M.DecodeOptionCodes();
    // The start needs the mass fractions of the new mass ratio.
    M.FollowMassRatio();
    M.ComputeInitialConditions();
    M.ComputeRunParameters();
    M.SetInitialState();
    return std::nullopt;
}

std::string ThreeExampleRecord::CheckExample(const orr::ExampleRecord& r) const
{
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    const auto* p = std::any_cast<ThreeExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    auto reason = Check(*p);
    return reason ? *reason : std::string();
}

// The index is not used; only the record's payload matters.
std::string ThreeExampleRecord::ApplyExample(int, const orr::ExampleRecord& r)
{
    const auto* p = std::any_cast<ThreeExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    auto reason = Apply(*p);
    return reason ? *reason : std::string();
}

} // namespace three
