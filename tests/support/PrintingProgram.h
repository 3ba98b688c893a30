// What the print tests of the programs built on circumbin's views share: a
// started program printing into PDF files in a fresh folder, the questions
// of the Print item answered Yes, and the figure read back from the page.
#pragma once

#include "Numbers.h"
#include "PrintJobHost.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

// The two questions of the Print item: the interval simulated so far, or the
// advice to simulate longer first.
inline const QString LongQuestion = QStringLiteral("The hard copy will display");
inline const QString ShortQuestion = QStringLiteral("To print out the trajectory, you should first");

template <class Program>
struct PrintingRun {
    using Module = std::remove_reference_t<decltype(std::declval<Program&>().M)>;

    QTemporaryDir folder;
    ScriptedBoxes boxes;
    std::unique_ptr<Program> program;
    Module* m = nullptr;
    orr::frames::PrintJobHost* job = nullptr;
    printjob::PrintSet* dlg = nullptr;

    PrintingRun()
    {
        orr::DecimalComma = false;
        orr::Printer::instance().usePdf(folder.path());
        program = std::make_unique<Program>();
        program->Main(QString());
        m = &program->M;
        job = program->PrintJob.get();
        dlg = &job->Dialog();
        boxes.answers[LongQuestion] = orr::vbYes;
        boxes.answers[ShortQuestion] = orr::vbYes;
    }
    ~PrintingRun()
    {
        program.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }

    orr::frames::ViewWindow& shown() { return *program->Views->chosen(); }
    // The view window of `code`, switched to as the View menu does.
    orr::frames::ViewWindow& view(int code)
    {
        orr::frames::ViewWindow& w = shown();
        if (w.design.code != code) w.SwitchTo(code);
        return *program->Views->view(code);
    }
    void steps(orr::frames::ViewWindow& w, long n)
    {
        for (long i = 0; i < n; ++i) w.AdvanceAnimation();
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList pdfFiles() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // Eject sends the sheet; the PDF file written.
    QString eject()
    {
        dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }
};

// Begin with "Write data to ASCII file" ticked; the name typed is `file`.
template <class Program>
void WriteData(PrintingRun<Program>& p, const QString& file, bool values)
{
    p.dlg->Check_Values->setChecked(values);
    p.dlg->Check_Write->setChecked(true);
    p.boxes.text = file;
    p.dlg->Command_Print_Click();
}

// After WriteData: the name was asked for with planet.dat offered, the file
// written is the same as `fixture`, the sheet is left alone and the tick is
// cleared.
template <class Program>
void ExpectDataFileAsFixture(PrintingRun<Program>& p, const QString& file, const QString& fixture)
{
    const orr::BoxCall* ask = p.boxes.find(QStringLiteral("Type a name for the data file:"));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->title, "Write Data to ASCII file");
    EXPECT_EQ(ask->defaultText, "planet.dat");
    EXPECT_EQ(ReadFile(file), ReadFile(fixture));
    EXPECT_FALSE(p.job->Hooks.PictureStored);
    EXPECT_FALSE(p.dlg->Check_Write->isChecked());
    EXPECT_TRUE(p.pdfFiles().isEmpty());
}

// The figures are read at 180 dpi: a rendered pixel is 4 printer pixels.
inline constexpr int Dpi = 180;

// Of `points` (printer pixels), how many have ink on the rendered page.
inline int Inked(const QImage& page, const QList<QPointF>& points, int radius = 1)
{
    int n = 0;
    for (const QPointF& p : points)
        if (InkNear(page, OnRenderedPage(p, Dpi), radius) > 0) ++n;
    return n;
}

// The run of `w` printed: the question names `interval`, the window hides
// for the dialog, after the figure the run is back at its start and the
// settings window will ask for a frame, and the sheet ejected is one page.
// That page rendered at Dpi; a null image when there is none.
// The page places of the freely moving body relative to the heavier one,
// every `every`-th display step of the first `steps` of a run integrated
// again from its start on `replay`.
inline QList<QPointF> HeliocentricTrace(orr::restricted::RestrictedModule& replay, const orr::frames::PrintRun& run, long steps,
                                        int every = 40)
{
    replay.SetInitialState();
    QList<QPointF> trace;
    for (long k = 1; k <= steps; ++k) {
        replay.IntegrateSteps();
        if (k % every != 0) continue;
        replay.ComputeHelio();
        trace << run.MapToPage(replay.HelioX, replay.HelioY);
    }
    return trace;
}

template <class Program>
QImage PrintShownRun(PrintingRun<Program>& p, orr::frames::ViewWindow& w, const QString& interval)
{
    w.Mnu_Print_Click();
    const orr::BoxCall* asked = p.boxes.find(LongQuestion);
    EXPECT_NE(asked, nullptr);
    if (asked) {
        EXPECT_TRUE(asked->text.contains(interval)) << asked->text.toStdString();
    }
    EXPECT_FALSE(w.isVisible());
    p.dlg->Command_Print_Click();

    EXPECT_EQ(p.m->Clock.StepCount, 0);
    EXPECT_FALSE(p.m->Windows.HelioShown);
    EXPECT_TRUE(p.m->Windows.NoFrameChosen);
    EXPECT_FALSE(p.job->Hooks.Printing);
    EXPECT_TRUE(p.job->Hooks.PictureStored);

    const QString file = p.eject();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(PdfPages(file), 1);
    return RenderFirstPage(file, Dpi);
}

// How many pixels of two pictures of one size differ (-1: not of one size).
inline int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// A figure printed from the centre-of-mass window after `steps`: the figure
// resets the run, and the window, which stays on the screen, shows the
// reset as Restart would (traces gone, the bodies at the start); its next Go
// draws what it draws after Restart, with no line from the paused place back
// to the start.
template <class Program>
void ExpectCentreOfMassWindowResetByTheFigure(PrintingRun<Program>& p, long steps)
{
    p.m->Options.StarsOn = false; // a sky of its own at each redraw would differ
    orr::frames::ViewWindow& w = p.view(orr::frames::CenView);
    p.steps(w, steps);
    w.Mnu_Print_Click();
    ASSERT_TRUE(w.isVisible());
    p.dlg->Command_Print_Click();
    ASSERT_EQ(p.m->Clock.StepCount, 0);
    ASSERT_TRUE(w.isVisible());
    const QImage reset = w.panes[0].pic->screenImage();
    p.steps(w, 3);
    const QImage goAfterFigure = w.panes[0].pic->screenImage();

    w.Command_Restart_Click();
    EXPECT_EQ(DifferingPixels(w.panes[0].pic->screenImage(), reset), 0);
    p.steps(w, 3);
    EXPECT_EQ(DifferingPixels(w.panes[0].pic->screenImage(), goAfterFigure), 0);
}
