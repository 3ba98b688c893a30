// What the print tests share: a started circumbin printing into PDF files in
// a fresh folder, message boxes answered by the start of their text, and the
// printed pages read back (PrintedPage.h).
#pragma once

#include "CircumbinProgram.h"
#include "Numbers.h"
#include "PrintJobHost.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// The questions of the Print item.
inline const QString LongQuestion = QStringLiteral("The hard copy will display");
inline const QString ShortQuestion = QStringLiteral("To print out the trajectory, you should first");

struct PrintingProgram {
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    std::unique_ptr<circumbin::CircumbinProgram> program;
    circumbin::Circumbin1* m = nullptr;
    circumbin::PrintJobHost* job = nullptr;
    printjob::PrintSet* dlg = nullptr;

    PrintingProgram()
    {
        orr::DecimalComma = false;
        orr::Printer::instance().usePdf(folder.path());
        program = std::make_unique<circumbin::CircumbinProgram>();
        program->Main(QString());
        m = &program->M;
        job = program->PrintJob.get();
        dlg = &job->Dialog();
        boxes.answers[LongQuestion] = orr::vbYes;
        boxes.answers[ShortQuestion] = orr::vbYes;
    }
    ~PrintingProgram()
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
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList pdfFiles() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // Eject sends the sheet; the PDF file written.
    QString eject()
    {
        dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }
};
