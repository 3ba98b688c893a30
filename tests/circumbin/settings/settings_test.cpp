#include "Typing.h"
#include "BoxRecorder.h"
#include "FramesCommaLocale.h"
#include "CircumbinProgram.h"
#include "CircumbinSettings.h"
#include "Numbers.h"
#include "RealBoxes.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;
using orr::vbCritical;
using orr::vbExclamation;

namespace {

// A started program: the settings window has pressed OK once and the default
// view window is open, as after start-up.
struct Started {
    CircumbinProgram program;
    Form_Settings& s = *program.Settings;
    Circumbin1& m = program.M;
    Started() { program.Main(QString()); }

    // Types into a box as the user would (through the key filter), then leaves it.
    void type(int row, const char* keys)
    {
        TypeInto(s.Text[row], keys);
    }
    void leave(int row) { s.Text_LostFocus(row); }
};

} // namespace

TEST(Settings, StartUpOpensTheDefaultViewAndShowsTheSettingsInFront)
{
    Started st;
    EXPECT_TRUE(st.s.isVisible());
    EXPECT_TRUE(st.m.Windows.HelioShown);
    ASSERT_NE(st.program.Views->chosen(), nullptr);
    EXPECT_TRUE(reinterpret_cast<QWidget*>(st.program.Views->chosen())->isVisible());
    EXPECT_EQ(st.m.AutoRun, -1);
    EXPECT_EQ(st.m.AutoRegion, 0);
    // The default start: 0.24 from the lighter star at angle 0.
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "0.24");
    EXPECT_EQ(st.s.Text[RowMass]->text(), "0.5");
    EXPECT_TRUE(st.s.Option_Geo->isChecked());
    EXPECT_TRUE(st.s.Check_Helio->isChecked());
    EXPECT_DOUBLE_EQ(st.m.InitialY, 0.24 + 1 / 1.5);
}

TEST(Settings, OutOfRangeValuesAreReportedAndClamped)
{
    struct Case {
        int row;
        const char* typed;
        const char* title;
        double value;     // the variable afterwards
        int bar;          // the bar afterwards
        const char* box;  // the box afterwards
    };
    const Case cases[] = {
        {RowDistance, "12", "Distance of the Satellite", 10, 10000, "10.0"},
        {RowDistance, "0.01", "Distance of the Satellite", 0.05, 50, "0.05"}, // in the lighter star's frame
        {RowVelpl, "1.4", "Velocity of the Planet", 1.3, 13000, "1.3"},
        {RowVelpl, "0.1", "Velocity of the Planet", 0.3, 3000, "0.3"},
        {RowMass, "3", "Mass of the Planet", 1, 10000, "1.0"},
        {RowStarRadius, "0.5", "Radius of the Star", 0.1, 10000, "0.1"},
        {RowPlanetRadius, "0.001", "Radius of the Planet", 0.005, 500, "0.005"},
        {RowVelsat, "11", "Velocity of the Satellite", 10, 15000, "10.0"},
    };
    for (const Case& c : cases) {
        Started st;
        BoxRecorder rec;
        st.type(c.row, c.typed);
        st.leave(c.row);
        ASSERT_EQ(rec.calls.size(), 1) << c.typed;
        EXPECT_EQ(rec.calls[0].title, c.title);
        EXPECT_EQ(rec.calls[0].style, vbExclamation);
        EXPECT_DOUBLE_EQ(st.s.variable(c.row), c.value) << c.typed;
        EXPECT_EQ(st.s.Scroll[c.row]->Value(), c.bar) << c.typed;
        EXPECT_EQ(st.s.Text[c.row]->text(), c.box) << c.typed;
    }
}

