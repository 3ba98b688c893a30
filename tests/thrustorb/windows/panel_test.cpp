// The input panel: the ranges of the boxes on every path, OK's test of the
// atmosphere, the time box, units, and the timetable's buttons.
#include "ThrustorbFixture.h"

#include <gtest/gtest.h>

using namespace thr;

namespace {

// Types a value into a box and leaves it.
bool Enter(ThrustorbRun& r, QLineEdit* box, const QString& text)
{
    box->setText(text);
    return r.w->Box_LostFocus(box);
}

} // namespace

TEST(ThrustorbPanel, StationHeightKeepsItsRangeOnEveryPath)
{
    ThrustorbRun r;
    r.w->Mnu_Input_Click();
    ASSERT_TRUE(r.w->PanelShown());
    // 7 is refused and clamped, although the maximal height is below it.
    EXPECT_FALSE(Enter(r, r.w->Text_Height, "7"));
    EXPECT_EQ(r.boxes.count("Admissible values are between 0.01 and 5.0"), 1);
    EXPECT_EQ(r.m->StationHeight, 5);
    EXPECT_LE(r.w->Scroll_Height->Value(), r.w->Scroll_Height->Max());
    // Leaving it again raises the maximal height to the station's.
    EXPECT_TRUE(r.w->Box_LostFocus(r.w->Text_Height));
    EXPECT_EQ(r.m->MaxHeight, 5);
    EXPECT_EQ(r.w->Scroll_MaxHeight->Value(), 5000);

    struct Case { QLineEdit* box; const char* text; const char* message; double* value; double clamped; };
    const Case cases[] = {
        {r.w->Text_MaxHeight, "12", "Admissible values are between 0.01 and 10", &r.m->MaxHeight, 10},
        {r.w->Text_Atmosphere, "0.5", "Admissible values are between 0 and 0.1", &r.m->AtmosphereHeight, 0.1},
        {r.w->Text_Resistance, "11", "Admissible values are between 0 and 10", &r.m->DragCoefficient, 10},
        {r.w->Text_Velocity, "1.5", "Admissible values are between 0.0 and 1.0", &r.m->CurrentImpulse, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Enter(r, c.box, c.text)) << c.message;
        EXPECT_EQ(r.boxes.count(c.message), 1) << c.message;
        EXPECT_NEAR(*c.value, c.clamped, 1e-9) << c.message;
    }
    // A maximal height below the bar's start leaves the bar at its end.
    EXPECT_TRUE(Enter(r, r.w->Text_Height, "0.02"));
    EXPECT_TRUE(Enter(r, r.w->Text_MaxHeight, "0.05"));
    EXPECT_EQ(r.w->Scroll_MaxHeight->Value(), 200);
    EXPECT_NEAR(r.m->MaxHeight, 0.05, 1e-9);
}

TEST(ThrustorbPanel, OkRefusesAStationInsideTheDoubleAtmosphere)
{
    ThrustorbRun r;
    r.w->Mnu_Input_Click();
    Enter(r, r.w->Text_Atmosphere, "0.05");
    Enter(r, r.w->Text_Resistance, "1");
    Enter(r, r.w->Text_Height, "0.08");
    ASSERT_TRUE(r.m->DragOn);
    r.w->Command_Ok_Click();
    EXPECT_EQ(r.boxes.count("The height of the initial orbit"), 1);
    EXPECT_NEAR(r.m->StationHeight, 0.1, 1e-9);
    EXPECT_TRUE(r.w->PanelShown());
    // Then OK goes through and shows the flight with the atmosphere.
    r.w->Command_Ok_Click();
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_NEAR(r.m->DragLimitRadius, 1 + 20 * 0.05 / 1.1, 1e-9); // the atmosphere in orbit radii
}

TEST(ThrustorbPanel, UnitsRewriteTheBoxesAndTheList)
{
    ThrustorbRun r;
    r.w->Mnu_Input_Click();
    r.w->Option_SI->setChecked(true);
    r.w->Units_Click();
    EXPECT_EQ(r.w->Text_Height->text(), "6370");
    EXPECT_EQ(r.w->Text_Resistance->text(), "0.00");
    // Step 180 is a tenth of the station's period, 3.978 h at h = 1.
    EXPECT_EQ(r.ListLines().first(), "0.627     0:23:52     Forward");
    // In SI units the impulse bound names the circular velocity in km/s.
    EXPECT_FALSE(Enter(r, r.w->Text_Velocity, "9"));
    EXPECT_EQ(r.boxes.count("Admissible values are between 0.0 and 5.5897 km/s"), 1);
    // A time beyond a day is listed in hours, to the nearest step (8 s).
    r.w->Text_Time->setText("100000");
    r.w->Command_Add_Click();
    EXPECT_TRUE(r.ListLines().last().contains("     27:46:3")) << r.ListLines().last().toStdString();
}

