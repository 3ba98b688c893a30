// The area law started as the user starts it (offscreen), with its boxes
// answered and recorded and its ending recorded instead of carried out.
#pragma once

#include "ArealawProgram.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"

#include <QCoreApplication>
#include <QImage>
#include <memory>

struct ArealawRun : WindowTestRun {
    std::unique_ptr<arl::ArealawProgram> program;
    arl::Form1* w = nullptr;
    arl::AreaLawRun* r = nullptr;

    explicit ArealawRun(const QString& commandLine = QString())
    {
        program = std::make_unique<arl::ArealawProgram>();
        w = program->Main1.get();
        r = &program->R;
        program->Main(commandLine);
        QCoreApplication::processEvents();
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~ArealawRun()
    {
        program.reset();
    }

    void Ticks(int n) { TicksWhileRunning(*w, n); }
    // Go, and ticks until the run ends; the number of ticks.
    int RunToEnd(int limit = 5000)
    {
        GoWithoutTimer(*w);
        return TicksToEnd(*w, limit);
    }
    QImage Picture() const { return w->Picture1->keptImage().copy(); }
    QImage Face() const { return w->Surface->keptImage().copy(); }
};