TEST(Settings, AcceptedValuesAndWrappedAngles)
{
    Started st;
    BoxRecorder rec;
    // In the centre-of-mass frame a small distance is accepted.
    st.s.Option_Center->setChecked(true);
    st.s.Option_Click(StartFrameCenter);
    st.type(RowDistance, "0.01");
    st.leave(RowDistance);
    EXPECT_DOUBLE_EQ(st.m.PlanetDistance, 0.01);

    st.type(RowAngle, "190");
    EXPECT_DOUBLE_EQ(st.m.PlanetAngle, -170); // wrapped at once
    st.leave(RowAngle);
    EXPECT_EQ(st.s.Text[RowAngle]->text(), "-170.0");

    st.type(RowAngvel, "270");
    EXPECT_DOUBLE_EQ(st.m.VelocityDirection, -90);
    st.leave(RowAngvel);
    EXPECT_EQ(st.s.Text[RowAngvel]->text(), "-90.0");

    // The planet's velocity box goes to 10 while its bar ends at 1.5.
    st.type(RowVelsat, "5");
    st.leave(RowVelsat);
    EXPECT_EQ(st.s.Scroll[RowVelsat]->Value(), 15000);
    EXPECT_EQ(st.s.Text[RowVelsat]->text(), "5.0");
    EXPECT_DOUBLE_EQ(st.m.PlanetVelocity, 5);
    EXPECT_TRUE(rec.calls.isEmpty());

    // A velocity of the stars of 1.4 is taken but does not reshape the orbit.
    double a = st.m.SemiMajor;
    st.type(RowVelpl, "1.4");
    EXPECT_DOUBLE_EQ(st.m.StarVelocity, 1.4);
    EXPECT_DOUBLE_EQ(st.m.SemiMajor, a);
}

// A number too large for a double, pasted into a box (pasting passes by the
// key filter), is taken as the largest one of its sign: the boxes and the
// start never hold an infinite or undefined value.
TEST(Settings, PastedOverflowingNumbersStayFinite)
{
    for (int row : {RowAngle, RowAngvel, RowVelsat, RowDistance, RowMass}) {
        for (const char* pasted : {"1e400", "-1e400"}) {
            Started st;
            BoxRecorder rec;
            QLineEdit* box = st.s.Text[row];
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(box->text(), pasted);
            st.leave(row);
            const QString shown = box->text();
            EXPECT_FALSE(shown.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                         shown.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                << row << " " << pasted << " shows " << shown.toStdString();
            EXPECT_TRUE(std::isfinite(st.s.variable(row))) << row << " " << pasted;
            EXPECT_TRUE(std::isfinite(st.m.InitialX) && std::isfinite(st.m.InitialY)) << row << " " << pasted;
        }
    }
}

// A mass share above 1 stays in the box until the box is left, and the user
// may meanwhile change the view: the stars are then drawn at the sizes of
// the largest share, not grown with the typed number (a share of 1e11 made
// a symbol image of some 17 GB and froze the program).
TEST(Settings, AMassShareNotYetRefusedDoesNotEnlargeTheBodies)
{
    Started st;
    st.type(RowMass, "10000");
    ASSERT_DOUBLE_EQ(st.m.MassRatio, 10000);
    ViewWindow* w = st.program.Views->chosen();
    ASSERT_NE(w, nullptr);
    w->SwitchTo(w->design.code == CenView ? HelioView : CenView);
    EXPECT_LE(st.program.Views->Pixels.LighterStarPixRadius, st.program.Views->Pixels.HeavierStarPixRadius);
    EXPECT_LE(st.program.Views->Pixels.PlanetPixRadius, st.program.Views->Pixels.HeavierStarPixRadius);
}

TEST(Settings, KeyFilterOfTheBoxes)
{
    Started st;
    QLineEdit* angle = st.s.Text[RowAngle];
    st.type(RowAngle, "-12a.5.");
    EXPECT_EQ(angle->text(), "-12.5");
    angle->setCursorPosition(0);
    QTest::keyClick(angle, Qt::Key_3); // nothing goes in front of the sign
    EXPECT_EQ(angle->text(), "-12.5");
    st.type(RowDistance, "-0.3");
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "0.3"); // no sign in unsigned boxes
    QTest::keyClick(st.s.Text[RowDistance], Qt::Key_Return); // refused, nothing happens
    EXPECT_EQ(st.s.Text[RowDistance]->text(), "0.3");
}

