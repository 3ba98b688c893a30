// The first-law window: start-up and command lines, the run to its closing
// sentence, the velocity field of each orbit type, values that reach a run
// unchecked, Go and pause inside a leg, options, help, Print, and ending.
#include "WholeControls.h"
#include "EllipsoFixture.h"
#include "Help.h"
#include "PrintSet.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>

using namespace ellipso;

namespace {
const QRgb Cyan = qRgb(0, 255, 255), Amber = qRgb(255, 200, 0);

// The columns of Picture2 that hold an r bar (dark sky).
QList<int> BarColumns(const QImage& img)
{
    QList<int> xs;
    for (int x = 0; x < img.width(); ++x)
        if (ColourInColumn(img, x, Cyan) > 5 && (xs.isEmpty() || xs.back() < x - 1)) xs << x;
    return xs;
}
} // namespace

// At start: the ellipse at 1.2, waiting with "&Start"; Go runs its 25 bar
// groups, each ending on the level of the other apsis, and the closing
// sentence.
TEST(FirstLawWindow, StartsWithTheEllipseAndRunsToItsClosingSentence)
{
    EllipsoRun r;
    EXPECT_EQ(r.w->windowTitle(), "  Kepler's  First  Law");
    EXPECT_EQ(r.w->Combo1->currentIndex(), 0);
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.2");
    EXPECT_FLOAT_EQ(r.m->InitialVelocity, 1.2f);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_FALSE(r.w->Running());
    EXPECT_TRUE(r.w->Mnu_Print->isEnabled());
    EXPECT_EQ(r.w->Label_addition->text(), "Addition of distances from the foci");
    EXPECT_EQ(r.w->Label_addition->x(), r.w->Picture2->x());
    const QImage top = r.Bars().copy(0, 0, 300, 14);

    EXPECT_EQ(r.RunToEnd(), 25 * 11 + 1);
    EXPECT_EQ(r.w->Command_Go->text(), "Go");
    EXPECT_TRUE(r.m->RunComplete);
    const QImage bars = r.Bars();
    const QList<int> columns = BarColumns(bars);
    EXPECT_EQ(columns.size(), 26); // the start and 25 marks
    for (int x : columns) {
        int lowest = -1;
        EXPECT_GT(ColourInColumn(bars, x, Amber, &lowest), 0);
        EXPECT_NEAR(lowest, r.m->ApsisY, 2) << x;
    }
    // The closing sentence at the top left of the bars' picture.
    EXPECT_NE(bars.copy(0, 0, 300, 14), top);
    // Go after the end starts again from the beginning.
    r.Go();
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.m->SegmentCount, 0);
    EXPECT_FALSE(r.m->RunComplete);
}

// The command line chooses the orbit type; other numbers are ignored.
TEST(FirstLawWindow, CommandLines)
{
    struct Case {
        const char* line;
        int type;
        const char* text;
    };
    for (const Case& k : {Case{"", 0, "1.2"}, Case{"0", 0, "1.2"}, Case{"1", 1, "1.414"}, Case{"2", 2, "1.5"},
                          Case{"5", 0, "1.2"}, Case{"-1", 0, "1.2"}, Case{"2.7", 0, "1.2"}, Case{"x", 0, "1.2"}}) {
        SCOPED_TRACE(k.line);
        EllipsoRun r{QString::fromLatin1(k.line)};
        EXPECT_EQ(r.w->OrbitType, k.type);
        EXPECT_EQ(r.m->OrbitType, k.type);
        EXPECT_EQ(r.w->Combo1->currentIndex(), k.type);
        EXPECT_EQ(r.w->Text_Velocity->text(), k.text);
        EXPECT_EQ(r.w->Scroll_Velocity->isEnabled(), k.type != 1);
        EXPECT_EQ(r.w->Mnu_Print->isEnabled(), k.type == 0);
        EXPECT_FALSE(r.w->Running());
    }
}

