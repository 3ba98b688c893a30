#include "WholeControls.h"
#include "BoxRecorder.h"
#include "Form1.h"
#include "Form2.h"
#include "Help.h"
#include "Numbers.h"
#include "ProgramTable.h"
#include "MenuAnimation.h"
#include "System.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace orr;
using orr::CInt;
using launcher::Form1;
using launcher::Form2;
using launcher::MenuAnimation;

namespace {

// A folder that holds what the launcher looks for: optionally the help file,
// and small stand-in programs that leave a mark when they run.
struct LauncherFolder {
    QTemporaryDir dir;
    explicit LauncherFolder(bool withHelp)
    {
        if (withHelp) QFile::copy(QStringLiteral(ORRERIUM_BIN_DIR "/Orrerium.rcc"), dir.filePath("Orrerium.rcc"));
        SetProgramFolder(dir.path());
    }
    ~LauncherFolder() { SetProgramFolder(QString()); }
    void addStandIn(const QString& name)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\ntouch \"%1\"\n").arg(dir.filePath(name + ".ran")).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    bool ran(const QString& name) const { return QFile::exists(dir.filePath(name + ".ran")); }
};

Form1* loadedMenu()
{
    Form1* m = launcher::MenuWindow();
    m->ShowNormal();
    m->activateWindow();
    // Offscreen, activation may not be reported; the tests go on either way.
    (void)QTest::qWaitForWindowActive(m);
    return m;
}

void expectMissingMessage(const BoxRecorder& rec)
{
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text, "File with the required program not found!");
    EXPECT_EQ(rec.calls[0].style, vbExclamation);
    EXPECT_EQ(rec.calls[0].title, "Orrerium");
}

} // namespace

TEST(MenuAnimation, StartsAtThePericentreAndHoldsItsTrail)
{
    PictureBox pic;
    pic.resize(twSize(2415, 1695));
    MenuAnimation a(&pic);
    a.SetAnimationColors();
    int resets = 0;
    a.onReset = [&] { ++resets; };
    a.InitAnimation();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(a.Planet.X, -1);
    EXPECT_EQ(a.Planet.VY, 1.27);
    // The sun lies left of the picture's middle so that the ellipse is centred.
    EXPECT_LT(a.SunX, pic.ScaleWidth() / 2);
    for (int n = 1; n < 20; ++n) EXPECT_EQ(a.TrailX[n], a.TrailX[0]);
    EXPECT_EQ(a.TrailX[0], CInt(a.SunX - a.AnimScale));
    EXPECT_EQ(a.SecondTrailX[0], CInt(a.SunX - 0.95 * a.AnimScale)); // left of the sun
    EXPECT_EQ(a.SecondTrailY[0], a.SunY);
    a.DrawAnimationFrame();
    EXPECT_EQ(a.TailLength, 11); // CInt(3 + 10/1.27)
    EXPECT_FALSE(pic.AutoRedraw()); // the bodies move on the screen only
}

TEST(MenuAnimation, PeriodsOfThePlanetAndTheSecondBody)
{
    PictureBox pic;
    pic.resize(twSize(2415, 1695));
    MenuAnimation a(&pic);
    a.SetAnimationColors();
    a.InitAnimation();
    // The far apsis is reached after half the planet's period of about 138 ticks.
    int ticks = 0;
    double maxR = 0;
    int maxTail = 0;
    while (ticks < 69) {
        a.AdvanceAnimation();
        ++ticks;
        maxR = std::max(maxR, std::hypot(a.Planet.X, a.Planet.Y));
        maxTail = std::max(maxTail, a.TailLength);
    }
    EXPECT_NEAR(maxR, 2 / (2 - 1.27 * 1.27) - 1, 0.02);
    EXPECT_EQ(maxTail, 19); // held at 19 near the far apsis
    for (; ticks < 138; ++ticks) a.AdvanceAnimation();
    EXPECT_NEAR(a.Planet.X, -1, 0.05);
    EXPECT_NEAR(a.Planet.Y, 0, 0.2);
    // The second body: one circle per 2 pi time units, 300 steps.
    a.ResetAnimation();
    for (int i = 0; i < 100; ++i) a.AdvanceAnimation(); // 900 steps: three circles
    EXPECT_NEAR(std::fmod(a.SecondAngle + 3.14159265358979 / 2, 2 * 3.14159265358979), 0, 1e-9);
}

