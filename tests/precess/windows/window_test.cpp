// The main window of the precessing satellite: start and command line, the
// built-in cases, run control, the reference curves at a pause and the
// arrow at a resume, the settings panel with its fields, checks and
// messages on every path that closes it, options, zoom, resizing, help,
// About and the ending items.
#include "WholeControls.h"
#include "PrecessFixture.h"
#include "FieldOccasions.h"
#include "PrecessPrint.h"
#include "Help.h"
#include "Twips.h"
#include "Typing.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace prec;

namespace {

const QRgb Teal = qRgb(0, 128, 128), Grey = qRgb(128, 128, 128), Blue = qRgb(0, 0, 255);

struct Values {
    double b, d, V;
};

void ExpectValues(const PREC_GLB& m, Values v)
{
    EXPECT_DOUBLE_EQ(m.Oblateness, v.b);
    EXPECT_DOUBLE_EQ(m.InitialDistance, v.d);
    EXPECT_DOUBLE_EQ(m.InitialVelocity, v.V);
}

} // namespace

TEST(PrecessWindow, StartsWaitingWithTheDefaults)
{
    PrecessRun r;
    EXPECT_EQ(r.w->windowTitle(), " Equatorial Satellite");
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_FALSE(r.w->Running());
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_EQ(r.w->Label_Oblateness->text(), "0.500");
    EXPECT_EQ(r.w->Label_mind->text(), "1.239");
    EXPECT_EQ(r.w->Label_maxd->text(), "8.000");
    EXPECT_EQ(r.w->Label_velocity->text(), "0.550");
    EXPECT_EQ(r.w->Label_time->text(), "0.00");
    EXPECT_EQ(r.w->Timer1->timer().interval(), 20);
    EXPECT_EQ(r.w->HelpContextID, 6);
    for (QAction* on : {r.w->Mnu_Marks, r.w->Mnu_Unperturbed, r.w->Mnu_Dark, r.w->Mnu_Stars, r.w->Mnu_Head})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_FALSE(r.w->Mnu_Osculating->isChecked());
    EXPECT_FALSE(r.w->Mnu_Thick->isChecked());
    EXPECT_EQ(r.w->TraceWidth, 1);
    // The launch point on the positive y axis, the unperturbed orbit drawn.
    EXPECT_EQ(r.m->Head[0], r.m->View.Map(0, 8));
    EXPECT_GT(CountColour(r.Picture(), Teal), 200);
}

// The command line picks four of the built-in cases; anything else keeps
// the defaults. The run waits for Go in every case.
TEST(PrecessWindow, CommandLineCases)
{
    struct Case { const char* line; Values v; };
    const Case cases[] = {{"", {0.5, 8, 0.55}},      {"1", {-0.5, 8, 0.5}}, {"2", {0, 8, 0.5}},
                          {"3", {0.49366, 8, 0.5}},  {"4", {-1, 8, 0.4056}}, {"5", {0.5, 8, 0.55}},
                          {"0", {0.5, 8, 0.55}},     {"x", {0.5, 8, 0.55}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PrecessRun r(QString::fromLatin1(c.line));
        ExpectValues(*r.m, c.v);
        EXPECT_EQ(r.w->Command_Go->text(), "&Start");
        EXPECT_FALSE(r.w->Running());
        EXPECT_EQ(r.m->UnitCount, 0);
    }
}

// Each item of the Examples menu pauses a running simulation, sets the
// fields and the module, and resets the run to wait for Go; opening the menu
// closes an open panel.
TEST(PrecessWindow, ExamplesMenuSetsTheCaseAndWaits)
{
    PrecessRun r;
    struct Case { QAction* item; Values v; const char* bText; };
    const Case cases[] = {{r.w->Mnu_Spherical, {0, 8, 0.5}, "0.0"},
                          {r.w->Mnu_Oblate, {0.5, 8, 0.5}, "0.5"},
                          {r.w->Mnu_Dilate, {-0.5, 8, 0.5}, "-0.5"},
                          {r.w->Mnu_ClosedOblate, {0.49366, 8, 0.5}, "0.49366"},
                          {r.w->Mnu_ClosedProlate, {-1, 8, 0.4056}, "-1.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        r.Run(20);
        c.item->trigger();
        EXPECT_FALSE(r.w->Running());
        EXPECT_EQ(r.w->Command_Go->text(), "&Start");
        EXPECT_EQ(r.m->UnitCount, 0);
        EXPECT_EQ(r.m->TimeInPeriods, 0);
        ExpectValues(*r.m, c.v);
        EXPECT_EQ(r.w->Text_Oblat->text(), c.bText);
        EXPECT_EQ(r.w->Text_Distance->text(), "8.0");
    }
    r.w->Mnu_Input_Click();
    ASSERT_TRUE(r.w->PanelShown());
    r.w->Mnu_Examples_Open();
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_TRUE(r.w->PanelClosed);
}

TEST(PrecessWindow, GoPausesAndRestartResets)
{
    PrecessRun r;
    r.w->Command_Go_Click();
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    r.Ticks(100);
    EXPECT_EQ(r.w->Label_time->text(), "1.20"); // 12 units a tick, 1000 a period
    EXPECT_EQ(r.m->UnitCount, 200);
    r.w->Command_Go_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.w->Command_Restart->text(), "&Restart");
    r.w->Command_Restart_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.m->UnitCount, 0);
    EXPECT_EQ(r.w->Label_time->text(), "0.00");
    EXPECT_EQ(r.m->Head[0], r.m->View.Map(0, 8));
    // The context menu runs the same handlers.
    r.w->Menu_StartPause->trigger();
    EXPECT_TRUE(r.w->Running());
    r.w->Menu_Restart->trigger();
    EXPECT_FALSE(r.w->Running());
}

