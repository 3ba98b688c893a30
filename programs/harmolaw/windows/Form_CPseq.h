// Common initial point, sequential launch: the orbits of the list leave the
// common start point one after another, each for one of its periods beside a
// reference body on the circle, which stays where the period ended.
#pragma once

#include "CommonPointWindow.h"

namespace harmo {

class Form_CPseq : public CommonPointWindow {
    Q_OBJECT
public:
    explicit Form_CPseq(HARMOLAW_GLB& module);

    void Form_Load(int commandLine) override;
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Ok_Click() override { SeqOk(); }
    void AdvanceAnimation() override
    {
        if (SeqTick("#0.000")) EndOfLaunch();
    }
    void RedrawScene() override;
    void DrawHeads() override { SeqHeads(); }
    void LoadDefaultOrbits() override;
    void SkyChanged() override { SeqRedraw(); }
    void PrepareLaunch() override;

private:
    void EndOfLaunch();
};

FrameDesign CommonSeqDesign();

} // namespace harmo
