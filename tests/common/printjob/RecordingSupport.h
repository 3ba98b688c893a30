// A small recording program for the dialog's recording tests: its "run" is a
// diagonal drawn one step per tick across the figure while Printing is set,
// with a row of four numbers per tick while a data file is open. Its legend
// and values line are printed the way a recording program places them.
#pragma once

#include "DataRowSink.h"
#include "PictureBox.h"
#include "PrintJobSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

struct RecordingProgram {
    printjob::PrintHooks hooks;
    printjob::PrintSet* dialog = nullptr;
    int Legends = 0, ValuesLines = 0, Restarts = 0, RowsWritten = 0;
    long Step = 0;
    // The figure's rectangle when the program's hook restarted the run.
    QList<QRect> Figures;

    static constexpr long Steps = 20;

    // One tick of the program's run.
    void Tick()
    {
        ++Step;
        if (hooks.Printing) {
            orr::Printer& p = dialog->Page();
            p.DrawWidth = hooks.PrintThickness;
            const double k0 = double(Step - 1) / Steps, k1 = double(Step) / Steps;
            p.Line(hooks.PrintLeft + k0 * hooks.PrintWidth, hooks.PrintTop + k0 * hooks.PrintHeight,
                   hooks.PrintLeft + k1 * hooks.PrintWidth, hooks.PrintTop + k1 * hooks.PrintHeight);
        }
        if (hooks.WritingData && hooks.DataRows) {
            const std::array<float, 4> row{float(Step), -0.5f * Step, 0.25f, float(-Step)};
            hooks.DataRows->WriteRow(row);
            ++RowsWritten;
        }
    }
    void Run(long ticks = Steps)
    {
        for (long i = 0; i < ticks; ++i) Tick();
    }

    printjob::RecordingHost host()
    {
        printjob::RecordingHost h;
        h.PrintLegend = [this](printjob::PrintSet& d) {
            if (!d.Page().measuring()) ++Legends; // what lands on the sheet
            orr::Printer& p = d.Page();
            p.setFontName("Times New Roman");
            p.setFontSize(10);
            const QString text = "Legend:   trajectory of star 1,   trajectory of star 2.";
            p.CurrentX = d.CentredX(p.TextWidth(text));
            p.CurrentY = d.PrintTop;
            p.Print(text, false);
            d.AdvancePageCursor(450);
        };
        h.PrintParameterValues = [this](printjob::PrintSet& d) {
            if (!d.Page().measuring()) ++ValuesLines;
            orr::Printer& p = d.Page();
            p.setFontName("Times New Roman");
            p.setFontSize(10);
            const QString text = "(ratio of masses  0.5,  transverse relative velocity  1.0)";
            const int x = d.CentredX(p.TextWidth(text));
            d.SetPrintTop(d.PrintTop + 350 / d.TwipsPerPixelY);
            p.CurrentY = d.PrintTop;
            d.PrintLines(text, x);
            d.AdvancePageCursor(1000);
        };
        h.PrintHook = [this] {
            ++Restarts;
            Step = 0;
            Figures.append(QRect(hooks.PrintLeft, hooks.PrintTop, hooks.PrintWidth, hooks.PrintHeight));
        };
        return h;
    }
};

#include <gtest/gtest.h>

// The recording dialog as double configures it, on a fresh PDF folder.
class RecordingTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    Boxes boxes;
    RecordingProgram program;
    std::unique_ptr<printjob::PrintSet> dlg;

    void SetUp() override
    {
        orr::DecimalComma = false;
        orr::Printer::instance().usePdf(folder.path());
    }
    void TearDown() override
    {
        dlg.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
    // Created, not yet shown.
    void create(const printjob::PrintSetConfig& config = printjob::RecordingConfig())
    {
        dlg.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
        program.hooks = printjob::PrintHooks{};
        dlg = std::make_unique<printjob::PrintSet>(config, program.hooks, program.host());
        program.dialog = dlg.get();
    }
    // Created and shown by the program's Print item.
    void open(const printjob::PrintSetConfig& config = printjob::RecordingConfig())
    {
        create(config);
        dlg->ShowForRecording();
        QApplication::processEvents();
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // The four states of the dialog, as the user sees them.
    enum class State { Idle, Recording, Stored, DataOpen };
    void expectState(State s, int line)
    {
        SCOPED_TRACE(line);
        const bool begin = s == State::Idle || s == State::Stored;
        EXPECT_EQ(dlg->Command_Print->isEnabled(), begin);
        EXPECT_EQ(dlg->Command_End->isEnabled(), !begin);
        EXPECT_EQ(program.hooks.Printing, s == State::Recording);
        EXPECT_EQ(dlg->DataFile().isOpen(), s == State::DataOpen);
        EXPECT_EQ(program.hooks.DataRows != nullptr, s == State::DataOpen);
        EXPECT_EQ(dlg->Command_Cancel->text(), "&Cancel");
        const QString label = s == State::Recording  ? "Proceed ..."
                              : s == State::Stored   ? "Ready"
                              : s == State::DataOpen ? "Writing rows ...\nEnd Picture ends the file"
                                                     : "";
        EXPECT_EQ(dlg->Label_Ready->isVisible() ? dlg->Label_Ready->text() : QString(), label);
        EXPECT_EQ(dlg->Picture_Go->backColor(), s == State::Idle ? QColor(192, 192, 192) : QColor(0, 0, 255));
        if (s == State::Stored) { EXPECT_TRUE(dlg->Command_Eject->isEnabled()); }
    }
};

inline QStringList CrLfLines(const std::string& text)
{
    QStringList l = QString::fromStdString(text).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}
