// The main window and the relative-motion window: start-up, the default
// rendezvous flown tick by tick, pushes recorded into the timetable, the
// end of a flight by landing or escape, the relative views, the command line.
#include "AccessKeys.h"
#include "WholeControls.h"
#include "ThrustorbFixture.h"

#include "BeepAction.h"
#include "HScrollBar.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace thr;

TEST(ThrustorbWindow, StartsWithTheDefaultTimetableAndOptions)
{
    ThrustorbRun r;
    EXPECT_EQ(r.w->windowTitle(), " Orbital Maneuvers");
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_TRUE(r.w->Option_Reproduce->isChecked());
    EXPECT_TRUE(r.w->Option_Space->isChecked());
    struct Item { QAction* a; bool on; };
    for (Item i : {Item{r.w->Mnu_Head, false}, Item{r.w->Mnu_Marks, false}, Item{r.w->Mnu_Thick, false},
                   Item{r.w->Mnu_Curve, true}, Item{r.w->Mnu_Dark, true}, Item{r.w->Mnu_Stars, true},
                   Item{r.w->Mnu_Traces, true}, Item{r.w->Mnu_Sounds, true}})
        EXPECT_EQ(i.a->isChecked(), i.on) << i.a->text().toStdString();
    EXPECT_EQ(r.ListLines(), (QStringList{"0.112     0.100     Forward", "0.112     1.600     Backward",
                                          "0.112     3.000     Forward", "0.112     4.500     Backward"}));
    EXPECT_EQ(r.w->NextManeuverText, " Next maneuver:  Velocity 0.112,  Time 0.100, Forward");
    // The relative window takes part in the drawing but waits to be shown.
    EXPECT_TRUE(r.m->RelShown);
    EXPECT_FALSE(r.rel->isVisible());
    EXPECT_EQ(r.boxes.calls.size(), 0);
}

TEST(ThrustorbWindow, DefaultRendezvousMeetsTheStationAndEndsInStoreMode)
{
    ThrustorbRun r;
    r.w->Mnu_RelGlobal_Click();
    ASSERT_TRUE(r.rel->isVisible());
    const QImage before = r.RelPicture();
    r.RunTo(2881);
    EXPECT_NEAR(std::hypot(r.m->F.RelX, r.m->F.RelY), 2, 0.02);
    EXPECT_EQ(r.w->NextManeuverText, " Next maneuver:  Velocity 0.112,  Time 3.000, Forward");
    r.RunTo(8101 + 40);
    EXPECT_LT(std::hypot(r.m->F.RelX, r.m->F.RelY), 0.02);
    EXPECT_TRUE(r.w->Option_Store->isChecked());
    EXPECT_TRUE(r.w->NextManeuverText.endsWith(", Manual"));
    EXPECT_EQ(r.ListLines().last(), "0.112     Indef.     Manual");
    EXPECT_EQ(r.w->Label_time->text(), QString::fromStdString(orr::Format(r.m->ElapsedTime, "#0.000")));
    // The relative picture shows the approach.
    EXPECT_NE(r.RelPicture(), before);
    EXPECT_GT(CountColour(r.RelPicture(), r.w->C.ProbeTrace), 100);
}

TEST(ThrustorbWindow, PushRecordsIntoTheTimetableAndForwardDriftsBehind)
{
    ThrustorbRun r;
    r.RunTo(100);
    r.m->CurrentImpulse = 0.02; // as typed into the impulse box
    r.w->Command_Push_Click(Forward);
    EXPECT_TRUE(r.w->Option_Store->isChecked());
    EXPECT_NEAR(r.m->F.VX, std::cos(100 * TimeStep) * 1.02, 1e-9);
    // The entry keeps its own impulse; the plan after it is unscheduled.
    EXPECT_EQ(r.ListLines(), (QStringList{"0.112     0.056     Forward", "0.112     Indef.     Manual",
                                          "0.112     Indef.     Manual", "0.112     Indef.     Manual"}));
    EXPECT_EQ(r.w->NextManeuverText, " Next maneuver:  Velocity  0.112, Manual");
    r.RunTo(100 + 1800);
    EXPECT_LT(r.m->F.RelX, -0.3);
    // A push at the last entry appends an unscheduled one.
    r.m->ManeuverIndex = r.m->LastManeuver();
    r.w->Command_Push_Click(Up);
    EXPECT_EQ(r.m->LastManeuver(), 4);
    EXPECT_EQ(r.ListLines().last(), "0.112     Indef.     Manual");
}

