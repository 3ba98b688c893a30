// The main window of the double star and its relative-motion window: start,
// run control, frames, the command line, options, the settings panel and
// its refusals on every path, help, About, Print and the ending items.
#include "WholeControls.h"
#include "DoubleFixture.h"
#include "FieldOccasions.h"
#include "Help.h"
#include "System.h"
#include "Twips.h"
#include "Typing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace dbl;

namespace {

bool IsGreyNear(const QImage& img, Cell at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(at.X + dx, at.Y + dy);
            if (img.rect().contains(p) && img.pixel(p) == qRgb(128, 128, 128)) return true;
        }
    return false;
}

int CountNear(const QImage& img, Cell at, int radius, QRgb colour)
{
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(at.X + dx, at.Y + dy);
            if (img.rect().contains(p) && img.pixel(p) == colour) ++n;
        }
    return n;
}

// The places of the stars at each time mark of the run that `m` starts.
std::vector<Cells> MarkPlaces(DBL_GLB m)
{
    struct Sink : TickSink {
        DBL_GLB& m;
        std::vector<Cells> marks;
        explicit Sink(DBL_GLB& module) : m(module) {}
        void TimeMark() override
        {
            m.MarkPlaces(false);
            marks.push_back(m.Now);
        }
        void PlaceStars() override { m.PlaceStars(nullptr, false); }
    } sink(m);
    while (!m.AdvanceAnimation(sink)) {
    }
    return sink.marks;
}

} // namespace

TEST(DoubleWindow, StartsWaitingWithTheDefaults)
{
    DoubleRun r;
    EXPECT_EQ(r.w->windowTitle(), " Double Star");
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_FALSE(r.w->Running());
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_EQ(r.w->Label_time->text(), "0.000");
    EXPECT_EQ(r.w->Label_ratio->text(), "0.50");
    EXPECT_EQ(r.w->Label_vel->text(), "1.22");
    EXPECT_EQ(r.w->Label_center->text(), "0.00");
    EXPECT_EQ(r.w->Label_angle->text(), "00.0");
    EXPECT_EQ(r.w->Timer1->timer().interval(), 20);
    EXPECT_EQ(r.w->HelpContextID, 7);
    for (QAction* on : {r.w->Mnu_Center, r.w->Mnu_Marks, r.w->Mnu_Dark, r.w->Mnu_Stars, r.w->Mnu_Theor,
                        r.w->Mnu_Traces, r.w->Mnu_Center2})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_FALSE(r.w->Mnu_Head->isChecked());
    EXPECT_FALSE(r.w->Mnu_Thick->isChecked());
    EXPECT_TRUE(r.m->CenterFrame);
    EXPECT_FALSE(r.m->RelShown);
    EXPECT_FALSE(r.rel->isVisible());
    // The visible picture shows the back buffer.
    EXPECT_EQ(r.Shown(), r.Back());
}

TEST(DoubleWindow, GoPausesAndRestartWaits)
{
    DoubleRun r;
    r.w->Command_Go_Click();
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    r.Ticks(10);
    EXPECT_GT(r.m->StepCount, 0);
    r.w->Command_Go_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    r.w->Command_Go_Click(); // resumes without a new first start
    EXPECT_TRUE(r.w->Running());
    r.w->Command_Restart_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.m->StepCount, 0);
    EXPECT_EQ(r.w->Label_time->text(), "0.000");
    // The context menu's items run the same handlers.
    r.w->Menu_StartPause->trigger();
    EXPECT_TRUE(r.w->Running());
    r.w->Menu_Restart->trigger();
    EXPECT_FALSE(r.w->Running());
}