// At a pause the osculating ellipse of the present state is drawn (with the
// unperturbed curve option), the integrated osculating orbit too (with the
// osculating option), nothing with both off; a resume after a pause draws
// the arrow, a fresh start does not.
TEST(PrecessWindow, ReferenceCurvesAtAPauseAndTheArrowAtAResume)
{
    struct Case { bool predicted, osculating; bool ellipse, orbit; };
    const Case cases[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, true},
                          {false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.predicted << c.osculating);
        PrecessRun r;
        r.w->StarsOn = false;
        if (!c.predicted) r.w->Mnu_Unperturbed->trigger();
        if (c.osculating) r.w->Mnu_Osculating->trigger();
        r.w->Command_Restart_Click();
        r.Run(150);
        const QImage running = r.Picture();
        r.w->Command_Go_Click();
        const QImage paused = r.Picture();
        // The ellipse and its line of apsides (the integrated orbit, drawn
        // after it, covers most of the ellipse).
        EXPECT_EQ(CountColour(paused, Grey) - CountColour(running, Grey) > 30, c.ellipse);
        EXPECT_EQ(CountColour(paused, Teal) - CountColour(running, Teal) > 300, c.orbit);
        // The resume: the arrow in exclusive-or from the head along the
        // velocity.
        const Cell head = r.m->Head[0];
        const Arrow a = MakeArrow(head, r.m->S.VX, r.m->S.VY, r.m->Speed(), r.m->View.VelocityScale,
                                  r.m->View.ArrowBack, r.m->View.ArrowSide);
        r.w->Command_Go_Click();
        const QImage resumed = r.Picture();
        const bool arrow = c.predicted || c.osculating;
        EXPECT_EQ(resumed.pixel(a.Tip.X, a.Tip.Y) != paused.pixel(a.Tip.X, a.Tip.Y), arrow);
    }
    // A fresh start draws no arrow: only the head moves.
    PrecessRun r;
    const QImage before = r.Picture();
    r.w->Command_Go_Click();
    EXPECT_EQ(r.Picture(), before);
}

// A pause right after the launch: the osculating ellipse is the unperturbed
// orbit itself, drawn over it.
TEST(PrecessWindow, PauseAtTheLaunchDrawsTheUnperturbedOrbitAgain)
{
    PrecessRun r;
    r.w->StarsOn = false;
    r.w->Command_Restart_Click();
    const QImage start = r.Picture();
    r.w->Command_Go_Click();
    r.w->Command_Go_Click();
    const QImage paused = r.Picture();
    int teal = 0, covered = 0;
    for (int y = 0; y < start.height(); ++y)
        for (int x = 0; x < start.width(); ++x) {
            if (start.pixel(x, y) != Teal) continue;
            ++teal;
            if (CountNear(paused, {x, y}, 2, Grey) > 0) ++covered;
        }
    ASSERT_GT(teal, 200);
    EXPECT_GT(covered, teal * 95 / 100);
}

