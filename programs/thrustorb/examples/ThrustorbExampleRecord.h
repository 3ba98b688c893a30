// thrustorb's record in the example library (tag "$1", sets "manvr_1.dat",
// "manvr_2.dat", "manvr_3.dat"): the index of the last maneuver as the count
// line, then the options, the station and display heights, the drag, the
// boxes of both views and the timetable. Plain C++.
#pragma once

#include "ExampleHost.h"
#include "THRUSTORB2.h"

#include <functional>
#include <vector>

namespace thr {

// The most maneuvers an example keeps.
constexpr int MaxExampleManeuvers = 20;

struct ThrustorbExamplePayload {
    int16_t BrightHead = 0, PredictedCurve = -1, NaturalUnits = -1;
    int16_t TimeMarks = 0, RelMode = 0, HelpTopic = 10;
    float StationHeight = 1, MaxHeight = 1.094f, DragCoefficient = 0, AtmosphereHeight = 0;
    Bounds MainBounds, RelativeBounds;
    struct Maneuver {
        int32_t Time = -1;
        int16_t Direction = Forward;
        int16_t Reference = -1;
        double Impulse = 0;
    };
    std::vector<Maneuver> Maneuvers; // 0..LastManeuver
};

class ThrustorbExampleRecord : public orr::ExampleHost {
public:
    explicit ThrustorbExampleRecord(THRUSTORB2& module) : M(module) {}

    std::string Tag() const override { return "$1"; }
    std::array<std::string, 3> SetFiles() const override { return {"manvr_1.dat", "manvr_2.dat", "manvr_3.dat"}; }
    bool HasCountLine() const override { return true; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override;
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override;
    void CaptureExample(orr::ExampleRecord& r) override;
    std::string CheckExample(const orr::ExampleRecord& r) const override;
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override;
    void ExampleApplied(int index) override
    {
        if (Applied) Applied(index);
    }
    bool SoundsOn() const override { return Sounds ? Sounds() : false; }

    // The payload of the program's present state (what Create stores).
    ThrustorbExamplePayload Capture() const;
    static std::string Check(const ThrustorbExamplePayload& p);
    void Apply(const ThrustorbExamplePayload& p);

    THRUSTORB2& M;
    // The window's part: the timetable was cut to the maneuvers an example
    // keeps (the list follows, the user is told); the applied example goes
    // to the main window; the Sounds option.
    std::function<void(int kept)> TimetableShortened;
    std::function<void(int index)> Applied;
    std::function<bool()> Sounds;
};

} // namespace thr