TEST(ThrustorbWindow, LandingAndEscapeEndTheFlight)
{
    {
        ThrustorbRun r;
        r.m->CurrentImpulse = 0.3;
        r.w->Command_Push_Click(Backward);
        r.RunTo(5000);
        EXPECT_FALSE(r.w->Running());
        EXPECT_TRUE(r.m->F.FlightOver);
        EXPECT_EQ(r.w->Command_Go->text(), "Re&start");
        EXPECT_EQ(r.w->NextManeuverText, "The spacecraft reached the surface ...");
        // Go starts the flight again from the station, reproducing.
        r.w->Command_Go_Click();
        EXPECT_TRUE(r.w->Running());
        EXPECT_EQ(r.m->F.StepCount, 0);
        EXPECT_TRUE(r.w->Option_Reproduce->isChecked());
    }
    {
        ThrustorbRun r;
        r.m->CurrentImpulse = 0.6;
        r.w->Command_Push_Click(Forward);
        r.RunTo(100000);
        EXPECT_TRUE(r.m->F.FlightOver);
        EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
        EXPECT_EQ(r.w->NextManeuverText, "The spacecraft has gone very far ...");
        r.w->Command_Go_Click();
        EXPECT_TRUE(r.w->Running());
        EXPECT_FALSE(r.m->F.FlightOver);
    }
}

TEST(ThrustorbWindow, PredictedCurveFollowsTheOption)
{
    for (bool on : {true, false}) {
        ThrustorbRun r;
        if (!on) r.w->Mnu_Curve_Click();
        EXPECT_EQ(r.m->PredictedCurve, on);
        r.RunTo(200);
        EXPECT_EQ(CountColour(r.Picture(), r.w->C.Curve) > 200, on);
    }
}

TEST(ThrustorbWindow, RelativeViewsPlaceTheProbe)
{
    ThrustorbRun r;
    r.RunTo(400);
    r.w->Mnu_RelLocal_Click();
    r.rel->ComputeRelLayout();
    r.rel->RedrawRelative();
    // Local: the probe in the middle of the picture.
    const QPoint p = r.rel->RelPixel(r.m->F.RelX, r.m->F.RelY);
    EXPECT_NEAR(p.x(), r.rel->W / 2, 1);
    EXPECT_NEAR(p.y(), r.rel->H / 2, 1);
    EXPECT_TRUE(r.rel->windowTitle().startsWith("Relative Motion ("));
    // Zoom changes only the scale.
    const float cx = r.rel->RelCenterX, s = r.rel->RelScale;
    r.rel->Mnu_In_Click();
    EXPECT_FLOAT_EQ(r.rel->RelScale, s * 1.25f);
    EXPECT_EQ(r.rel->RelCenterX, cx);
    // Global: the scale of the start-up's heights, whatever is set later.
    r.m->MaxHeight = 5;
    r.rel->Mnu_Global_Click();
    r.m->ExtentsKnown = false;
    r.rel->Mnu_Rescale_Click();
    EXPECT_FLOAT_EQ(r.rel->RelScale, float(0.4 * std::min(r.rel->W, r.rel->H) / 1.047));
    // Global chosen again does nothing; Close hides and leaves the drawing.
    r.rel->Mnu_Global_Click();
    r.rel->Mnu_Close_Click();
    EXPECT_FALSE(r.rel->isVisible());
    EXPECT_FALSE(r.m->RelShown);
}

TEST(ThrustorbWindow, CommandLineAppliesABasicExample)
{
    struct Case { const char* line; int lastManeuver; bool examplesShown; };
    for (Case c : {Case{"2", 3, true}, Case{"3", 0, true}, Case{"0", 3, false}, Case{"-2", 3, false},
                   Case{"abc", 3, false}, Case{"99", 3, true}}) {
        ThrustorbRun r(QString::fromLatin1(c.line));
        EXPECT_EQ(r.m->LastManeuver(), c.lastManeuver) << c.line;
        EXPECT_EQ(r.program->Examples->isVisible(), c.examplesShown && QString(c.line) != "99") << c.line;
        EXPECT_EQ(r.boxes.calls.size(), 0) << c.line;
    }
    ThrustorbRun r("2");
    EXPECT_NEAR(r.m->Maneuvers[1].Impulse, std::sqrt(1 / 1.5) - std::sqrt(2 / 1.5 - 1 / 1.25), 1e-9);
    EXPECT_FALSE(r.m->RelShown); // the example hides the relative window
    EXPECT_TRUE(r.w->Option_Reproduce->isChecked());
    EXPECT_EQ(r.m->F.StepCount, 0);
}

