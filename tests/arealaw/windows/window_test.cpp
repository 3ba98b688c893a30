// The window of the area law: start, the command line, run control, the
// velocity field with its range and message, values being typed when a
// reset comes, options, examples, resizing, help, About and the ending items.
#include "WholeControls.h"
#include "ArealawFixture.h"
#include "Help.h"
#include "Twips.h"
#include "Typing.h"

#include <QCloseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace arl;

namespace {

const char* const VelocityMessage =
    "Admissible values of the initial velocity are between 0.35 and 1.6 (in units of the circular velocity).";

// Pixels of a colour in a picture, below its caption (whose letters have
// grey edges).
int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 40; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

} // namespace

TEST(ArealawWindow, StartsWaitingWithTheEllipseOfTheStart)
{
    ArealawRun a;
    EXPECT_EQ(a.w->windowTitle(), " Kepler's  Second  Law");
    EXPECT_EQ(a.w->Command_Go->text(), "&Start");
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Text_Velocity->text(), "1.36");
    EXPECT_EQ(a.w->Scroll_Velocity->Value(), 1280);
    EXPECT_EQ(a.r->InitialVelocity, 1.36);
    EXPECT_EQ(a.r->Kind, OrbitKind::Ellipse);
    EXPECT_EQ(a.w->TheoreticalText, "Area (theor): 2332");
    EXPECT_EQ(a.w->Timer1->timer().interval(), 20);
    EXPECT_EQ(a.w->Scroll_Speed->Min(), 200);
    EXPECT_EQ(a.w->Scroll_Speed->Max(), 1);
    EXPECT_EQ(a.w->HelpContextID, 2);
    EXPECT_EQ(a.w->TraceWidth, 2);
    EXPECT_TRUE(a.w->Check_Background->isChecked());
    for (QAction* on : {a.w->Mnu_Thick, a.w->Mnu_Dark, a.w->Mnu_Stars, a.w->Mnu_Theor})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_FALSE(a.w->Mnu_Vector->isChecked());
    // The picture lies under the read-outs, 120 twips from the sides.
    const QSize client = a.w->Surface->size();
    EXPECT_EQ(a.w->Picture1->geometry(),
              QRect(orr::tw(120), orr::tw(1200), client.width() - orr::tw(240), client.height() - orr::tw(1350)));
}

TEST(ArealawWindow, CommandLineChoosesTheOrbit)
{
    struct Case {
        const char* line;
        const char* box;
        OrbitKind kind;
    };
    const Case cases[] = {
        {"", "1.36", OrbitKind::Ellipse},        {"1", "1.4142", OrbitKind::Parabola},
        {"2", "1.47", OrbitKind::Hyperbola},     {" 2 ", "1.47", OrbitKind::Hyperbola},
        {"0", "1.36", OrbitKind::Ellipse},       {"3", "1.36", OrbitKind::Ellipse},
        {"7", "1.36", OrbitKind::Ellipse},       {"-1", "1.36", OrbitKind::Ellipse},
        {"word", "1.36", OrbitKind::Ellipse},    {"1.5", "1.36", OrbitKind::Ellipse},
    };
    for (const Case& c : cases) {
        ArealawRun a{QString::fromLatin1(c.line)};
        EXPECT_EQ(a.w->Text_Velocity->text(), c.box) << c.line;
        EXPECT_EQ(a.r->Kind, c.kind) << c.line;
        EXPECT_EQ(a.w->Command_Go->text(), "&Start") << c.line;
        EXPECT_FALSE(a.w->Running()) << c.line;
    }
}

TEST(ArealawWindow, GoPausesRestartWaitsAndAnEndedRunStartsAfresh)
{
    ArealawRun a;
    a.w->Command_Go_Click();
    EXPECT_TRUE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Pause");
    a.Ticks(5);
    a.w->Command_Go_Click();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Go");
    EXPECT_EQ(a.r->TickInSector, 5);
    a.w->Menu_StartPause->trigger(); // the context menu's item is Go
    EXPECT_TRUE(a.w->Running());
    EXPECT_EQ(a.r->TickInSector, 5); // it goes on
    a.w->Menu_Restart->trigger();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Start");
    EXPECT_EQ(a.r->TickInSector, 0);

    EXPECT_EQ(a.RunToEnd(), 16 * 21);
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Go");
    EXPECT_TRUE(a.r->RunHasEnded());
    a.w->Command_Go_Click();
    EXPECT_TRUE(a.w->Running());
    EXPECT_EQ(a.r->SectorIndex, 0);
    EXPECT_EQ(a.r->TickInSector, 0);
}