// The hyperbola at 1.5 runs both legs with its bars and graph; the
// parabola runs to its end.
TEST(FirstLawWindow, OpenOrbitsRunBothLegs)
{
    for (const char* line : {"1", "2"}) {
        SCOPED_TRACE(line);
        EllipsoRun r{QString::fromLatin1(line)};
        EXPECT_EQ(r.RunToEnd(), 2 * (9 * 10 + 8) + 2);
        EXPECT_EQ(r.w->Command_Go->text(), "Go");
        EXPECT_GE(BarColumns(r.Bars()).size(), 17);
        EXPECT_EQ(r.w->Label_addition->text(), line[0] == '1' ? "Distances from the focus"
                                                              : "Subtraction of distances from the foci");
    }
}

// Choosing a type sets the bar and the box; choosing the same type again
// only pauses.
TEST(FirstLawWindow, OrbitTypeList)
{
    EllipsoRun r;
    r.w->Combo1_Click(2);
    EXPECT_EQ(r.w->Scroll_Velocity->Min(), 1450);
    EXPECT_EQ(r.w->Scroll_Velocity->Max(), 1550);
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 1500);
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.5");
    EXPECT_FALSE(r.w->Mnu_Print->isEnabled());
    r.w->Combo1_Click(0);
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 1220);
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.22");
    EXPECT_FLOAT_EQ(r.m->InitialVelocity, 1.22f);
    r.Go();
    r.Ticks(15);
    const int count = r.m->SegmentCount, ticks = r.m->SegmentTicks;
    r.w->Combo1_Click(0);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.m->SegmentCount, count);
    EXPECT_EQ(r.m->SegmentTicks, ticks);
}

// Leaving the field: a value outside the type's range is reported and the
// nearer bound put in its place; a valid value leaves the bar alone; an
// empty box shows the last velocity again.
TEST(FirstLawWindow, VelocityFieldByType)
{
    struct Case {
        int type;
        const char* typed;
        const char* message; // start of the message, or null
        const char* after;
        int bar; // -1: not moved
    };
    for (const Case& k : {Case{0, "1.6", "For the simulation of an elliptical motion", "1.35", 1350},
                          Case{0, "0.2", "For the simulation of an elliptical motion", "0.35", 350},
                          Case{0, "0.8", nullptr, "0.8", -1},
                          Case{1, "1.5", "For the parabolic motion", "1.414", -1},
                          Case{2, "1.4", "For the simulation of a hyperbolic motion", "1.45", 1450},
                          Case{2, "1.7", "For the simulation of a hyperbolic motion", "1.55", 1550},
                          Case{2, "1.52", nullptr, "1.52", -1},
                          Case{0, "", nullptr, "1.2", -1}}) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.typed);
        EllipsoRun r;
        r.w->Combo1_Click(k.type);
        const int bar = r.w->Scroll_Velocity->Value();
        r.w->Text_Velocity->setText(QString::fromLatin1(k.typed));
        const bool accepted = r.w->Text_Velocity_LostFocus();
        EXPECT_EQ(accepted, k.message == nullptr);
        if (k.message) {
            ASSERT_EQ(r.boxes.calls.size(), 1);
            EXPECT_TRUE(r.boxes.calls[0].text.startsWith(QString::fromLatin1(k.message)));
            EXPECT_EQ(r.boxes.calls[0].title, "Initial Velocity");
            EXPECT_EQ(r.boxes.calls[0].style, orr::vbExclamation);
        } else {
            EXPECT_TRUE(r.boxes.calls.isEmpty());
        }
        EXPECT_EQ(r.w->Text_Velocity->text(), k.after);
        EXPECT_EQ(r.w->Scroll_Velocity->Value(), k.bar < 0 ? bar : k.bar);
    }
}

// A value typed and left for Restart is judged before the run takes it.
TEST(FirstLawWindow, RestartJudgesTheValueJustTyped)
{
    EllipsoRun r;
    QApplication::setActiveWindow(r.w);
    r.w->Text_Velocity->setFocus();
    QApplication::processEvents();
    r.w->Text_Velocity->setText("1.6");
    r.w->Command_Restart->setFocus(); // the press on Restart takes the focus
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.boxes.count("For the simulation of an elliptical motion"), 1);
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.35");
    EXPECT_FLOAT_EQ(r.m->InitialVelocity, 1.35f);
    QApplication::processEvents();
    EXPECT_EQ(r.boxes.calls.size(), 1);
}