TEST(MenuAnimation, ARepaintRestartsFromTheSamePicture)
{
    PictureBox pic;
    pic.resize(twSize(2415, 1695));
    pic.show();
    MenuAnimation a(&pic);
    a.SetAnimationColors();
    pic.onPaint = [&] { a.ResetAnimation(); };
    ResetRnd();
    a.InitAnimation();
    const QImage start = pic.screenImage().copy();
    for (int i = 0; i < 40; ++i) a.AdvanceAnimation();
    EXPECT_NE(pic.screenImage(), start);
    pic.Refresh();
    EXPECT_EQ(pic.screenImage(), pic.keptImage());
    EXPECT_EQ(a.Planet.X, -1);

    // A second start of the program draws the same star field.
    PictureBox again;
    again.resize(twSize(2415, 1695));
    MenuAnimation b(&again);
    b.SetAnimationColors();
    ResetRnd();
    b.InitAnimation();
    EXPECT_EQ(again.keptImage(), pic.keptImage());
}

TEST(Launcher, RowsStartTheirProgramsOrReportTheMissingFile)
{
    LauncherFolder folder(true);
    folder.addStandIn("velocurve");
    Form1* m = loadedMenu();
    BoxRecorder rec;

    m->Command3D1_Click(2);
    EXPECT_TRUE(rec.calls.isEmpty());
    EXPECT_TRUE(m->isMinimized());
    EXPECT_FALSE(m->Timer1.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(folder.ran("velocurve"), 5000);

    m->ShowNormal();
    EXPECT_TRUE(m->Timer1.isActive()); // restoring the window restarts the animation
    m->Command3D1_Click(3); // missile: not in the folder
    expectMissingMessage(rec);
    EXPECT_FALSE(m->isMinimized());
    EXPECT_TRUE(m->Timer1.isActive());
}

TEST(Launcher, FrameButtonsStartTheManyBodyAndKeplerPrograms)
{
    LauncherFolder folder(true);
    folder.addStandIn("circumbin");
    Form1* m = loadedMenu();
    BoxRecorder rec;

    m->Command3D1_Click(6);
    EXPECT_TRUE(m->Frame_Many->isVisible());
    m->Command_Star->click();
    QTRY_VERIFY_WITH_TIMEOUT(folder.ran("circumbin"), 5000);
    EXPECT_TRUE(rec.calls.isEmpty());

    m->ShowNormal();
    m->Command_Planet->click(); // three is missing: the frame stays open
    expectMissingMessage(rec);
    EXPECT_TRUE(m->Frame_Many->isVisible());
    m->Command_CancelM_Click();
    EXPECT_FALSE(m->Frame_Many->isVisible());

    m->Command3D1_Click(1);
    EXPECT_TRUE(m->Frame_Kepler->isVisible());
    m->Command_Kepler[2]->click();
    EXPECT_EQ(rec.calls.size(), 2);
    m->Command_KepCancel_Click();
}

TEST(Launcher, TutorialRowNeedsTheHelpFile)
{
    {
        LauncherFolder folder(false);
        Form1* m = loadedMenu();
        BoxRecorder rec;
        m->Command3D1_Click(0);
        expectMissingMessage(rec);
        EXPECT_FALSE(m->isMinimized());
    }
    {
        LauncherFolder folder(true);
        Form1* m = loadedMenu();
        BoxRecorder rec;
        m->Command3D1_Click(0);
        EXPECT_TRUE(rec.calls.isEmpty());
        EXPECT_EQ(ShownHelpTopic(), 50);
        m->ShowNormal();
    }
}

TEST(Launcher, FocusFollowsTheMouseAndOpenFramesStayOverTheirRows)
{
    LauncherFolder folder(true);
    Form1* m = loadedMenu();
    ASSERT_TRUE(m->isActiveWindow());

    m->Picture2_MouseMove(4);
    EXPECT_EQ(m->CurrentPanel, 4);
    EXPECT_EQ(m->Label1->text(), m->Descriptions[4]);

    m->Command3D1_Click(6);
    ASSERT_TRUE(m->Frame_Many->isVisible());
    for (int row : {3, 4, 5, 6}) {
        m->Picture2_MouseMove(row);
        EXPECT_TRUE(m->Frame_Many->isVisible()) << row;
    }
    m->Picture2_MouseMove(1);
    EXPECT_FALSE(m->Frame_Many->isVisible());
    EXPECT_EQ(m->CurrentPanel, 1);

    m->Command3D1_Click(1);
    m->Picture2_MouseMove(2);
    EXPECT_TRUE(m->Frame_Kepler->isVisible());
    m->Command3D1_MouseMove(5); // the pointer over another row's button closes it
    EXPECT_FALSE(m->Frame_Kepler->isVisible());
    EXPECT_EQ(m->CurrentPanel, 5);
}

TEST(Launcher, MenuWindowKeepsItsSmallestSize)
{
    Form1* m = loadedMenu();
    m->resize(200, 100);
    EXPECT_GE(m->centralWidget()->width(), tw(10180));
    EXPECT_GE(m->centralWidget()->height(), tw(6660));
}

// The menu window opens at its own place beside the title window, not over it
// in the screen's corner.
TEST(TitleWindow, TitleAndMenuWindowsOpenAtTheirPlaces)
{
    LauncherFolder folder(true);
    Form2 t;
    t.Form_Load();
    EXPECT_EQ(t.pos(), twPoint(870, 945));
    t.Command_Simulations->click();
    Form1* m = launcher::MenuWindow();
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->pos(), twPoint(1725, 2280));
}

