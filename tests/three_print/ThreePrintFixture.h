// What the print tests of Three share: a started Three printing into PDF
// files in a fresh folder, with the questions of the Print item answered Yes.
#pragma once

#include "Numbers.h"
#include "PrintJobHost.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "ThreeProgram.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// The two questions of the Print item: the interval in years and months, or
// the advice to simulate longer with the months so far.
inline const QString YearsQuestion = QStringLiteral("The hard copy will display");
inline const QString MonthsQuestion = QStringLiteral("To print out the trajectory, you should first");

struct PrintingThree {
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    std::unique_ptr<three::ThreeProgram> program;
    three::THREEL* m = nullptr;
    circumbin::PrintJobHost* job = nullptr;
    printjob::PrintSet* dlg = nullptr;

    PrintingThree()
    {
        orr::DecimalComma = false;
        orr::Printer::instance().usePdf(folder.path());
        program = std::make_unique<three::ThreeProgram>();
        program->Main(QString());
        m = &program->M;
        job = program->PrintJob.get();
        dlg = &job->Dialog();
        boxes.answers[YearsQuestion] = orr::vbYes;
        boxes.answers[MonthsQuestion] = orr::vbYes;
    }
    ~PrintingThree()
    {
        program.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }

    circumbin::ViewWindow& shown() { return *program->Views->chosen(); }
    // The view window of `code`, switched to as the View menu does.
    circumbin::ViewWindow& view(int code)
    {
        circumbin::ViewWindow& w = shown();
        if (w.design.code != code) w.SwitchTo(code);
        return *program->Views->view(code);
    }
    void steps(circumbin::ViewWindow& w, long n)
    {
        for (long i = 0; i < n; ++i) w.AdvanceAnimation();
    }
    long stepsPerYear() const { return long(m->StepsPerMonth()) * m->MonthsPerYear(); }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList pdfFiles() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // Eject sends the sheet; the PDF file written.
    QString eject()
    {
        dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }
};