// The default run in the centre-of-mass frame stops after one period with
// a joining line and both discs at each twelfth of it.
TEST(DoubleWindow, DefaultRunEndsAfterOnePeriodWithTwelveMarks)
{
    DoubleRun r;
    const std::vector<Cells> marks = MarkPlaces(*r.m);
    ASSERT_EQ(marks.size(), 12u);
    r.RunToEnd();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Label_time->text(), "1.000");
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    const QImage shown = r.Shown();
    EXPECT_EQ(shown, r.Back()); // the finished picture is shown
    const int r1 = r.m->View.Star1Radius, r2 = r.m->View.Star2Radius;
    for (const Cells& c : marks) {
        EXPECT_GT(CountNear(shown, c.Star1, r1 - 2, qRgb(255, 0, 0)), (r1 - 2) * (r1 - 2)) << c.Star1.X;
        EXPECT_GT(CountNear(shown, c.Star2, r2 - 2, qRgb(0, 0, 255)), (r2 - 2) * (r2 - 2)) << c.Star2.X;
        int grey = 0;
        for (double f : {0.45, 0.55, 0.65, 0.75})
            grey += IsGreyNear(shown, {orr::CInt(c.Star1.X + f * (c.Star2.X - c.Star1.X)),
                                       orr::CInt(c.Star1.Y + f * (c.Star2.Y - c.Star1.Y))});
        EXPECT_GE(grey, 3) << c.Star1.X;
    }
    // Go continues from the final state with a new first start.
    r.w->Command_Go_Click();
    EXPECT_TRUE(r.w->Running());
    r.Ticks(1);
    const double t = 1 + 3.0 * r.m->StepsPerGroup / r.m->StepsPerPeriod;
    EXPECT_EQ(r.w->Label_time->text(), QString::fromStdString(orr::Format(t, "#0.000")));
}

TEST(DoubleWindow, WithoutTimeMarksTheStartDiscsKeepOnlyTheirOutlines)
{
    for (bool marks : {true, false}) {
        DoubleRun r;
        r.w->Mnu_Stars_Click();
        r.w->Command_Restart_Click(); // no star field under the discs
        if (!marks) r.w->Mnu_Marks_Click();
        EXPECT_EQ(r.w->TimeMarks, marks);
        const Cell start = r.m->Now.Star2, other = r.m->Now.Star1;
        const int radius = r.m->View.Star2Radius;
        r.w->Command_Go_Click();
        while (std::hypot(r.m->Now.Star2.X - start.X, r.m->Now.Star2.Y - start.Y) < 2 * radius + 4) r.Ticks(1);
        // Behind the star's motion and away from the joining line: the
        // trace and the line cross the disc elsewhere.
        const double dx = r.m->Now.Star2.X - start.X, dy = r.m->Now.Star2.Y - start.Y, d = std::hypot(dx, dy);
        const double lx = start.X - other.X, ly = start.Y - other.Y, l = std::hypot(lx, ly);
        const Cell inside{orr::CInt(start.X - radius / 2.0 * (dx / d - lx / l)),
                          orr::CInt(start.Y - radius / 2.0 * (dy / d - ly / l))};
        const Cell rim{orr::CInt(start.X - radius * dx / d), orr::CInt(start.Y - radius * dy / d)};
        const QImage back = r.Back();
        EXPECT_EQ(back.pixel(inside.X, inside.Y), marks ? qRgb(0, 0, 255) : qRgb(0, 0, 0)) << marks;
        EXPECT_GE(CountNear(back, rim, 1, qRgb(255, 255, 255)), 1) << marks;
    }
}

TEST(DoubleWindow, BrightHeadsAreSmallAndWhite)
{
    DoubleRun r;
    r.w->Mnu_Head_Click();
    EXPECT_TRUE(r.w->BrightHead);
    EXPECT_EQ(r.w->Head1Color, QColor(255, 255, 255));
    EXPECT_EQ(r.w->Head1Radius, r.m->View.Bright1Radius);
    EXPECT_EQ(r.w->Head2Radius, r.m->View.Bright2Radius);
    r.w->Mnu_Dark_Click(); // a light sky: red heads
    EXPECT_EQ(r.w->Head2Color, QColor(255, 0, 0));
    r.w->Mnu_Head_Click();
    EXPECT_EQ(r.w->Head1Color, QColor(255, 0, 0));
    EXPECT_EQ(r.w->Head2Color, QColor(0, 255, 0));
}

