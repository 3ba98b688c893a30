// ellipsolaw started as the user starts it (offscreen), with its boxes
// answered and recorded and its ending recorded instead of carried out.
#pragma once

#include "EllipsolawProgram.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"

#include <QImage>
#include <memory>

struct EllipsoRun : WindowTestRun {
    std::unique_ptr<ellipso::EllipsolawProgram> program;
    ellipso::Form1* w = nullptr;
    ellipso::ELLIPSOLAW_GLB* m = nullptr;

    explicit EllipsoRun(const QString& commandLine = QString())
    {
        program = std::make_unique<ellipso::EllipsolawProgram>();
        w = program->Main1.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~EllipsoRun()
    {
        program.reset();
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n && w->Running(); ++i) w->Tick();
    }
    void Go()
    {
        w->Command_Go_Click();
        w->Timer1->timer().stop();
    }
    // Go, and ticks until the run ends; the number of ticks.
    int RunToEnd(int limit = 5000)
    {
        if (!w->Running()) Go();
        int n = 0;
        while (w->Running() && n < limit) {
            w->Tick();
            ++n;
        }
        return n;
    }
    QImage Orbit() const { return w->Picture1->keptImage().copy(); }
    QImage Bars() const { return w->Picture2->keptImage().copy(); }
};

// Pixels of one colour in a column of an image, and their lowest row.
inline int ColourInColumn(const QImage& img, int x, QRgb colour, int* lowest = nullptr)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
            ++n;
            if (lowest) *lowest = y;
        }
    return n;
}
