#include "PrintJobHost.h"

#include "FramesModule.h"
#include "Dialogs.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "Printer.h"
#include "ViewSet.h"
#include "ViewWindow.h"

namespace orr::frames {

PrintJobHost::PrintJobHost(RestrictedModule& module, ViewSet& views, std::function<void()> showSettings,
                           const PrintRunProfile& profile)
    : Run(module, profile), Data(module, profile), M(module), views_(views), showSettings_(std::move(showSettings)),
      P(profile)
{
    dialog_ = std::make_unique<printjob::PrintSet>(P.Dialog, Hooks, makeHost());
}

PrintJobHost::~PrintJobHost() = default;

printjob::ReRunHost PrintJobHost::makeHost()
{
    printjob::ReRunHost h;
    h.StartPrintRun = [this](printjob::PrintSet& d) {
        Run.Start(d.Page(), PrintArea{d.PrintLeft, d.PrintTop, d.PrintWidth, d.PrintHeight}, d.PrintThickness);
    };
    h.StepPrintRun = [this](printjob::PrintSet& d) { return Run.StepPrintRun(d.Page()); };
    h.DrawFinalMarks = [this](printjob::PrintSet& d) { Run.DrawFinalMarks(d.Page()); };
    h.PrintEndStep = [this] { return M.Clock.PrintEndStep; };
    h.Period = [this] {
        return printjob::PrintedPeriod{M.Clock.RevolutionCount, M.Clock.SectionCount, M.Clock.PrintEndRevolutions,
                                       M.Clock.PrintEndSection};
    };
    h.Legend = [this] {
        const int frame = static_cast<int>(Run.PrintFrame.value_or(Frame::Heavier));
        return printjob::LegendTexts{P.LegendPlanet, P.LegendStars[frame]};
    };
    h.ParameterValues = [this] {
        auto f = [](double x, const char* pattern) { return QString::fromStdString(orr::Format(x, pattern)); };
        return QStringLiteral("(mass ratio m/M = ") + f(M.MassRatio, "0.00#") +
               QStringLiteral(",  planet's velocity  ") + f(M.StarVelocity, "0.0##") +
               QStringLiteral(",  initial distance  ") + f(M.PlanetDistance, "0.00#") +
               QStringLiteral(",  satellite's velocity  ") + f(M.PlanetVelocity, "0.00#") + QStringLiteral(")");
    };
    h.StartDataRun = [this] { Data.Start(dialog_->DataFile().path()); };
    h.WriteDataStep = [this](orr::SeqFile& f) { return Data.WriteDataStep(f); };
    h.WriteParameterLines = [this](orr::SeqFile& f) { Data.WriteParameterLines(f); };
    h.SetInitialState = [this] {
        M.SetInitialState();
        // The centre-of-mass window stays on the screen while it prints: its
        // picture follows the reset (traces cleared, the bodies at the
        // start), or its next Go would draw from the paused place back to
        // the start.
        for (int code = 0; code < ViewCount; ++code)
            if (ViewWindow* w = views_.view(code); w && w->isVisible()) w->Command_Restart_Click();
    };
    h.FigureDone = [this] {
        // The settings window asks for a frame again.
        M.Windows.HelioShown = M.Windows.PlanetShown = M.Windows.CenShown = false;
        M.Windows.NoFrameChosen = true;
    };
    h.ReturnToHost = [this] {
        M.CheckNoFrameChosen();
        if (showSettings_) showSettings_();
    };
    h.SoundsOn = [this] { return M.Options.SoundsOn; };
    return h;
}

ViewWindow* PrintJobHost::windowShown() const
{
    // One view window is shown at a time; its flag may already have been
    // cleared by a figure printed from it (the centre-of-mass window stays
    // on the screen while it prints).
    if (ViewWindow* w = views_.chosen(); w && w->isVisible()) return w;
    for (int code = 0; code < ViewCount; ++code)
        if (ViewWindow* w = views_.view(code); w && w->isVisible()) return w;
    return views_.chosen();
}

void PrintJobHost::PrintItem()
{
    if (ViewWindow* w = windowShown()) PrintItem(*w);
}

void PrintJobHost::ShowPrintInfo() { orr::MsgBox(PrintInfoText(), orr::vbInformation, QStringLiteral("Print Info")); }

void PrintJobHost::PrintItem(ViewWindow& w)
{
    const int code = w.design.code;
    if (code == HelGeoView && !P.HelGeoShowsInfo) return;
    if (IsTwoPane(code)) {
        ShowPrintInfo();
        return;
    }

    w.Pause();
    const QString question = P.IntervalQuestion ? P.IntervalQuestion(M, code) : QString();
    if (!printjob::ConfirmPrintInterval(*dialog_, M.Clock.StepCount, question)) return;

    // Before the first full revolution this is 0 as well.
    M.Clock.PrintEndRevolutions = M.Clock.RevolutionCount;
    M.Clock.PrintEndSection = M.Clock.SectionCount;
    M.Clock.PrintEndStep = M.Clock.StepCount;
    Run.PrintFrame = code == CenView ? Frame::Center : code == HelioView ? Frame::Heavier : Frame::Lighter;
    // The centre-of-mass window stays beside the dialog, under it.
    if (code != CenView) w.hide();
    dialog_->KeepAbove(code == CenView ? &w : nullptr);
    dialog_->ShowForPrint();
}

bool PrintJobHost::ProgramEnding() { return dialog_->ProgramEnding(); }

} // namespace orr::frames
