// The input window: the entry fields' clamps and formats, the orbit
// read-out, Add with its duplicate test and its limit, Move Up, Remove,
// Clear, OK and Close, and the preview.
#include "MultorbExampleRecord.h"
#include "MultorbFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace multorb;

namespace {

// The input window opened from the heliocentric window.
struct InputRun : MultorbRun {
    InputRun()
    {
        w->Mnu_Input_Click();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(Input, OpensOverTheHiddenDisplayWindow)
{
    InputRun r;
    EXPECT_TRUE(r.input->isVisible());
    EXPECT_FALSE(r.w->isVisible());
    EXPECT_EQ(r.input->List1->count(), 3);
    EXPECT_EQ(r.input->List1->item(0)->text(), "0.006     2.000      000.0      1.150      -090.0");
    // The entry is planet 3's: d = 1.85, v = 0.75, -90 degrees.
    EXPECT_EQ(r.input->Label_Major->text(), "1.287");
    EXPECT_EQ(r.input->Label_Apogee->text(), "1.850");
    EXPECT_EQ(r.input->Label_Perigee->text(), "0.724");
    EXPECT_EQ(r.input->Label_Period->text(), "1.460");
    EXPECT_TRUE(r.input->Check_Helio->isChecked());
}

TEST(Input, FieldsClampAndFormat)
{
    const struct {
        const char* what;
        QLineEdit* Form_Input::*box;
        void (Form_Input::*leave)();
        const char* typed;
        const char* shown;
        double MULTORB::*value;
        double expected;
        const char* messageTitle; // empty: no message
    } cases[] = {
        {"distance 55", &Form_Input::Text_Distance, &Form_Input::LeaveDistance, "55", "10.0", &MULTORB::EntryDistance, 10,
         "Distance"},
        {"distance 30", &Form_Input::Text_Distance, &Form_Input::LeaveDistance, "30", "30.0", &MULTORB::EntryDistance, 30, ""},
        {"distance 0.1", &Form_Input::Text_Distance, &Form_Input::LeaveDistance, "0.1", "0.2", &MULTORB::EntryDistance,
         0.2, "Distance"},
        {"mass 2", &Form_Input::Text_Mass, &Form_Input::LeaveMass, "2", "1.0", &MULTORB::EntryMass, 1, "Mass Ratio"},
        {"velocity 5", &Form_Input::Text_Velocity, &Form_Input::LeaveVelocity, "5", "3.0", &MULTORB::EntryVelocity, 3,
         "Initial Velocity:"},
        {"radius 0.01", &Form_Input::Text_Radius, &Form_Input::LeaveRadius, "0.01", "0.05", &MULTORB::EntryRadiusRatio,
         0.05, "Radius of the planet"},
        {"radius 2", &Form_Input::Text_Radius, &Form_Input::LeaveRadius, "2", "1.0", &MULTORB::EntryRadiusRatio, 1,
         "Radius of the planet"},
        {"star radius 0.2", &Form_Input::Text_SunRadius, &Form_Input::LeaveSunRadius, "0.2", "0.05", &MULTORB::StarRadius,
         0.05, "Radius of the star"},
        {"star radius 0.02", &Form_Input::Text_SunRadius, &Form_Input::LeaveSunRadius, "0.02", "0.02",
         &MULTORB::StarRadius, 0.02, ""},
        {"a lone point", &Form_Input::Text_Velocity, &Form_Input::LeaveVelocity, ".", "0.75", &MULTORB::EntryVelocity,
         0.75, ""},
    };
    for (const auto& c : cases) {
        InputRun r;
        QLineEdit* box = r.input->*c.box;
        box->setText(QString::fromLatin1(c.typed));
        (r.input->*c.leave)();
        EXPECT_EQ(box->text(), c.shown) << c.what;
        EXPECT_DOUBLE_EQ(r.m->*c.value, c.expected) << c.what;
        if (*c.messageTitle) {
            ASSERT_EQ(r.boxes.calls.size(), 1) << c.what;
            EXPECT_EQ(r.boxes.calls[0].title, c.messageTitle) << c.what;
        } else {
            EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.what;
        }
    }
}

TEST(Input, AnglesWrap)
{
    const struct {
        const char* typed;
        double expected;
    } cases[] = {{"400", 40}, {"-190", 170}, {"180", 180}, {"-180", -180}, {"12.345678", 12.3457}, {"-", 60}};
    for (const auto& c : cases) {
        InputRun r;
        r.input->Text_Position->setText(c.typed);
        r.input->LeaveAngle(r.input->Field_Position, "##0.0###");
        EXPECT_NEAR(r.m->EntryPosition, c.expected, 1e-9) << c.typed;
    }
}

TEST(Input, AddRefusesADuplicateAndStopsAtTheLargestSystem)
{
    InputRun r;
    // The entry at 2.0004 AU, 0.5 degrees duplicates planet 1.
    r.input->Text_Distance->setText("2.0004");
    r.input->Text_Position->setText("0.5");
    r.input->Command_Add_Click();
    EXPECT_EQ(r.boxes.count("There is already a planet"), 1);
    EXPECT_EQ(r.m->PlanetCount, 3);
    // At 1.5 degrees it is added.
    r.input->Text_Position->setText("1.5");
    r.input->Command_Add_Click();
    EXPECT_EQ(r.m->PlanetCount, 4);
    EXPECT_EQ(r.input->List1->count(), 4);
    EXPECT_FALSE(r.input->Command_Add->isEnabled());
    // Up to the largest system, then a message and no planet more.
    for (int i = 5; i <= 30; ++i) {
        r.input->Text_Distance->setText(QString::number(2 + 0.5 * i));
        r.input->Command_Add_Click();
    }
    EXPECT_EQ(r.m->PlanetCount, MaxPlanets);
    EXPECT_GE(r.boxes.count("The system already holds"), 1);
}

TEST(Input, MoveUpRotatesAndKeepsColours)
{
    InputRun r;
    for (int i = 4; i <= 5; ++i) {
        r.input->Text_Distance->setText(QString::number(2 + 0.3 * i));
        r.input->Command_Add_Click();
    }
    ASSERT_EQ(r.m->PlanetCount, 5);
    std::vector<double> distance(r.m->Distance.begin(), r.m->Distance.end());
    std::vector<Rgb> colour(r.m->BodyColor.begin(), r.m->BodyColor.end());
    r.input->List1->setCurrentRow(2);
    r.input->List1_Click();
    EXPECT_TRUE(r.input->Command_MoveUp->isEnabled());
    r.input->Command_MoveUp_Click();
    const int order[] = {3, 4, 5, 1, 2};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(r.m->Distance[i], distance[order[i - 1]]) << i;
        EXPECT_EQ(r.m->BodyColor[i], colour[order[i - 1]]) << i;
    }
    EXPECT_EQ(r.input->List1->currentRow(), 0);
    EXPECT_TRUE(r.input->Command_Remove->isEnabled());
    // OK after Move Up keeps the year and the rotated colours.
    const double year = r.m->YearLength;
    r.input->Command_Ok_Click();
    EXPECT_EQ(r.m->YearLength, year);
    EXPECT_EQ(r.m->BodyColor[1], colour[3]);
    EXPECT_TRUE(r.w->isVisible());
}

TEST(Input, RemoveClearOkAndClose)
{
    InputRun r;
    r.input->List1->setCurrentRow(-1);
    r.input->Command_Remove_Click();
    EXPECT_EQ(r.m->PlanetCount, 2);
    EXPECT_EQ(r.m->Distance[1], 1.85); // the first planet went
    r.input->Command_Clear_Click();
    EXPECT_EQ(r.m->PlanetCount, 0);
    EXPECT_EQ(r.input->List1->count(), 0);
    r.input->Command_Ok_Click();
    EXPECT_EQ(r.boxes.count("To simulate the planetary motion"), 1);
    EXPECT_TRUE(r.input->isVisible());
    // Close with no planet: the default system in the display window.
    r.input->Mnu_Close_Click();
    EXPECT_FALSE(r.input->isVisible());
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_EQ(r.m->PlanetCount, 3);
}

TEST(Input, FrameChoiceAlwaysLeavesAWindow)
{
    {
        InputRun r;
        r.input->Check_Helio->setChecked(false);
        r.input->Command_Ok_Click();
        EXPECT_TRUE(r.w->isVisible());
        EXPECT_EQ(r.m->FrameCode, 1);
    }
    {
        InputRun r;
        for (QCheckBox* c : {r.input->Check_Helio, r.input->Check_Center, r.input->Check_Geo}) c->setChecked(true);
        r.input->Command_Ok_Click();
        EXPECT_EQ(r.boxes.count("The program can simultaneously display"), 1);
        EXPECT_TRUE(r.input->isVisible());
        r.input->Mnu_Close_Click();
        EXPECT_TRUE(r.w->isVisible());
    }
}

TEST(Input, StarRadiusRescaleDoesNotCompound)
{
    InputRun r;
    const double ratio = r.m->Radius[2] / r.m->StarRadius;
    r.input->Text_SunRadius->setText("0.015");
    r.input->LeaveSunRadius();
    // A planet added after the change was sized with the new star already.
    r.input->Text_Distance->setText("4");
    r.input->Text_Radius->setText("0.2");
    r.input->Command_Add_Click();
    ASSERT_EQ(r.m->PlanetCount, 4);
    // A refused OK (three frames), then an accepted one.
    for (QCheckBox* c : {r.input->Check_Helio, r.input->Check_Center, r.input->Check_Geo}) c->setChecked(true);
    r.input->Command_Ok_Click();
    r.input->Check_Center->setChecked(false);
    r.input->Check_Geo->setChecked(false);
    r.boxes.answer = orr::vbNo; // keep the radii as they are
    r.input->Command_Ok_Click();
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_NEAR(r.m->Radius[2] / 0.015, ratio, 1e-12);
    EXPECT_NEAR(r.m->Radius[4] / 0.015, 0.2, 1e-12);
}

TEST(Input, RadiiTooSmallForTheMassesAreRaisedOnYes)
{
    InputRun r;
    r.m->Mass[1] = 0.5;
    r.m->Radius[1] = 0.3 * 0.03;
    r.boxes.answer = orr::vbYes;
    r.input->Command_Ok_Click();
    EXPECT_EQ(r.boxes.count("Some planets have radii"), 1);
    EXPECT_NEAR(r.m->Radius[1], 0.7 * 0.03 * std::sqrt(0.5), 1e-12);
}

TEST(Input, PreviewShowsThePlanetsAndTheStar)
{
    InputRun r;
    const QImage image = r.input->Picture_Helio->keptImage();
    // The star's disc in the dark sky's colour, and planet 1's head.
    EXPECT_GT(CountPixels(image, qRgb(255, 128, 0)), 20);
    EXPECT_GT(CountPixels(image, qRgb(255, 255, 0)), 4);
    // Cleared: the star alone, at the smallest scale.
    r.input->Command_Clear_Click();
    EXPECT_EQ(CountPixels(r.input->Picture_Helio->keptImage(), qRgb(255, 255, 0)), 0);
}

TEST(Input, SignedBoxesTakeAMinusOnlyAtTheStart)
{
    const struct {
        const char* start;
        bool selectAll;
        int caret;
        const char* keys;
        const char* result;
    } cases[] = {
        {"60", true, 0, "-20", "-20"},   // the whole text selected: replaced
        {"60", false, 0, "-", "-60"},    // at the start
        {"60", false, 2, "-", "60"},     // elsewhere: refused
        {"-60", false, 0, "5", "-60"},   // nothing in front of the sign
        {"-60", false, 0, "-", "-60"},   // one sign only
        {"1.5", false, 3, ".", "1.5"},   // one separator only
    };
    for (const auto& c : cases) {
        InputRun r;
        QLineEdit* box = r.input->Text_Position;
        box->setFocus();
        box->setText(c.start);
        if (c.selectAll) box->selectAll();
        else box->setCursorPosition(c.caret);
        QTest::keyClicks(box, c.keys);
        EXPECT_EQ(box->text(), c.result) << c.start << " + " << c.keys;
    }
}

TEST(Input, AddJudgesTheBoxesBeforeStoring)
{
    // The button takes the click before the box that lost the focus is
    // judged: a distance of 55 never reaches the list.
    InputRun r;
    r.input->Text_Distance->setText("55");
    r.input->Command_Add_Click();
    EXPECT_EQ(r.boxes.count("Admissible values of distance"), 1);
    ASSERT_EQ(r.m->PlanetCount, 4);
    EXPECT_EQ(r.m->Distance[4], 10);
}

// Each box in its own format at each moment it is rewritten: the bar moved,
// the box left with an admissible value, the window activated.
TEST(Input, EveryBoxShowsItsFormatAtEachOccasion)
{
    const struct {
        const char* what;
        InputField* Form_Input::*field;
        void (Form_Input::*leave)();
        int bar;
        const char* afterBar;
        const char* typed;
        const char* afterLeave;
        double MULTORB::*value;
        double stored;
        const char* afterActivation;
    } cases[] = {
        {"mass", &Form_Input::Field_Mass, &Form_Input::LeaveMass, 1234, "0.1234", "0.1234567890123", "0.1234567890123",
         &MULTORB::EntryMass, 0.1234567890123, "0.123456789"},
        {"distance", &Form_Input::Field_Distance, &Form_Input::LeaveDistance, 2345, "1.1725", "1.23456789012",
         "1.23456789012", &MULTORB::EntryDistance, 1.234567890123456, "1.23456789012"},
        {"position", &Form_Input::Field_Position, nullptr, 4567, "45.7", "12.345678", "12.3457", &MULTORB::EntryPosition,
         12.345678, "12.345678"},
        {"velocity", &Form_Input::Field_Velocity, &Form_Input::LeaveVelocity, 12346, "1.235", "1.23456789",
         "1.23456789", &MULTORB::EntryVelocity, 1.2345678901234, "1.23456789012"},
        {"direction", &Form_Input::Field_Angle, nullptr, -4567, "-45.670", "12.3456789", "12.3456789",
         &MULTORB::EntryDirection, 12.34567891, "12.345679"},
        {"planet radius", &Form_Input::Field_Radius, &Form_Input::LeaveRadius, 1234, "0.1234", "0.123456", "0.123456",
         &MULTORB::EntryRadiusRatio, 0.1234567, "0.123457"},
        {"star radius", &Form_Input::Field_SunRadius, &Form_Input::LeaveSunRadius, 2345, "0.02345", "0.0234567",
         "0.0234567", &MULTORB::StarRadius, 0.0234567, "0.023457"},
    };
    for (const auto& c : cases) {
        InputRun r;
        InputField* f = r.input->*c.field;
        f->Scroll->setValue(c.bar);
        EXPECT_EQ(f->Text->text(), c.afterBar) << c.what << " after the bar";

        f->Text->setText(QString::fromLatin1(c.typed));
        if (c.leave)
            (r.input->*c.leave)();
        else
            r.input->LeaveAngle(f, f->Design.LeavePattern);
        EXPECT_EQ(f->Text->text(), c.afterLeave) << c.what << " after leaving the box";
        EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.what;

        r.m->*c.value = c.stored;
        r.input->Form_Activate();
        EXPECT_EQ(f->Text->text(), c.afterActivation) << c.what << " after activation";
    }
}

TEST(Input, PlanetRadiusOfAnExampleAtTheLowerEndIsTaken)
{
    // An example keeps radii in AU: a planet of 0.0025 AU at a star of
    // 0.05 AU is the share 0.0025 / 0.05, a hair below 0.05, which the
    // window shows as 0.05. Neither Add nor OK refuses it.
    MultorbRun r;
    MultorbExamplePayload e;
    e.StarRadius = 0.05;
    e.Planets = {{0.001, 1.5, 0, 1, -90, 0.0025}, {0.001, 3, 90, 1, -90, 0.0025}};
    ASSERT_FALSE(r.program->ExampleHost->Apply(e));
    r.w->Mnu_Input_Click();
    QCoreApplication::processEvents();
    ASSERT_LT(r.m->EntryRadiusRatio, 0.05);
    EXPECT_EQ(r.input->Text_Radius->text(), "0.05");
    r.input->Text_Position->setText("200");
    r.input->Command_Add_Click();
    EXPECT_EQ(r.m->PlanetCount, 3);
    r.input->Command_Ok_Click();
    EXPECT_EQ(r.boxes.count("Admissible values of the planet radius"), 0);
    EXPECT_FALSE(r.input->isVisible());
}