// The key filter: digits, Backspace and one separator of the locale's kind.
TEST(FirstLawWindow, VelocityKeyFilter)
{
    for (bool comma : {false, true}) {
        EllipsoRun r;
        orr::DecimalComma = comma;
        r.w->Text_Velocity->clear();
        QTest::keyClicks(r.w->Text_Velocity, "1a.,2.-,5");
        EXPECT_EQ(r.w->Text_Velocity->text(), comma ? "1,25" : "1.25");
        orr::DecimalComma = false;
    }
}

// A value still being typed reaches the run through Restart, Dark Sky or a
// resize: the run takes a usable velocity and stays finite.
TEST(FirstLawWindow, HalfTypedValuesGiveAUsableRun)
{
    struct Case {
        int type;
        const char* typed;
        float used;
        const char* shown;
    };
    for (const Case& k : {Case{0, "0", 0.35f, "0"}, Case{0, ".", 0.35f, "."}, Case{0, "1.5", 1.4f, "1.5"},
                          Case{2, "1.", 1.44f, "1.44"}, Case{2, "", 1.44f, "1.44"}}) {
        for (int how = 0; how < 3; ++how) {
            SCOPED_TRACE(testing::Message() << k.type << " '" << k.typed << "' way " << how);
            EllipsoRun r;
            r.w->Combo1_Click(k.type);
            r.w->Text_Velocity->setText(QString::fromLatin1(k.typed));
            if (how == 0) r.w->Menu_Restart->trigger();
            else if (how == 1) r.w->Mnu_Dark->trigger();
            else r.w->resize(r.w->width() + 30, r.w->height() + 20);
            QApplication::processEvents();
            EXPECT_FLOAT_EQ(r.m->InitialVelocity, k.used);
            EXPECT_EQ(r.w->Text_Velocity->text(), k.shown);
            r.RunToEnd();
            EXPECT_TRUE(r.m->RunComplete);
            EXPECT_TRUE(std::isfinite(r.m->X()) && std::isfinite(r.m->Y()));
            EXPECT_LT(std::abs(r.m->GraphY), 30000);
        }
    }
}

// A pause in the last, unmarked segment of a leg: Go goes on from there,
// and the run still ends at the perihelion.
TEST(FirstLawWindow, PauseInTheLastSegmentOfALegGoesOn)
{
    EllipsoRun r{"2"};
    r.Go();
    while (!(r.m->SegmentCount == r.m->SegmentLimit && r.m->SegmentTicks == 5)) r.w->Tick();
    r.w->Command_Go_Click(); // pause
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    const double x = r.m->X();
    r.Go();
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    EXPECT_EQ(r.m->SegmentCount, r.m->SegmentLimit);
    EXPECT_DOUBLE_EQ(r.m->X(), x);
    EXPECT_TRUE(r.m->FirstLeg);
    r.RunToEnd();
    EXPECT_NEAR(r.m->X(), 0, 1e-4);
    EXPECT_NEAR(r.m->Y(), 1, 1e-4);
}

// Background box and Dark Sky agree; the light sky's colours; stars off
// leaves both pictures clear; Thick Curves off makes the trail thin.
TEST(FirstLawWindow, SkyAndOptions)
{
    EllipsoRun r;
    EXPECT_TRUE(r.w->Check_Background->isChecked());
    EXPECT_TRUE(r.w->Mnu_Dark->isChecked());
    r.w->Mnu_Dark->trigger();
    EXPECT_FALSE(r.w->DarkSky);
    EXPECT_FALSE(r.w->Check_Background->isChecked());
    EXPECT_EQ(r.w->C.SunColor, QColor(255, 0, 0));
    EXPECT_EQ(r.w->C.HeadColor, QColor(0, 128, 0));
    EXPECT_EQ(r.w->C.RadiusColor, QColor(0, 0, 128));
    EXPECT_EQ(r.w->C.SecondRadiusColor, QColor(128, 128, 0));
    EXPECT_EQ(r.Orbit().pixel(2, r.w->Picture1->height() - 3), qRgb(255, 255, 255));
    r.w->Check_Background->setChecked(true);
    EXPECT_TRUE(r.w->Mnu_Dark->isChecked());
    EXPECT_TRUE(r.w->DarkSky);

    r.w->Mnu_Stars->trigger();
    EXPECT_FALSE(r.w->StarsOn);
    r.w->Menu_Erase->trigger();
    // Away from the scene only the sky is left.
    const QImage orbit = r.Orbit();
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if ((orbit.pixel(x, y) & 0xffffff) != 0) ++lit;
    EXPECT_EQ(lit, 0);

    r.w->Mnu_Thick->trigger();
    EXPECT_EQ(r.w->TraceWidth, 1);
    r.w->Mnu_Theor->trigger();
    EXPECT_FALSE(r.w->PredictedCurve);
}

