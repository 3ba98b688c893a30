// The maneuvering probe started as the user starts it (offscreen), in a
// fresh folder holding the shipped example sets, with its boxes answered and
// recorded, its ending recorded instead of carried out, and its printer
// writing PDF files into that folder.
#pragma once

#include "Numbers.h"
#include "Printer.h"
#include "System.h"
#include "ThrustorbProgram.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form_Mnv.h"
#include "windows/Form_Rel.h"
#include "windows/ThrustorbExamples.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

struct ThrustorbRun : WindowTestRun {
    QTemporaryDir folder;
    QString oldFolder;
    std::unique_ptr<thr::ThrustorbProgram> program;
    thr::Form_Mnv* w = nullptr;
    thr::Form_Rel* rel = nullptr;
    thr::THRUSTORB2* m = nullptr;

    explicit ThrustorbRun(const QString& commandLine = QString())
    {
        oldFolder = orr::ProgramFolder();
        for (const char* set : {"manvr_1.dat", "manvr_2.dat"})
            QFile::copy(QStringLiteral(ORRERIUM_BIN_DIR "/") + set, QDir(folder.path()).filePath(set));
        orr::SetProgramFolder(folder.path());
        orr::Printer::instance().usePdf(folder.path());
        program = std::make_unique<thr::ThrustorbProgram>();
        w = program->Main1.get();
        rel = program->Rel.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~ThrustorbRun()
    {
        program.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
        orr::SetProgramFolder(oldFolder);
        QDir::setCurrent(oldFolder);
    }

    void Ticks(int n) { TicksWhileRunning(*w, n); }
    // Go, then ticks until the step counter passes `step` or the run stops.
    void RunTo(int step)
    {
        GoWithoutTimer(*w);
        while (w->Running() && m->F.StepCount < step) w->AdvanceAnimation();
    }
    QImage Picture() const { return w->Picture1->keptImage().copy(); }
    QImage RelPicture() const { return rel->Pic_Rel->keptImage().copy(); }
    QStringList ListLines() const
    {
        QStringList l;
        for (int i = 0; i < w->List1->count(); ++i) l << w->List1->item(i)->text();
        return l;
    }
};

// Pixels of a colour inside a rectangle of an image.
inline int CountColour(const QImage& img, QColor c, QRect r = QRect())
{
    if (!r.isValid()) r = img.rect();
    r = r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}
