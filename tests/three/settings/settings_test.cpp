// The settings window of Three as the user meets it: start-up, the unit of
// the satellite's speed, the distance field's limits, the start frames, the
// menus, Cancel and OK.
#include "Typing.h"
#include "BoxRecorder.h"
#include "FramesCommaLocale.h"
#include "Help.h"
#include "System.h"
#include "Numbers.h"
#include "RealBoxes.h"
#include "ThreeExampleRecord.h"
#include "ThreeExamples.h"
#include "ThreeProgram.h"
#include "ViewSet.h"
#include "ViewWindow.h"
#include "settings/Form_Settings.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace three;
using orr::frames::RowAngle;
using orr::frames::RowDistance;
using orr::frames::RowMass;
using orr::frames::RowStarRadius;
using orr::frames::RowVelpl;
using orr::frames::RowVelsat;
using orr::vbCritical;
using orr::vbExclamation;

namespace {

const QString SatUnits = QStringLiteral("(in units of the sat. circul. velocity)");
const QString PlanetUnits = QStringLiteral("(in units of the planet's circ. veloc.)");

// A started program: the settings window has pressed OK once, the default
// view window is open and the settings window is in front, active.
struct Started {
    ThreeProgram program;
    Form_Settings& s = *program.Settings;
    THREEL& m = program.M;
    Started()
    {
        program.Main(QString());
        s.activateWindow();
        (void)QTest::qWaitForWindowActive(&s);
    }

    // Types into a box as the user would (through the key filter).
    void type(int row, const char* keys)
    {
        TypeInto(s.Text[row], keys);
    }
    void leave(int row) { s.Text_LostFocus(row); }
    void enter(int row, const char* keys)
    {
        type(row, keys);
        leave(row);
    }
    void chooseFrame(int frame)
    {
        QRadioButton* o = frame == StartFrameGeo ? s.Option_Geo : frame == StartFrameHelio ? s.Option_Helio
                                                                                            : s.Option_Center;
        o->setChecked(true);
        s.Option_Click(frame);
    }
    // The focus arrives at a control by the user's hand.
    void focus(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(ThreeSettings, StartUpOpensTheDefaultViewAndShowsTheSettingsInFront)
{
    Started st;
    EXPECT_TRUE(st.s.isVisible());
    EXPECT_EQ(st.s.windowTitle(), " Planet and a Satellite -- Settings");
    EXPECT_TRUE(st.m.Windows.HelioShown);
    ASSERT_NE(st.program.Views->chosen(), nullptr);
    EXPECT_TRUE(static_cast<QWidget*>(st.program.Views->chosen())->isVisible());
    EXPECT_EQ(st.m.AutoRun, -1);
    EXPECT_EQ(st.m.AutoRegion, 1); // OK pre-ran a year; start-up leaves it
    EXPECT_EQ(st.s.HelpContextID, 8);
    EXPECT_EQ(st.m.HelpTopic, 8);

    // The default configuration, written by the hook.
    EXPECT_EQ(st.s.Text[RowMass]->text(), "0.33333");
    EXPECT_EQ(st.s.Text[RowVelpl]->text(), "1.08");
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "0.3");
    EXPECT_EQ(st.s.Scroll[RowDistance]->Value(), 3000);
    EXPECT_EQ(st.s.Text[RowStarRadius]->text(), "0.025");
    EXPECT_TRUE(st.s.Option_Geo->isChecked());
    EXPECT_TRUE(st.s.Check_Helio->isChecked());
    EXPECT_EQ(st.s.Label_Distance->text(), "Satellite--Planet Distance:");
    EXPECT_EQ(st.s.Label_Units->text(), "(in units of the circular velocity)");
    EXPECT_FALSE(st.s.Frame_Units->isVisible());
    EXPECT_TRUE(st.m.TimeMarksOn());
    EXPECT_NEAR(st.m.Period, 8.25550, 1e-5);
    EXPECT_NEAR(st.m.Step.TimeStep, 6.8796e-5, 1e-9);
}

TEST(ThreeSettings, MenusOfTheWindow)
{
    Started st;
    QStringList options, ticked;
    QMenu* optionsMenu = nullptr;
    QAction* help = nullptr;
    for (QAction* a : st.s.menuBar()->actions()) {
        if (a->text() == "&Options") optionsMenu = a->menu();
        if (a->text() == "&Help") help = a;
    }
    ASSERT_NE(optionsMenu, nullptr);
    for (QAction* a : optionsMenu->actions()) {
        options << a->text();
        if (a->isChecked()) ticked << a->text();
        EXPECT_EQ(a->menu(), nullptr) << a->text().toStdString(); // no sub-items
    }
    EXPECT_EQ(options, QStringList({"&Dark Sky", "&Stars in the Sky", "&Bright Head", "Time &Marks",
                                    "&Osculating Orbit", "&Traces", "So&unds", "Thick &Curves"}));
    EXPECT_EQ(ticked, QStringList({"&Dark Sky", "&Stars in the Sky", "Time &Marks", "&Osculating Orbit",
                                   "&Traces", "So&unds"}));
    // Help is one item of the menu bar.
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menu(), nullptr);

