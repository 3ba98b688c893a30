// A program of the frames engine (circumbin, three) in a decimal-comma
// locale beside the C locale: the default start, a distance typed with a
// comma in the settings window, and the first example of each shipped set,
// each run for a while in its view window; and a distance typed with a point,
// the same keys in both locales.
#pragma once

#include "BoxRecorder.h"
#include "CommaLocaleRun.h"
#include "Examples.h"
#include "System.h"
#include "Typing.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QListWidget>
#include <QRadioButton>
#include <memory>

template <class Program>
struct FramesInALocale {
    BoxRecorder boxes;
    std::unique_ptr<Program> program;

    FramesInALocale()
    {
        orr::DecimalComma = false;
        orr::ResetRnd();
        orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
        program = std::make_unique<Program>();
        program->Main(QString());
    }
    ~FramesInALocale()
    {
        program.reset();
        orr::SetProgramFolder(QString());
    }
    void Run(int ticks)
    {
        orr::frames::ViewWindow* v = program->Views->chosen();
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < ticks; ++i) v->AdvanceAnimation();
    }
    ScreenNumbers Screen()
    {
        ScreenNumbers s = ScreenNumbers::Of({program->Settings.get(), program->Views->chosen()});
        s.AddBoxes(boxes);
        const auto& st = program->M.SimulationState;
        s.values = {st.StarsX, st.StarsY, st.PlanetX, st.PlanetY};
        return s;
    }
};

template <class Program>
void ExpectFramesRunsAsInTheCLocale(int distanceRow, const char* distance)
{
    SCOPED_TRACE("default start");
    ExpectSameInBothLocales([](bool) {
        FramesInALocale<Program> p;
        p.Run(60);
        return p.Screen();
    });
    SCOPED_TRACE(distance);
    ExpectSameInBothLocales([&](bool comma) {
        FramesInALocale<Program> p;
        auto& s = *p.program->Settings;
        TypeInto(s.Text[distanceRow], Typed(distance, comma).toLatin1().constData());
        s.Text_LostFocus(distanceRow);
        EXPECT_EQ(s.Text[distanceRow]->text(), Typed(distance, comma));
        s.Command_Ok_Click();
        p.Run(60);
        return p.Screen();
    });
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended set" : "basic set");
        ExpectSameInBothLocales([&](bool) {
            FramesInALocale<Program> p;
            p.program->Views->ShowExamples();
            orr::Examples& library = *p.program->ExamplesWindow;
            if (extended) library.Option_Extended->click();
            EXPECT_GT(library.List1->count(), 0);
            library.List1->setCurrentRow(0);
            library.List1_DblClick();
            EXPECT_EQ(p.boxes.count("This example data is corrupted"), 0);
            p.Run(60);
            return p.Screen();
        });
    }
}

// The same keys in both locales: a point typed out of habit is the comma
// there, and the settings take the distance typed; digits of another script
// typed over it change nothing.
template <class Program>
void ExpectDistanceTypedWithAPointAsInTheCLocale(int distanceRow, const char* distance, double value)
{
    ExpectSameInBothLocales([&](bool comma) {
        FramesInALocale<Program> p;
        auto& s = *p.program->Settings;
        QLineEdit* box = s.Text[distanceRow];
        TypeInto(box, distance);
        EXPECT_EQ(box->text(), Typed(distance, comma));
        s.Text_LostFocus(distanceRow);
        EXPECT_EQ(s.variable(distanceRow), value);
        const QString shown = box->text();
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), shown);
        s.Text_LostFocus(distanceRow);
        EXPECT_EQ(s.variable(distanceRow), value);
        s.Command_Ok_Click();
        p.Run(60);
        return p.Screen();
    });
}
