// The area law started as the user starts it (offscreen), with its boxes
// answered and recorded and its ending recorded instead of carried out.
#pragma once

#include "ArealawProgram.h"
#include "BoxRecorder.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"
#include "windows/Form1.h"

#include <QCoreApplication>
#include <QImage>
#include <memory>

struct ArealawRun {
    BoxRecorder boxes;
    int quits = 0;
    std::unique_ptr<arl::ArealawProgram> program;
    arl::Form1* w = nullptr;
    arl::AreaLawRun* r = nullptr;

    explicit ArealawRun(const QString& commandLine = QString())
    {
        orr::DecimalComma = false;
        orr::ResetRnd(); // the same star field in every run
        orr::SetQuitAction([this] { ++quits; });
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
        orr::SetQuitAction(nullptr);
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n && w->Running(); ++i) w->AdvanceAnimation();
    }
    // Go, and ticks until the run ends; the number of ticks.
    int RunToEnd(int limit = 5000)
    {
        if (!w->Running()) w->Command_Go_Click();
        w->Timer1->timer().stop();
        int n = 0;
        while (w->Running() && n < limit) {
            w->AdvanceAnimation();
            ++n;
        }
        return n;
    }
    QImage Picture() const { return w->Picture1->keptImage().copy(); }
    QImage Face() const { return w->Surface->keptImage().copy(); }
};