// The panel: the boxes show the module's values; a typed value reaches the
// module at once and its bar when the box is left; the characteristic
// velocities follow b and d, the minimal velocity only for b > 0.
TEST(PrecessWindow, PanelFieldsAndCharacteristicVelocities)
{
    PrecessRun r;
    r.w->Mnu_Input_Click();
    ASSERT_TRUE(r.w->PanelShown());
    EXPECT_FALSE(r.w->PanelClosed);
    EXPECT_EQ(r.w->Text_Oblat->text(), "0.5");
    EXPECT_EQ(r.w->Text_Distance->text(), "8.0");
    EXPECT_EQ(r.w->Text_Velocity->text(), "0.55");
    EXPECT_EQ(r.w->Label_circ->text(), "1.0039");
    EXPECT_EQ(r.w->Label_esc->text(), "1.4161");
    EXPECT_FALSE(r.w->Label_min->isHidden());
    EXPECT_EQ(r.w->Label_MinDist->text(), "1.239");
    EXPECT_EQ(r.w->Label_MaxDist->text(), "8.000");

    TypeInto(r.w->Text_Oblat, "0.25");
    EXPECT_DOUBLE_EQ(r.m->Oblateness, 0.25);
    EXPECT_TRUE(r.w->OblatField->check());
    EXPECT_EQ(r.w->Scroll_Oblat->Value(), 5000);
    TypeInto(r.w->Text_Oblat, "-0.5");
    EXPECT_DOUBLE_EQ(r.m->Oblateness, -0.5);
    EXPECT_TRUE(r.w->Label_min->isHidden());
    EXPECT_TRUE(r.w->Label_MinCaption->isHidden());
    TypeInto(r.w->Text_Oblat, "0.5");
    r.w->OblatField->check();
    EXPECT_EQ(r.w->Scroll_Oblat->Value(), 10000);
    EXPECT_DOUBLE_EQ(r.m->Oblateness, 0.5);
    // A comma is refused without a comma locale.
    TypeInto(r.w->Text_Distance, "7,5");
    EXPECT_EQ(r.w->Text_Distance->text(), "75");
    // A velocity with no second apsis hides the apsides.
    TypeInto(r.w->Text_Distance, "8");
    TypeInto(r.w->Text_Velocity, "0.4");
    EXPECT_TRUE(r.w->Label_MinDist->isHidden());
    TypeInto(r.w->Text_Velocity, "1.3");
    EXPECT_FALSE(r.w->Label_MaxDist->isHidden());
    EXPECT_EQ(r.w->Label_MaxDist->text(), "42.74"); // two decimals from 10 on
}

// Out-of-range values are reported with the field's message when the box
// is left and set back to the nearer bound.
TEST(PrecessWindow, RangeMessagesOfTheFields)
{
    PrecessRun r;
    r.w->Mnu_Input_Click();
    struct Case { QLineEdit* box; orr::NumericField* field; const char* typed; const char* message; const char* title; double bound; };
    const Case cases[] = {
        {r.w->Text_Oblat, r.w->OblatField, "-3", "Admissible values are between -1 and 1", "Oblateness of the Planet", -1},
        {r.w->Text_Distance, r.w->DistanceField, "0.5", "Admissible values are between 1 and 20", "Initial Distance", 1},
        {r.w->Text_Distance, r.w->DistanceField, "25", "Admissible values are between 1 and 20", "Initial Distance", 20},
        {r.w->Text_Velocity, r.w->VelocityField, "2", "Admissible values are between 0.35 and 1.35", "Initial Velocity", 1.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        r.boxes.calls.clear();
        TypeInto(c.box, c.typed);
        EXPECT_FALSE(c.field->check());
        ASSERT_EQ(r.boxes.calls.size(), 1);
        EXPECT_EQ(r.boxes.calls[0].text, c.message);
        EXPECT_EQ(r.boxes.calls[0].title, c.title);
        EXPECT_EQ(r.boxes.calls[0].style, orr::vbExclamation);
        EXPECT_DOUBLE_EQ(c.field->value(), c.bound);
    }
    EXPECT_DOUBLE_EQ(r.m->Oblateness, -1);
    EXPECT_DOUBLE_EQ(r.m->InitialDistance, 20);
    EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 1.35);
}