    // Time Marks toggles the flag and nothing else.
    const int steps = st.m.StepsPerMonth(), months = st.m.MonthsPerYear();
    st.s.Mnu_Marks->trigger();
    EXPECT_FALSE(st.m.TimeMarksOn());
    st.s.Mnu_Marks->trigger();
    EXPECT_TRUE(st.m.TimeMarksOn());
    EXPECT_EQ(st.m.StepsPerMonth(), steps);
    EXPECT_EQ(st.m.MonthsPerYear(), months);
}

// "&Help" opens "How to Use the Programs"; F1, before and after it, the
// program's own topic.
TEST(ThreeSettings, HelpItemOpensItsTopicAndF1KeepsTheWindows)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    Started st;
    QAction* help = nullptr;
    for (QAction* a : st.s.menuBar()->actions())
        if (a->text() == "&Help") help = a;
    ASSERT_NE(help, nullptr);
    orr::SendHelpKey(&st.s);
    EXPECT_EQ(orr::ShownHelpTopic(), 8);
    help->trigger();
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    orr::SendHelpKey(st.s.Text[RowMass]);
    EXPECT_EQ(orr::ShownHelpTopic(), 8);
    orr::SetProgramFolder(QString());
}

TEST(ThreeSettings, UnitFrameIsOfferedOnlyWhileTheVelocityRowHasTheFocus)
{
    Started st;
    BoxRecorder rec;
    st.enter(RowMass, "0.5");
    st.enter(RowDistance, "0.3");
    ASSERT_TRUE(st.m.UnitChoice);

    st.focus(st.s.Text[RowVelsat]);
    EXPECT_TRUE(st.s.Frame_Units->isVisible());
    st.focus(st.s.Text[RowMass]);
    EXPECT_FALSE(st.s.Frame_Units->isVisible());
    st.focus(st.s.Scroll[RowVelsat]);
    EXPECT_TRUE(st.s.Frame_Units->isVisible());
    st.focus(st.s.Scroll[RowAngle]);
    EXPECT_FALSE(st.s.Frame_Units->isVisible());

    // Choosing the centre of mass hides it, and there it is not offered.
    st.focus(st.s.Text[RowVelsat]);
    ASSERT_TRUE(st.s.Frame_Units->isVisible());
    st.chooseFrame(StartFrameCenter);
    EXPECT_FALSE(st.s.Frame_Units->isVisible());
    st.focus(st.s.Text[RowVelsat]);
    EXPECT_FALSE(st.s.Frame_Units->isVisible());

    // Back in the planet's frame, beyond the planet--star distance: not offered.
    st.chooseFrame(StartFrameGeo);
    st.enter(RowDistance, "1.2");
    st.focus(st.s.Text[RowVelsat]);
    EXPECT_FALSE(st.s.Frame_Units->isVisible());
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST(ThreeSettings, UnitFrameLeftOpenIsHiddenWhenTheAppliedExampleOffersNoChoice)
{
    struct Case {
        int frame;
        double distance;
        bool offered;
    };
    const Case cases[] = {{StartFrameCenter, 0.3, false}, {StartFrameGeo, 1.2, false}, {StartFrameGeo, 0.4, true}};
    for (const Case& c : cases) {
        Started st;
        st.focus(st.s.Text[RowVelsat]);
        ASSERT_TRUE(st.s.Frame_Units->isVisible());
        st.s.Command_Ok_Click(); // the panel closes with the unit frame open

        // An example applied and started as a double-click does it.
        ThreeExamplePayload p;
        p.PlanetFrame = c.frame;
        p.SatelliteDistance = c.distance;
        ThreeExampleRecord record(st.m);
        ASSERT_EQ(record.Apply(p), std::nullopt);
        st.m.AutoRun = 0;
        st.s.showNormal();
        st.s.hook();
        ASSERT_FALSE(st.s.isVisible());

        // The Settings item of the view window.
        st.s.showNormal();
        st.s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&st.s));
        QCoreApplication::processEvents();
        EXPECT_EQ(st.s.Frame_Units->isVisible(), c.offered) << c.frame << " " << c.distance;
    }
}

