// multorb started as the user starts it (offscreen, in the build's program
// folder with its example sets), its boxes answered and recorded.
#pragma once

#include "BoxRecorder.h"
#include "MultorbExamples.h"
#include "MultorbProgram.h"
#include "Numbers.h"
#include "System.h"
#include "windows/Form_Input.h"
#include "windows/MultorbView.h"

#include <QCoreApplication>
#include <QImage>
#include <memory>

struct MultorbRun {
    BoxRecorder boxes;
    std::unique_ptr<multorb::MultorbProgram> program;
    multorb::MultorbView* w = nullptr;
    multorb::Form_Input* input = nullptr;
    multorb::MULTORB* m = nullptr;

    explicit MultorbRun(const QString& commandLine = QString())
    {
        orr::DecimalComma = false;
        orr::ResetRnd();
        program = std::make_unique<multorb::MultorbProgram>();
        w = program->Helio.get();
        input = program->Input.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
        QCoreApplication::processEvents();
    }

    void Ticks(long n)
    {
        for (long i = 0; i < n && w->Running(); ++i) w->AdvanceAnimation();
    }
    void Go()
    {
        if (!w->Running()) w->Command_Go_Click();
        w->Timer1->timer().stop();
    }
    QImage Picture() const { return w->Pictures[0]->keptImage().copy(); }
};

// The number of pixels of a colour in an image.
inline int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}