// A velocity typed during a paused run waits for the next set-up.
TEST(ArealawWindow, ATypedVelocityWaitsForRestart)
{
    ArealawRun a;
    a.w->activateWindow();
    a.w->Command_Go_Click();
    a.Ticks(3);
    a.w->Command_Go_Click();
    TypeInto(a.w->Text_Velocity, "1.5");
    a.w->VelocityField->check();
    a.w->Command_Go_Click();
    a.Ticks(1);
    EXPECT_EQ(a.r->Kind, OrbitKind::Ellipse);
    EXPECT_EQ(a.r->TickInSector, 4);
    a.w->Command_Restart_Click();
    EXPECT_EQ(a.r->Kind, OrbitKind::Hyperbola);

    // Go after the end of a run starts afresh with the velocity in the box.
    a.RunToEnd();
    TypeInto(a.w->Text_Velocity, "0.8");
    a.w->VelocityField->check();
    a.w->Command_Go_Click();
    EXPECT_TRUE(a.w->Running());
    EXPECT_EQ(a.r->Kind, OrbitKind::Ellipse);
    EXPECT_EQ(a.r->InitialVelocity, 0.8);
}

// With a comma locale the box takes and shows a comma.
TEST(ArealawVelocity, ACommaLocaleTypesAndShowsAComma)
{
    ArealawRun a;
    orr::DecimalComma = true;
    a.w->activateWindow();
    TypeInto(a.w->Text_Velocity, "1.2,5");
    EXPECT_EQ(a.w->Text_Velocity->text(), "1,25"); // the point is the comma, a second one is refused
    TypeInto(a.w->Text_Velocity, "1,41001");
    a.w->VelocityField->check();
    EXPECT_EQ(a.w->Text_Velocity->text(), "1,41");
    EXPECT_EQ(a.r->InitialVelocity, 1.41001);
    EXPECT_EQ(a.r->VelocitySquared, 1.41 * 1.41);
    a.w->Mnu_Parabola->trigger();
    EXPECT_EQ(a.w->Text_Velocity->text(), "1,4142");
    EXPECT_EQ(a.r->Kind, OrbitKind::Parabola);
    orr::DecimalComma = false;
}

// Typed values and what leaving the box makes of them.
TEST(ArealawVelocity, LeavingTheBoxAcceptsOrClampsWithItsMessage)
{
    struct Case {
        const char* typed;
        bool refused;
        const char* box;
        int bar;
        double v;
    };
    const Case cases[] = {
        {"1.25", false, "1.25", 1250, 1.25},   {"0.35", false, "0.35", 350, 0.35},
        {"1.6", false, "1.6", 1600, 1.6},       {"1.41001", false, "1.41", 1410, 1.41001},
        {"1.7", true, "1.6", 1600, 1.6},        {"0.2", true, "0.35", 350, 0.35},
        {"0", true, "0.35", 350, 0.35},         {".", true, "0.35", 350, 0.35},
        {"", false, "1.36", 1280, 1.36},
    };
    for (const Case& c : cases) {
        ArealawRun a;
        a.w->activateWindow();
        TypeInto(a.w->Text_Velocity, c.typed);
        const bool accepted = a.w->VelocityField->check();
        EXPECT_EQ(accepted, !c.refused) << c.typed;
        EXPECT_EQ(a.w->Text_Velocity->text(), c.box) << c.typed;
        EXPECT_EQ(a.w->Scroll_Velocity->Value(), c.bar) << c.typed;
        EXPECT_EQ(a.r->InitialVelocity, c.v) << c.typed;
        EXPECT_EQ(a.boxes.calls.size(), c.refused ? 1 : 0) << c.typed;
        if (c.refused) {
            const orr::BoxCall& box = a.boxes.calls.front();
            EXPECT_EQ(box.text, VelocityMessage);
            EXPECT_EQ(box.title, "Initial Velocity");
            EXPECT_EQ(box.style, orr::vbExclamation);
        }
    }
}