TEST(ThreeSettings, UnitOptionsSetTheUnitAndItsLabel)
{
    Started st;
    st.enter(RowMass, "0.5");
    st.focus(st.s.Text[RowVelsat]);
    ASSERT_TRUE(st.s.Frame_Units->isVisible());

    st.s.Option_Velhelio->click();
    EXPECT_FALSE(st.m.SatelliteUnits);
    EXPECT_EQ(st.s.Label_Units->text(), PlanetUnits);
    st.s.Option_Velgeo->click();
    EXPECT_TRUE(st.m.SatelliteUnits);
    EXPECT_EQ(st.s.Label_Units->text(), SatUnits);
}

TEST(ThreeSettings, ChosenUnitIsTheOneAnotherStartFrameConverts)
{
    // The speed typed in one unit, the unit changed, then another start frame
    // chosen: the frame shows the start in the unit chosen last, as OK would
    // read it.
    struct Case {
        bool satelliteUnits;
        int frame;
    };
    const Case cases[] = {{false, StartFrameCenter}, {false, StartFrameHelio}, {true, StartFrameCenter}};
    for (const Case& c : cases) {
        Started st;
        st.chooseFrame(StartFrameGeo);
        st.focus(st.s.Text[RowVelsat]);
        ASSERT_TRUE(st.s.Frame_Units->isVisible());
        // Start from the other unit so that the click changes it.
        (c.satelliteUnits ? st.s.Option_Velhelio : st.s.Option_Velgeo)->click();
        st.enter(RowVelsat, "1");
        st.focus(st.s.Text[RowVelsat]);
        (c.satelliteUnits ? st.s.Option_Velgeo : st.s.Option_Velhelio)->click();
        ASSERT_EQ(st.m.SatelliteUnits, c.satelliteUnits);

        // What OK would start from.
        THREEL expected = st.m;
        expected.ComputeInitialConditions();
        st.chooseFrame(c.frame);
        EXPECT_NEAR(st.m.InitialVX, expected.InitialVX, 1e-9) << c.frame;
        EXPECT_NEAR(st.m.InitialVY, expected.InitialVY, 1e-9) << c.frame;
        const double speed = c.frame == StartFrameCenter ? expected.CenSpeed
                                                         : std::hypot(expected.InitialVX + 1.08 * 0.25,
                                                                      expected.InitialVY);
        EXPECT_NEAR(st.m.SatelliteVelocity(), speed, 1e-9) << c.frame;
    }
}

TEST(ThreeSettings, DistanceIsHeldWithinItsRangeAndOffTheSurfaces)
{
    struct Case {
        int frame;
        const char* typed;
        const char* message; // empty: accepted
        double value;        // the distance afterwards
        int bar;
        const char* box;
    };
    const Case cases[] = {
        {StartFrameGeo, "4",
         "Admissible values of distance should not exceed 3.5 (in units of the Planet -- Star distance).", 3.5, 30000,
         "3.5"},
        {StartFrameCenter, "4",
         "Admissible values of distance should not exceed 3.5 (in units of the Planet -- Star distance).", 3.5, 30000,
         "3.5"},
        {StartFrameGeo, "0.01",
         "Initial distance can not be smaller than the planet's radius 0.015 (in units of the planet -- star "
         "distance).",
         0.015, 500, "0.015"},
        {StartFrameHelio, "0.01",
         "Initial distance can not be smaller than the star's radius 0.025 (in units of the Planet -- Star "
         "distance).",
         0.025, 500, "0.025"},
        // Accepted: no lower limit at the centre of mass, none above a surface.
        {StartFrameCenter, "0.01", "", 0.01, 500, "0.01"},
        {StartFrameGeo, "0.02", "", 0.02, 500, "0.02"},
        {StartFrameHelio, "3.2", "", 3.2, 30000, "3.2"},
    };
    for (const Case& c : cases) {
        Started st;
        BoxRecorder rec;
        st.chooseFrame(c.frame);
        st.enter(RowDistance, c.typed);
        if (*c.message) {
            ASSERT_EQ(rec.calls.size(), 1) << c.typed;
            EXPECT_EQ(rec.calls[0].text, c.message);
            EXPECT_EQ(rec.calls[0].title, "Distance of the Satellite");
            EXPECT_EQ(rec.calls[0].style, vbExclamation);
        } else {
            EXPECT_TRUE(rec.calls.isEmpty()) << c.typed;
        }
        EXPECT_DOUBLE_EQ(st.m.SatelliteDistance(), c.value) << c.typed;
        EXPECT_EQ(st.s.Scroll[RowDistance]->Value(), c.bar) << c.typed;
        EXPECT_EQ(st.s.Text[RowDistance]->text(), c.box) << c.typed;
        // The start follows the distance that the box shows.
        const double origin = c.frame == StartFrameGeo     ? st.m.HeavierFraction
                              : c.frame == StartFrameHelio ? -st.m.LighterFraction
                                                           : 0;
        EXPECT_NEAR(st.m.InitialY, origin + c.value, 1e-12) << c.typed;
    }
}

