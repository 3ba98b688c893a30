// What the double star puts on the printer page while a figure is recorded,
// the two procedures the print-job dialog calls (legend and values line),
// and the data rows handed to the dialog's open file.
#include "DoubleFixture.h"
#include "DoublePrint.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace dbl;

namespace {

struct RowList : orr::DataRowSink {
    std::vector<std::array<float, 4>> rows;
    void WriteRow(std::span<const float> v) override { rows.push_back({v[0], v[1], v[2], v[3]}); }
};

// A run recording a figure on `page`: the figure rectangle laid out, Printing
// set and the run reset through the restart hook, as Begin does it.
struct Recording : DoubleRun {
    PageCanvas page;
    explicit Recording(bool movingFrame = true, int thickness = 2)
    {
        if (movingFrame) w->Mnu_Center_Click();
        w->PrintPage = &page;
        auto& h = program->Hooks;
        h.PrintLeft = 1000;
        h.PrintTop = 1500;
        h.PrintWidth = 3400;
        h.PrintHeight = 2800;
        h.PrintThickness = thickness;
        h.Printing = true;
        w->Picture2_GotFocus();
    }
    printjob::PrintHooks& hooks() { return program->Hooks; }
    QPoint at(Cell c) const { return {c.X, c.Y}; }
};

} // namespace

TEST(DoubleRecording, ResetPrintsTheInitialFigureInsideTheRectangle)
{
    Recording r;
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    const PrintLayout& L = r.m->Print;
    EXPECT_EQ(r.m->StepLimit, 2580); // 2.15 periods in the moving frame
    const QRect area(1000, 1500, 3400, 2800);
    // The star marks, the axes through the start of the centre of mass.
    EXPECT_GT(r.page.InkNear(r.at(r.m->PrintNow.Star1) + QPoint(L.PrintStar1Radius, 0), 3), 0);
    EXPECT_GT(r.page.InkNear(r.at(r.m->PrintNow.Star2) + QPoint(0, L.PrintStar2Radius), 3), 0);
    EXPECT_GT(r.page.Ink(QRect(area.left(), L.PrintOriginY, 50, 1)), 40);
    EXPECT_GT(r.page.Ink(QRect(L.PrintOriginX, area.top(), 1, 50)), 40);
    // Nothing outside the rectangle but what the arrows need.
    EXPECT_EQ(r.page.Ink(QRect(0, 0, 5600, area.top() - 1)), 0);
    EXPECT_EQ(r.page.Ink(QRect(0, area.bottom() + 2, 5600, 7600 - area.bottom() - 2)), 0);

    // The run is printed on: the traces of both stars and the centre of mass.
    r.w->Command_Go_Click();
    r.Ticks(40);
    for (const Cell c : {r.m->PrintNow.Star1, r.m->PrintNow.Star2, r.m->PrintNow.Cm})
        EXPECT_GT(r.page.InkNear(r.at(c), 1), 0);
    r.RunToEnd();
    EXPECT_EQ(r.w->Label_time->text(), "2.150");
}

// The end of a run prints nothing: heads, rings and markers live on the
// screen only.
TEST(DoubleRecording, EndOfRunAddsNothingToThePage)
{
    Recording r(false);
    r.RunToEnd();
    EXPECT_EQ(r.w->Label_time->text(), "1.000");
    const QImage finished = r.page.finish().copy();
    r.w->EndOfRun();
    EXPECT_EQ(r.page.finish(), finished);
}

// Pen widths on the page: the axes 1 up to thickness 2, then thickness - 2;
// star 1's trace one wider than the thickness, star 2's as wide, the centre
// of mass's 1.
TEST(DoubleRecording, LineWidthsFollowTheThickness)
{
    for (int thickness : {1, 2, 4}) {
        Recording r(true, thickness);
        const int axis = thickness <= 2 ? 1 : thickness - 2;
        EXPECT_EQ(r.page.RunDown(1020, r.m->Print.PrintOriginY), axis) << thickness;

        PageCanvas page;
        DBL_GLB m;
        m.PrintOld = {{100, 300}, {100, 500}, {100, 700}};
        m.PrintNow = {{400, 300}, {400, 500}, {400, 700}};
        PrintTraces(page, m, thickness);
        EXPECT_EQ(page.RunDown(250, 300), 1) << thickness;
        EXPECT_EQ(page.RunDown(250, 500), thickness + 1) << thickness;
        EXPECT_EQ(page.RunDown(250, 700), thickness) << thickness;
    }
}