// A joining line is erased with the width it was drawn with, so changing
// "Thick Curves" during a run leaves nothing behind.
TEST(DoubleWindow, ThickCurvesDuringARunLeaveNoRemnant)
{
    auto run = [](bool toggle) {
        DoubleRun r;
        r.w->Mnu_Traces_Click();
        r.w->Mnu_Marks_Click();
        r.w->Command_Go_Click();
        r.Ticks(5);
        if (toggle) r.w->Mnu_Thick_Click();
        r.Ticks(5);
        if (toggle) r.w->Mnu_Thick_Click();
        r.Ticks(5);
        EXPECT_EQ(r.w->TraceWidth, 1);
        return r.Back();
    };
    EXPECT_EQ(run(true), run(false));
}

TEST(DoubleWindow, MovingFrameRunsThreePeriods)
{
    DoubleRun r;
    r.w->Mnu_Center_Click();
    EXPECT_FALSE(r.m->CenterFrame);
    EXPECT_FALSE(r.w->Mnu_Center->isChecked());
    EXPECT_FALSE(r.w->Mnu_Center2->isChecked());
    EXPECT_TRUE(r.w->Option_Arbitrary->isChecked());
    EXPECT_EQ(r.w->Label_center->text(), "0.20");
    EXPECT_EQ(r.w->Label_angle->text(), "-30.0");
    EXPECT_EQ(r.m->StepLimit, 3600);
    r.RunToEnd();
    EXPECT_EQ(r.w->Label_time->text(), "3.000");
    // The Frames menu's item toggles back.
    r.w->Mnu_Center2->trigger();
    EXPECT_TRUE(r.m->CenterFrame);
    EXPECT_TRUE(r.w->Mnu_Center2->isChecked());
    EXPECT_EQ(r.m->StepLimit, 4200);
}

// The panel's frame choice takes effect at OK; the Frames menu keeps its mark.
TEST(DoubleWindow, ArbitraryFrameChosenInThePanelAppliesAtOk)
{
    DoubleRun r;
    r.w->Mnu_Input_Click();
    EXPECT_TRUE(r.w->PanelShown());
    EXPECT_EQ(r.w->Command_Go->text(), "Go");
    r.w->Option_Arbitrary->click();
    EXPECT_FALSE(r.m->CenterFrame);
    EXPECT_FALSE(r.w->Mnu_Center->isChecked());
    EXPECT_EQ(r.m->StepLimit, 4200); // nothing laid out yet
    r.w->Command_Ok_Click();
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    EXPECT_EQ(r.m->StepLimit, 3600);
    EXPECT_TRUE(r.w->Mnu_Center2->isChecked());
}

TEST(DoubleWindow, CommandLineChoosesFrameAndRelativeWindow)
{
    struct Case { const char* line; bool center, relative; };
    const Case cases[] = {
        {"", true, false},   {"1", false, false}, {"2", true, true},    {"3", false, true},
        {"4", true, false},  {"0", true, false},  {"-2", true, false},  {"word", true, false},
    };
    for (const Case& c : cases) {
        DoubleRun r{QString::fromLatin1(c.line)};
        EXPECT_EQ(r.m->CenterFrame, c.center) << c.line;
        EXPECT_EQ(r.m->RelShown, c.relative) << c.line;
        EXPECT_EQ(r.m->FrameOfm, c.relative) << c.line;
        EXPECT_EQ(r.rel->isVisible(), c.relative) << c.line;
        EXPECT_EQ(r.w->Command_Go->text(), "&Start") << c.line;
        EXPECT_FALSE(r.w->Running()) << c.line;
        if (c.relative) {
            EXPECT_TRUE(r.rel->windowTitle().startsWith("Reference Frame of m (")) << c.line;
            EXPECT_EQ(r.m->Now.RelStar1, (Cell{r.m->Rel.RelCenterX, r.m->Rel.RelCenterY}));
        }
    }
}

