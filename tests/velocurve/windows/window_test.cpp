// The hodograph's window: the command line, the orbit type and the velocity
// entry with its range and message per type, the run buttons and the end of
// each run, the options, help, resizing and minimising.
#include "WholeControls.h"
#include "VelocurveFixture.h"

#include "Help.h"
#include "Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

using namespace velo;

namespace {

// A pixel of the given colour within `radius` of a point.
bool ColourNear(const QImage& img, Pt p, QColor c, int radius = 1)
{
    for (int y = p.Y - radius; y <= p.Y + radius; ++y)
        for (int x = p.X - radius; x <= p.X + radius; ++x)
            if (img.rect().contains(x, y) && QColor(img.pixel(x, y)) == c) return true;
    return false;
}

} // namespace

TEST(VelocurveWindow, StartsOnTheEllipseShowingTheVelocityInUse)
{
    VelocurveRun r;
    EXPECT_EQ(r.w->windowTitle(), " Hodograph of the velocity vector");
    EXPECT_EQ(r.m->OrbitType, Ellipse);
    EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 1.2);
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.20");
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 1200);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.w->HelpContextID, 4);
    EXPECT_EQ(r.w->Timer1->timer().interval(), 20);
    for (QAction* a : {r.w->Mnu_Dark, r.w->Mnu_Stars, r.w->Mnu_Theor, r.w->Mnu_Thick}) EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(r.w->TraceWidth, 2);
    // The body at its start with the first arrow, horizontal, in both pictures.
    EXPECT_EQ(r.m->Current.Orbit.Tip.Y, r.m->TrailY[0]);
    EXPECT_TRUE(ColourNear(r.Velocity(), r.m->Current.Velocity.Tip, Qt::white));
}

