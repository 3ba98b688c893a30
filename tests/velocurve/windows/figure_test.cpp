// The items under a hodograph figure, by the dialog as this program has it:
// End Picture adds the frame, then from the figure's bottom edge the legend,
// the caption and the values line, each at its distance; Begin prints no
// legend; the next figure starts under the values line.
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "VelocurvePrint.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velo;

namespace {

// The dialog alone, recording where the page cursor stands each time it
// asks for the legend and the values line.
struct Figures {
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    printjob::PrintHooks hooks;
    std::unique_ptr<printjob::PrintSet> dlg;
    QList<int> legendTops, valuesTops;
    int hooked = 0;

    Figures()
    {
        orr::Printer::instance().usePdf(folder.path());
        printjob::RecordingHost host;
        host.PrintLegend = [this](printjob::PrintSet& d) {
            if (!d.Page().measuring()) legendTops << d.PrintTop; // printed, not measured
            PrintLegend(d, 1.2);
        };
        host.PrintParameterValues = [this](printjob::PrintSet& d) {
            if (!d.Page().measuring()) valuesTops << d.PrintTop;
            PrintParameterValues(d, 1.2);
        };
        host.PrintHook = [this] { ++hooked; };
        dlg = std::make_unique<printjob::PrintSet>(VelocurvePrintConfig(), hooks, std::move(host));
        dlg->ShowForRecording();
    }
    ~Figures()
    {
        dlg.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
    int px(int twips) const { return twips / dlg->TwipsPerPixelY; }
};

} // namespace

TEST(VelocurveFigure, EndPictureAddsFrameLegendCaptionAndValuesInThatOrder)
{
    Figures f;
    f.dlg->Check_Frame->setChecked(true);
    f.dlg->Command_Print_Click();
    ASSERT_TRUE(f.hooks.Printing);
    EXPECT_EQ(f.hooked, 1);
    EXPECT_TRUE(f.legendTops.isEmpty()); // no legend above the figure
    const int bottom = f.hooks.PrintTop + f.hooks.PrintHeight;
    f.dlg->Command_End_Click();
    EXPECT_FALSE(f.hooks.Printing);

    // The legend's line 350 twips under the bottom edge, the caption 750
    // under the legend, the values 350 under the caption, the next figure
    // 1000 under the values.
    ASSERT_EQ(f.legendTops.size(), 1);
    EXPECT_EQ(f.legendTops[0], bottom);
    const int legendTop = bottom + f.px(350);
    const int captionTop = legendTop + f.px(750);
    ASSERT_EQ(f.valuesTops.size(), 1);
    EXPECT_EQ(f.valuesTops[0], captionTop);
    EXPECT_EQ(f.hooks.PrintTop, captionTop + f.px(350) + f.px(1000));

    // On the page: the frame's bottom edge, then the three lines of text.
    const QString pdf = [&] {
        f.dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }();
    const int dpi = 180;
    const QImage page = RenderFirstPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    auto inkInRow = [&](int top, int bottomRow) {
        const QRect r = OnRenderedPage(QRect(QPoint(f.hooks.PrintLeft, top), QPoint(f.hooks.PrintLeft + f.hooks.PrintWidth, bottomRow)), dpi);
        return InkIn(page, r);
    };
    EXPECT_GT(inkInRow(bottom - 2, bottom + 2), 0);                         // the frame
    EXPECT_GT(inkInRow(legendTop, legendTop + f.px(200)), 0);              // legend
    EXPECT_EQ(inkInRow(legendTop + f.px(260), captionTop - f.px(20)), 0); // the gap
    EXPECT_GT(inkInRow(captionTop, captionTop + f.px(240)), 0);            // caption
    EXPECT_GT(inkInRow(captionTop + f.px(350), captionTop + f.px(550)), 0); // values
}

// Without the legend the caption stands 500 twips under the figure; the
// legend is printed whatever the thickness while its box is ticked.
TEST(VelocurveFigure, LegendOnlyWhenTickedWhateverTheThickness)
{
    Figures f;
    f.dlg->Check_Legend->setChecked(false);
    f.dlg->Command_Print_Click();
    const int bottom = f.hooks.PrintTop + f.hooks.PrintHeight;
    f.dlg->Command_End_Click();
    EXPECT_TRUE(f.legendTops.isEmpty());
    ASSERT_EQ(f.valuesTops.size(), 1);
    EXPECT_EQ(f.valuesTops[0], bottom + f.px(500));

    f.dlg->Check_Legend->setChecked(true);
    f.dlg->Spin_Thickness_Change(1);
    EXPECT_FALSE(f.dlg->Check_Legend->isEnabled());
    f.dlg->Command_Print_Click();
    f.dlg->Command_End_Click();
    EXPECT_EQ(f.legendTops.size(), 1);
}

TEST(VelocurveFigure, LegendAndValuesTexts)
{
    EXPECT_EQ(LegendText(1.2), "Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)");
    EXPECT_EQ(LegendText(1.35), LegendText(0.35));
    EXPECT_EQ(LegendText(std::sqrt(2.0)),
              "Trajectory in space and velocity vectors (left), hodograph of the velocity vector (right)");
    EXPECT_EQ(ParameterValuesText(0.85), "(transverse initial velocity equals 0.85 units of the circular velocity)");
    EXPECT_EQ(ParameterValuesText(1.55), "(transverse initial velocity equals 1.55 units of the circular velocity)");
}
