// What the two common-point windows share: the entry of one orbit by its
// initial velocity, semimajor axis or period, with a box and a bar on the
// settings panel, and the list of orbits sorted by the quantity typed.
#pragma once

#include "ExperimentFrame.h"
#include "OrbitList.h"

#include <QLineEdit>

namespace harmo {

class CommonPointWindow : public ExperimentFrame {
    Q_OBJECT
public:
    CommonPointWindow(HARMOLAW_GLB& module, const FrameDesign& design, bool simultaneous);

    const bool Simultaneous;
    CommonList Orbits;
    CommonOrbit Entry;

    QLabel *Label_Input, *Label_Left, *Label_Left1, *Label_Right, *Label_Right1;
    QLineEdit* Text_Velocity;
    orr::HScrollBar* Scroll_Velocity;

    int OrbitCount() const override { return Orbits.Count(); }
    void PrintLaunchedValues() override
    {
        const CommonOrbit& o = Orbits[CurrentOrbit - 1];
        PrintHeaderValues(o.v, o.a, o.T);
    }
    void Mnu_Input_Click(int kind) override;
    void Mnu_Change_Click() override;
    void AddOrbit() override;
    void RemoveOrbit() override;
    void Scroll_Velocity_Change();
    void Text_Velocity_LostFocus();

protected:
    // The entry's labels for the quantity typed, and the values of the other two.
    void ShowInputLabels();
    void ShowDerived();
    // Velocity at load: the bar at 25400 (v = 1.27).
    void SetUpEntry();
    void ShowRows(const char* periodPattern = "#0.000");
    void PredictedCurves();
    void ComputeLayout();

private:
    const CommonBar& Bar() const;
    bool keepEntry_ = false;
    CommonBar bar_{};
};

} // namespace harmo