// The command line's number chooses the orbit type (rounded half to even);
// a number that names no type leaves the ellipse. The run waits for Go.
TEST(VelocurveWindow, CommandLineChoosesTheOrbitType)
{
    const struct {
        const char* line;
        int type;
    } cases[] = {{"", 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"2.5", 2}, {"1.5", 2}, {"3", 0},
                 {"2.7", 0}, {"-1", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        VelocurveRun r{QString::fromLatin1(c.line)};
        EXPECT_EQ(r.m->OrbitType, c.type) << c.line;
        EXPECT_EQ(r.w->Combo1->currentIndex(), c.type) << c.line;
        EXPECT_FALSE(r.w->Running()) << c.line;
        EXPECT_TRUE(r.LayoutFinite()) << c.line;
    }
    VelocurveRun parabola{QStringLiteral("1")};
    EXPECT_FALSE(parabola.w->Scroll_Velocity->isEnabled());
    EXPECT_EQ(parabola.w->Text_Velocity->text(), "1.414");
    EXPECT_DOUBLE_EQ(parabola.m->InitialVelocity, std::sqrt(2.0));
    VelocurveRun hyperbola{QStringLiteral("2")};
    EXPECT_TRUE(hyperbola.w->Scroll_Velocity->isEnabled());
    EXPECT_EQ(hyperbola.w->Scroll_Velocity->Min(), 1450);
    EXPECT_EQ(hyperbola.w->Scroll_Velocity->Max(), 1750);
    EXPECT_EQ(hyperbola.w->Text_Velocity->text(), "1.550");
    EXPECT_DOUBLE_EQ(hyperbola.m->InitialVelocity, 1.55);
}

// Each orbit type has its range; a value outside it gets the type's message
// and the value held when the box got the focus comes back (the parabola:
// sqrt(2)); a value inside it stays, without re-initialising the run.
TEST(VelocurveWindow, VelocityOutsideItsRangeIsAnsweredPerOrbitType)
{
    const struct {
        int type;
        const char* typed;
        const char* message; // null: accepted
        double held;
        const char* box;
    } cases[] = {
        {Ellipse, "0.2", "For simulation of the elliptical motion, admissible values of the initial velocity are "
                         "between 0.35 and 1.35 units of the circular velocity.",
         1.2, "1.2"},
        {Ellipse, "1.36", "For simulation of the elliptical motion", 1.2, "1.2"},
        {Ellipse, ".", "For simulation of the elliptical motion", 1.2, "1.2"},
        {Ellipse, "0.35", nullptr, 0.35, "0.35"},
        {Parabola, "1.5", "For parabolic motion, the initial velocity must have quite definite value, namely, it "
                          "must be equal to the escape velocity (1.414 units of the circular velocity).",
         1.414, "1.414"}, // the box's text; the run uses sqrt(2)
        {Parabola, "1.4142", nullptr, 1.4142, "1.4142"},
        {Hyperbola, "1", "For the simulation of a hyperbolic motion, admissible values of the initial velocity are "
                         "between 1.45 and 1.75 units of the circular velocity.",
         1.55, "1.55"},
        {Hyperbola, "1.6", nullptr, 1.6, "1.6"},
    };
    for (const auto& c : cases) {
        VelocurveRun r;
        if (c.type != Ellipse) r.Choose(c.type);
        r.Go();
        r.Ticks(5);
        r.EnterVelocity(QString::fromLatin1(c.typed));
        EXPECT_NEAR(r.m->InitialVelocity, c.held, 1e-12) << c.typed;
        EXPECT_EQ(r.w->Text_Velocity->text(), c.box) << c.typed;
        // The entry never sets the run back.
        EXPECT_GT(r.m->TickInInstant + r.m->InstantCount, 0) << c.typed;
        if (!c.message) {
            EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.typed;
            continue;
        }
        const orr::BoxCall* box = r.boxes.find(QString::fromLatin1(c.message));
        ASSERT_NE(box, nullptr) << c.typed;
        EXPECT_EQ(box->title, "Initial Velocity");
        EXPECT_EQ(box->style, orr::vbExclamation);
        if (c.type != Parabola) { EXPECT_EQ(r.w->Scroll_Velocity->Value(), orr::nearest(c.held * 1000)) << c.typed; }
    }
}

// The focus leaving the box for a menu or another window and coming back
// judges nothing: when the box is left for good, a refused value gives way
// to the one held before the typing, not to the refused one.
TEST(VelocurveWindow, TheFocusComingBackKeepsTheValueToFallBackOn)
{
    for (Qt::FocusReason away : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        VelocurveRun r;
        auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
            QFocusEvent e(type, reason);
            QCoreApplication::sendEvent(r.w->Text_Velocity, &e);
            QCoreApplication::processEvents();
        };
        focus(QEvent::FocusIn, Qt::TabFocusReason);
        r.w->Text_Velocity->setText(QStringLiteral("0"));
        focus(QEvent::FocusOut, away);
        focus(QEvent::FocusIn, away);
        EXPECT_TRUE(r.boxes.calls.isEmpty()) << away;
        focus(QEvent::FocusOut, Qt::TabFocusReason);
        EXPECT_EQ(r.boxes.count(QStringLiteral("For simulation of the elliptical motion, admissible values of the "
                                               "initial velocity are between 0.35 and 1.35 units of the circular "
                                               "velocity.")),
                  1)
            << away;
        EXPECT_EQ(r.w->Text_Velocity->text(), "1.2") << away;
        EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 1.2) << away;
    }
}

// A velocity typed but not yet checked reaches no layout: the Dark
// Background item, Restart, a repaint and a resize start the run with the
// last admissible velocity of the type, never with NaN.
TEST(VelocurveWindow, AnUncheckedVelocityNeverReachesTheLayout)
{
    const struct {
        int type;
        const char* typed;
        double used; // the velocity of the run on the screen before the typing
    } cases[] = {{Ellipse, "0", 1.2}, {Hyperbola, "1", 1.55}, {Ellipse, "1.42", 1.2}, {Hyperbola, ".", 1.55}};
    for (const auto& c : cases) {
        VelocurveRun r;
        if (c.type != Ellipse) r.Choose(c.type);
        r.w->Text_Velocity_GotFocus();
        r.w->Text_Velocity->setText(QString::fromLatin1(c.typed));
        r.w->Mnu_Dark_Click();
        EXPECT_TRUE(r.LayoutFinite()) << c.typed;
        EXPECT_DOUBLE_EQ(r.m->InitialVelocity, c.used) << c.typed;
        r.w->Command_Restart_Click();
        EXPECT_TRUE(r.LayoutFinite()) << c.typed;
        r.w->Picture1->Refresh();
        r.w->Picture2->Refresh();
        r.w->resize(r.w->width() + 30, r.w->height() + 20);
        QApplication::processEvents();
        EXPECT_TRUE(r.LayoutFinite()) << c.typed;
        EXPECT_DOUBLE_EQ(r.m->InitialVelocity, c.used) << c.typed;
        r.Go();
        r.Ticks(12);
        EXPECT_TRUE(std::isfinite(r.m->Body.X) && std::isfinite(r.m->Body.VY)) << c.typed;
    }
}