TEST(DoubleRecording, TimeMarksPrintTheStarMarksAndInTheMovingFrameTheCentreOfMass)
{
    for (bool moving : {false, true}) {
        PageCanvas page;
        DBL_GLB m;
        m.CenterFrame = !moving;
        m.ComputePrintLayout(1000, 1500, 3400, 2800);
        m.PrintNow = {{2000, 3000}, {1800, 3000}, {2400, 3000}};
        PrintTimeMark(page, m, 2);
        const int r1 = m.Print.PrintStar1Radius, r2 = m.Print.PrintStar2Radius;
        EXPECT_GT(page.InkNear({1800, 3000 - r1}, 2), 0);                        // star 1's outer circle
        EXPECT_GT(page.InkNear({1800, 3000 - orr::CInt(0.75 * r1)}, 2), 0);       // and its inner one
        EXPECT_GT(page.InkNear({2400, 3000 - r2}, 2), 0);                        // star 2
        const int cmRadius = orr::CInt(0.2 * (r1 + r2));
        EXPECT_EQ(page.InkNear({2000, 3000 - cmRadius}, 1) > 0, moving) << moving;
    }
}

TEST(DoublePrintProcedures, ValuesLineNamesTheParametersOfTheRun)
{
    DBL_GLB m;
    m.ComputeShares();
    EXPECT_EQ(ParameterValuesText(m),
              "(ratio of masses  0.50,  transverse relative velocity  1.22,  center of mass velocity  0.00)");
    m.CenterFrame = false;
    m.ComputeShares();
    EXPECT_EQ(ParameterValuesText(m),
              "(ratio of masses  0.50,  transverse relative velocity  1.22,  center of mass velocity  0.20)");
    m.SetMassRatio(12.3456);
    m.SetRelVelocity(0.95);
    EXPECT_EQ(ParameterValuesText(m),
              "(ratio of masses  12.346,  transverse relative velocity  0.95,  center of mass velocity  0.20)");
}

// Rows go to the dialog's open file only: while the data box is ticked but
// no file is open, nothing is written.
TEST(DoubleDataRows, ThreeRowsPerTickWhileTheFileIsOpen)
{
    DoubleRun r;
    auto& h = r.program->Hooks;
    h.WritingData = true; // ticked, no file open yet
    r.w->Command_Go_Click();
    r.Ticks(5);
    RowList rows;
    h.DataRows = &rows;
    r.Ticks(10);
    EXPECT_EQ(rows.rows.size(), 30u);
    const auto last = rows.rows.back(); // the state of the last update
    EXPECT_NEAR(last[0] - last[2], r.m->RelX(), 1e-6);
    EXPECT_NEAR(last[1] - last[3], r.m->RelY(), 1e-6);
    EXPECT_NEAR((0.5 * last[0] + last[2]) / 1.5, 0, 1e-6); // the centre of mass rests
    h.WritingData = false;
    r.Ticks(3);
    EXPECT_EQ(rows.rows.size(), 30u);
}

// The rows of a data file: each value at the start of a 14-column zone.
TEST(DoubleDataRows, ZoneWriterPutsEachValueInItsZone)
{
    const std::string path = testing::TempDir() + "double_rows.dat";
    orr::SeqFile f;
    ASSERT_TRUE(f.open(path, orr::SeqFile::Mode::Output));
    orr::ZoneRowWriter rows(f);
    const float row[4] = {-0.6666667f, 0.f, 1.234567e-5f, 12.5f};
    rows.WriteRow(row);
    ASSERT_TRUE(f.close());
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "-.6666667      0             1.234567E-05  12.5\r\n");
}