TEST(ThreeSettings, StarRadiusRefusal)
{
    Started st;
    BoxRecorder rec;
    st.enter(RowStarRadius, "0.5");
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text,
              "Admissible values are between 0.01 and 0.1 (in units of the Planet -- Satellite StarRadius).");
    EXPECT_EQ(rec.calls[0].title, "Radius of the Star");
    EXPECT_DOUBLE_EQ(st.m.StarRadius(), 0.1);
}

TEST(ThreeSettings, StartFramesShowTheirLabelsAndAbsoluteSpeeds)
{
    Started st;
    BoxRecorder rec;
    st.chooseFrame(StartFrameCenter);
    EXPECT_EQ(st.s.Label_Distance->text(), "Satellite - C-of-M Distance:");
    EXPECT_EQ(st.s.Label_Units->text(), PlanetUnits);
    // The speed at the centre of mass is the start speed itself.
    EXPECT_DOUBLE_EQ(st.m.SatelliteVelocity(), st.m.CenSpeed);
    EXPECT_EQ(st.s.Text[RowVelsat]->text(),
              QString::fromStdString(orr::Format(st.m.SatelliteVelocity(), "#0.0#####")));
    st.chooseFrame(StartFrameHelio);
    EXPECT_EQ(st.s.Label_Distance->text(), "Satellite -- Star Distance:");
    EXPECT_DOUBLE_EQ(st.m.SatelliteVelocity(), st.m.HelioSpeed);
    st.chooseFrame(StartFrameGeo);
    EXPECT_EQ(st.s.Label_Distance->text(), "Satellite--Planet Distance:");
    EXPECT_EQ(st.s.Label_Units->text(), SatUnits);
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "0.3");
    EXPECT_NEAR(st.m.SatelliteVelocity(), 1, 1e-12);

    // Any mass of the planet may start in its frame.
    st.chooseFrame(StartFrameCenter);
    st.enter(RowMass, "0.005");
    st.chooseFrame(StartFrameGeo);
    EXPECT_TRUE(rec.calls.isEmpty());
    EXPECT_TRUE(st.s.Option_Geo->isChecked());
    EXPECT_TRUE(st.m.StartGeo);
}

namespace {

// The whole text of a box is in view: it is no wider than the box less its
// frame and the line edit's own margins.
bool WholeTextInView(const QLineEdit* box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int inner = box->width() - 2 * frame - 4;
    return box->fontMetrics().horizontalAdvance(box->text()) <= inner;
}

} // namespace