TEST(DoubleRelativeWindow, OpensInEitherFrameAndClosesWithoutStoppingTheRun)
{
    DoubleRun r;
    r.w->Mnu_Frame1_Click();
    ASSERT_TRUE(r.rel->isVisible());
    EXPECT_TRUE(r.m->RelShown && r.m->FrameOfm && !r.m->FrameOfM);
    const QString ratio = QString::fromStdString(orr::Format(r.m->Rel.RelScale / r.m->View.ViewScale, "0.0#"));
    EXPECT_EQ(r.rel->windowTitle(), "Reference Frame of m (" + ratio + " : 1)");
    const QSize client = r.rel->centralWidget()->size();
    EXPECT_EQ(r.rel->Pic_Rel->size(), client - QSize(orr::tw(240), orr::tw(240)));
    EXPECT_EQ(r.m->Now.RelStar1, (Cell{r.m->Rel.RelCenterX, r.m->Rel.RelCenterY})); // m rests

    r.w->Command_Go_Click();
    const QImage before = r.rel->Pic_Rel->keptImage().copy();
    r.Ticks(20);
    EXPECT_NE(r.rel->Pic_Rel->keptImage(), before); // the main window draws into it

    r.w->Mnu_Frame2_Click(); // the other frame: redrawn, and the fresh run goes on
    EXPECT_TRUE(r.m->FrameOfM && !r.m->FrameOfm);
    EXPECT_TRUE(r.rel->windowTitle().startsWith("Reference Frame of M ("));
    EXPECT_EQ(r.m->Now.RelStar2, (Cell{r.m->Rel.RelCenterX, r.m->Rel.RelCenterY})); // M rests
    EXPECT_EQ(r.m->StepCount, 0);
    EXPECT_TRUE(r.w->Running());
    r.Ticks(5);
    QCloseEvent close;
    QCoreApplication::sendEvent(r.rel, &close); // the close box
    EXPECT_FALSE(r.rel->isVisible());
    EXPECT_FALSE(r.m->RelShown || r.m->FrameOfm || r.m->FrameOfM);
    EXPECT_TRUE(r.w->Running()); // the main run goes on
    const long steps = r.m->StepCount;
    r.Ticks(2);
    EXPECT_GT(r.m->StepCount, steps);

    // Closing it while the settings panel is open resets the run.
    r.w->Mnu_Frame1_Click();
    r.w->Command_Go_Click();
    r.Ticks(3);
    r.w->Mnu_Input_Click();
    r.rel->Mnu_Close_Click();
    EXPECT_EQ(r.m->StepCount, 0);
    EXPECT_FALSE(r.w->PanelShown());
}

TEST(DoubleRelativeWindow, MinimisingTheMainWindowClosesItAndResets)
{
    DoubleRun r{QStringLiteral("3")};
    r.w->Command_Go_Click();
    r.Ticks(3);
    r.w->showMinimized();
    EXPECT_FALSE(r.rel->isVisible());
    EXPECT_FALSE(r.m->RelShown);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.m->StepCount, 0);
    r.w->showNormal();
    EXPECT_FALSE(r.rel->isVisible());
}

TEST(DoubleWindow, ResizingResetsAndKeepsTheSmallestSize)
{
    DoubleRun r;
    r.w->Command_Go_Click();
    r.Ticks(3);
    r.w->resize(100, 80);
    EXPECT_GE(r.w->width(), orr::tw(5280 - 120));
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.m->StepCount, 0);
    const QSize client = r.w->centralWidget()->size();
    EXPECT_EQ(r.w->Picture1->size(), client - QSize(orr::tw(240), orr::tw(1250)));
    EXPECT_EQ(r.w->Picture3->geometry(), r.w->Picture1->geometry());
}

