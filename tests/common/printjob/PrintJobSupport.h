// What the print-job tests share: message boxes answered by script in turn,
// and a small host whose "simulation" is a circle drawn in a given number of
// steps. The printed PDF files are read back as PrintedPage.h does.
#pragma once

#include "Dialogs.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "SeqFile.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

// Records every box the dialog shows and answers it: by rules keyed on the
// start of the box's text (each rule gives its answers in turn, the last one
// repeatedly), otherwise with OK and an empty text.
struct Boxes : BoxRecorder {
    struct Rule {
        QString prefix;
        QList<orr::BoxAnswer> answers;
    };
    QList<Rule> rules;

    Boxes()
    {
        orr::SetBoxHandler([this](const orr::BoxCall& c) {
            calls.append(c);
            for (Rule& r : rules) {
                if (!c.text.startsWith(r.prefix) || r.answers.isEmpty()) continue;
                orr::BoxAnswer a = r.answers.first();
                if (r.answers.size() > 1) r.answers.removeFirst();
                return a;
            }
            return orr::BoxAnswer{};
        });
    }
    void on(const QString& prefix, std::initializer_list<int> buttons)
    {
        Rule r{prefix, {}};
        for (int b : buttons) {
            orr::BoxAnswer a;
            a.button = b;
            r.answers.append(a);
        }
        rules.append(r);
    }
    // Input boxes: the texts typed, in turn; an empty text answers Cancel.
    void type(const QString& prompt, const QStringList& texts)
    {
        Rule r{prompt, {}};
        for (const QString& t : texts) {
            orr::BoxAnswer a;
            a.button = t.isEmpty() ? orr::vbCancel : orr::vbOK;
            a.text = t;
            r.answers.append(a);
        }
        rules.append(r);
    }
    // A fresh script for the data file's questions: the names typed in the
    // name box, then the buttons of the overwrite questions.
    void dataFileName(const QStringList& typed, const QList<int>& overwrite)
    {
        calls.clear();
        rules.clear();
        type(QStringLiteral("Type a name for the data file:"), typed);
        Rule r{QStringLiteral("File "), {}};
        for (int b : overwrite) {
            orr::BoxAnswer a;
            a.button = b;
            r.answers.append(a);
        }
        rules.append(r);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& c : calls) t << c.text;
        return t;
    }
};

// The host: a circle around the figure's centre, one chord per display
// step; the step that reaches EndStep only ends the run. Its data file
// holds one row of x and y per step.
struct CircleHost {
    printjob::PrintHooks hooks;
    printjob::PrintSet* dialog = nullptr;
    long EndStep = 40;
    long Step = 0;
    int Starts = 0, StepCalls = 0, Finals = 0, Resets = 0, Returns = 0, Figures = 0, DataStarts = 0;
    // Called after the drawing of each step (figure) or each row (data).
    std::function<void(long)> AtStep;
    double cx = 0, cy = 0, r = 0;

    // Counters back to 0 for the next job; the print flags stay as they are.
    void Rewind()
    {
        EndStep = 40;
        Step = 0;
        Starts = StepCalls = Finals = Resets = Returns = Figures = DataStarts = 0;
        AtStep = nullptr;
    }

    double angle(long k) const { return 2 * 3.14159265358979 * k / std::max(1L, EndStep - 1); }
    double px(long k) const { return cx + r * std::sin(angle(k)); }
    double py(long k) const { return cy - r * std::cos(angle(k)); }

    printjob::ReRunHost host()
    {
        printjob::ReRunHost h;
        h.StartPrintRun = [this](printjob::PrintSet& d) {
            ++Starts;
            Step = 0;
            cx = d.PrintLeft + d.PrintWidth / 2.0;
            cy = d.PrintTop + d.PrintHeight / 2.0;
            r = 0.4 * std::min(d.PrintWidth, d.PrintHeight);
            orr::Printer& p = d.Page();
            p.DrawWidth = 1;
            p.Line(d.PrintLeft, cy, d.PrintLeft + d.PrintWidth, cy);
            p.Line(cx, d.PrintTop, cx, d.PrintTop + d.PrintHeight);
        };
        h.StepPrintRun = [this](printjob::PrintSet& d) {
            ++StepCalls;
            ++Step;
            if (Step >= EndStep) return false;
            orr::Printer& p = d.Page();
            p.DrawWidth = d.PrintThickness;
            p.Line(px(Step - 1), py(Step - 1), px(Step), py(Step));
            if (AtStep) AtStep(Step);
            return true;
        };
        h.DrawFinalMarks = [this](printjob::PrintSet& d) {
            ++Finals;
            orr::Printer& p = d.Page();
            p.DrawWidth = 1;
            p.FillStyleValue = orr::FillStyle::Solid;
            p.FillColor = Qt::white;
            p.Circle(px(Step), py(Step), 20);
        };
        h.PrintEndStep = [this] { return EndStep; };
        h.Period = [this] { return printjob::PrintedPeriod{Step / 10, Step % 10, EndStep / 10, EndStep % 10}; };
        h.Legend = [] {
            return printjob::LegendTexts{QStringLiteral("  - trajectory of the planet,  "),
                                         QStringLiteral("  - trajectories of the stars.")};
        };
        h.ParameterValues = [] {
            return QStringLiteral("(mass ratio m/M = 0.2,  planet's velocity  1.0,  initial distance  0.3)");
        };
        h.StartDataRun = [this] {
            ++DataStarts;
            Step = 0;
        };
        h.WriteDataStep = [this](orr::SeqFile& f) {
            ++Step;
            f.print(orr::Format(std::sin(angle(Step)), "#0.0####"));
            f.nextZone();
            f.print(orr::Format(std::cos(angle(Step)), "#0.0####"));
            f.endLine();
            if (AtStep) AtStep(Step);
            return Step < EndStep;
        };
        h.WriteParameterLines = [](orr::SeqFile& f) {
            f.print("Ratio of the masses m/M = ");
            f.print(orr::NumTextSingle(0.2f));
            f.endLine();
        };
        h.SetInitialState = [this] { ++Resets; };
        h.FigureDone = [this] { ++Figures; };
        h.ReturnToHost = [this] { ++Returns; };
        h.SoundsOn = [] { return true; };
        return h;
    }
};

// circumbin's copy of the dialog.
inline printjob::PrintSetConfig CircumbinConfig()
{
    printjob::PrintSetConfig c = printjob::ReRunConfig();
    c.Heading = QStringLiteral("Double Star with a Planet");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectory of a planet orbiting a double star");
    c.DataFileName = QStringLiteral("planet.dat");
    c.DataColumns = {"X_sat", "Y_sat", "X_star", "Y_star", "X_pln", "Y_pln"};
    return c;
}

inline QStringList PdfFiles(const QString& folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (QString& n : names) n = QDir(folder).filePath(n);
    return names;
}

inline std::string ReadAll(const QString& file) { return ReadFile(file).toStdString(); }

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// A dialog of the program's kind opened on a fresh PDF folder, with boxes
// answered by script.
class PrintJobTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    Boxes boxes;
    CircleHost host;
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
        orr::DecimalComma = false;
    }
    void open(const printjob::PrintSetConfig& config = CircumbinConfig())
    {
        dlg.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
        host.hooks = printjob::PrintHooks{};
        dlg = std::make_unique<printjob::PrintSet>(config, host.hooks, host.host());
        host.dialog = dlg.get();
        dlg->ShowForPrint();
        QApplication::processEvents();
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
};