TEST(VelocurveWindow, TheVelocityBoxTakesDigitsAndOneSeparator)
{
    VelocurveRun r;
    r.w->Text_Velocity->setText("1");
    r.w->Text_Velocity->setCursorPosition(1);
    const struct {
        QChar key;
        bool passes;
    } cases[] = {{'5', true}, {'.', true}, {',', false}, {'-', false}, {'e', false}, {' ', false}, {'\b', true}};
    for (const auto& c : cases) EXPECT_EQ(r.w->Text_Velocity_KeyPress(c.key), c.passes) << c.key.toLatin1();
    r.w->Text_Velocity->setText("1.2");
    EXPECT_FALSE(r.w->Text_Velocity_KeyPress('.'));
}

// The bar writes the box; choosing the ellipse again gives one value to both.
TEST(VelocurveWindow, OrbitTypesSetTheBarAndTheBox)
{
    VelocurveRun r;
    r.w->Scroll_Velocity->setValue(900);
    EXPECT_EQ(r.w->Text_Velocity->text(), "0.90");
    EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 0.9);
    r.Choose(Hyperbola);
    r.Choose(Ellipse);
    EXPECT_TRUE(r.w->Scroll_Velocity->isEnabled());
    EXPECT_EQ(r.w->Scroll_Velocity->Min(), 350);
    EXPECT_EQ(r.w->Scroll_Velocity->Max(), 1350);
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 750);
    EXPECT_EQ(r.w->Text_Velocity->text(), "0.750");
    EXPECT_DOUBLE_EQ(r.m->InitialVelocity, 0.75);
}

// Choosing the current type again does nothing; another type pauses a
// running run first and starts the new one from its start point.
TEST(VelocurveWindow, ChoosingTheOrbitTypePausesFirst)
{
    VelocurveRun r;
    r.Go();
    r.Ticks(7);
    r.Choose(Ellipse);
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.m->TickInInstant, 7);
    r.Choose(Parabola);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.m->OrbitType, Parabola);
    EXPECT_EQ(r.m->TickInInstant, 0);
    EXPECT_EQ(r.m->InstantsPerLeg, 8);
}

// Go starts and pauses; the elliptic run stops by itself after 24 marks with
// its closing statement; Go after the end starts it again from the start.
TEST(VelocurveWindow, TheEllipseRunsOnePeriodAndStops)
{
    VelocurveRun r;
    r.Go();
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    r.Ticks(30);
    r.w->Command_Go_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.RunToEnd(), 24 * 11 - 30);
    EXPECT_EQ(r.m->InstantCount, 24);
    EXPECT_EQ(r.w->Command_Go->text(), "Go");
    EXPECT_FALSE(r.w->Label7->isHidden());
    EXPECT_EQ(r.w->Label7->text(),
              "Hodograph of the velocity vector for Keplerian elliptical motion is a closed circle");
    // The last mark lies on the start point; the red head has gone.
    const QImage orbit = r.Orbit();
    EXPECT_TRUE(ColourNear(orbit, {r.m->TrailX[0], r.m->TrailY[0]}, r.w->C.BodyFillColor));
    EXPECT_FALSE(ColourNear(orbit, {r.m->TrailX[1], r.m->TrailY[1]}, r.w->C.HeadColor, 0));

    r.w->Command_Go_Click();
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.m->InstantCount, 0);
    EXPECT_TRUE(r.w->Label7->isHidden());
}