// The four fields: clamped with a message, beyond the bar, refused while typed, folded.
TEST(DoublePanel, FieldsClampRefuseAndFold)
{
    DoubleRun r;
    r.w->Mnu_Input_Click();
    r.w->activateWindow();

    TypeInto(r.w->Text_Mass, "150");
    r.w->MassField->check();
    const orr::BoxCall* refused = r.boxes.find("Admissible values are between 0 and 100");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->title, "Ratio of the masses m/M");
    EXPECT_EQ(refused->style, orr::vbExclamation);
    EXPECT_EQ(r.m->MassRatio, 100);
    EXPECT_EQ(r.w->Scroll_Mass->Value(), 10000);

    TypeInto(r.w->Text_Mass, "25"); // beyond the bar, within the range
    r.w->MassField->check();
    EXPECT_EQ(r.m->MassRatio, 25);
    EXPECT_EQ(r.w->Scroll_Mass->Value(), 10000);

    TypeInto(r.w->Text_Velocity, "0.3");
    EXPECT_EQ(r.m->RelVelocity, 1.22); // never below the range, not even while typing
    r.w->VelocityField->check();
    EXPECT_NE(r.boxes.find("Admissible values are between 0.4 and 1.3"), nullptr);
    EXPECT_EQ(r.m->RelVelocity, 0.4);
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 4000);

    TypeInto(r.w->Text_Velcen, "2.5");
    r.w->VelcenField->check();
    EXPECT_NE(r.boxes.find("Admissible values are between 0 and 2.0"), nullptr);
    EXPECT_EQ(r.m->CmVelocity, 2);

    const int messages = r.boxes.calls.size();
    TypeInto(r.w->Text_Angle, "200");
    EXPECT_EQ(r.m->CmDirectionDeg, -160); // at once
    r.w->AngleField->check();
    EXPECT_EQ(r.w->Text_Angle->text(), "-160.0");
    EXPECT_EQ(r.w->Scroll_Angle->Value(), -16000);
    TypeInto(r.w->Text_Angle, "1234567890123"); // 13 digits: folded in one step
    r.w->AngleField->check();
    EXPECT_EQ(r.m->CmDirectionDeg, 123);
    EXPECT_EQ(r.boxes.calls.size(), messages); // the direction has no message

    // A minus sign is refused in every box but the direction.
    TypeInto(r.w->Text_Velocity, "-1");
    EXPECT_EQ(r.w->Text_Velocity->text(), "1");

    // Default restores the inputs and the frame; the picture waits for OK.
    r.w->Option_Arbitrary->click();
    const QImage before = r.Back();
    r.w->Command_Default->click();
    EXPECT_TRUE(r.w->PanelShown());
    EXPECT_EQ(r.m->MassRatio, 0.5);
    EXPECT_EQ(r.m->RelVelocity, 1.22);
    EXPECT_EQ(r.m->CmVelocity, 0.2);
    EXPECT_EQ(r.m->CmDirectionDeg, -30);
    EXPECT_TRUE(r.m->CenterFrame);
    EXPECT_TRUE(r.w->Option_Center->isChecked());
    EXPECT_EQ(r.Back(), before);
}

// Each box is written in its own format at each moment: from its bar,
// typed and accepted, refilled when left empty, and the bound after the
// range message.
TEST(DoublePanel, BoxesShowTheirFormatAtEveryOccasion)
{
    enum Box { Mass, Velocity, Velcen, Angle };
    struct Case { Box box; Occasion occasion; const char* input; const char* shown; };
    const Case cases[] = {
        {Mass, Occasion::Bar, "2500", "2.500"},
        {Mass, Occasion::Typed, "2.5", "2.5"},
        {Mass, Occasion::Typed, "0.1234567891234", "0.123456789"},
        {Mass, Occasion::Emptied, "", "0.5"},
        {Mass, Occasion::Typed, "150", "100.0"}, // the bar stops at 10, the ratio is 100
        {Velocity, Occasion::Bar, "12345", "1.2345"},
        {Velocity, Occasion::Typed, "0.41234567", "0.4123457"},
        {Velocity, Occasion::Emptied, "", "1.22"},
        {Velocity, Occasion::Typed, "0.3", "0.4"},
        {Velcen, Occasion::Bar, "5000", "0.5"},
        {Velcen, Occasion::Typed, "1.1234567", "1.123457"},
        {Velcen, Occasion::Emptied, "", "0.2"},
        {Velcen, Occasion::Typed, "2.5", "2.0"},
        {Angle, Occasion::Bar, "12345", "123.45"},
        {Angle, Occasion::Typed, "-30.123456", "-30.1235"},
        {Angle, Occasion::Typed, "200", "-160.0"},
        {Angle, Occasion::Typed, "-", "-30.0"}, // a lone sign changes nothing
        {Angle, Occasion::Emptied, "", "-30.0"},
    };
    for (const Case& c : cases) {
        DoubleRun r;
        r.w->Mnu_Input_Click();
        r.w->activateWindow();
        orr::NumericField* fields[] = {r.w->MassField, r.w->VelocityField, r.w->VelcenField, r.w->AngleField};
        EXPECT_EQ(BoxAfter(fields[c.box], c.occasion, c.input), c.shown) << c.box << " " << c.input;
    }
}

