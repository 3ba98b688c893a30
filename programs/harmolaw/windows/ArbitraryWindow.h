// What the two arbitrary-orbit windows share: the entry of an orbit by its
// semimajor axis or its period and its eccentricity, each with a box and a
// bar on the settings panel, and the list of orbits sorted by size, each
// launched from its own pericentre.
#pragma once

#include "ExperimentFrame.h"
#include "OrbitList.h"

#include <QLineEdit>

namespace harmo {

struct EntryPlaces {
    long UpX, UpY, Up1X, Up1Y, Input2Y, EccsY, BarWidth, LeftX, LeftY, Left1Y, RightX, RightY, Right1Y;
};

class ArbitraryWindow : public ExperimentFrame {
    Q_OBJECT
public:
    ArbitraryWindow(HARMOLAW_GLB& module, const FrameDesign& design, const EntryPlaces& places, bool simultaneous);

    const bool Simultaneous;
    ArbitraryList Orbits;
    PericentreOrbit Entry; // a, v0, T, e, r0

    QLabel *Label_Input1, *Label_Up, *Label_Up1, *Label_Input2, *Label_Left, *Label_Left1, *Label_Right, *Label_Right1;
    QLineEdit *Text_Semiaxis, *Text_Eccs;
    orr::HScrollBar *Scroll_Semiaxis, *Scroll_Eccs;

    int OrbitCount() const override { return Orbits.Count(); }
    void PrintLaunchedValues() override
    {
        const PericentreOrbit& o = Orbits[CurrentOrbit - 1];
        PrintHeaderValues(o.v0, o.a, o.T);
    }
    void Mnu_Input_Click(int kind) override;
    void AddOrbit() override;
    void RemoveOrbit() override;
    void Scroll_Semiaxis_Change();
    void Scroll_Eccs_Change();
    void Text_Semiaxis_LostFocus();
    void Text_Eccs_LostFocus();
    // Resizing only pauses the run (the sequential window resumes it): nothing
    // is laid out again.
    void ResizeLoaded() override;

protected:
    // The semimajor-axis mode chosen as at load (the panel opens).
    void SetUpEntry();
    // The default entry (a = 3, circular) shown in the boxes and bars.
    void DefaultEntry();
    void ShowRows(const char* semiaxisPattern = "0.000");
    void ShowLabels();
    void ComputeLayout();
    void PredictedCurves();
    // The reference body's start place and its speed-1 arrow.
    Pixel ReferenceStartPlace() const;
    void ReferenceArrow();
    void ArrowFor(const PericentreOrbit& o, Pixel at);
    const char* BoxPattern() const { return Simultaneous ? "0.0#####" : "0.0######"; }
    const char* EccsPattern() const { return Simultaneous ? "0.0####" : "0.0######"; }

private:
    void Derive();
};

} // namespace harmo