TEST(ArealawVelocity, TheSquareIsTakenOfTheValueTheBoxShows)
{
    ArealawRun a;
    a.w->activateWindow();
    TypeInto(a.w->Text_Velocity, "1.41001");
    a.w->VelocityField->check();
    EXPECT_EQ(a.r->VelocitySquared, 1.41 * 1.41);
}

TEST(ArealawVelocity, KeysBarAndEnter)
{
    ArealawRun a;
    a.w->activateWindow();
    TypeInto(a.w->Text_Velocity, "1a-,.2.5");
    EXPECT_EQ(a.w->Text_Velocity->text(), "1.25"); // letters, signs, commas and a second point refused
    a.w->Scroll_Velocity->setValue(1500);
    EXPECT_EQ(a.w->Text_Velocity->text(), "1.50");
    EXPECT_EQ(a.r->InitialVelocity, 1.5);
    a.w->Scroll_Velocity->setValue(1234);
    EXPECT_EQ(a.w->Text_Velocity->text(), "1.234");
    TypeInto(a.w->Text_Velocity, "1.1");
    QTest::keyClick(a.w->Text_Velocity, Qt::Key_Return);
    EXPECT_TRUE(a.w->Command_Restart->hasFocus());
    EXPECT_FALSE(a.w->Running()); // Restart takes the focus, it is not pressed
    EXPECT_EQ(a.w->Scroll_Velocity->Value(), 1100);
}

// A value still being typed (zero, a lone point, a half-typed number, one
// out of range) never reaches the run, whichever path sets the run up while
// the box has the focus.
TEST(ArealawVelocity, AHalfTypedValueNeverReachesTheRun)
{
    struct Path {
        const char* name;
        std::function<void(Form1&)> reset;
    };
    const Path paths[] = {
        {"Restart", [](Form1& w) { w.Command_Restart->click(); }},
        {"Go", [](Form1& w) { w.Command_Go->click(); }},
        {"context Restart", [](Form1& w) { w.Menu_Restart->trigger(); }},
        {"Dark Sky", [](Form1& w) { w.Mnu_Dark->trigger(); }},
        {"Background", [](Form1& w) { w.Check_Background->click(); }},
        {"resize", [](Form1& w) { w.resize(w.width() - 40, w.height() - 30); }},
    };
    for (const Path& path : paths)
        for (const char* keys : {"0", ".", "0.", "0.0", "9", "1.", "0.3"}) {
            ArealawRun a;
            a.w->activateWindow();
            TypeInto(a.w->Text_Velocity, keys);
            path.reset(*a.w);
            const std::string what = std::string(path.name) + " / " + keys;
            EXPECT_GE(a.r->InitialVelocity, 0.35) << what;
            EXPECT_LE(a.r->InitialVelocity, 1.6) << what;
            EXPECT_TRUE(std::isfinite(a.r->View.ViewScale) && std::isfinite(a.r->View.ArrowScale)) << what;
            if (!a.w->Running()) a.w->Command_Go_Click();
            a.w->Timer1->timer().stop();
            a.Ticks(3);
            const Pixel p = a.r->Trail[0];
            EXPECT_TRUE(a.w->Picture1->rect().contains(p.X, p.Y)) << what;
            EXPECT_GT(std::hypot(p.X - a.r->View.CenterX, p.Y - a.r->View.CenterY), 0) << what;
        }
}

TEST(ArealawOptions, ItemsSetTheirFlagsAndShowAtTheNextSetUp)
{
    ArealawRun a;
    a.w->Mnu_Thick->trigger();
    EXPECT_EQ(a.w->TraceWidth, 1);
    EXPECT_FALSE(a.w->Mnu_Thick->isChecked());
    a.w->Mnu_Thick->trigger();
    EXPECT_EQ(a.w->TraceWidth, 2);
    a.w->Mnu_Vector->trigger();
    EXPECT_TRUE(a.w->VelocityVector);
    EXPECT_TRUE(a.w->Mnu_Vector->isChecked());

    const QImage before = a.Picture();
    EXPECT_GT(CountColour(before, qRgb(192, 192, 192)), 0); // the predicted ellipse
    a.w->Mnu_Stars->trigger();
    a.w->Mnu_Theor->trigger();
    EXPECT_FALSE(a.w->StarsOn);
    EXPECT_FALSE(a.w->PredictedCurve);
    EXPECT_EQ(a.Picture(), before); // nothing is redrawn yet
    a.w->Command_Restart_Click();
    EXPECT_EQ(CountColour(a.Picture(), qRgb(192, 192, 192)), 0);
}