// Each box is written in its own format at each moment: from its bar, typed
// and accepted, refilled when left empty, the bound after the message; and a
// minus typed over the oblateness box's selection makes it negative.
TEST(PrecessWindow, BoxesShowTheirFormatAtEveryOccasion)
{
    enum Box { Oblat, Distance, Velocity };
    struct Case { Box box; Occasion occasion; const char* input; const char* shown; };
    const Case cases[] = {
        {Oblat, Occasion::Bar, "-4321", "-0.21605"},
        {Oblat, Occasion::Typed, "-1", "-1.0"},
        {Oblat, Occasion::Typed, "0.123456", "0.12346"},
        {Oblat, Occasion::Emptied, "", "0.5"},
        {Oblat, Occasion::Typed, "-", "0.5"}, // a lone sign changes nothing
        {Oblat, Occasion::Typed, "-3", "-1.0"},
        {Distance, Occasion::Bar, "12345", "12.345"},
        {Distance, Occasion::Typed, "12.3456789", "12.34568"},
        {Distance, Occasion::Emptied, "", "8.0"},
        {Distance, Occasion::Typed, "25", "20.0"},
        {Velocity, Occasion::Bar, "6000", "0.6"},
        {Velocity, Occasion::Typed, "0.6543219", "0.65432"},
        {Velocity, Occasion::Emptied, "", "0.55"},
        {Velocity, Occasion::Typed, "2", "1.35"},
    };
    for (const Case& c : cases) {
        PrecessRun r;
        r.w->Mnu_Input_Click();
        r.w->activateWindow();
        orr::NumericField* fields[] = {r.w->OblatField, r.w->DistanceField, r.w->VelocityField};
        EXPECT_EQ(BoxAfter(fields[c.box], c.occasion, c.input).toStdString(), c.shown) << c.box << " " << c.input;
    }
    // Ctrl+A and "-1" over the whole box, as the user replaces a value.
    PrecessRun r;
    r.w->Mnu_Input_Click();
    r.w->activateWindow();
    r.w->Text_Oblat->setFocus();
    QTest::keyClick(r.w->Text_Oblat, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(r.w->Text_Oblat, "-1");
    EXPECT_TRUE(r.w->OblatField->check());
    EXPECT_EQ(r.m->Oblateness, -1);
    EXPECT_EQ(r.w->Text_Oblat->text(), "-1.0");
}

// A value typed beyond a bar already at its bound never reaches the layout,
// whichever item resets the run while the panel is open: the items that
// close the panel judge the box first; Rescale, which resets nothing, lays
// out the run on the picture with its own values.
TEST(PrecessWindow, ABadValueBesideABarAtItsBoundNeverReachesTheLayout)
{
    enum class Path { Restart, Go, Print, Rescale };
    for (Path path : {Path::Restart, Path::Go, Path::Print, Path::Rescale}) {
        SCOPED_TRACE(int(path));
        PrecessRun r;
        r.w->PrintDialog = nullptr; // Print closes the panel and resets only
        r.w->Mnu_Input_Click();
        r.w->DistanceField->setValue(20);
        ASSERT_EQ(r.w->Scroll_Distance->Value(), 20000);
        r.w->Text_Distance->setText("99");
        r.boxes.calls.clear();
        switch (path) {
        case Path::Restart: r.w->Command_Restart_Click(); break;
        case Path::Go: r.w->Command_Go_Click(); break;
        case Path::Print: r.w->Mnu_Print_Click(); break;
        case Path::Rescale: r.w->Mnu_Rescale_Click(); break;
        }
        EXPECT_DOUBLE_EQ(r.m->InitialDistance, 20);
        EXPECT_TRUE(std::isfinite(r.m->Period));
        if (path == Path::Rescale) {
            EXPECT_DOUBLE_EQ(r.m->MaxDistance, 8);
            EXPECT_TRUE(r.w->PanelShown());
            continue;
        }
        EXPECT_DOUBLE_EQ(r.m->MaxDistance, 20);
        EXPECT_EQ(r.boxes.count("Admissible values are between 1 and 20"), 1);
        EXPECT_EQ(r.w->Text_Distance->text(), "20.0");
        EXPECT_EQ(r.m->Head[0], r.m->View.Map(0, 20));
    }
}

// OK's checks in their order, each refusal keeping the panel open, and the
// velocity moved just inside the band where the message says so.
TEST(PrecessWindow, OkChecksAndTheirMessages)
{
    struct Case {
        Values v;
        const char* message;
        int style;
        bool closes;
        double velocityAfter;
    };
    const QString repulsion =
        "You have chosen inadmissible values (corresponding to the force of repulsion). Please choose different values of parameters.";
    const QString escape = "The initial velocity should not exceed the escape velocity.  (The program deals only with "
                           "finite motions of the satellite.)";
    const QString falls = "At the initial velocity smaller than 0.446 the satellite falls towards the center of force. "
                          "However, for small distances from the center the adopted mathematical model of the force is "
                          "irrelevant. You should choose the initial velocity greater than 0.446.";
    const QString far = "At such value of the initial velocity the maximal distance is too large to display the orbital "
                        "motion properly.  Please choose a smaller value of the initial velocity.";
    const Case cases[] = {
        {{0.5, 8, 0.55}, nullptr, 0, true, 0.55},
        {{-1, 1, 0.8}, "repulsion", orr::vbCritical, false, 0.8},
        {{-1, 1.5, 1.33}, "escape", orr::vbCritical, false, 1.2953},
        {{0.5, 8, 0.4}, "falls", orr::vbCritical, false, 0.4563},
        {{0, 20, 1.35}, "far", orr::vbCritical, false, 1.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "none");
        PrecessRun r;
        r.w->Mnu_Input_Click();
        r.w->DistanceField->setValue(c.v.d);
        r.w->OblatField->setValue(c.v.b);
        r.w->VelocityField->setValue(c.v.V);
        r.boxes.calls.clear();
        r.w->Command_Ok_Click();
        EXPECT_EQ(!r.w->PanelShown(), c.closes);
        if (!c.message) {
            EXPECT_TRUE(r.boxes.calls.isEmpty());
            continue;
        }
        ASSERT_EQ(r.boxes.calls.size(), 1);
        const QString text = QString(c.message) == "repulsion" ? repulsion
                             : QString(c.message) == "escape"  ? escape
                             : QString(c.message) == "falls"   ? falls
                                                               : far;
        EXPECT_EQ(r.boxes.calls[0].text, text);
        EXPECT_EQ(r.boxes.calls[0].title, "Settings");
        EXPECT_EQ(r.boxes.calls[0].style, c.style);
        EXPECT_NEAR(r.m->InitialVelocity, c.velocityAfter, 1e-12);
        EXPECT_EQ(r.w->Scroll_Velocity->Value(), orr::CInt(c.velocityAfter * 10000));
    }
}

// An orbit through the planet's surface: OK asks, Cancel keeps the panel,
// OK accepts and resets.
TEST(PrecessWindow, OkWarnsOfAnOrbitThroughThePlanet)
{
    for (int answer : {orr::vbCancel, orr::vbOK}) {
        PrecessRun r;
        r.w->Mnu_Input_Click();
        r.w->VelocityField->setValue(0.5);
        r.boxes.answer = answer;
        r.w->Command_Ok_Click();
        ASSERT_EQ(r.boxes.calls.size(), 1);
        EXPECT_TRUE(r.boxes.calls[0].text.startsWith("At such value of the initial velocity the satellite will fall on the planet. "));
        EXPECT_EQ(r.boxes.calls[0].style, orr::vbInformation + orr::vbOKCancel);
        EXPECT_EQ(r.w->PanelShown(), answer == orr::vbCancel);
        if (answer == orr::vbOK) { EXPECT_NEAR(r.m->OtherApsis, 0.90615, 5e-6); }
    }
}

// Default puts the defaults back; Input while running pauses without
// drawing the curves.
TEST(PrecessWindow, DefaultAndInputWhileRunning)
{
    PrecessRun r;
    r.w->StarsOn = false;
    r.Run(30);
    const QImage running = r.Picture();
    r.w->Mnu_Input_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(CountColour(r.Picture(), Grey), CountColour(running, Grey));
    r.w->VelocityField->setValue(0.7);
    r.w->OblatField->setValue(-0.2);
    r.w->Command_Default_Click();
    ExpectValues(*r.m, {0.5, 8, 0.55});
    EXPECT_EQ(r.w->Text_Velocity->text(), "0.55");
}

// Values typed into the panel wait for the next reset: the Examples title
// hides the panel without one, and Go then resumes the run as it was, under
// the same force, with its own values in the read-outs and the values line.
TEST(PrecessWindow, TypedValuesWaitForTheNextReset)
{
    PrecessRun r;
    r.Run(40);
    auto energy = [&](double b) {
        const orr::KeplerState& s = r.m->S;
        const double rho = std::hypot(s.X, s.Y);
        return (s.VX * s.VX + s.VY * s.VY) / 2 - 1 / rho - b / (3 * rho * rho * rho);
    };
    const double before = energy(0.5);
    r.w->Mnu_Input_Click();
    TypeInto(r.w->Text_Oblat, "-0.9");
    TypeInto(r.w->Text_Distance, "3");
    TypeInto(r.w->Text_Velocity, "0.8");
    r.w->Mnu_Examples_Open();
    ASSERT_FALSE(r.w->PanelShown());
    r.Run(200);
    EXPECT_NEAR(energy(0.5), before, 1e-6 * std::fabs(before));
    r.w->RedrawAll(); // the context menu's Erase
    EXPECT_EQ(r.w->Label_Oblateness->text(), "0.500");
    EXPECT_EQ(r.w->Label_maxd->text(), "8.000");
    EXPECT_EQ(r.w->Label_velocity->text(), "0.550");
    EXPECT_EQ(ParameterValuesText(*r.m),
              "(oblateness of the planet  0.50,  initial distance  8.0,  initial velocity  0.55)");
    // Rescale lays the run out again, not the typed values.
    const double period = r.m->Period, outer = r.m->MaxDistance;
    r.w->Mnu_Rescale_Click();
    EXPECT_DOUBLE_EQ(r.m->Period, period);
    EXPECT_DOUBLE_EQ(r.m->MaxDistance, outer);
    EXPECT_DOUBLE_EQ(r.m->Oblateness, -0.9);
    EXPECT_DOUBLE_EQ(r.m->InitialDistance, 3);
    EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 0.8);
    // The next reset takes them.
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.w->Label_Oblateness->text(), "-0.900");
    EXPECT_EQ(r.w->Label_velocity->text(), "0.800");
    EXPECT_EQ(ParameterValuesText(*r.m),
              "(oblateness of the planet  -0.90,  initial distance  3.0,  initial velocity  0.80)");
}

