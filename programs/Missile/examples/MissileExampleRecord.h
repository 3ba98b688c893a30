// The missiles' record in the example library (tag "$$$", sets
// "missl_p1.dat", "missl_p2.dat", "missl_p3.dat"): the options, the help
// topic, the atmosphere and the launches an example keeps after its
// comment, written and read in the file's forms, captured from the model
// and applied to it. Plain C++.
#pragma once

#include "ExampleHost.h"
#include "MIS_AIR1.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mis {

struct MissileExamplePayload {
    bool AutoScaling = true, BrightHead = true, PredictedCurve = true;
    bool NaturalUnits = true, Sequential = true, TimeMarks = false;
    int HelpTopic = 5;
    double AtmosphereHeight = 0.02;
    std::vector<LaunchEntry> Launches; // 1..20
};

class MissileExampleRecord : public orr::ExampleHost {
public:
    explicit MissileExampleRecord(MIS_AIR1& module) : M(module) {}

    std::string Tag() const override { return "$$$"; }
    std::array<std::string, 3> SetFiles() const override { return {"missl_p1.dat", "missl_p2.dat", "missl_p3.dat"}; }
    bool HasCountLine() const override { return true; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override;
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override;
    void CaptureExample(orr::ExampleRecord& r) override;
    std::string CheckExample(const orr::ExampleRecord& r) const override;
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override;
    void ExampleApplied(int index) override;
    bool SoundsOn() const override { return Sounds && Sounds(); }

    // The model side of Create: every launch of the list (the record holds
    // all twenty a list can have) and the options.
    MissileExamplePayload Capture() const;
    // Nothing when the values are ones the program can fly, else the reason.
    static std::optional<std::string> Check(const MissileExamplePayload& e);
    // The model takes the launches, the options, the help topic and the air.
    void Apply(const MissileExamplePayload& e);

    MIS_AIR1& M;
    // The hand-over to the main window's hook after an apply.
    std::function<void()> Applied;
    std::function<bool()> Sounds;
};

} // namespace mis