// The sky changes from the item or the box alike, and a running simulation
// goes on running from the new start.
TEST(ArealawOptions, DarkSkyAndTheBackgroundBoxRestartTheRunWithoutPausing)
{
    for (bool fromItem : {true, false}) {
        ArealawRun a;
        a.w->Command_Go_Click();
        a.Ticks(4);
        if (fromItem) a.w->Mnu_Dark->trigger();
        else a.w->Check_Background->click();
        EXPECT_FALSE(a.w->Check_Background->isChecked());
        EXPECT_FALSE(a.w->Mnu_Dark->isChecked());
        EXPECT_TRUE(a.w->Running());
        EXPECT_EQ(a.w->Command_Go->text(), "&Pause");
        EXPECT_EQ(a.r->TickInSector, 0);
        const QImage light = a.Picture();
        EXPECT_EQ(light.pixel(light.width() - 1, light.height() - 1), qRgb(255, 255, 255));
        EXPECT_EQ(a.w->Picture1->backColor(), QColor(255, 255, 255));
        a.Ticks(2);
        EXPECT_GT(CountColour(a.Picture(), qRgb(192, 192, 192)), 0); // the light sky's first sector
        if (fromItem) a.w->Mnu_Dark->trigger();
        else a.w->Check_Background->click();
        EXPECT_TRUE(a.w->Mnu_Dark->isChecked());
        EXPECT_EQ(a.w->Picture1->backColor(), QColor(0, 0, 0));
    }
}

TEST(ArealawExamples, ExamplesPauseAndSetUpTheirOrbit)
{
    struct Case {
        QAction* Form1::*item;
        const char* box;
        OrbitKind kind;
        const char* theoretical;
    };
    const Case cases[] = {
        {&Form1::Mnu_Ellipse, "1.25", OrbitKind::Ellipse, "Area (theor): 4320"},
        {&Form1::Mnu_Parabola, "1.4142", OrbitKind::Parabola, "Area (theor): 2777"},
        {&Form1::Mnu_Hyperbola, "1.47", OrbitKind::Hyperbola, "Area (theor): 4330"},
    };
    for (const Case& c : cases) {
        ArealawRun a;
        a.w->Command_Go_Click();
        a.Ticks(3);
        (a.w->*c.item)->trigger();
        EXPECT_FALSE(a.w->Running()) << c.box;
        EXPECT_EQ(a.w->Command_Go->text(), "&Go") << c.box;
        EXPECT_EQ(a.w->Text_Velocity->text(), c.box);
        EXPECT_EQ(a.w->Scroll_Velocity->Value(), 1280) << c.box; // the bar stays
        EXPECT_EQ(a.r->Kind, c.kind) << c.box;
        EXPECT_EQ(a.r->TickInSector, 0) << c.box;
        EXPECT_EQ(a.w->TheoreticalText, c.theoretical);
    }
}

TEST(ArealawWindow, ResizingAndMinimisingResetTheRun)
{
    ArealawRun a;
    a.w->Command_Go_Click();
    a.Ticks(3);
    a.w->resize(100, 80);
    EXPECT_GE(a.w->width(), orr::tw(5280 - 120));
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Start");
    EXPECT_EQ(a.r->TickInSector, 0);
    EXPECT_EQ(a.r->PictureWidth, a.w->Picture1->width());

    a.w->Command_Go_Click();
    a.Ticks(3);
    a.w->showMinimized();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.r->TickInSector, 0);
    a.w->showNormal();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(a.w->Command_Go->text(), "&Start");
}

// A window system that ignores the smallest size (a bare X server, some
// tiling managers) may still make the window smaller: it is raised again.
TEST(ArealawWindow, ASmallerSizeFromOutsideIsRaised)
{
    ArealawRun a;
    a.w->windowHandle()->resize(200, 150);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_GE(a.w->width(), orr::tw(5280 - 120));
    EXPECT_GE(a.w->height(), orr::tw(4000 - 345));
    EXPECT_EQ(a.r->PictureWidth, a.w->Picture1->width());
    EXPECT_GT(a.w->Picture1->width(), 200);
}