TEST(ThrustorbWindow, ExitEndsTheProgram)
{
    ThrustorbRun r;
    r.w->Mnu_Exit_Click();
    EXPECT_EQ(r.quits, 1);
}

// A maneuver of the timetable sounds twice (its time has come, its impulse),
// a push once, and nothing sounds with Sounds off.
TEST(ThrustorbWindow, ManeuversAndPushesSound)
{
    ThrustorbRun r;
    int beeps = 0;
    orr::SetBeepAction([&] { ++beeps; });
    r.RunTo(2881); // the first two maneuvers of the default timetable
    EXPECT_EQ(beeps, 4);
    r.w->Command_Go_Click(); // pause
    beeps = 0;
    r.w->Command_Push_Click(Up);
    EXPECT_EQ(beeps, 1);
    r.w->Mnu_Sounds_Click();
    ASSERT_FALSE(r.w->SoundsOn);
    beeps = 0;
    r.w->Command_Restart_Click();
    r.RunTo(2881);
    r.w->Command_Push_Click(Up);
    EXPECT_EQ(beeps, 0);
    orr::SetBeepAction(nullptr);
}

// In the narrowest window (5900 twips) the controls above the picture, the
// speed bar and the four push buttons among them, are shown whole.
TEST(ThrustorbWindow, NarrowestWindowShowsEveryControlAboveThePicture)
{
    ThrustorbRun r;
    r.w->showNormal();
    r.w->resize(orr::tw(5900), r.w->height());
    QCoreApplication::processEvents();
    QWidget* surface = r.w->Command_Go->parentWidget();
    ASSERT_LE(surface->width(), orr::tw(5900));
    QList<QWidget*> controls{r.w->Command_Go, r.w->Command_Restart, r.w->Command_Erase, r.w->Label_time,
                             r.w->Scroll_Speed, r.w->Frame_Mode, r.w->Frame_Orientation};
    for (QWidget* p : r.w->Command_Push) controls << p;
    for (QWidget* c : controls) EXPECT_LE(c->geometry().right(), surface->width()) << c->metaObject()->className();
}

// Every control and caption of the main window whole at its smallest size.
TEST(ThrustorbWindow, EveryControlWholeAtTheSmallestSize)
{
    ThrustorbRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Keys that two captions share, in every state of the windows: only those
// whose captions both stand so in the window's design. Alt+S moves between
// Start and "Store in memory" (and "Insert" on the panel) for that reason.
TEST(ThrustorbWindow, AccessKeysAreSharedOnlyByTheDesignedCaptions)
{
    ThrustorbRun r;
    struct State {
        const char* name;
        std::function<void()> reach;
        QWidget* window;
        QStringList clashes;
    };
    const State states[] = {
        {"start", [] {}, r.w, {"S: &Start | &Store in memory"}},
        {"running", [&] { GoWithoutTimer(*r.w); }, r.w, {}},
        {"paused", [&] { r.w->Command_Go_Click(); }, r.w, {}},
        {"panel", [&] { r.w->Mnu_Input_Click(); }, r.w,
         {"A: Er&ase | &Add", "C: &Close | &Clear", "F: &File | De&fault", "K: &km,  km/s | O&k"}},
        {"panel, a row chosen",
         [&] {
             r.w->List1->setCurrentRow(0);
             r.w->List1_Click();
         },
         r.w, {"C: &Close | &Clear", "F: &File | De&fault", "K: &km,  km/s | O&k", "S: &Store in memory | In&sert"}},
        {"printing",
         [&] {
             r.w->Command_Ok_Click();
             r.w->Frame_Printing->show();
         },
         r.w, {"C: &Close | &Cancel", "S: &Start | &Store in memory"}},
        {"relative window", [] {}, r.rel, {}},
    };
    for (const State& s : states) {
        s.reach();
        EXPECT_EQ(AccessKeyClashes(s.window), s.clashes) << s.name;
    }
}
