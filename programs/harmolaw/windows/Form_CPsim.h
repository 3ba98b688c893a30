// Common initial point, simultaneous launch: every orbit of the list leaves
// the common start point at once, beside the reference body, and runs on
// without end; orbits whose periods are in simple ratios meet again.
#pragma once

#include "CommonPointWindow.h"

namespace harmo {

class Form_CPsim : public CommonPointWindow {
    Q_OBJECT
public:
    explicit Form_CPsim(HARMOLAW_GLB& module);

    QAction *Mnu_Multiple, *Mnu_Long;
    // The pause after every step: DelayCount x 40 rounds of a nanosecond.
    int DelayCount = 200;

    void Form_Load(int commandLine) override;
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Ok_Click() override;
    void AdvanceAnimation() override;
    void RedrawScene() override;
    void DrawHeads() override { AllHeads(); }
    void LoadDefaultOrbits() override;
    void SkyChanged() override { RedrawScene(); }
    bool EndsProgramOnClose() const override { return CommandLine == 1 || CommandLine == 4; }
    bool UnloadsOnCloseBox() const override { return false; }
    void PrepareAllBodies();
    void Mnu_Multiple_Click();
    void Mnu_Long_Click();

private:
    void ApplySet(std::vector<CommonOrbit> set);
};

FrameDesign CommonSimDesign();

} // namespace harmo