// Go with the panel open accepts it without the checks and starts the run.
TEST(PrecessWindow, GoWithThePanelOpenStarts)
{
    PrecessRun r;
    r.w->Mnu_Input_Click();
    r.w->VelocityField->setValue(0.4); // below the minimal velocity
    r.w->Command_Go_Click();
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_TRUE(r.w->Running());
    EXPECT_TRUE(r.boxes.calls.isEmpty());
    // Launched just above the minimal velocity: a second apsis exists.
    EXPECT_NEAR(r.m->LaunchVelocity(), r.m->MinimalVelocity() + 0.01, 1e-12);
    EXPECT_EQ(r.w->Label_velocity->text(), "0.456");
    r.Ticks(300);
    EXPECT_TRUE(std::isfinite(r.m->S.X));
    EXPECT_GT(std::hypot(r.m->S.X, r.m->S.Y), 0.5 * r.m->MinDistance);
}

TEST(PrecessWindow, OptionItems)
{
    PrecessRun r;
    r.w->Mnu_Thick->trigger();
    EXPECT_TRUE(r.w->Mnu_Thick->isChecked());
    EXPECT_EQ(r.w->TraceWidth, 2);
    r.w->Mnu_Thick->trigger();
    EXPECT_EQ(r.w->TraceWidth, 1);
    struct Case { QAction* item; bool* flag; };
    for (const Case& c : {Case{r.w->Mnu_Marks, &r.w->TimeMarks}, Case{r.w->Mnu_Unperturbed, &r.w->PredictedCurve},
                          Case{r.w->Mnu_Osculating, &r.w->OsculatingOn}, Case{r.w->Mnu_Stars, &r.w->StarsOn}}) {
        const bool before = *c.flag;
        c.item->trigger();
        EXPECT_EQ(*c.flag, !before) << c.item->text().toStdString();
        EXPECT_EQ(c.item->isChecked(), *c.flag);
    }
    // Dark Sky redraws at once on a white background.
    r.w->Mnu_Dark->trigger();
    EXPECT_FALSE(r.w->DarkSky);
    EXPECT_EQ(r.Picture().pixel(2, r.Picture().height() - 3), qRgb(255, 255, 255));
    // Bright Head: the head is redrawn in place; twice gives the picture back.
    r.Run(10);
    r.w->Command_Go_Click();
    const QImage before = r.Picture();
    r.w->Mnu_Head->trigger();
    EXPECT_FALSE(r.w->BrightHead);
    EXPECT_NE(r.Picture(), before);
    r.w->Mnu_Head->trigger();
    EXPECT_EQ(r.Picture(), before);
}

