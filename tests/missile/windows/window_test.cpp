// The main window: the default set flown in sequence and all at once, the
// family's stop after one period, the input panel's fields in both units,
// Add and its limit, the command line and the zoom.
#include "WholeControls.h"
#include "MissileFixture.h"
#include "FieldOccasions.h"
#include "Help.h"
#include "PrintSet.h"
#include "Typing.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace mis;

TEST(MissileWindow, DefaultSetFliesInSequenceWithNext)
{
    MissileRun r;
    EXPECT_EQ(r.w->windowTitle(), " Missiles and Satellites");
    EXPECT_EQ(r.m->LaunchCount(), 5);
    EXPECT_EQ(r.w->List1->count(), 5);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.m->CurrentLaunch, i);
        r.w->Command_Go_Click();
        EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
        EXPECT_EQ(r.w->Command_Restart->text(), "&Next");
        EXPECT_GT(r.Ticks(), 0);
        EXPECT_FALSE(r.w->Running());
        EXPECT_LE(r.m->Now.S.R, 1.0); // all five land
        EXPECT_EQ(r.w->Command_Go->text(), "&Next");
        EXPECT_EQ(r.w->Command_Restart->text(), "&Restart");
        EXPECT_NE(r.w->Label_time->text(), "0.000");
    }
    EXPECT_EQ(r.m->CurrentLaunch, 1);
}

TEST(MissileWindow, RestartDuringAFlightSkipsToTheNextLaunch)
{
    MissileRun r;
    r.w->Command_Go_Click();
    r.w->Timer1_Timer();
    const QImage before = r.w->Picture1->keptImage().copy();
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.m->CurrentLaunch, 2);
    EXPECT_TRUE(r.w->Running());
    // Idle, Restart clears the picture and prepares launch 1.
    r.Ticks();
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.m->CurrentLaunch, 1);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    (void)before;
}