TEST(Settings, ViewChoiceRefusesThreeFramesAndNone)
{
    Started st;
    BoxRecorder rec;
    st.s.show();
    st.s.Check_Helio->setChecked(true);
    st.s.Check_Geo->setChecked(true);
    st.s.Check_Center->setChecked(true);
    st.s.Command_Ok_Click();
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text, "You can simultaneously choose maximum two reference frames to display the motion!");
    EXPECT_EQ(rec.calls[0].style, vbCritical);
    EXPECT_EQ(rec.calls[0].title, "Reference Frame");
    EXPECT_TRUE(st.m.Windows.HelioShown); // the window chosen before

    st.s.Check_Helio->setChecked(false);
    st.s.Check_Center->setChecked(false);
    st.s.Command_Ok_Click();
    EXPECT_TRUE(st.m.Windows.PlanetShown);
    st.s.Check_Helio->setChecked(true);
    st.s.Command_Ok_Click();
    EXPECT_TRUE(st.m.Windows.HelGeoShown);
    EXPECT_FALSE(st.m.Windows.PlanetShown);

    st.s.Check_Helio->setChecked(false);
    st.s.Check_Geo->setChecked(false);
    st.s.Command_Ok_Click();
    EXPECT_EQ(rec.calls.size(), 2);
    EXPECT_TRUE(st.m.Windows.HelGeoShown);

    // After printing left no window chosen, the next activation ticks the heavier star's frame.
    st.m.Windows.HelGeoShown = false;
    st.m.CheckNoFrameChosen();
    st.s.SyncViewChecks();
    EXPECT_TRUE(st.s.Check_Helio->isChecked());
    EXPECT_FALSE(st.s.Check_Geo->isChecked());
}

TEST(Settings, SwitchingTheStartFrameKeepsThePhysicalStart)
{
    Started st;
    const double x = st.m.InitialX, y = st.m.InitialY, vx = st.m.InitialVX, vy = st.m.InitialVY;
    st.s.Option_Center->setChecked(true);
    st.s.Option_Click(StartFrameCenter);
    EXPECT_EQ(st.s.Label_Distance->text(), "Planet -- C-of-M Distance:");
    EXPECT_NEAR(st.m.InitialX, x, 1e-12);
    EXPECT_NEAR(st.m.InitialY, y, 1e-12);
    EXPECT_NEAR(st.m.InitialVX, vx, 1e-12);
    EXPECT_NEAR(st.m.InitialVY, vy, 1e-12);
    st.s.Option_Helio->setChecked(true);
    st.s.Option_Click(StartFrameHelio);
    st.s.Option_Geo->setChecked(true);
    st.s.Option_Click(StartFrameGeo);
    EXPECT_EQ(st.s.Label_Distance->text(), "Planet -- Star Distance:");
    EXPECT_NEAR(st.m.PlanetDistance, 0.24, 1e-12);
    EXPECT_NEAR(st.m.PlanetAngle, 0, 1e-9);
    EXPECT_NEAR(st.m.PlanetVelocity, 1, 1e-12);
    EXPECT_NEAR(st.m.VelocityDirection, 90, 1e-9);
}

TEST(Settings, LighterStarFrameNeedsAMassRatioAboveOnePercent)
{
    Started st;
    BoxRecorder rec;
    st.s.Option_Center->setChecked(true);
    st.s.Option_Click(StartFrameCenter);
    st.type(RowMass, "0.005");
    st.leave(RowMass);
    st.s.Option_Geo->setChecked(true);
    st.s.Option_Click(StartFrameGeo);
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text, "You can use this frame of reference if the ratio of masses exceeds 0.01.");
    EXPECT_EQ(rec.calls[0].style, vbCritical);
    EXPECT_TRUE(st.s.Option_Center->isChecked());
    EXPECT_FALSE(st.s.Option_Geo->isChecked());
    EXPECT_TRUE(st.m.StartCenter);
}

TEST(Settings, CancelRestoresTheValuesOfTheLastActivation)
{
    Started st;
    st.s.Form_Activate();
    st.type(RowStarRadius, "0.05");
    st.leave(RowStarRadius);
    st.type(RowPlanetRadius, "0.02");
    st.leave(RowPlanetRadius);
    st.type(RowMass, "0.3");
    st.type(RowDistance, "0.3");
    st.s.Command_Cancel_Click();
    EXPECT_DOUBLE_EQ(st.m.HeavierStarRadius, 0.015);
    EXPECT_DOUBLE_EQ(st.m.LighterStarRadius, 0.015);
    EXPECT_DOUBLE_EQ(st.m.MassRatio, 0.5);
    EXPECT_DOUBLE_EQ(st.m.PlanetDistance, 0.24);
    EXPECT_FALSE(st.s.isVisible()); // Cancel presses OK, which closes the panel
}