// A reset in the middle of a run leaves the picture exactly as a reset of a
// run that never started: no trace, disc or sector of the old run stays.
TEST(ArealawWindow, RestartWhileRunningLeavesNothingOfTheOldRun)
{
    ArealawRun fresh;
    fresh.w->Command_Restart_Click();
    const QImage expected = fresh.Picture();
    fresh.program.reset();

    ArealawRun a;
    a.w->Mnu_Vector->trigger();
    a.w->Command_Go_Click();
    a.Ticks(25);
    a.w->Command_Restart_Click();
    EXPECT_EQ(a.Picture(), expected);
}

TEST(ArealawWindow, HelpItemsPauseAndOpenTheirTopics)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    ArealawRun a;
    a.w->Command_Go_Click();
    a.w->Mnu_Physics->trigger();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 2);
    a.w->Command_Go_Click();
    a.w->Mnu_How->trigger();
    EXPECT_FALSE(a.w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    a.w->Mnu_About->trigger();
    const orr::BoxCall* about = a.boxes.find("Kepler's Second Law");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About ...");
    EXPECT_EQ(about->style, orr::vbInformation);
    orr::SetProgramFolder(QString());
}

TEST(ArealawWindow, ExitItemsAndTheCloseBoxEndTheProgram)
{
    ArealawRun a;
    a.w->Mnu_Exit->trigger();
    a.w->Menu_Quit->trigger();
    a.w->Menu_Exit->trigger();
    EXPECT_EQ(a.quits, 3);
    QCloseEvent close;
    QCoreApplication::sendEvent(a.w, &close);
    EXPECT_EQ(a.quits, 4);
    EXPECT_TRUE(a.boxes.calls.isEmpty());
}

// Every control and caption of the main window whole at its smallest size.
TEST(ArealawWindow, EveryControlWholeAtTheSmallestSize)
{
    ArealawRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// After a run the sun lies whole on top of the sectors, and the sectors are
// painted whole: no pixel of the sky is left between two radii. An ellipse
// and a hyperbola (whose second leg is mirrored), on both skies.
TEST(ArealawSectors, SunOnTopAndNoSkyBetweenTheRadiiAfterARun)
{
    for (const char* velocity : {"", "2"}) { // the command line chooses the orbit
        for (bool dark : {true, false}) {
            ArealawRun r(QString::fromLatin1(velocity));
            if (!dark) r.w->Mnu_Dark_Click();
            ASSERT_EQ(r.w->DarkSky(), dark);
            // Without the predicted curve, drawn in a colour of the sectors.
            r.w->Mnu_Theor_Click();
            ASSERT_FALSE(r.w->PredictedCurve);
            r.w->Command_Restart_Click();
            r.RunToEnd();
            const QImage img = r.Picture();
            const QRgb sky = r.w->C.SkyColor.rgb(), sun = r.w->C.SunColor.rgb();
            const QRgb even = r.w->C.EvenSectorColor.rgb(), odd = r.w->C.OddSectorColor.rgb();
            const int cx = int(r.r->View.CenterX), cy = int(r.r->View.CenterY), rs = int(r.r->View.SunRadius);
            int painted = 0, sunPixels = 0;
            for (int dy = -rs + 2; dy <= rs - 2; ++dy)
                for (int dx = -rs + 2; dx <= rs - 2; ++dx)
                    if (dx * dx + dy * dy <= (rs - 2) * (rs - 2) && dx != 0 && dy != 0) { // off the axes
                        const QRgb p = img.pixel(cx + dx, cy + dy);
                        sunPixels += p == sun;
                        painted += p == even || p == odd;
                    }
            EXPECT_EQ(painted, 0) << velocity << (dark ? " dark" : " white");
            EXPECT_GT(sunPixels, 0) << velocity << (dark ? " dark" : " white");
            auto sector = [&](int x, int y) {
                const QRgb p = img.pixel(x, y);
                return p == even || p == odd;
            };
            int specks = 0;
            for (int y = 1; y + 1 < img.height(); ++y)
                for (int x = 1; x + 1 < img.width(); ++x)
                            specks += img.pixel(x, y) == sky && sector(x - 1, y) && sector(x + 1, y) && sector(x, y - 1) &&
                              sector(x, y + 1);
            EXPECT_EQ(specks, 0) << velocity << (dark ? " dark" : " white");
        }
    }
}
