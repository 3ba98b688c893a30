// The program's side of the re-run print job: the print-job dialog, one per
// program run, with the figure and the data file as its hooks, and the Print
// item of the view windows that notes the interval simulated so far and
// shows the dialog.
#pragma once

#include "DataFileRun.h"
#include "PrintHooks.h"
#include "PrintRun.h"
#include "PrintRunProfile.h"

#include <functional>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace orr::frames {

class ViewSet;
class ViewWindow;

class PrintJobHost {
public:
    // `showSettings` brings the program's settings window back when the
    // dialog closes.
    PrintJobHost(RestrictedModule& module, ViewSet& views, std::function<void()> showSettings,
                 const PrintRunProfile& profile);
    ~PrintJobHost();
    PrintJobHost(const PrintJobHost&) = delete;
    PrintJobHost& operator=(const PrintJobHost&) = delete;

    // The Print item of the view window shown (ViewSet::ShowPrintJob).
    void PrintItem();
    // The Print item of the given window: a single-frame window pauses,
    // confirms the interval and shows the dialog; the two-pane windows
    // explain how to print.
    void PrintItem(ViewWindow& window);
    void ShowPrintInfo();
    // The program ends: a job stops, the data file is closed and an open
    // document is ended (figures waiting on the sheet only as the user
    // says). False when the user chose to go on with the program.
    bool ProgramEnding();

    printjob::PrintSet& Dialog() { return *dialog_; }
    printjob::PrintHooks Hooks;
    PrintRun Run;
    DataFileRun Data;

private:
    printjob::ReRunHost makeHost();
    ViewWindow* windowShown() const;

    RestrictedModule& M;
    ViewSet& views_;
    std::function<void()> showSettings_;
    const PrintRunProfile& P;
    std::unique_ptr<printjob::PrintSet> dialog_;
};

} // namespace orr::frames