// With the marks off the counter still returns to 0 every period, without
// a mark; with them on, a mark disc stays at the launch point and at the
// end of the period.
TEST(PrecessWindow, TimeMarksOnceAPeriod)
{
    for (bool marks : {true, false}) {
        SCOPED_TRACE(marks);
        PrecessRun r;
        r.w->StarsOn = false;
        r.w->Mnu_Unperturbed->trigger(); // no curves at the pause
        if (!marks) r.w->Mnu_Marks->trigger();
        r.w->Command_Restart_Click();
        const Cell launch = r.m->Head[0];
        r.Run(84); // 1008 units
        EXPECT_EQ(r.m->UnitCount, 8);
        r.w->Command_Go_Click();
        const QImage img = r.Picture();
        const int atLaunch = CountNear(img, {launch.X, launch.Y}, 12, Blue);
        EXPECT_EQ(atLaunch > 20, marks);
        EXPECT_EQ(CountColour(img, Blue) > atLaunch + 20, marks);
    }
}

// Zoom In twice and Rescale gives back the layout's scale; each redraws,
// the run goes on from where it stands.
TEST(PrecessWindow, ZoomAndRescale)
{
    PrecessRun r;
    const float scale = r.m->View.ViewScale;
    const int planet = r.m->View.PlanetPixels;
    r.Run(20);
    r.w->Mnu_ZoomIn->trigger();
    r.w->Mnu_ZoomIn->trigger();
    EXPECT_FLOAT_EQ(r.m->View.ViewScale, scale * 1.25f * 1.25f);
    EXPECT_EQ(r.m->View.PlanetPixels, planet);
    EXPECT_EQ(r.m->UnitCount, 240);
    r.w->Mnu_Rescale->trigger();
    EXPECT_FLOAT_EQ(r.m->View.ViewScale, scale);
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    r.w->Mnu_ZoomOut->trigger();
    EXPECT_FLOAT_EQ(r.m->View.ViewScale, scale / 1.25f);
    // Endless zooming keeps a finite scale.
    for (int i = 0; i < 600; ++i) r.m->Zoom(1.25f);
    r.w->RedrawAll();
    EXPECT_TRUE(std::isfinite(r.m->View.ViewScale));
}

