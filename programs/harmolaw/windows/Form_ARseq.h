// Arbitrary orbits, sequential launch: each orbit of the list leaves its own
// pericentre for one of its periods beside a reference body on the circle;
// where the reference body stands when the period ends shows the period in
// reference periods, whatever the eccentricity.
#pragma once

#include "ArbitraryWindow.h"

namespace harmo {

class Form_ARseq : public ArbitraryWindow {
    Q_OBJECT
public:
    explicit Form_ARseq(HARMOLAW_GLB& module);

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

FrameDesign ArbitrarySeqDesign();

} // namespace harmo
