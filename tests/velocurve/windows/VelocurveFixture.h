// The hodograph started as the user starts it (offscreen), with its boxes
// answered and recorded and its ending recorded instead of carried out.
#pragma once

#include "Numbers.h"
#include "System.h"
#include "VelocurveProgram.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"

#include <QImage>
#include <cmath>
#include <memory>

struct VelocurveRun : WindowTestRun {
    std::unique_ptr<velo::VelocurveProgram> program;
    velo::Form1* w = nullptr;
    velo::VELOCURVE_GLB* m = nullptr;

    explicit VelocurveRun(const QString& commandLine = QString())
    {
        program = std::make_unique<velo::VelocurveProgram>();
        w = program->Main1.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~VelocurveRun()
    {
        program.reset();
    }

    void Ticks(int n) { TicksWhileRunning(*w, n); }
    void Go()
    {
        w->Command_Go_Click();
        w->Timer1->timer().stop();
    }
    // Go (unless running), and ticks until the run ends; the number of ticks.
    int RunToEnd(int limit = 5000)
    {
        GoWithoutTimer(*w);
        return TicksToEnd(*w, limit);
    }
    // The orbit type chosen in the list as the user does.
    void Choose(int type)
    {
        w->Combo1->setCurrentIndex(type);
        w->Combo1_Click();
    }
    // Typed into the velocity box and left.
    void EnterVelocity(const QString& text)
    {
        w->Text_Velocity_GotFocus();
        w->Text_Velocity->setText(text);
        w->Text_Velocity_LostFocus();
    }
    // Nothing of the layout is NaN or infinite, and the run sits at its start.
    bool LayoutFinite() const
    {
        for (float f : {m->ViewScale, m->ArrowScale, m->HodoScale})
            if (!std::isfinite(f) || f <= 0) return false;
        return std::isfinite(m->TimeStep) && m->TimeStep > 0 && std::isfinite(m->Body.X);
    }
    QImage Orbit() const { return w->Picture1->keptImage().copy(); }
    QImage Velocity() const { return w->Picture2->keptImage().copy(); }
};