// A message box closing gives the focus back to the window; that is no new
// visit, and Cancel still puts back what the window was entered with: the
// values and the start frame in which they were given.
TEST(Settings, CancelAfterARangeMessageRestoresTheVisitsValuesAndStartFrame)
{
    Started st;
    EnterWindow(*st.program.Views->chosen());
    EnterWindow(st.s);
    ASSERT_TRUE(st.s.isActiveWindow());
    ASSERT_TRUE(st.m.StartGeo);
    st.s.Option_Center->click();
    ASSERT_TRUE(st.m.StartCenter);
    st.type(RowMass, "0.3");
    st.leave(RowMass);
    st.type(RowDistance, "12");
    {
        EnterOnRealBoxes boxes;
        st.leave(RowDistance);
        EXPECT_EQ(boxes.answered, 1);
    }
    // The window system gives the focus back to the window behind the box.
    EnterWindow(st.s);
    ASSERT_DOUBLE_EQ(st.m.PlanetDistance, 10);

    st.s.Command_Cancel_Click();
    EXPECT_DOUBLE_EQ(st.m.MassRatio, 0.5);
    EXPECT_DOUBLE_EQ(st.m.PlanetDistance, 0.24);
    EXPECT_TRUE(st.m.StartGeo);
    EXPECT_FALSE(st.m.StartCenter);
    EXPECT_TRUE(st.s.Option_Geo->isChecked());
    EXPECT_EQ(st.s.Label_Distance->text(), "Planet -- Star Distance:");
    // The default start again, read in the lighter star's frame.
    EXPECT_DOUBLE_EQ(st.m.InitialY, 0.24 + 1 / 1.5);
    EXPECT_FALSE(st.s.isVisible());
}

// Coming back from another window of the program is a new visit: what Cancel
// puts back is taken again.
TEST(Settings, EnteringFromAnotherWindowTakesTheValuesAgain)
{
    Started st;
    EnterWindow(*st.program.Views->chosen());
    EnterWindow(st.s);
    st.type(RowMass, "0.3");
    st.leave(RowMass);
    EnterWindow(*st.program.Views->chosen());
    EnterWindow(st.s);
    st.type(RowMass, "0.4");
    st.leave(RowMass);
    st.s.Command_Cancel_Click();
    EXPECT_DOUBLE_EQ(st.m.MassRatio, 0.3);
}

TEST(Settings, TimeMarkItemsRescaleTheSections)
{
    Started st;
    st.m.Clock.StepsPerSection = 150;
    st.m.Clock.SubstepsPerStep = 85;
    st.m.Clock.SectionsPerRevolution = 12;
    st.s.Mnu_TimeMarks_Click(1);
    EXPECT_EQ(st.m.Clock.StepsPerSection, 1800);
    EXPECT_EQ(st.m.Clock.SubstepsPerStep, 7);
    st.s.Mnu_TimeMarks_Click(12);
    EXPECT_EQ(st.m.Clock.StepsPerSection, 150);
    EXPECT_EQ(st.m.Clock.SubstepsPerStep, 84);
}

TEST(Settings, ExactValuesSurviveTheRoundedBoxes)
{
    Started st;
    st.m.MassRatio = 1.0 / 3;
    st.m.PlanetDistance = 0.123456789012;
    st.m.AutoRun = -1;
    st.s.hook();
    EXPECT_EQ(st.s.Text[RowMass]->text(), "0.33333");
    EXPECT_EQ(st.m.MassRatio, 1.0 / 3);
    EXPECT_EQ(st.m.PlanetDistance, 0.123456789012);
    // A box too narrow for the whole value shows its leading digits.
    EXPECT_EQ(st.s.Text[RowDistance]->cursorPosition(), 0);
}

TEST(Settings, SketchRedrawStartsFromTheStarField)
{
    Started st;
    st.s.Form_Activate();
    st.s.RedrawSketch();
    const QImage first = st.s.Pic_Settings->screenImage().copy();
    EXPECT_NE(first, st.s.Pic_Settings->keptImage()); // something was drawn over the stars
    st.type(RowAngle, "45");
    EXPECT_NE(st.s.Pic_Settings->screenImage(), first);
    st.type(RowAngle, "0");
    st.s.RedrawSketch();
    EXPECT_EQ(st.s.Pic_Settings->screenImage(), first);
}

// In a decimal-comma locale circumbin computes what it computes in the C
// locale: the default start, a distance typed with a comma, the shipped examples.
TEST(CommaLocale, RunsAsInTheCLocale) { ExpectFramesRunsAsInTheCLocale<CircumbinProgram>(RowDistance, "0.3"); }

TEST(CommaLocale, DistanceTypedWithAPointIsTheOneTyped)
{
    ExpectDistanceTypedWithAPointAsInTheCLocale<CircumbinProgram>(RowDistance, "1.5", 1.5);
}
