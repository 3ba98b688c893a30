/*
 * Moves examples between the THRUSTORB2 module and the example library. The write and read
 * functions keep one fixed line order: three option flags, time marks with mode and help topic,
 * four heights, eight box edges, then four lines for each maneuver. Any change must be made in
 * both functions. Capture and CaptureExample take the program's present state, Check tests every
 * field's range, and Apply and ApplyExample push a payload into the module and restart its
 * simulation. Flags are held as -1 for on and 0 for off.
 */
#include "ThrustorbExampleRecord.h"

#include "ExampleFile.h"

#include <cmath>

namespace thr {

namespace {
long flag(bool b) { return b ? -1 : 0; }
} // namespace

void ThrustorbExampleRecord::WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const
{
    // The reference form of any_cast throws std::bad_any_cast when the payload holds another type.
    const auto& p = std::any_cast<const ThrustorbExamplePayload&>(r.Payload);
    orr::WriteIntegerLine(f, {p.BrightHead, p.PredictedCurve, p.NaturalUnits});
    orr::WriteIntegerLine(f, {p.TimeMarks, p.RelMode, p.HelpTopic});
    for (float v : {p.StationHeight, p.MaxHeight, p.DragCoefficient, p.AtmosphereHeight})
        orr::WriteSingleLine(f, v);
    for (const Bounds* b : {&p.MainBounds, &p.RelativeBounds})
        for (float v : {b->MaxX, b->MinX, b->MaxY, b->MinY}) orr::WriteSingleLine(f, v);
    for (const auto& m : p.Maneuvers) {
        orr::WriteIntegerLine(f, {m.Time});
        orr::WriteIntegerLine(f, {m.Direction});
        orr::WriteIntegerLine(f, {m.Reference});
        orr::WriteDoubleLine(f, m.Impulse);
    }
}

orr::FileError ThrustorbExampleRecord::ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const
{
    // The count line holds the index of the last maneuver: an example keeps
    // one to twenty of them.
    if (r.Count < 0 || r.Count >= MaxExampleManeuvers) return orr::ExampleError(9);
    ThrustorbExamplePayload p;
    for (int16_t* n : {&p.BrightHead, &p.PredictedCurve, &p.NaturalUnits, &p.TimeMarks, &p.RelMode, &p.HelpTopic})
        if (!f.readInt(*n)) return f.error();
    for (float* v : {&p.StationHeight, &p.MaxHeight, &p.DragCoefficient, &p.AtmosphereHeight})
        if (!f.readSingle(*v)) return f.error();
    for (Bounds* b : {&p.MainBounds, &p.RelativeBounds})
        for (float* v : {&b->MaxX, &b->MinX, &b->MaxY, &b->MinY})
            if (!f.readSingle(*v)) return f.error();
    // Count + 1 maneuvers are read, each as time, direction, reference and impulse, the order of
    // the write function.
    p.Maneuvers.resize(size_t(r.Count) + 1);
    for (auto& m : p.Maneuvers)
        if (!f.readLong(m.Time) || !f.readInt(m.Direction) || !f.readInt(m.Reference) || !f.readNumber(m.Impulse))
            return f.error();
    r.Payload = p;
    return {};
}

ThrustorbExamplePayload ThrustorbExampleRecord::Capture() const
{
    ThrustorbExamplePayload p;
    p.BrightHead = int16_t(flag(M.BrightHead));
    p.PredictedCurve = int16_t(flag(M.PredictedCurve));
    p.NaturalUnits = int16_t(flag(M.NaturalUnits));
    p.TimeMarks = int16_t(flag(M.TimeMarks));
    // RelMode is 1 when the relative window is hidden, -1 when it is local and 0 otherwise.
    p.RelMode = int16_t(!M.RelShown ? 1 : M.RelLocal ? -1 : 0);
    // A created example gives the program's own help topic.
    p.HelpTopic = 10;
    p.StationHeight = float(M.StationHeight);
    p.MaxHeight = float(M.MaxHeight);
    p.DragCoefficient = float(M.DragCoefficient);
    p.AtmosphereHeight = float(M.AtmosphereHeight);
    p.MainBounds = M.MainBounds;
    p.RelativeBounds = M.RelativeBounds;
    // Only the first twenty maneuvers (indices 0..19) are captured, however long the timetable is.
    for (int i = 0; i <= std::min(M.LastManeuver(), MaxExampleManeuvers - 1); ++i) {
        const ManeuverEntry& e = M.Maneuvers[size_t(i)];
        p.Maneuvers.push_back({e.Time, e.Direction, int16_t(flag(e.Reference)), e.Impulse});
    }
    return p;
}

void ThrustorbExampleRecord::CaptureExample(orr::ExampleRecord& r)
{
    M.RelMode = !M.RelShown ? 1 : M.RelLocal ? -1 : 0;
    // The program keeps what the record holds, so that its timetable and the
    // stored example stay alike.
    if (M.LastManeuver() >= MaxExampleManeuvers) {
        M.Maneuvers.resize(MaxExampleManeuvers);
        M.ManeuverIndex = std::min(M.ManeuverIndex, M.LastManeuver());
        if (TimetableShortened) TimetableShortened(MaxExampleManeuvers);
    }
    const ThrustorbExamplePayload p = Capture();
    r.Count = int16_t(p.Maneuvers.size() - 1);
    r.Payload = p;
}

std::string ThrustorbExampleRecord::Check(const ThrustorbExamplePayload& p)
{
    // Only 0 and -1 count as flags.
    auto isFlag = [](int16_t v) { return v == 0 || v == -1; };
    if (!isFlag(p.BrightHead) || !isFlag(p.PredictedCurve) || !isFlag(p.NaturalUnits) || !isFlag(p.TimeMarks))
        return "An option of the example is neither on nor off.";
    if (p.RelMode < -1 || p.RelMode > 1) return "The example's relative-motion mode is out of range.";
    if (p.Maneuvers.empty() || p.Maneuvers.size() > size_t(MaxExampleManeuvers))
        return "The example's timetable has no room for its maneuvers.";
    for (const auto& m : p.Maneuvers) {
        if (m.Direction < 0 || m.Direction > 3) return "A maneuver's direction is out of range.";
        if (!isFlag(m.Reference)) return "A maneuver's reference is out of range.";
        // A time of -1, the Maneuver default, passes; lower times fail.
        if (m.Time < -1) return "A maneuver's time is out of range.";
        // The checks are written as negated ranges so that a NaN fails them too.
        if (!(m.Impulse >= 0 && m.Impulse <= 1.0001)) return "A maneuver's impulse is out of range.";
    }
    if (!(p.StationHeight >= 0.01f && p.StationHeight <= 5) || !(p.MaxHeight >= 0.01f && p.MaxHeight <= 10) ||
        !(p.DragCoefficient >= 0 && p.DragCoefficient <= 10) ||
        !(p.AtmosphereHeight >= 0 && p.AtmosphereHeight <= 0.1f))
        return "A height or the drag of the example is out of range.";
    // Each box needs finite edges and a positive width and height.
    for (const Bounds* b : {&p.MainBounds, &p.RelativeBounds})
        if (!(std::isfinite(b->MaxX) && std::isfinite(b->MinX) && std::isfinite(b->MaxY) && std::isfinite(b->MinY)) ||
            !(b->MaxX > b->MinX) || !(b->MaxY > b->MinY))
            return "A view box of the example is empty.";
    return {};
}

std::string ThrustorbExampleRecord::CheckExample(const orr::ExampleRecord& r) const
{
    // The pointer form of any_cast gives null on a type mismatch, so a foreign payload gets a
    // message instead of an exception.
    const auto* p = std::any_cast<ThrustorbExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    return Check(*p);
}

void ThrustorbExampleRecord::Apply(const ThrustorbExamplePayload& p)
{
    // Any non-zero flag is taken as on, so Apply accepts more than Check does.
    M.BrightHead = p.BrightHead != 0;
    M.PredictedCurve = p.PredictedCurve != 0;
    M.NaturalUnits = p.NaturalUnits != 0;
    M.TimeMarks = p.TimeMarks != 0;
    M.RelMode = p.RelMode;
    M.HelpTopic = p.HelpTopic;
    M.StationHeight = p.StationHeight;
    M.MaxHeight = p.MaxHeight;
    M.DragCoefficient = p.DragCoefficient;
    M.AtmosphereHeight = p.AtmosphereHeight;
    M.MainBounds = p.MainBounds;
    M.RelativeBounds = p.RelativeBounds;
    M.Maneuvers.clear();
    for (const auto& m : p.Maneuvers) M.Maneuvers.push_back({m.Time, m.Direction, m.Reference != 0, m.Impulse});
    // The derived heights and drag settings are recomputed from the new values before
    // ReproduceMode is set and the simulation restarts.
    M.MeasureHeights();
    M.SetDragLimit();
    M.RenewDragOn();
    M.ReproduceMode = true;
    M.ResetSimulation();
}

std::string ThrustorbExampleRecord::ApplyExample(int index, const orr::ExampleRecord& r)
{
    const auto* p = std::any_cast<ThrustorbExamplePayload>(&r.Payload);
    if (!p) return "The example holds no values of this program.";
    (void)index;
    Apply(*p);
    return {};
}

} // namespace thr