// A resize restarts the run and keeps the window at least 8600 x 6000 twips.
TEST(FirstLawWindow, ResizeRestartsAndKeepsTheMinimum)
{
    EllipsoRun r;
    r.Go();
    r.Ticks(30);
    r.w->resize(100, 100);
    QApplication::processEvents();
    EXPECT_GE(r.w->width(), orr::tw(8600 - 120));
    EXPECT_EQ(r.m->SegmentCount, 0);
    EXPECT_EQ(r.m->SegmentTicks, 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.w->Picture1->width(), r.w->Picture2->width());
    EXPECT_EQ(r.w->Label_addition->x(), r.w->Picture2->x());
}

// Minimising pauses a running run; showing the window again restarts it.
TEST(FirstLawWindow, MinimisePausesAndRestoreRestarts)
{
    EllipsoRun r;
    r.Go();
    r.Ticks(30);
    r.w->showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_GT(r.m->SegmentCount, 0);
    r.w->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(r.m->SegmentCount, 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
}

// Help opens topic 100 or 1 and pauses the run; the brief explanation of
// each type; About; the exits.
TEST(FirstLawWindow, HelpExplanationsAndExits)
{
    EllipsoRun r;
    r.Go();
    r.w->Mnu_How->trigger();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    r.w->Mnu_Physics->trigger();
    EXPECT_EQ(orr::ShownHelpTopic(), 1);

    for (int type : {0, 1, 2}) {
        r.w->Combo1_Click(type);
        r.boxes.calls.clear();
        r.w->Mnu_Brief->trigger();
        ASSERT_EQ(r.boxes.calls.size(), 1);
        EXPECT_EQ(r.boxes.calls[0].title, "About the program");
        EXPECT_EQ(r.boxes.calls[0].text, BriefExplanation(type));
    }
    EXPECT_TRUE(BriefExplanation(1).contains("towards the directrix"));
    EXPECT_FALSE(BriefExplanation(1).contains("direcrtix"));
    EXPECT_EQ(ClosingSentence(1), " The distances from the focus and directrix are equal");

    r.boxes.calls.clear();
    r.w->Mnu_About->trigger();
    ASSERT_EQ(r.boxes.calls.size(), 1);
    EXPECT_EQ(r.boxes.calls[0].title, "About ...");

    r.w->Mnu_Exit->trigger();
    r.w->Menu_Quit->trigger();
    r.w->Menu_Exit->trigger();
    r.w->close();
    EXPECT_EQ(r.quits, 4);
}

// Print exists for the ellipse only: the item is disabled for the open
// orbits, and its handler refuses them.
TEST(FirstLawWindow, PrintOnlyForTheEllipse)
{
    EllipsoRun r{"1"};
    EXPECT_FALSE(r.w->Mnu_Print->isEnabled());
    r.w->Mnu_Print_Click();
    EXPECT_FALSE(r.program->PrintJob->isVisible());
    EXPECT_FALSE(r.program->Hooks.Printing);
}

// A window system that ignores the smallest size (a bare X server, some
// tiling managers) may still make the window smaller: it is raised again.
TEST(FirstLawWindow, ASmallerSizeFromOutsideIsRaised)
{
    EllipsoRun r;
    r.w->windowHandle()->resize(200, 150);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_GE(r.w->width(), orr::tw(8600 - 120));
    EXPECT_GE(r.w->height(), orr::tw(6000 - 405));
    EXPECT_GT(r.w->Picture1->width(), 100);
}

// Every control and caption of the main window whole at its smallest size.
TEST(EllipsolawWindow, EveryControlWholeAtTheSmallestSize)
{
    EllipsoRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
