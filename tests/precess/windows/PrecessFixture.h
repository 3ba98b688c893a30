// The precessing satellite started as the user starts it (offscreen), with
// its boxes answered and recorded and its ending recorded instead of carried
// out.
#pragma once

#include "BoxRecorder.h"
#include "Numbers.h"
#include "PrecessProgram.h"
#include "System.h"
#include "WindowHandlers.h"
#include "windows/Form1.h"

#include <QImage>
#include <memory>

struct PrecessRun {
    BoxRecorder boxes;
    int quits = 0;
    std::unique_ptr<prec::PrecessProgram> program;
    prec::Form1* w = nullptr;
    prec::PREC_GLB* m = nullptr;

    explicit PrecessRun(const QString& commandLine = QString())
    {
        orr::DecimalComma = false;
        orr::ResetRnd(); // the same star field in every run
        orr::SetQuitAction([this] { ++quits; });
        program = std::make_unique<prec::PrecessProgram>();
        w = program->Main1.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~PrecessRun()
    {
        program.reset();
        orr::SetQuitAction(nullptr);
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n && w->Running(); ++i) w->AdvanceAnimation();
    }
    // Go (when paused) and `n` ticks.
    void Run(int n)
    {
        if (!w->Running()) w->Command_Go_Click();
        w->Timer1->timer().stop();
        Ticks(n);
    }
    QImage Picture() const { return w->Picture1->keptImage().copy(); }
};

// How many pixels of `img` within `radius` of `at` have `colour`.
inline int CountNear(const QImage& img, QPoint at, int radius, QRgb colour)
{
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (img.rect().contains(p) && img.pixel(p) == colour) ++n;
        }
    return n;
}

inline int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}