// A resize lays the picture out again and resets the run; the window keeps
// at least 5280 x 6000 twips; minimising resets too.
TEST(PrecessWindow, ResizeAndMinimiseReset)
{
    PrecessRun r;
    EXPECT_EQ(r.w->minimumSize(), QSize(orr::tw(5280 - 120), orr::tw(6000 - 345)));
    r.Run(20);
    r.w->resize(orr::tw(9000), orr::tw(9000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.m->UnitCount, 0);
    EXPECT_EQ(r.m->View.CenterX, orr::CInt(r.w->Picture1->width() / 2.0));
    r.Run(20);
    r.w->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.m->UnitCount, 0);
}

TEST(PrecessWindow, HelpAboutAndTheEndingItems)
{
    PrecessRun r;
    r.Run(5);
    r.w->Mnu_How_Click();
    EXPECT_EQ(r.w->HelpContextID, 100);
    EXPECT_FALSE(r.w->Running());
    r.w->Mnu_Physics_Click();
    EXPECT_EQ(r.w->HelpContextID, 6);
    if (orr::HelpFileExists()) { EXPECT_EQ(orr::ShownHelpTopic(), 6); }
    r.w->Mnu_About_Click();
    const orr::BoxCall* about = r.boxes.find("Equatorial Satellite");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About ...");
    for (QAction* quit : {r.w->Mnu_Exit, r.w->Menu_Quit, r.w->Menu_Exit}) quit->trigger();
    EXPECT_EQ(r.quits, 3);
}

// Every control and caption of the main window whole at its smallest size.
TEST(PrecessWindow, EveryControlWholeAtTheSmallestSize)
{
    PrecessRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
