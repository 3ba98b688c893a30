#include "Form_Helio.h"


namespace orr::frames::views {

Form_Helio::Form_Helio(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Helio::RedrawScene()
{
    Begin();
    RedrawHeavierPane(panes[0]);
}

// Where the window redraws at each activation, its hook redraws only after a
// reset; otherwise the hook is the others' with the counter at 0 until the
// run is taken up.
void Form_Helio::hook()
{
    Command_Go->setEnabled(true);
    if (!design.hookEndsWithoutReset) {
        Label_Years->setText(QStringLiteral("0"));
        ViewWindow::hook();
        return;
    }
    ShowCounter();
    const bool kept = M.Portrait;
    TakeUpOptionChecks();
    SizePanes();
    ChooseLayout();
    if (M.Portrait == kept && !M.NewSettings) return;
    M.SetInitialState();
    ShowCounter();
    RedrawScene();
    ShowWantedSmallWindows(false);
    M.NewSettings = false;
}

} // namespace orr::frames::views
