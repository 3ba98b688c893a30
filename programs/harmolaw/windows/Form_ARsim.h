// Arbitrary orbits, all at once or one by one: all the orbits of the list
// leave their pericentres together beside the reference body and run without
// end, with a time mark every reference period; or, one by one, each runs for
// one of its periods and the next waits for Go.
#pragma once

#include "ArbitraryWindow.h"

#include <QRadioButton>

namespace harmo {

class Form_ARsim : public ArbitraryWindow {
    Q_OBJECT
public:
    explicit Form_ARsim(HARMOLAW_GLB& module);

    QRadioButton *Option_Sim, *Option_Seq;
    QLabel *Label6, *Label7;
    QAction *Mnu_Ex_Circular, *Mnu_Ex_Equal;
    bool SequentialMode = false;

    void Form_Load(int commandLine) override;
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Ok_Click() override;
    void AdvanceAnimation() override;
    void RedrawScene() override;
    void DrawHeads() override;
    void LoadDefaultOrbits() override;
    void SkyChanged() override { RedrawScene(); }
    bool EndsProgramOnClose() const override { return CommandLine == 2 || CommandLine == 3 || CommandLine == 5; }
    bool UnloadsOnCloseBox() const override { return false; }
    void PrepareAllBodies();
    void PrepareLaunch();
    void Mnu_Ex_Equal_Click();
    void Mnu_Ex_Circular_Click();

private:
    void AdvanceAllBodies();
    void AdvanceOneByOne();
    void EndOfLaunch();
    void ApplyExample(std::vector<PericentreOrbit> set);
};

FrameDesign ArbitrarySimDesign();

} // namespace harmo