// The open orbits fly two legs with a beep at the switch and end with the
// whole hodograph circle and their closing statement.
TEST(VelocurveWindow, OpenOrbitsEndWithTheirCircleAndStatement)
{
    const struct {
        const char* line;
        int ticks;
        const char* statement;
    } cases[] = {
        {"1", 2 * 9 * 41, "Hodograph of the velocity vector for Keplerian parabolic motion is a circle"},
        {"2", 2 * 6 * 41, "Hodograph of the velocity for Keplerian hyperbolic motion is an arc of a circle"},
    };
    for (const auto& c : cases) {
        VelocurveRun r{QString::fromLatin1(c.line)};
        EXPECT_EQ(r.RunToEnd(), c.ticks) << c.line;
        EXPECT_EQ(r.w->Label7->text(), c.statement);
        EXPECT_FALSE(r.m->FirstLeg);
        // The circle of the hodograph, in the trace colour, on the far side
        // of its centre from the velocity origin.
        const double radius = r.m->HodoRadiusVelocity() * r.m->HodoScale;
        const int centre = orr::nearest(r.m->VelOriginX + r.m->HodoCentreVelocity() * r.m->HodoScale);
        EXPECT_TRUE(ColourNear(r.Velocity(), {orr::nearest(centre + radius), r.m->VelOriginY}, r.w->C.HodoTraceColor, 2))
            << c.line;
    }
}

// The background box and the menu item stay in step, whichever is used, and
// each change draws the start picture again in the other colours.
TEST(VelocurveWindow, DarkBackgroundBoxAndItemStayInStep)
{
    VelocurveRun r;
    r.Go();
    r.Ticks(15);
    r.w->Mnu_Dark_Click();
    EXPECT_FALSE(r.w->DarkSky);
    EXPECT_FALSE(r.w->Check_Background->isChecked());
    EXPECT_FALSE(r.w->Mnu_Dark->isChecked());
    EXPECT_EQ(r.w->Picture2->backColor(), QColor(Qt::white));
    EXPECT_EQ(r.m->TickInInstant, 0);
    EXPECT_TRUE(r.w->Running()); // a running run goes on from the start
    r.w->Check_Background->setChecked(true);
    EXPECT_TRUE(r.w->DarkSky);
    EXPECT_TRUE(r.w->Mnu_Dark->isChecked());
    EXPECT_EQ(r.w->Picture2->backColor(), QColor(Qt::black));
}

// Stars, predicted curves and thick curves change nothing on the pictures
// until the next start picture.
TEST(VelocurveWindow, OtherOptionsWaitForTheNextStart)
{
    VelocurveRun r;
    const QImage before = r.Orbit();
    r.w->Mnu_Stars->trigger();
    r.w->Mnu_Theor->trigger();
    r.w->Mnu_Thick->trigger();
    EXPECT_FALSE(r.w->StarsOn);
    EXPECT_FALSE(r.w->PredictedCurve);
    EXPECT_EQ(r.w->TraceWidth, 1);
    EXPECT_EQ(r.Orbit(), before);
    r.w->Command_Restart_Click();
    EXPECT_NE(r.Orbit(), before);
}

TEST(VelocurveWindow, HelpPausesAndOpensItsTopics)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    VelocurveRun r;
    r.Go();
    r.w->Mnu_Physics_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 4);
    r.Go();
    r.w->Mnu_How_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    r.w->Mnu_About_Click();
    const orr::BoxCall* about = r.boxes.find("Hodograph of the Velocity Vector");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About ...");
    orr::SetProgramFolder(QString());
}

// A resize starts the run again from the start point (a running run goes
// on); the window keeps its smallest size; minimising pauses.
TEST(VelocurveWindow, ResizeRestartsAndMinimisingPauses)
{
    VelocurveRun r;
    r.Go();
    r.Ticks(25);
    r.w->resize(100, 80);
    QApplication::processEvents();
    EXPECT_GE(r.w->width(), orr::tw(8500) - 1);
    EXPECT_EQ(r.m->InstantCount, 0);
    EXPECT_EQ(r.m->TickInInstant, 0);
    EXPECT_TRUE(r.w->Running());
    r.Ticks(5);
    r.w->showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(r.w->Running());
    r.w->showNormal();
}

TEST(VelocurveWindow, ExitItemsAndTheCloseBoxEndTheProgram)
{
    VelocurveRun r;
    r.w->Mnu_Exit->trigger();
    r.w->Menu_Quit->trigger();
    r.w->Menu_Exit->trigger();
    r.w->close();
    EXPECT_EQ(r.quits, 4);
}

// Every control and caption of the main window whole at its smallest size.
TEST(VelocurveWindow, EveryControlWholeAtTheSmallestSize)
{
    VelocurveRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