// The distance and the speed that a start frame or an example brings are
// shown to six decimals, as the double star's settings window shows them:
// whole in the box, leading digits first. The value itself stays exact, also
// when the user passes through the box without changing it.
TEST(ThreeSettings, DistanceAndSpeedBoxesShowTheirWholeValue)
{
    enum class From { CentreOfMass, Star, Example };
    for (From from : {From::CentreOfMass, From::Star, From::Example}) {
        SCOPED_TRACE(static_cast<int>(from));
        Started st;
        BoxRecorder rec;
        switch (from) {
        case From::CentreOfMass: st.chooseFrame(StartFrameCenter); break;
        case From::Star: st.chooseFrame(StartFrameHelio); break;
        case From::Example: {
            // L4 on an elliptic orbit, as the extended set gives it.
            ThreeExamplePayload p;
            p.PlanetFrame = StartFrameGeo;
            p.MassRatio = 0.001;
            p.SatelliteDistance = 0.995086448;
            p.SatelliteVelocity = 1.074693364;
            ThreeExampleRecord record(st.m);
            ASSERT_EQ(record.Apply(p), std::nullopt);
            st.m.AutoRun = -1;
            st.s.hook();
            break;
        }
        }
        const double distance = st.m.SatelliteDistance(), speed = st.m.SatelliteVelocity();
        for (int row : {RowDistance, RowVelsat}) {
            const QLineEdit* box = st.s.Text[row];
            EXPECT_EQ(box->text().toStdString(), orr::Format(st.s.variable(row), "#0.0#####")) << row;
            EXPECT_EQ(box->cursorPosition(), 0) << row;
            EXPECT_TRUE(WholeTextInView(box)) << row << " " << box->text().toStdString();
        }
        for (int row : {RowDistance, RowVelsat}) {
            st.focus(st.s.Text[row]);
            st.leave(row);
        }
        EXPECT_EQ(st.m.SatelliteDistance(), distance);
        EXPECT_EQ(st.m.SatelliteVelocity(), speed);
        EXPECT_TRUE(rec.calls.isEmpty());
    }
}

TEST(ThreeSettings, OnlyAnEnteredMassTooLightForTheUnitSwitchesIt)
{
    struct Case {
        const char* typed;
        bool satelliteUnits;
        QString label;
    };
    // Typing 0.5 passes through "0" (a massless planet) on the way.
    const Case cases[] = {{"0.5", true, SatUnits}, {"0.0005", false, PlanetUnits}, {"0.002", true, SatUnits}};
    for (const Case& c : cases) {
        Started st;
        st.chooseFrame(StartFrameGeo); // sets the unit label
        ASSERT_EQ(st.s.Label_Units->text(), SatUnits);
        st.enter(RowMass, c.typed);
        EXPECT_EQ(st.m.SatelliteUnits, c.satelliteUnits) << c.typed;
        EXPECT_EQ(st.s.Label_Units->text(), c.label) << c.typed;
        EXPECT_EQ(st.s.Option_Velgeo->isChecked(), c.satelliteUnits) << c.typed;
        // The start is read in the unit shown.
        const double unit = c.satelliteUnits ? std::sqrt(st.m.LighterFraction / 0.3) : st.m.HeavierFraction;
        EXPECT_NEAR(st.m.GeoSpeed, unit, 1e-12) << c.typed;
    }
}

TEST(ThreeSettings, CancelRestoresTheValuesAndTheUnitOfTheLastActivation)
{
    Started st;
    BoxRecorder rec;
    st.enter(RowDistance, "3.2");
    st.s.Form_Activate();
    ASSERT_TRUE(st.m.SatelliteUnits);
    st.enter(RowMass, "0.5");
    st.enter(RowDistance, "0.5");
    st.focus(st.s.Text[RowVelsat]);
    st.s.Option_Velhelio->click();
    ASSERT_FALSE(st.m.SatelliteUnits);

    st.s.Command_Cancel_Click();
    EXPECT_TRUE(st.m.SatelliteUnits);
    EXPECT_TRUE(st.s.Option_Velgeo->isChecked());
    EXPECT_DOUBLE_EQ(st.m.SatelliteDistance(), 3.2);
    EXPECT_EQ(st.s.Scroll[RowDistance]->Value(), 30000); // the bar's right end
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "3.2");
    EXPECT_DOUBLE_EQ(st.m.MassRatio, 0.3333333333333333);
    EXPECT_FALSE(st.s.isVisible()); // Cancel presses OK, which closes the panel
    EXPECT_TRUE(rec.calls.isEmpty());
}

