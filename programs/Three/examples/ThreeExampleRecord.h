// Three's record in the example library: the sixteen values an example keeps
// after its comment (tag "$2", sets "three_1.dat", "three_2.dat",
// "three_3.dat"), written and read in the file's forms, captured from the
// module and applied to it. Plain C++.
//
// The particular solutions of the program (satellites at the libration
// points and the like) exist only as records of the shipped sets.
#pragma once

#include "ExampleHost.h"
#include "THREEL.h"

#include <optional>
#include <string>

namespace three {

// The values an example stores (flags as booleans; the file holds -1 and 0).
struct ThreeExamplePayload {
    bool BrightHead = false;
    bool TracesOn = true;
    bool OsculatingOn = true;
    int HelpTopic = 8;      // topic of the view windows' "Help on Physics"
    bool TimeMarks = true;  // a mark every month
    int ViewWindow = 0;     // 0 Helio, 1 Planet, 2 Cen, 3 HelCen, 4 HelGeo, 5 GeoCen
    int ExtraWindows = 3;   // 0 none, 1 Geo, 2 Hel, 3 both
    int PlanetFrame = StartFrameGeo;
    double MassRatio = 0.3333333333333333;
    double PlanetVelocity = 1.08;
    double SatelliteDistance = 0.3;
    double SatelliteAngle = 0;
    double SatelliteVelocity = 1;
    double VelocityDirection = 90;
    double PlanetRadius = 0.015;
    double StarRadius = 0.025;
};

class ThreeExampleRecord : public orr::ExampleHost {
public:
    explicit ThreeExampleRecord(THREEL& module) : M(module) {}

    std::string Tag() const override { return "$2"; }
    std::array<std::string, 3> SetFiles() const override { return {"three_1.dat", "three_2.dat", "three_3.dat"}; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override;
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override;
    // Create: the option codes from the flags; a new example has help topic
    // 8, which also becomes the program's.
    void PrepareCapture() override;
    void CaptureExample(orr::ExampleRecord& r) override;
    std::string CheckExample(const orr::ExampleRecord& r) const override;
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override;
    void SetAutoRun(int value) override { M.AutoRun = value; }
    bool SoundsOn() const override { return M.Options.SoundsOn; }

    // The model side of Create: the module's current values. A speed given
    // in the planet's frame is stored in the satellite's own unit (its
    // circular velocity about the planet, or the planet's circular velocity
    // for a planet too light for that unit), the unit an applied example is
    // read in.
    ThreeExamplePayload Capture() const;
    // Nothing when the values give a defined run, else the reason. The
    // module is not changed.
    std::optional<std::string> Check(const ThreeExamplePayload& e) const;
    // The model side of OK: checks the values; when they hold, the module
    // takes all sixteen, the help topic becomes the program's, the codes
    // become flags, and the start, the run parameters and the run are reset
    // from them. A refusal changes nothing and returns the reason.
    std::optional<std::string> Apply(const ThreeExamplePayload& e);

    THREEL& M;
};

} // namespace three