TEST(ThrustorbPanel, TimetableButtons)
{
    ThrustorbRun r;
    r.w->Mnu_Input_Click();
    // A time beyond the limit is reported and kept.
    r.w->Text_Time->setText("150");
    r.w->Text_Time_LostFocus();
    EXPECT_EQ(r.boxes.count("Admissible values of time cannot exceed 100 periods"), 1);
    EXPECT_EQ(r.w->Text_Time->text(), "150");
    // The time of an earlier entry is refused.
    r.w->Text_Time->setText("1.6");
    r.w->Command_Add_Click();
    EXPECT_EQ(r.boxes.count("A maneuver is already assigned"), 1);
    EXPECT_EQ(r.ListLines().size(), 4);
    // An earlier free time goes in order; the caption tells of the insertion.
    r.w->Text_Time->setText("1");
    r.w->Text_Time_LostFocus();
    EXPECT_EQ(r.w->Command_Add->text(), "&Insert");
    r.w->Command_Add_Click();
    EXPECT_EQ(r.ListLines()[1], "0.112     1.000     Forward");
    EXPECT_EQ(r.w->List1->currentRow(), 1);
    // Remove takes the selected one; with none the last goes.
    r.w->Command_Remove_Click();
    EXPECT_EQ(r.ListLines().size(), 4);
    r.w->List1_DblClick();
    r.w->Command_Remove_Click();
    EXPECT_EQ(r.ListLines().size(), 3);
    EXPECT_FALSE(r.w->Command_Remove->isEnabled());
    r.w->Command_Clear_Click();
    EXPECT_EQ(r.ListLines(), QStringList{"0.112     0.100     Forward"});
    r.w->Command_Default_Click();
    EXPECT_EQ(r.ListLines().size(), 4);
    // A push while the panel is open only closes it as OK does.
    r.w->Command_Push_Click(Forward);
    EXPECT_FALSE(r.w->PanelShown());
    EXPECT_EQ(r.m->F.VX, 1);
}

// Each box is written in its own format at each moment: the panel filled,
// the bar moved, a value typed and the box left, the bound after the range
// message; in both units.
TEST(ThrustorbPanel, BoxesShowTheirFormatAtEveryOccasion)
{
    enum Occasion { Filled, Bar, Typed };
    enum Box { Height, MaxHeight, Velocity, Atmosphere, Resistance };
    struct Case { bool km; Box box; Occasion occasion; const char* input; const char* shown; };
    const Case cases[] = {
        {false, Height, Filled, "", "1.00"},
        {false, MaxHeight, Filled, "", "1.094"},
        {false, Velocity, Filled, "", "0.112"},
        {false, Atmosphere, Filled, "", "0.00"},
        {false, Resistance, Filled, "", "0.00"},
        {false, Height, Bar, "3000", "1.500"},
        {false, MaxHeight, Bar, "2500", "2.500"},
        {false, Velocity, Bar, "1000", "0.050"},
        {false, Atmosphere, Bar, "5000", "0.050"},
        {false, Resistance, Bar, "1500", "1.500"},
        {false, Height, Typed, "1.03456", "1.0345"}, // the bar's value
        {false, Velocity, Typed, "0.123456", "0.1235"},
        {false, Atmosphere, Typed, "0.012345", "0.0123"},
        {false, Resistance, Typed, "1.234", "1.23"},
        {false, Height, Typed, "7", "5.0"},
        {false, MaxHeight, Typed, "12", "10.0"},
        {false, Velocity, Typed, "1.5", "1.0"},
        {false, Atmosphere, Typed, "0.5", "0.1"},
        {false, Resistance, Typed, "11", "10.0"},
        {true, Height, Filled, "", "6370.0"},
        {true, MaxHeight, Filled, "", "6969"},
        {true, Height, Typed, "6500.4", "6500"},
        {true, Height, Typed, "40000", "31850"},
        {true, Height, Typed, "10", "63.7"},
        {true, Atmosphere, Typed, "1000", "637"},
    };
    for (const Case& c : cases) {
        ThrustorbRun r;
        r.w->Mnu_Input_Click();
        if (c.km) {
            r.w->Option_SI->setChecked(true);
            r.w->Units_Click();
            r.w->FillSettingsPanel(); // as an example applied in kilometres fills it
        }
        QLineEdit* boxes[] = {r.w->Text_Height, r.w->Text_MaxHeight, r.w->Text_Velocity, r.w->Text_Atmosphere,
                              r.w->Text_Resistance};
        orr::HScrollBar* bars[] = {r.w->Scroll_Height, r.w->Scroll_MaxHeight, r.w->Scroll_Velocity,
                                   r.w->Scroll_Atmosphere, r.w->Scroll_Resistance};
        if (c.occasion == Bar) bars[c.box]->setValue(QString::fromLatin1(c.input).toInt());
        if (c.occasion == Typed) Enter(r, boxes[c.box], QString::fromLatin1(c.input));
        EXPECT_EQ(boxes[c.box]->text().toStdString(), c.shown) << c.km << " " << c.box << " " << c.input;
    }
}