TEST(MissileWindow, AllAtOnceEndsWithEveryLaunchBackAtItsStart)
{
    MissileRun r;
    r.w->Mnu_Simultaneous_Click();
    ASSERT_FALSE(r.m->Sequential);
    EXPECT_TRUE(r.w->Mnu_Simultaneous->isChecked());
    EXPECT_FALSE(r.w->Mnu_Zoom->isEnabled());
    r.w->Command_Go_Click();
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    EXPECT_GT(r.Ticks(), 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(r.m->Bodies[j - 1].S.X, r.m->StartState(j).X);
    EXPECT_EQ(r.m->StepCount, 0);
}

TEST(MissileWindow, FamilyWithoutAirStopsAfterOnePeriodAndGoesOn)
{
    MissileRun r("3");
    ASSERT_TRUE(r.m->Envelope);
    ASSERT_FALSE(r.m->Sequential);
    // Without air every shot of this family lands: the run ends by itself.
    r.w->Command_Go_Click();
    EXPECT_GT(r.Ticks(), 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    // Satellites of one family that never land stop after the period.
    r.m->SetLaunches({LaunchEntry{0, 80, 0.5, 1.0, 0}, LaunchEntry{0, 90, 0.5, 1.0, 0}, LaunchEntry{0, 100, 0.5, 1.0, 0}});
    r.m->SetAtmosphere(0);
    r.w->Command_Ok_Click();
    ASSERT_TRUE(r.m->Envelope);
    r.w->Command_Go_Click();
    r.Ticks();
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_GE(r.m->StepCount, r.m->StepLimit);
    r.w->Command_Go_Click();
    EXPECT_TRUE(r.w->Running());
    EXPECT_LT(r.m->StepCount, r.m->StepLimit);
}

TEST(MissileWindow, FieldsInBothUnits)
{
    MissileRun r;
    r.w->Mnu_Input_Click();
    ASSERT_TRUE(r.w->PanelShown());
    // An angle folds into -180..180 at once.
    TypeInto(r.w->Text_Angle, "270");
    EXPECT_EQ(r.m->InputLaunch.LaunchAngle, -90);
    r.w->AngleField->check();
    EXPECT_EQ(r.w->Text_Angle->text(), "-90.0");
    // A height beyond 20 radii is reported and clamped.
    TypeInto(r.w->Text_Height, "25");
    EXPECT_FALSE(r.w->HeightField->check());
    ASSERT_NE(r.boxes.find("Admissible values are between 0 and 20.0"), nullptr);
    EXPECT_EQ(r.m->InputLaunch.Height, 20);
    // Kilometres: the height of half a radius reads 3185.
    TypeInto(r.w->Text_Height, "0.5");
    r.w->HeightField->check();
    r.w->Option_SI->setChecked(true);
    r.w->Option_Units_Click();
    EXPECT_EQ(r.w->Text_Height->text(), "3185");
    r.w->Option_Natural->setChecked(true);
    r.w->Option_Units_Click();
    EXPECT_EQ(r.w->Text_Height->text(), "0.5");
}

// Each box is written in its own format at each moment: the panel filled,
// the bar moved, a value typed and accepted, the box refilled when left
// empty, the bound after the range message; in both units.
TEST(MissilePanel, BoxesShowTheirFormatAtEveryOccasion)
{
    enum Box { Position, Height, Velocity, Angle, Resistance, Atmosphere };
    enum Fill { Filled = -1 };
    struct Case { bool km; Box box; int occasion; const char* input; const char* shown; };
    constexpr int Bar = int(Occasion::Bar), Typed = int(Occasion::Typed), Emptied = int(Occasion::Emptied);
    const Case cases[] = {
        {false, Position, Filled, "", "0.0"},
        {false, Position, Bar, "1234", "12.34"},
        {false, Position, Typed, "-12.3456789", "-12.34568"},
        {false, Position, Emptied, "", "0.0"},
        {false, Angle, Filled, "", "45.0"},
        {false, Angle, Bar, "4600", "46.000"},
        {false, Angle, Typed, "270", "-90.0"},
        {false, Angle, Typed, "-", "45.0"}, // a lone sign changes nothing
        {false, Angle, Emptied, "", "45.0"},
        {false, Resistance, Filled, "", "1.00"},
        {false, Resistance, Bar, "6000", "2.0"},
        {false, Resistance, Typed, "1.234", "1.23"},
        {false, Resistance, Emptied, "", "1.0"},
        {false, Resistance, Typed, "11", "10.0"},
        {false, Height, Filled, "", "0.0"},
        {false, Height, Bar, "1500", "1.5"},
        {false, Height, Typed, "0.1234567", "0.1235"},
        {false, Height, Typed, "25", "20.0"},
        {false, Velocity, Filled, "", "1.25"},
        {false, Velocity, Bar, "12345", "1.2345"},
        {false, Velocity, Typed, "1.2345678", "1.23457"},
        {false, Velocity, Emptied, "", "1.25"},
        {false, Velocity, Typed, "3", "2.0"},
        {false, Atmosphere, Bar, "1", "0.00005"},
        {false, Atmosphere, Emptied, "", "0.02"},
        {true, Height, Filled, "", "0"},
        {true, Height, Typed, "1000.4", "1000"},
        {true, Velocity, Typed, "7.123456", "7.1235"},
        {true, Velocity, Typed, "16", "15.81"},
        {true, Atmosphere, Filled, "", "127"},
    };
    for (const Case& c : cases) {
        MissileRun r;
        if (c.km) r.m->NaturalUnits = false;
        r.w->Mnu_Input_Click();
        r.w->activateWindow();
        orr::NumericField* fields[] = {r.w->LatitudeField, r.w->HeightField,     r.w->VelocityField,
                                       r.w->AngleField,    r.w->ResistanceField, r.w->AtmosphereField};
        const QString shown = c.occasion == Filled ? fields[c.box]->textBox()->text()
                                                   : BoxAfter(fields[c.box], Occasion(c.occasion), c.input);
        EXPECT_EQ(shown.toStdString(), c.shown) << c.km << " " << c.box << " " << c.occasion << " " << c.input;
    }
}

// A units option clicked while a box has the focus: the box is checked as
// it is left, before the panel is filled again in the new units, so the
// drag box ends in its refill format and not in that of a leave check.
TEST(MissileWindow, AUnitsOptionClickedFromABoxLeavesThePanelAsFilled)
{
    MissileRun r;
    r.w->Mnu_Input_Click();
    r.w->activateWindow();
    QApplication::processEvents();
    r.w->Text_Resistance->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(r.w->Text_Resistance->hasFocus());
    QTest::mouseClick(r.w->Option_SI, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(r.w->Option_SI->isChecked());
    EXPECT_EQ(r.w->Text_Resistance->text(), "1.00");
    EXPECT_TRUE(r.boxes.calls.isEmpty());
}

TEST(MissileWindow, SpeedInKilometresIsBoundedByTwoLocalCircularVelocities)
{
    struct Case {
        const char* height; // km
        const char* typed;  // km/s
        bool refused;
        const char* message;
        double speed; // local circular velocities afterwards
    };
    const Case cases[] = {
        {"0", "15.5", false, "", 15.5 / CircularKmS},
        // The bound is two local circular velocities: 15.81 km/s on the
        // ground, 2 x 7.905 / sqrt 1.1 a tenth of a radius up.
        {"0", "16", true, "Admissible values are between 0.0 and 15.81 km/s", 2.0},
        {"637", "15.5", true, "Admissible values are between 0.0 and 15.074 km/s", 2.0},
        {"6370", "12", true, "Admissible values are between 0.0 and 11.179 km/s", 2.0},
        {"6370", "11", false, "", 11 * std::sqrt(2.0) / CircularKmS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " km, " + c.typed + " km/s");
        MissileRun r;
        r.w->Mnu_Input_Click();
        r.w->Option_SI->setChecked(true);
        r.w->Option_Units_Click();
        TypeInto(r.w->Text_Height, c.height);
        r.w->HeightField->check();
        TypeInto(r.w->Text_Velocity, c.typed);
        EXPECT_EQ(r.w->VelocityField->check(), !c.refused);
        if (c.refused) {
            ASSERT_EQ(r.boxes.calls.size(), 1);
            EXPECT_EQ(r.boxes.calls[0].text, c.message);
            // The clamped value is accepted when the box is left again.
            EXPECT_TRUE(r.w->VelocityField->check());
            EXPECT_EQ(r.boxes.calls.size(), 1);
        }
        EXPECT_NEAR(r.m->InputLaunch.Velocity, c.speed, 1e-4);
        EXPECT_LE(r.m->InputLaunch.Velocity, 2.0);
    }
}

TEST(MissileWindow, AddOnlyAChangedLaunchAndNoMoreThanTwenty)
{
    MissileRun r;
    r.w->Mnu_Input_Click();
    TypeInto(r.w->Text_Velocity, "0.5");
    r.w->VelocityField->check();
    r.w->Command_Add_Click();
    EXPECT_EQ(r.m->LaunchCount(), 6);
    EXPECT_EQ(r.w->List1->count(), 6);
    EXPECT_FALSE(r.w->Command_Add->isEnabled());
    r.w->Command_Add_Click(); // unchanged: nothing
    EXPECT_EQ(r.m->LaunchCount(), 6);
    // Only the air changed: still nothing to add.
    TypeInto(r.w->Text_Atmosphere, "0.1");
    r.w->AtmosphereField->check();
    EXPECT_FALSE(r.w->Command_Add->isEnabled());
    while (r.m->LaunchCount() < MaxLaunches) {
        r.w->InputChanged = true;
        r.w->Command_Add_Click();
    }
    EXPECT_EQ(r.w->List1->count(), 20);
    r.w->Command_Add_Click();
    EXPECT_NE(r.boxes.find("You cannot order more than 20 launches!"), nullptr);
    EXPECT_EQ(r.m->LaunchCount(), 20);
    // Remove keeps list and model together.
    r.w->List1->setCurrentRow(3);
    r.w->Command_Remove_Click();
    EXPECT_EQ(r.m->LaunchCount(), 19);
    EXPECT_EQ(r.w->List1->count(), 19);
}

TEST(MissileWindow, CommandLine)
{
    {
        // An example of the basic set: applied, waiting on Start, zoomed.
        MissileRun r("2");
        EXPECT_EQ(r.m->LaunchCount(), 6);
        EXPECT_EQ(r.w->List1->count(), 6);
        EXPECT_EQ(r.w->Command_Go->text(), "&Start");
        EXPECT_FALSE(r.w->Running());
        EXPECT_TRUE(r.m->ZoomShown);
        EXPECT_TRUE(r.program->Zoom->isVisible());
        EXPECT_TRUE(r.examples().isVisible());
        EXPECT_EQ(r.examples().ListIndex(), 1);
    }
    for (const char* nothing : {"-4", "0", "0.2"}) {
        SCOPED_TRACE(nothing);
        MissileRun r(nothing);
        EXPECT_EQ(r.m->LaunchCount(), 5);
        EXPECT_FALSE(r.examples().IsLoaded());
        EXPECT_TRUE(r.boxes.calls.isEmpty());
    }
    {
        // A number beyond the set: the window shows, nothing is applied.
        MissileRun r("99");
        EXPECT_EQ(r.m->LaunchCount(), 5);
        EXPECT_TRUE(r.examples().isVisible());
    }
}

TEST(MissileWindow, ZoomFollowsTheFlight)
{
    MissileRun r;
    r.w->Command_Go_Click();
    for (int i = 0; i < 20; ++i) r.w->Timer1_Timer();
    r.w->Mnu_Zoom_Click();
    ASSERT_TRUE(r.program->Zoom->isVisible());
    const QString caption = r.program->Zoom->windowTitle();
    EXPECT_TRUE(caption.startsWith(" Missiles and Satellites (Zoom ")) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(" : 1)"));
    const double ratio = r.m->Zoom.Scale / r.m->View.ViewScale;
    EXPECT_EQ(caption, " Missiles and Satellites (Zoom " + QString::fromStdString(orr::Format(ratio, "0.0#")) + " : 1)");
    EXPECT_GT(ratio, 1);
    // The zoom picture shows the trace of the flight as it goes on.
    const QImage before = r.program->Zoom->Picture_Zoom->keptImage().copy();
    for (int i = 0; i < 10; ++i) r.w->Timer1_Timer();
    EXPECT_NE(r.program->Zoom->Picture_Zoom->keptImage(), before);
    // Closed by the user: the next signal to the hook only clears the flag.
    r.program->Zoom->Mnu_Close_Click();
    EXPECT_FALSE(r.m->ZoomShown);
    r.w->Picture3_GotFocus();
    EXPECT_FALSE(r.program->Zoom->isVisible());
    r.w->Picture3_GotFocus();
    EXPECT_TRUE(r.program->Zoom->isVisible());
}

TEST(MissileWindow, UnboundedLaunchesFromAHeightFly)
{
    MissileRun r;
    r.m->SetLaunches({LaunchEntry{0, 90, 5, 1.5, 0}, LaunchEntry{30, 90, 5, 1.5, 0}});
    r.w->Command_Ok_Click();
    r.w->Command_Go_Click();
    r.w->Timer1_Timer();
    EXPECT_TRUE(r.w->Running());
    EXPECT_GT(r.Ticks(), 50);
}

TEST(MissileWindow, BrightHeadToggledTwiceAllAtOnceTakesTheLargerHead)
{
    MissileRun r;
    r.w->Mnu_Simultaneous_Click();
    r.w->Command_Go_Click();
    for (int i = 0; i < 5; ++i) r.w->Timer1_Timer();
    const int R = r.m->View.R;
    EXPECT_EQ(r.w->HeadRadius, orr::nearest(0.75 * R));
    r.w->Mnu_Head_Click();
    EXPECT_FALSE(r.m->BrightHead);
    EXPECT_EQ(r.w->HeadRadius, R - 1);
    r.w->Mnu_Head_Click();
    EXPECT_TRUE(r.m->BrightHead);
    EXPECT_EQ(r.w->HeadRadius, orr::nearest(0.85 * R));
    // Each toggle erases the heads in their old style: two more toggles
    // leave the picture as it was, pixel for pixel.
    const QImage shown = r.w->Picture1->keptImage().copy();
    r.w->Mnu_Head_Click();
    EXPECT_NE(r.w->Picture1->keptImage(), shown);
    r.w->Mnu_Head_Click();
    EXPECT_EQ(r.w->Picture1->keptImage(), shown);
}

TEST(MissileWindow, ResizeDuringAFlightStartsOverAtLaunchOne)
{
    MissileRun r;
    r.Fly(); // launch 1 done
    r.w->Command_Go_Click();
    for (int i = 0; i < 5; ++i) r.w->Timer1_Timer();
    ASSERT_EQ(r.m->CurrentLaunch, 2);
    r.w->resize(r.w->width() + 80, r.w->height() + 40);
    QCoreApplication::processEvents();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.m->CurrentLaunch, 1);
    EXPECT_EQ(r.m->StepCount, 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.m->View.W, r.w->Picture1->width());
}

TEST(MissileWindow, RescaleFitsTheSelectedOrbitOrRefusesAnUnboundedOne)
{
    MissileRun r;
    const float automatic = r.m->View.ViewScale;
    r.w->Mnu_Input_Click();
    r.w->Check_Autoscaling->setChecked(false);
    r.w->Check_Autoscaling_Click();
    ASSERT_TRUE(r.w->Command_Rescale->isEnabled());
    // The slowest shot alone: a closer view. It meets the ground, so the
    // question whether the centre must be seen comes too (Yes to both).
    r.boxes.answer = orr::vbYes;
    r.w->List1->setCurrentRow(0);
    r.w->Command_Rescale_Click();
    EXPECT_EQ(r.m->ScaleLaunch, 1);
    EXPECT_NE(r.boxes.find("Do you want the new scale to be based on the selected orbit"), nullptr);
    EXPECT_NE(r.boxes.find("The orbit which is selected for the base of a new scale"), nullptr);
    EXPECT_TRUE(r.m->IncludeCentre);
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_NE(r.m->View.ViewScale, automatic);
    // An escaping launch cannot be fitted.
    r.w->Mnu_Input_Click();
    r.m->InputLaunch = LaunchEntry{0, 45, 0, 1.5, 0};
    r.w->InputChanged = true;
    r.w->Command_Add_Click();
    r.w->List1->setCurrentRow(5);
    r.w->Command_Rescale_Click();
    EXPECT_NE(r.boxes.find("The chosen orbit is too large for fitting into the "), nullptr);
    EXPECT_EQ(r.m->ScaleLaunch, 0);
    EXPECT_TRUE(r.w->PanelShown());
}

// Input makes a small window 5505 twips wide and 8055 high (frame
// included), no wider, and the panel with all its controls fits inside the
// picture; a lower window is heightened again while the panel is shown,
// and after OK the window may be lowered.
TEST(MissileWindow, InputPanelFitsTheInputWindow)
{
    MissileRun r;
    r.w->showNormal();
    r.w->resize(orr::tw(5310 - 120), orr::tw(4000 - 345));
    QCoreApplication::processEvents();
    r.w->Mnu_Input_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.w->width(), orr::tw(5505 - 120));
    EXPECT_GE(r.w->height(), orr::tw(8055 - 345));
    // The top row shows the time read-out whole.
    EXPECT_LE(r.w->Label_time->geometry().right(), r.w->Command_Go->parentWidget()->width());
    const QRect panel = r.w->Panel_Settings->geometry();
    EXPECT_TRUE(r.w->Picture1->geometry().contains(panel)) << r.w->Picture1->width() << "x" << r.w->Picture1->height();
    for (QWidget* c : r.w->Panel_Settings->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(c->geometry())) << c->metaObject()->className();
    r.w->resize(r.w->width(), orr::tw(5000));
    QCoreApplication::processEvents();
    EXPECT_GE(r.w->height(), orr::tw(8055 - 345));
    r.w->Command_Ok_Click();
    r.w->resize(r.w->width(), orr::tw(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.w->height(), orr::tw(5000));
}

// The library's own words: the question on a missing basic set (No only
// hides the window), and the hint of Save As before anything was changed.
TEST(MissileWindow, ExamplesWindowsOwnMessages)
{
    {
        MissileRun r;
        QTemporaryDir empty;
        QDir::setCurrent(empty.path());
        r.boxes.answer = orr::vbNo;
        r.w->Mnu_Examples_Click();
        ASSERT_FALSE(r.boxes.calls.isEmpty());
        EXPECT_EQ(r.boxes.calls[0].text,
                  "File missl_p1.dat (with the examples data) not found.  Will you try to find it yourself?");
        EXPECT_FALSE(r.program->Examples->isVisible());
    }
    MissileRun r;
    r.w->Mnu_Examples_Click();
    // Its design: the fonts it keeps and its last menu item.
    EXPECT_EQ(r.program->Examples->Label_Title->font().family(), "Tahoma");
    EXPECT_TRUE(r.program->Examples->Label_Title->font().bold());
    EXPECT_EQ(r.program->Examples->Label_Comment->font().pointSizeF(), 14.25);
    EXPECT_EQ(r.program->Examples->Mnu_Exit->text(), "E&xit");
    r.program->Examples->Mnu_SaveAs_Click();
    ASSERT_FALSE(r.boxes.calls.isEmpty());
    EXPECT_EQ(r.boxes.calls.back().text, "To save examples in a file, you should first create a new customized set "
                                         "of examples (click menu item <Edit>). ");
    // An Open cancelled leaves the basic set shown under its own caption.
    r.boxes.answer = orr::vbCancel;
    r.program->Examples->Mnu_Open_Click();
    EXPECT_EQ(r.program->Examples->Label_Examples->text(), "Basic Set of Examples");
    EXPECT_TRUE(r.program->Examples->Option_Basic->isChecked());
}

// F1 in the example library opens the help topic the program holds: 5 at
// start, the applied example's topic after it.
TEST(MissileWindow, HelpKeyOfTheExamplesWindow)
{
    MissileRun r;
    r.w->Mnu_Examples_Click();
    orr::SendHelpKey(r.program->Examples.get());
    EXPECT_EQ(orr::ShownHelpTopic(), 5);
    r.m->HelpTopic = 7; // as an applied example may set it
    orr::SendHelpKey(r.program->Examples.get());
    EXPECT_EQ(orr::ShownHelpTopic(), 7);
}

// After a flight the read-outs belong to it: an example applied starts with
// its time at zero, in its own units; opening Examples or Print in between
// leaves "&Next" for the next launch.
TEST(MissileWindow, ReadOutsAfterAFinishedFlight)
{
    MissileRun r;
    r.w->Mnu_Input_Click();
    r.w->Option_SI->setChecked(true);
    r.w->Option_Units_Click();
    r.w->Command_Ok_Click();
    r.Fly();
    ASSERT_EQ(r.w->Command_Go->text(), "&Next");
    ASSERT_NE(r.w->Label_time->text(), "0:00:00");
    r.w->Mnu_Examples_Click();
    EXPECT_EQ(r.w->Command_Go->text(), "&Next");
    r.examples().hide();
    r.w->Mnu_Print_Click();
    EXPECT_EQ(r.w->Command_Go->text(), "&Next");
    r.program->PrintJob->hide();

    r.w->Mnu_Examples_Click();
    auto& ex = r.examples();
    const auto found = ex.List1->findItems(QStringLiteral("A family and its envelope"), Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1);
    ex.List1->setCurrentItem(found.front());
    ex.List1_Click();
    ex.Command_OK_Click();
    EXPECT_EQ(r.w->Label_time->text(), r.m->NaturalUnits ? "0.000" : "0:00:00");
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
}

// Every shipped example opens with every launch point inside the picture
// that the layout fits the flights into.
TEST(MissileWindow, EveryShippedExampleStartsInsideThePicture)
{
    for (int set : {0, 1}) {
        MissileRun probe;
        probe.w->Mnu_Examples_Click();
        set == 0 ? probe.examples().Option_Basic_Click() : probe.examples().Option_Extended_Click();
        const int count = probe.examples().List1->count();
        ASSERT_GT(count, 0) << set;
        for (int row = 0; row < count; ++row) {
            MissileRun r;
            r.w->Mnu_Examples_Click();
            auto& ex = r.examples();
            set == 0 ? ex.Option_Basic_Click() : ex.Option_Extended_Click();
            ex.List1->setCurrentRow(row);
            ex.List1_Click();
            ex.Command_OK_Click();
            const int w = r.w->Picture1->width(), h = r.w->Picture1->height();
            for (int j = 1; j <= r.m->LaunchCount(); ++j) {
                const orr::DragState s = r.m->StartState(j);
                const Pix p{r.m->View.PX(s.X), r.m->View.PY(s.Y)};
                EXPECT_TRUE(p.X >= 0 && p.X < w && p.Y >= 0 && p.Y < h)
                    << "set " << set << ", example " << row + 1 << " (" << ex.List1->item(row)->text().toStdString()
                    << "), launch " << j << " at " << p.X << ", " << p.Y << " in " << w << " x " << h;
            }
        }
    }
}

// Every control and caption of the main window whole at its smallest size.
TEST(MissileWindow, EveryControlWholeAtTheSmallestSize)
{
    MissileRun r;
    QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    r.w->Mnu_Input_Click(); // the settings panel with the launch list
    QApplication::processEvents();
    faults = whole::Faults(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