// A message box closing gives the focus back to the window; that is no new
// visit, and Cancel still puts back what the window was entered with: the
// values, the start frame in which they were given and its unit label.
TEST(ThreeSettings, CancelAfterARangeMessageRestoresTheVisitsValuesAndStartFrame)
{
    Started st;
    EnterWindow(*st.program.Views->chosen());
    EnterWindow(st.s);
    ASSERT_TRUE(st.s.isActiveWindow());
    ASSERT_TRUE(st.m.StartGeo);
    const double y = st.m.InitialY;
    st.s.Option_Center->click();
    ASSERT_TRUE(st.m.StartCenter);
    ASSERT_EQ(st.s.Label_Units->text(), PlanetUnits);
    st.enter(RowMass, "0.3");
    st.type(RowDistance, "4");
    {
        EnterOnRealBoxes boxes;
        st.leave(RowDistance);
        EXPECT_EQ(boxes.answered, 1);
    }
    // The window system gives the focus back to the window behind the box.
    EnterWindow(st.s);
    ASSERT_DOUBLE_EQ(st.m.SatelliteDistance(), 3.5);

    st.s.Command_Cancel_Click();
    EXPECT_DOUBLE_EQ(st.m.MassRatio, 0.3333333333333333);
    EXPECT_DOUBLE_EQ(st.m.SatelliteDistance(), 0.3);
    EXPECT_TRUE(st.m.StartGeo);
    EXPECT_FALSE(st.m.StartCenter);
    EXPECT_TRUE(st.s.Option_Geo->isChecked());
    EXPECT_EQ(st.s.Label_Distance->text(), "Satellite--Planet Distance:");
    EXPECT_EQ(st.s.Label_Units->text(), SatUnits);
    EXPECT_DOUBLE_EQ(st.m.InitialY, y); // the default start again
    EXPECT_FALSE(st.s.isVisible());
}

TEST(ThreeSettings, OkOpensTheChosenWindowOrRefusesAnUndefinedStart)
{
    Started st;
    BoxRecorder rec;
    // Every two-pane window is opened with the settings window already out
    // of the way (OK hides it at its end in any case).
    struct ShowSpy : QObject {
        QWidget* settings;
        int shownWithSettings = -1;
        explicit ShowSpy(QWidget* s) : settings(s) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show) shownWithSettings = settings->isVisible();
            return false;
        }
    } spy(&st.s);
    static_cast<QWidget*>(st.program.Views->view(orr::frames::HelCenView))->installEventFilter(&spy);
    st.s.show();
    st.s.Check_Helio->setChecked(true);
    st.s.Check_Center->setChecked(true);
    st.s.Command_Ok_Click();
    EXPECT_TRUE(st.m.Windows.HelCenShown);
    EXPECT_EQ(spy.shownWithSettings, 0);
    EXPECT_FALSE(st.s.isVisible());
    EXPECT_FALSE(st.m.Windows.GeoWindowOn || st.m.Windows.HelWindowOn);

    // Values that no field admits (an example could bring them) are refused
    // and the run stays as it was.
    st.s.show();
    st.m.PlanetVelocity() = 1.5;
    st.m.NewSettings = false;
    st.s.Command_Ok_Click();
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].style, vbCritical);
    EXPECT_EQ(rec.calls[0].title, " Planet and a Satellite -- Settings");
    EXPECT_FALSE(st.m.NewSettings);
    EXPECT_TRUE(st.s.isVisible());
}

TEST(ThreeSettings, OnlyTheUserClosesTheWindow)
{
    Started st;
    EXPECT_FALSE(st.s.close());
    EXPECT_TRUE(st.s.isVisible());
}

// A value typed but not yet checked (a lone point reads as a distance of 0)
// gives no start to carry to another frame: choosing one is refused with the
// reason, the frame stays, and no box shows a number that is not finite.
TEST(ThreeSettings, AnotherFrameIsRefusedWhileATypedValueGivesNoStart)
{
    Started st;
    BoxRecorder boxes;
    st.type(RowDistance, ".");
    st.s.Scroll[orr::frames::RowAngvel]->setValue(18000);
    const int before = st.m.PlanetFrame;
    st.chooseFrame(StartFrameCenter);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Reference Frame"));
    EXPECT_EQ(st.m.PlanetFrame, before);
    for (int row = 0; row < orr::frames::RowCount; ++row) {
        const QString t = st.s.Text[row]->text();
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                     t.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << row << ": " << t.toStdString();
    }
}

// In a decimal-comma locale Three computes what it computes in the C locale:
// the default start, a distance typed with a comma, the shipped examples.
TEST(CommaLocale, RunsAsInTheCLocale) { ExpectFramesRunsAsInTheCLocale<ThreeProgram>(RowDistance, "0.3"); }
