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
#include <gtest/gtest.h>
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

// Whether the title at the top of each pane is the one its planet count
// calls for: printing that title again changes no pixel.
inline void ExpectTitlesFollowTheCount(multorb::MultorbView* v, int code)
{
    const int panes = int(v->Panes.size());
    for (int k = 0; k < panes; ++k) {
        multorb::MultorbPane& p = v->Pane(k);
        const double ratio = panes == 2 ? double(p.Scale) / v->Pane(1 - k).Scale : 0;
        const QImage shown = v->Pictures[size_t(k)]->keptImage().copy();
        p.PrintTitle(p.Title(ratio));
        EXPECT_EQ(v->Pictures[size_t(k)]->keptImage(), shown) << "window " << code << ", pane " << k << ": "
                                                               << p.Title(ratio).toStdString();
    }
}
