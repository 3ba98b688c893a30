// Paths drawn a piece at a time on the printer: the page shows what the
// pieces drawn one by one show, in a far smaller document, and a held trace
// reaches the page in its turn: under what is drawn after it, on its own
// page, and never in a document that follows a killed one.
#include "PrintedPage.h"
#include "Printer.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace orr;

namespace {

// Printer pixels of a wobbling spiral, one point per piece.
QPointF SpiralPoint(int i)
{
    const double t = i * 0.01, r = 200 + 0.15 * i + 20 * std::sin(i * 0.05);
    return {2000 + r * std::cos(t), 2500 + r * std::sin(t)};
}

// The spiral in pieces, either by Line or as trace 1, with what breaks a
// trace: a stretch left out (a body outside the figure), a stretch off the
// page, a thicker pen, and a second trace drawn in between; and a trace that
// turns back on itself.
QString DrawSpiral(const QString& folder, bool asTrace)
{
    Printer& pr = Printer::instance();
    pr.usePdf(folder);
    pr.setScaleMode(ScaleMode::Pixels);
    pr.DrawModeValue = DrawMode::Copy;
    pr.DrawStyleValue = DrawStyle::Solid;
    const QColor black(0, 0, 0);
    for (int i = 1; i < 3000; ++i) {
        if (i > 700 && i < 720) continue;
        pr.DrawWidth = i > 2000 && i < 2300 ? 5 : 2;
        QPointF a = SpiralPoint(i - 1), b = SpiralPoint(i);
        if (i > 1200 && i < 1300) a.rx() -= 1e6, b.rx() -= 1e6;
        if (asTrace) pr.TraceLine(1, a.x(), a.y(), b.x(), b.y(), black);
        else pr.Line(a.x(), a.y(), b.x(), b.y(), black);
        pr.DrawWidth = 3;
        const QPointF c(1350 + 0.4 * i, 3100 + 30 * std::sin(i * 0.02)), d(1350 + 0.4 * (i + 1), 3100 + 30 * std::sin((i + 1) * 0.02));
        if (asTrace) pr.TraceLine(2, c.x(), c.y(), d.x(), d.y(), black);
        else pr.Line(c.x(), c.y(), d.x(), d.y(), black);
    }
    // Straight on, then back over the same line and beyond its start.
    pr.DrawWidth = 3;
    for (int x = 1400; x < 1600; x += 20) {
        if (asTrace) pr.TraceLine(3, x, 1850, x + 20, 1850, black);
        else pr.Line(x, 1850, x + 20, 1850, black);
    }
    for (int x = 1600; x > 1300; x -= 20) {
        if (asTrace) pr.TraceLine(3, x, 1850, x - 20, 1850, black);
        else pr.Line(x, 1850, x - 20, 1850, black);
    }
    pr.DrawWidth = 1;
    return pr.EndDoc();
}

} // namespace

TEST(TraceLine, ThePageShowsThePiecesInAFarSmallerDocument)
{
    QTemporaryDir dir;
    const QString pieces = DrawSpiral(dir.path() + "/pieces", false);
    const QString traced = DrawSpiral(dir.path() + "/traced", true);
    ASSERT_FALSE(pieces.isEmpty());
    ASSERT_FALSE(traced.isEmpty());
    EXPECT_LT(QFileInfo(traced).size(), QFileInfo(pieces).size() * 6 / 10);
    // Rendered without smoothing, a pixel for each printer pixel, about the
    // spiral: where the pieces' edges fall between two pixels, the renderer
    // may take in one more along a connected line; nothing else differs.
    const int dpi = Printer::Resolution;
    const QRect crop(OnRenderedPage({1300, 1800}, dpi), OnRenderedPage({2700, 3200}, dpi));
    const QImage a = RenderPage(pieces, 1, dpi, crop), b = RenderPage(traced, 1, dpi, crop);
    ASSERT_EQ(a.size(), b.size());
    auto inkAt = [](const QImage& img, int x, int y) { return img.valid(x, y) && qGray(img.pixel(x, y)) < 160; };
    int ink = 0, onlyPieces = 0, besidePieces = 0, apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = inkAt(a, x, y), inB = inkAt(b, x, y);
            ink += inA;
            onlyPieces += inA && !inB;
            if (inB && !inA) {
                const bool beside = inkAt(a, x - 1, y) || inkAt(a, x + 1, y) || inkAt(a, x, y - 1) || inkAt(a, x, y + 1);
                ++(beside ? besidePieces : apart);
            }
        }
    EXPECT_GT(ink, 20000);
    EXPECT_EQ(onlyPieces, 0);
    EXPECT_EQ(apart, 0);
    EXPECT_LE(besidePieces, ink / 20);
}

TEST(TraceLine, AHeldTraceReachesThePageInItsTurn)
{
    QTemporaryDir dir;
    Printer& pr = Printer::instance();
    pr.usePdf(dir.path());
    pr.setScaleMode(ScaleMode::Pixels);
    pr.DrawModeValue = DrawMode::Copy;
    pr.DrawStyleValue = DrawStyle::Solid;
    pr.DrawWidth = 3;
    const QColor black(0, 0, 0);
    auto across = [&](double y) {
        for (int x = 1000; x < 3000; x += 20) pr.TraceLine(0, x, y, x + 20, y, black);
    };
    // A white disc drawn after the trace covers it.
    across(1000);
    pr.FillStyleValue = FillStyle::Solid;
    pr.FillColor = Qt::white;
    pr.DrawWidth = 1;
    pr.Circle(2000, 1000, 200, Qt::white);
    pr.FillStyleValue = FillStyle::Transparent;
    // A trace held at a new page stays on its own page.
    pr.DrawWidth = 3;
    across(2000);
    pr.NewPage();
    pr.Line(100, 100, 200, 100, black);
    const QString file = pr.EndDoc();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(PdfPages(file), 2);
    const int dpi = 72;
    const QImage first = RenderPage(file, 1, dpi), second = RenderPage(file, 2, dpi);
    EXPECT_GT(InkNear(first, OnRenderedPage({1200, 1000}, dpi)), 0);
    EXPECT_EQ(InkNear(first, OnRenderedPage({2000, 1000}, dpi)), 0);
    EXPECT_GT(InkNear(first, OnRenderedPage({2000, 2000}, dpi)), 0);
    EXPECT_EQ(InkNear(second, OnRenderedPage({2000, 2000}, dpi)), 0);

    // The trace of a killed document goes nowhere.
    across(1500);
    pr.KillDoc();
    pr.Line(100, 100, 200, 100, black);
    const QString next = pr.EndDoc();
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(InkNear(RenderFirstPage(next, dpi), OnRenderedPage({2000, 1500}, dpi)), 0);
    pr.DrawWidth = 1;
}
