// How the buttons of the print-job dialog act on the job. The dialog keeps
// the window, the page layout and the page items; a job gives Begin, End
// Picture, Eject, Cancel and the reset their meaning. The re-run job draws
// the whole figure inside Begin by running the program's simulation again;
// the recording job lets the program draw while the user runs it, from Begin
// to End Picture.
#pragma once

#include "PrintHooks.h"

#include <QString>
#include <memory>

namespace orr {
class SeqFile;
}

namespace printjob {

class PrintSet;

class PrintJob {
public:
    explicit PrintJob(PrintSet& dialog) : d(dialog) {}
    virtual ~PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The buttons (the dialog has judged a box left just before).
    virtual void Begin() = 0;
    virtual void EndPicture() = 0;
    virtual void Eject() = 0;
    // True when the dialog closed.
    virtual bool Cancel() = 0;
    // The program wants the dialog ready for a new figure.
    virtual void Reset() = 0;
    // The load found no printer page to lay the figure out on.
    virtual void NoPrinter() = 0;
    // The program ends: nothing is left half written. False when the user
    // chose to go on with the program (nothing has changed then).
    virtual bool ProgramEnding(bool tellUser) = 0;

    // Inside a job that runs events itself: the settings stay as they are.
    virtual bool Busy() const { return false; }
    virtual const orr::SeqFile& DataFile() const = 0;
    // The legend and the values line; the point size they were printed in.
    virtual double PrintLegend() = 0;
    virtual double PrintParameterValues() = 0;
    // Begin prints the legend above the figure (with the boxes as they are).
    virtual bool LegendAboveFigure() const = 0;

    // The dialog's own events.
    virtual void Loaded() {}
    virtual void ThicknessChanged() {}
    // "&Write data to ASCII file" was unticked.
    virtual void DataBoxUnticked() {}
    virtual void Activated() {}
    virtual bool CancelOnMinimise() const = 0;
    // Closed with an empty sheet, the dialog loads afresh at the next showing.
    virtual bool ReloadAfterClose() const = 0;
    // What Command_Cancel reads while no figure is made.
    virtual QString IdleCancelCaption() const = 0;
    // A number box that would grow too long beeps.
    virtual bool SoundsOn() const = 0;

protected:
    PrintSet& d;
};

// The message of a data file that failed: the error's text and the name
// the user gave, and where the rows are kept when the file could not be put
// in place.
QString DataFileErrorText(const orr::SeqFile& file, const QString& name);

std::unique_ptr<PrintJob> MakeReRunJob(PrintSet& dialog, ReRunHost host);
std::unique_ptr<PrintJob> MakeRecordingJob(PrintSet& dialog, RecordingHost host);

} // namespace printjob