// A value being typed that the module refuses (a velocity of 0 or one that
// escapes, a mass ratio out of range) never reaches the layout, whichever
// item resets the run while the box still has the focus.
TEST(DoublePanel, RefusedValuesNeverReachALayoutOnAnyResetPath)
{
    struct Path { const char* name; std::function<void(Form1&)> reset; };
    const Path paths[] = {
        {"context Restart", [](Form1& w) { w.Menu_Restart->trigger(); }},
        {"context Start", [](Form1& w) { w.Menu_StartPause->trigger(); }},
        {"Dark Sky", [](Form1& w) { w.Mnu_Dark->trigger(); }},
        {"Bright Head", [](Form1& w) { w.Mnu_Head->trigger(); }},
        {"Frames Center", [](Form1& w) { w.Mnu_Center2->trigger(); }},
        {"Frame of m", [](Form1& w) { w.Mnu_Frame1->trigger(); }},
        {"Go", [](Form1& w) { w.Command_Go->click(); }},
        {"Print", [](Form1& w) { w.Mnu_Print->trigger(); }},
        {"resize", [](Form1& w) { w.resize(w.width() - 40, w.height() - 30); }},
    };
    struct Typed { const char* keys; int field; };
    const Typed typed[] = {{"0", 1}, {"1.5", 1}, {"0", 0}, {"101", 0}, {"9", 2}};
    for (const Path& path : paths)
        for (const Typed& t : typed) {
            DoubleRun r;
            r.w->Mnu_Input_Click();
            QLineEdit* box = t.field == 0 ? r.w->Text_Mass : t.field == 1 ? r.w->Text_Velocity : r.w->Text_Velcen;
            TypeInto(box, t.keys);
            path.reset(*r.w);
            const std::string what = std::string(path.name) + " / " + t.keys;
            EXPECT_GE(r.m->RelVelocity, 0.4) << what;
            EXPECT_LE(r.m->RelVelocity, 1.3) << what;
            EXPECT_LE(r.m->MassRatio, 100) << what;
            EXPECT_LE(r.m->CmVelocity, 2) << what;
            EXPECT_TRUE(std::isfinite(r.m->View.ViewScale) && std::isfinite(r.m->View.ArrowScale)) << what;
            EXPECT_TRUE(std::isfinite(r.m->Period) && r.m->Period > 0) << what;
            EXPECT_LT(std::abs(r.m->Now.Star1.X), 10000) << what;
            // The box shows what the run uses.
            if (t.field == 1) {
                EXPECT_EQ(orr::Val(box->text().toStdString()), r.m->RelVelocity) << what;
            }
            r.w->Command_Go_Click();
            r.Ticks(3);
        }
}

TEST(DoubleWindow, HelpItemsPauseAndOpenTheirTopics)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    DoubleRun r;
    r.w->Command_Go_Click();
    r.w->Mnu_Physics_Click();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 7);
    r.w->Mnu_How_Click();
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    r.w->Mnu_About_Click();
    const orr::BoxCall* about = r.boxes.find("Double Star");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About ...");
    EXPECT_EQ(about->style, orr::vbInformation);
    orr::SetProgramFolder(QString());
}

TEST(DoubleWindow, ExitItemsAndTheCloseBoxEndTheProgram)
{
    DoubleRun r;
    r.w->Mnu_Exit->trigger();
    r.w->Menu_Quit->trigger();
    r.w->Menu_Exit->trigger();
    EXPECT_EQ(r.quits, 3);
    QCloseEvent close;
    QCoreApplication::sendEvent(r.w, &close);
    EXPECT_EQ(r.quits, 4);
    EXPECT_TRUE(r.boxes.calls.isEmpty()); // nothing is asked
}

TEST(DoubleWindow, RightButtonPopsUpTheContextMenu)
{
    DoubleRun r;
    r.w->Picture3_MouseUp(Qt::LeftButton);
    EXPECT_FALSE(r.w->Menu_Context->isVisible());
    r.w->Picture3_MouseUp(Qt::RightButton);
    EXPECT_TRUE(r.w->Menu_Context->isVisible());
    r.w->Menu_Context->hide();
    r.w->Mnu_Frame1_Click();
    r.rel->Pic_Rel->onMouseUp(Qt::RightButton, 5, 5); // the main window's menu
    EXPECT_TRUE(r.w->Menu_Context->isVisible());
    r.w->Menu_Context->hide();
}