TEST(TitleWindow, HintsFollowTheMouseOnlyWhileItIsActive)
{
    LauncherFolder folder(true);
    Form2 t;
    t.Form_Load();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_EQ(t.Label1->text(), t.Hints[0]);
    t.Button_MouseMove(2);
    EXPECT_EQ(t.Label1->text(), t.Hints[2]);
    EXPECT_TRUE(t.Command_Simulations->hasFocus());

    Form1* m = loadedMenu(); // another window of the program is active
    ASSERT_FALSE(t.isActiveWindow());
    t.Button_MouseMove(3);
    EXPECT_EQ(t.Label1->text(), t.Hints[2]);
    (void)m;
}

TEST(TitleWindow, HelpButtonsOpenTheirTopicsBeforeTheMenuWasOpened)
{
    LauncherFolder folder(true);
    Form2 t;
    t.Form_Load();
    t.Command_Introduction->click();
    EXPECT_EQ(ShownHelpTopic(), 20);
    t.Command_Tutorial->click();
    EXPECT_EQ(ShownHelpTopic(), 50);
}

TEST(TitleWindow, CloseBoxOpensTheMenuWindow)
{
    LauncherFolder folder(true);
    Form2 t;
    t.Form_Load();
    Form1* m = launcher::MenuWindow();
    m->showMinimized();
    t.Form_QueryUnload(false); // the program unloads it: nothing more
    EXPECT_TRUE(m->isMinimized());
    t.Form_QueryUnload(true);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(m->isMinimized());
}

// "&Quit" ends the launcher at once through the suite's one ending.
TEST(Launcher, QuitEndsAtOnceThroughTheSharedEnding)
{
    Form1* m = loadedMenu();
    int quits = 0;
    SetQuitAction([&] { ++quits; });
    QAction* quit = nullptr;
    for (QAction* a : m->menuBar()->actions())
        if (a->text() == QStringLiteral("&Quit")) quit = a;
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_EQ(quits, 1);
    SetQuitAction(nullptr);
}

// Every program the launcher offers is built into the folder it starts them
// from, under the file name of its row.
TEST(Launcher, EveryProgramOfTheTableIsBuiltBesideIt)
{
    QStringList missing;
    for (const auto& row : orr::ProgramTable) {
        const QString file = QString::fromLatin1(row.file.data(), static_cast<qsizetype>(row.file.size()));
        if (file.isEmpty()) continue;
        const QFileInfo program(QStringLiteral(ORRERIUM_BIN_DIR) + QLatin1Char('/') + file);
        if (!program.isFile() || !program.isExecutable()) missing << file;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

// Every control and caption of the menu window whole at its smallest size.
TEST(MenuWindow, EveryControlWholeAtTheSmallestSize)
{
    const QStringList faults = whole::FaultsAtSmallestSize(loadedMenu());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
