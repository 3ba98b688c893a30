// multorb's record in the example library (tag "$1$", sets "multorb1.dat",
// "multorb2.dat", "multorb3.dat"): a whole system of up to 19 planets with
// the options it is shown with, written and read in the file's forms,
// captured from the module and applied to it. Plain C++.
#pragma once

#include "ExampleHost.h"
#include "MULTORB.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace multorb {

// The most planets a record holds.
constexpr int MaxExamplePlanets = 19;

struct PlanetEntry {
    double Mass = 0;      // star masses
    double Distance = 1;  // AU
    double Position = 0;  // degrees from +y towards +x
    double Velocity = 1;  // units of the circular velocity at the distance
    double Direction = -90; // degrees from the radius vector
    double Radius = 0.003; // AU, not a ratio
};

struct MultorbExamplePayload {
    int FrameCode = 1;
    bool OsculatingOn = true;
    int TimeMarks = 6;
    bool TracesOn = true;
    int HelpTopic = 9;
    int ZoomLevel = 0;
    double StarRadius = 0.03;
    std::vector<PlanetEntry> Planets; // planets 1..n
};

class MultorbExampleRecord : public orr::ExampleHost {
public:
    explicit MultorbExampleRecord(MULTORB& module) : M(module) {}

    std::string Tag() const override { return "$1$"; }
    std::array<std::string, 3> SetFiles() const override { return {"multorb1.dat", "multorb2.dat", "multorb3.dat"}; }
    bool HasCountLine() const override { return true; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override;
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override;
    void CaptureExample(orr::ExampleRecord& r) override;
    std::string CheckExample(const orr::ExampleRecord& r) const override;
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override;
    void ExampleApplied(int index) override
    {
        if (OnApplied) OnApplied(index);
    }
    void ReturnToProgram() override
    {
        if (OnReturn) OnReturn();
    }
    bool SoundsOn() const override { return M.SoundsOn; }

    // The module's system and options as a record (at most 19 planets: the
    // caller refuses a larger system).
    MultorbExamplePayload Capture() const;
    // Nothing when the module can take the values, else the reason.
    static std::optional<std::string> Check(const MultorbExamplePayload& e);
    // The model side of applying: the values into the module, every
    // per-body array sized anew, the year, the start and the colours. A
    // refusal changes nothing and returns the reason.
    std::optional<std::string> Apply(const MultorbExamplePayload& e);

    // The window's hand-over after an apply, and after Cancel or Close.
    std::function<void(int)> OnApplied;
    std::function<void()> OnReturn;

    MULTORB& M;
    // The name and comment of the example applied last.
    std::string AppliedName, AppliedComment;
};

} // namespace multorb