// The Print item first closes an open panel with a redraw, then hands over
// to the print-job dialog.
TEST(DoubleWindow, PrintItemClosesThePanelAndHandsOver)
{
    DoubleRun r;
    int printed = 0;
    r.w->PrintJob = [&] {
        ++printed;
        EXPECT_FALSE(r.w->PanelShown());
    };
    r.w->Mnu_Input_Click();
    r.w->Option_Arbitrary->click();
    r.w->Mnu_Print->trigger();
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(r.m->CenterFrame);
    EXPECT_EQ(r.m->StepLimit, 3600); // laid out and redrawn in the chosen frame
    r.w->showMaximized();
    r.w->Mnu_Print_Click();
    EXPECT_EQ(printed, 2);
    EXPECT_FALSE(r.w->isMaximized());
}

// Every control and caption of the main window whole at its smallest size.
TEST(DoubleWindow, EveryControlWholeAtTheSmallestSize)
{
    DoubleRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {
// The colours the double star's picture is drawn in on a dark sky without
// stars: anything else is a leftover of exclusive-or drawing.
QSet<QRgb> DarkPalette()
{
    const dbl::SkySlots c = dbl::ColorSlots(true);
    QSet<QRgb> p;
    for (const QColor& k : {c.SkyColor, c.ForeColor, c.BrightColor, c.Trace1Color, c.Trace2Color, c.ArrowColor,
                            c.Star1Color, c.Star2Color, c.OutlineColor, c.CmColor, c.LinkColor, QColor(192, 192, 192)})
        p.insert(k.rgb());
    return p;
}
int StrayPixels(const QImage& img, const QSet<QRgb>& palette)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += !palette.contains(img.pixel(x, y));
    return n;
}
} // namespace

// A heavy star (m/M = 100) hardly moves and sits on its own time marks: its
// head is drawn whole over them at every tick (the elements drawn in
// exclusive-or may mix their colours with what they cross while they move),
// and when the run ends the picture holds marks and traces only: for both
// mass ratios that make one star lie still on its marks.
TEST(DoubleMotion, HeadsWholeOnTheirOwnMarksAndNothingLeftAfterTheRun)
{
    for (const char* ratio : {"100", "0.01"}) {
        DoubleRun r;
        r.w->Mnu_Stars_Click(); // no star field: every colour is one of the picture's
        ASSERT_FALSE(r.w->StarsOn);
        r.w->Mnu_Input_Click();
        r.w->activateWindow();
        TypeInto(r.w->Text_Mass, ratio);
        r.w->MassField->check();
        GoWithoutTimer(*r.w);
        const QSet<QRgb> palette = DarkPalette();
        const bool heavyIsM = std::string(ratio) == "100";
        for (int tick = 0; tick < 60 && r.w->Running(); ++tick) {
            r.Ticks(1);
            const dbl::Cell at = heavyIsM ? r.m->Now.Star1 : r.m->Now.Star2;
            const int radius = heavyIsM ? r.w->Head1Radius : r.w->Head2Radius;
            const QRgb fill = (heavyIsM ? r.w->Head1Color : r.w->Head2Color).rgb();
            const QImage img = r.Shown();
            int hollow = 0;
            for (int dy = -radius + 3; dy <= radius - 3; ++dy)
                for (int dx = -radius + 3; dx <= radius - 3; ++dx)
                    if (dx * dx + dy * dy <= (radius - 3) * (radius - 3) && img.valid(at.X + dx, at.Y + dy))
                        hollow += img.pixel(at.X + dx, at.Y + dy) != fill;
            // The joining line may cross the head; nothing else may show in it.
            ASSERT_LE(hollow, 4 * radius) << ratio << " tick " << tick;
        }
        r.RunToEnd();
        EXPECT_EQ(StrayPixels(r.Shown(), palette), 0) << ratio;
    }
}
