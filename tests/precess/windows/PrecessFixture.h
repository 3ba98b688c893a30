// The precessing satellite started as the user starts it (offscreen), with
// its boxes answered and recorded and its ending recorded instead of carried
// out.
#pragma once

#include "Numbers.h"
#include "PrecessProgram.h"
#include "System.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"

#include <QImage>
#include <memory>

struct PrecessRun : WindowTestRun {
    std::unique_ptr<prec::PrecessProgram> program;
    prec::Form1* w = nullptr;
    prec::PREC_GLB* m = nullptr;

    explicit PrecessRun(const QString& commandLine = QString())
    {
        program = std::make_unique<prec::PrecessProgram>();
        w = program->Main1.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~PrecessRun()
    {
        program.reset();
    }

    void Ticks(int n) { TicksWhileRunning(*w, n); }
    // Go (when paused) and `n` ticks.
    void Run(int n)
    {
        GoWithoutTimer(*w);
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
