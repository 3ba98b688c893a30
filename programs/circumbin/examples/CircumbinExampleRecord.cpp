/*
 * Turns circumbin's example payload into the library's file lines and back. It checks a stored
 * example against the start rules and passes capture and apply on to the module. Writing and
 * reading keep one order: the region code, the three flags, the four window and frame codes, then
 * the eight numbers, one per line.
 */
#include "CircumbinExampleRecord.h"

#include "ExampleFile.h"

namespace circumbin {

namespace {
// True is written as -1 and false as 0. Reading takes any nonzero value as true.
long flag(bool b) { return b ? -1 : 0; }
} // namespace

void CircumbinExampleRecord::WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const
{
    // This form of any_cast throws std::bad_any_cast if the payload holds another type.
    const auto& p = std::any_cast<const CircumbinExamplePayload&>(r.Payload);
    orr::WriteIntegerLine(f, {p.AutoRegion});
    orr::WriteIntegerLine(f, {flag(p.BrightHead), flag(p.TracesOn), flag(p.OsculatingOn)});
    orr::WriteIntegerLine(f, {p.TimeMarks, p.ViewWindow, p.ExtraWindows, p.PlanetFrame});
    for (double v : {p.MassRatio, p.StarVelocity, p.PlanetDistance, p.PlanetAngle, p.PlanetVelocity,
                     p.VelocityDirection, p.LighterStarRadius, p.HeavierStarRadius})
        orr::WriteDoubleLine(f, v);
}

orr::FileError CircumbinExampleRecord::ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const
{
    CircumbinExamplePayload p;
    int16_t autoRegion = 0, bright = 0, traces = 0, oscul = 0, marks = 0, view = 0, extra = 0, frame = 0;
    // The eight integers are read in the order the three integer lines were written. The first
    // failed read returns the file's error and leaves r unchanged.
    for (int16_t* n : {&autoRegion, &bright, &traces, &oscul, &marks, &view, &extra, &frame})
        if (!f.readInt(*n)) return f.error();
    p.AutoRegion = autoRegion;
    p.BrightHead = bright != 0;
    p.TracesOn = traces != 0;
    p.OsculatingOn = oscul != 0;
    p.TimeMarks = marks;
    p.ViewWindow = view;
    p.ExtraWindows = extra;
    p.PlanetFrame = frame;
    for (double* v : {&p.MassRatio, &p.StarVelocity, &p.PlanetDistance, &p.PlanetAngle, &p.PlanetVelocity,
                      &p.VelocityDirection, &p.LighterStarRadius, &p.HeavierStarRadius})
        if (!f.readNumber(*v)) return f.error();
    // r.Payload is set only after all sixteen values were read. An empty FileError means success.
    r.Payload = p;
    return {};
}

void CircumbinExampleRecord::PrepareCapture() { M.EncodeOptionCodes(); }

void CircumbinExampleRecord::CaptureExample(orr::ExampleRecord& r) { r.Payload = M.CaptureExample(); }

std::string CircumbinExampleRecord::CheckExample(const orr::ExampleRecord& r) const
{
    // The pointer form of any_cast gives null when the payload is not circumbin's. Only the nine
    // start values are checked, not the options or the window codes. An empty string means the
    // example holds.
    const auto* p = std::any_cast<CircumbinExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    StartParameters s;
    s.MassRatio = p->MassRatio;
    s.StarVelocity = p->StarVelocity;
    s.PlanetDistance = p->PlanetDistance;
    s.PlanetAngle = p->PlanetAngle;
    s.PlanetVelocity = p->PlanetVelocity;
    s.VelocityDirection = p->VelocityDirection;
    s.LighterStarRadius = p->LighterStarRadius;
    s.HeavierStarRadius = p->HeavierStarRadius;
    s.PlanetFrame = p->PlanetFrame;
    auto reason = CheckStartParameters(s);
    return reason ? *reason : std::string();
}

std::string CircumbinExampleRecord::ApplyExample(int, const orr::ExampleRecord& r)
{
    const auto* p = std::any_cast<CircumbinExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    auto reason = M.ApplyExample(*p);
    return reason ? *reason : std::string();
}

} // namespace circumbin
