// harmolaw started as the user starts it (offscreen), with its boxes answered
// and recorded and its ending recorded instead of carried out. The tests make
// the ticks.
#pragma once

#include "Form_ARseq.h"
#include "Form_ARsim.h"
#include "Form_CPseq.h"
#include "Form_CPsim.h"
#include "HarmolawProgram.h"
#include "Numbers.h"
#include "System.h"
#include "Typing.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"

#include <QCoreApplication>
#include <memory>

struct HarmoRun : WindowTestRun {
    std::unique_ptr<harmo::HarmolawProgram> program;
    harmo::FormM* w = nullptr;

    explicit HarmoRun(const QString& commandLine = QString())
    {
        program = std::make_unique<harmo::HarmolawProgram>();
        w = program->Main1.get();
        program->Main(commandLine);
        w->Timer1->timer().stop();
    }
    ~HarmoRun()
    {
        program.reset();
    }

    template <class Form>
    Form* Open(harmo::Experiment e)
    {
        program->ShowExperiment(e, 0);
        auto* f = dynamic_cast<Form*>(program->Window(e));
        if (f) f->Timer1->timer().stop();
        return f;
    }
    // Ticks of the main window while it runs; their number.
    int RunMain(int limit = 100000)
    {
        w->Timer1->timer().stop(); // only the test's ticks
        int n = 0;
        while (w->Running() && n < limit) {
            w->AdvanceAnimation();
            ++n;
        }
        w->Timer1->timer().stop();
        return n;
    }
    static int Ticks(harmo::ExperimentFrame* f, int n)
    {
        f->Timer1->timer().stop(); // only the test's ticks
        int done = 0;
        for (; done < n && f->Running(); ++done) f->AdvanceAnimation();
        f->Timer1->timer().stop();
        return done;
    }
};

// Types into a box and leaves it, as the user does.
inline void Enter(QLineEdit* box, const char* text, const std::function<void()>& leave)
{
    box->setText(QString::fromLatin1(text));
    leave();
}
