// What a program and its print-job dialog share: the flags both of them read
// and write while a figure or a data file is made, and the program's part of
// a print job: in a re-run job the procedures the dialog calls to integrate
// the simulation again onto the printer page, in a recording job the few
// procedures the dialog calls around the figure the program draws itself.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace orr {
class DataRowSink;
class SeqFile;
}

namespace printjob {

class PrintSet;

// Held by the program's module; the dialog works on the program's copy.
struct PrintHooks {
    // A figure is being produced; End Picture and Cancel clear it to end the
    // print run before the ordered interval is done.
    bool Printing = false;
    // Begin writes the data file instead of printing; while the file is
    // written, Cancel clears it to end the writing early.
    bool WritingData = false;
    // The values line is printed and the data file gets its parameter lines.
    bool PrintValues = false;
    // At least one figure is on the sheet and not yet sent.
    bool PictureStored = false;

    // --- recording mode: the program's own drawing repeats on the page ---
    // "&Frame": End Picture draws a rectangle round the figure.
    bool PrintFrame = false;
    // The printer line width of the program's traces, 1 to 4.
    int PrintThickness = 2;
    // PrintArea: the figure's rectangle on the page, in printer pixels.
    // PrintTop is also the page cursor in pixels: heading, legend, caption
    // and values line move it down.
    int PrintLeft = 0, PrintTop = 0, PrintWidth = 0, PrintHeight = 0;
    // The rows of the recording job's data file: set exactly while the file
    // is open. The program writes a row while WritingData is set and this is
    // not null; a ticked data box alone opens no file.
    orr::DataRowSink* DataRows = nullptr;
};

// How far the print run has come and how far it was ordered, in the
// program's own time units (revolutions and sections, years and months).
struct PrintedPeriod {
    long Years = 0, Months = 0;
    long EndYears = 0, EndMonths = 0;
};

// The two trace texts of the legend line, after "Legend:   ".
struct LegendTexts {
    QString First, Second;
};

// The program's part of the re-run print job. Every hook runs on the window
// thread inside one of the dialog's handlers. The run hooks must not let
// window events run themselves: the dialog does that between two steps, so
// that End Picture and Cancel never act in the middle of a step.
struct ReRunHost {
    // --- the figure ---
    // Scale fit for the laid-out figure rectangle, the simulation back at its
    // initial conditions with all counters at 0, and the start picture.
    std::function<void(PrintSet&)> StartPrintRun;
    // One display step drawn on the page; false when the ordered interval is
    // done or the run cannot go on.
    std::function<bool(PrintSet&)> StepPrintRun;
    // The marks at the end of the run, before frame and caption.
    std::function<void(PrintSet&)> DrawFinalMarks;
    // Display steps of the ordered interval (the progress box counts them).
    std::function<long()> PrintEndStep;
    // For End Picture's question.
    std::function<PrintedPeriod()> Period;
    // Texts of the legend line and of the values line under the caption.
    std::function<LegendTexts()> Legend;
    std::function<QString()> ParameterValues;

    // --- the data file (the dialog asks the name, opens the file and writes
    // the header; the program writes the rows) ---
    // The simulation back at its initial conditions for the rows.
    std::function<void()> StartDataRun;
    // One display step and its row, or the end of a section; false when the
    // ordered interval is done.
    std::function<bool(orr::SeqFile&)> WriteDataStep;
    // The parameter lines after the rows (written when PrintValues is set).
    std::function<void(orr::SeqFile&)> WriteParameterLines;

    // --- back to the program ---
    // Resets the simulation after a figure or a cancelled job.
    std::function<void()> SetInitialState;
    // A figure is finished (before SetInitialState); the program may ask for
    // a new choice of frame.
    std::function<void()> FigureDone;
    // The dialog closes while idle: the program shows its settings or input
    // window.
    std::function<void()> ReturnToHost;
    // The dialog has put on its idle look (the program may renew texts).
    std::function<void(PrintSet&)> IdleLook;
    // The program's sound option (a beep for a box that would grow too long).
    std::function<bool()> SoundsOn;
};

// The program's part of a recording print job. Between Begin and End Picture
// the program draws every element of its view on the dialog's page as well
// (PrintSet::Page(), in printer pixels inside PrintLeft, PrintTop, PrintWidth,
// PrintHeight of the hooks, pen width PrintThickness) while Printing is set,
// and writes one row into PrintHooks::DataRows while WritingData is set and a
// data file is open (DataRows not null).
struct RecordingHost {
    // The legend above the figure: Begin calls it when "Print &Legend" is
    // ticked and PrintThickness is above 1, with PrintTop at the legend's
    // line. It moves the page cursor below the legend (AdvancePageCursor).
    std::function<void(PrintSet&)> PrintLegend;
    // The line of parameter values: End Picture calls it after the caption
    // when "&Values of Parameters" is ticked. It places itself with
    // SetPrintTop and moves the page cursor below itself.
    std::function<void(PrintSet&)> PrintParameterValues;
    // The program's print hook: Begin calls it once Printing is set; the
    // program sets its run up again (back to its start, waiting for Go).
    std::function<void()> PrintHook;
    // The data file's header items when they depend on the program's state
    // at Begin (one group of columns per body); empty: the configuration's.
    std::function<QStringList()> DataColumns;
    // Cancel has hidden the dialog (the program may bring its window back).
    std::function<void()> Cancelled;
};

} // namespace printjob
