/*
 * Exercises the platform layer the programs draw and talk through: PictureBox in copy and
 * exclusive-or modes, its kept and screen images and the record of drawn areas, the scroll bar's
 * value mapping, the dialogs, the Printer's PDF output, help, program start and the random
 * numbers. Drawing tests paint a varied background first, so that an exclusive-or result cannot
 * match a copy by chance. The dialog and help tests depend on BoxRecorder catching every box while
 * it exists. The tests that set a program folder set it back to an empty one at the end.
 */
#include "BoxRecorder.h"
#include "HScrollBar.h"
#include "Help.h"
#include "PictureBox.h"
#include "Printer.h"
#include "System.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace orr;

namespace {
// The background every drawing test shares: forty lines whose colour parts stay within 0 to 255 (i
// * 6 reaches 234, 255 - i * 5 falls to 60) and a filled circle. It leaves the fill transparent,
// so later circles are outlines unless a test fills them.
void paintSomething(PictureBox& p)
{
    p.setAutoRedraw(true);
    p.setBackColor(RGB(10, 20, 30));
    p.Cls();
    for (int i = 0; i < 40; ++i) p.Line(0, i * 3, 120, 90 - i, RGB(i * 6, 255 - i * 5, 128));
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = RGB(255, 128, 0);
    p.Circle(60, 45, 20, RGB(255, 255, 255));
    p.FillStyleValue = FillStyle::Transparent;
}
} // namespace

TEST(PictureBox, ExclusiveOrDrawnTwiceRestoresEveryPixel)
{
    PictureBox p;
    p.resize(120, 90);
    paintSomething(p);
    const QImage before = p.keptImage().copy();
    // Every element below is drawn in exclusive-or mode.
    p.DrawModeValue = DrawMode::Xor;

    // Each element the programs draw in exclusive-or mode: thin and thick
    // lines, dashed lines, outlined and filled circles, boxes, dots, arcs.
    auto drawAll = [&] {
        p.DrawWidth = 1;
        p.Line(5, 5, 110, 80, RGB(255, 255, 255));
        p.DrawWidth = 3;
        p.Line(100, 10, 10, 70, RGB(0, 255, 0));
        p.DrawWidth = 1;
        p.DrawStyleValue = DrawStyle::Dash;
        p.Circle(60, 45, 30, RGB(255, 0, 0));
        p.DrawStyleValue = DrawStyle::Solid;
        p.FillStyleValue = FillStyle::Solid;
        p.FillColor = RGB(200, 200, 0);
        p.Circle(40, 40, 6, RGB(200, 200, 0));
        p.Circle(70, 50, 4, RGB(255, 255, 255));
        p.FillStyleValue = FillStyle::Transparent;
        p.Box(20, 20, 50, 60, RGB(0, 0, 255), false);
        p.Box(80, 60, 95, 75, RGB(0, 128, 255), true);
        p.DrawWidth = 2;
        p.PSet(15, 75, RGB(255, 255, 255));
        p.DrawWidth = 1;
        p.Arc(60, 45, 25, RGB(255, 0, 255), 0.3, 2.5);
        p.Circle(60, 45, 15, RGB(0, 255, 255), 0.5);
    };
    drawAll();
    // Checks that the first pass changed the picture, so the equality after the second pass is not
    // met by drawing nothing.
    EXPECT_NE(p.keptImage(), before);
    drawAll();
    EXPECT_EQ(p.keptImage(), before);
}

// Exclusive-or with black gives the colour itself; with white it gives each part's complement, so
// (255, 128, 0) becomes (0, 127, 255).
TEST(PictureBox, ExclusiveOrInvertsAgainstTheBackground)
{
    PictureBox p;
    p.resize(20, 20);
    p.setAutoRedraw(true);
    p.setBackColor(RGB(0, 0, 0));
    p.Cls();
    p.DrawModeValue = DrawMode::Xor;
    p.PSet(5, 5, RGB(255, 128, 0));
    EXPECT_EQ(QColor(p.keptImage().pixel(5, 5)), QColor(255, 128, 0));
    p.setBackColor(RGB(255, 255, 255));
    // The picture is cleared in copy mode, and exclusive-or mode is set again only for the dot.
    p.DrawModeValue = DrawMode::Copy;
    p.Cls();
    p.DrawModeValue = DrawMode::Xor;
    p.PSet(5, 5, RGB(255, 128, 0));
    EXPECT_EQ(QColor(p.keptImage().pixel(5, 5)), QColor(0, 127, 255));
}

TEST(PictureBox, ScreenOnlyDrawingGivesWayToTheKeptBackgroundOnExposure)
{
    PictureBox p;
    p.resize(50, 40);
    paintSomething(p);
    const QImage kept = p.keptImage().copy();
    int paints = 0;
    p.onPaint = [&] { ++paints; };
    // With AutoRedraw off, drawing goes to the screen image only, while the kept image holds the
    // earlier background.
    p.setAutoRedraw(false);
    p.Line(0, 0, 49, 39, RGB(255, 255, 255));
    EXPECT_NE(p.screenImage(), kept);
    EXPECT_EQ(p.keptImage(), kept); // the kept background is untouched
    // Refresh calls onPaint once and puts the kept image back on the screen, so the line
    // disappears.
    p.Refresh();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(p.screenImage(), kept);
}

TEST(PictureBox, TwipScaleAndText)
{
    PictureBox p(nullptr, ScaleMode::Twips);
    p.resize(100, 50);
    // 100 pixels give 1500 twips, 15 twips per pixel at this density.
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 750);
    p.setFontName("Times New Roman");
    p.setFontSize(14);
    double w = p.TextWidth("ORRERIUM");
    EXPECT_GT(w, 0);
    p.CurrentX = 100;
    p.CurrentY = 50;
    // With false as its second argument, Print leaves CurrentX just after the text. With the
    // default below it moves to the start of the next line.
    p.Print("ORRERIUM", false);
    EXPECT_DOUBLE_EQ(p.CurrentX, 100 + w);
    p.Print("x");
    EXPECT_DOUBLE_EQ(p.CurrentX, 0);
    EXPECT_GT(p.CurrentY, 50);
}

TEST(HScrollBar, KeepsValuesIncludingAReversedRange)
{
    HScrollBar bar;
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    // Minimum above maximum: the bar's raw position counts from the left, and Value runs the other
    // way.
    bar.setRange(200, 1); // slow at the left, fast at the right
    bar.setValue(20);
    EXPECT_EQ(bar.Value(), 20);
    EXPECT_EQ(changes, 2); // clamped into the range, then set
    // The raw position is 200 - 20 = 180; the raw value 0 at the left end reads as 200.
    EXPECT_EQ(bar.QScrollBar::value(), 180); // 20 ms lies near the right end
    bar.QScrollBar::setValue(0);  // the user drags it to the left end
    EXPECT_EQ(bar.Value(), 200);
    bar.QScrollBar::setValue(bar.maximum());
    EXPECT_EQ(bar.Value(), 1);
    int before = changes;
    bar.setValue(1); // unchanged: no Change
    EXPECT_EQ(changes, before);
    bar.setValue(5000); // out of range: clamped
    EXPECT_EQ(bar.Value(), 200);

    HScrollBar normal;
    normal.setRange(-300, 300);
    normal.setValue(-1000);
    EXPECT_EQ(normal.Value(), -300);
    normal.setValue(150);
    // For a normal range the raw position is the value minus the minimum: 150 - (-300) = 450.
    EXPECT_EQ(normal.QScrollBar::value(), 450);
}

TEST(Dialogs, EveryBoxGoesThroughTheInstalledHandler)
{
    // While rec exists, every box is recorded in calls and answered with answer, and with text
    // where a text is asked for.
    BoxRecorder rec;
    rec.answer = vbNo;
    EXPECT_EQ(MsgBox("Save?", vbYesNo + vbQuestion, "Examples"), vbNo);
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text, "Save?");
    EXPECT_EQ(rec.calls[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(rec.calls[0].title, "Examples");

    rec.answer = vbOK;
    rec.text = "My set";
    EXPECT_EQ(InputBox("Name?", "Save Examples", "Old"), "My set");
    EXPECT_EQ(rec.calls[1].defaultText, "Old");
    rec.answer = vbCancel;
    // Cancel gives an empty answer, not the default text.
    EXPECT_EQ(InputBox("Name?", "Save Examples", "Old"), "");

    FileDialogSettings s;
    s.Filter = "Data files (*.dat)|*.dat|All files (*.*)|*.*";
    s.FileName = "dbpl_3.dat";
    // The answer is still vbCancel from the input box, so the open dialog fails and FileName keeps
    // its value.
    EXPECT_FALSE(ShowOpen(s)); // cancelled
    EXPECT_EQ(s.FileName, "dbpl_3.dat");
    rec.answer = vbOK;
    rec.text = "/tmp/other.dat";
    EXPECT_TRUE(ShowSave(s));
    EXPECT_EQ(s.FileName, "/tmp/other.dat");
    EXPECT_EQ(rec.calls.back().kind, BoxCall::SaveFile);
}

TEST(Printer, DocumentsBecomeNumberedPdfFilesAndKilledOnesLeaveNone)
{
    QTemporaryDir dir;
    Printer& pr = Printer::instance();
    // Documents are written as PDF files into the temporary folder.
    pr.usePdf(dir.path());
    EXPECT_EQ(pr.TwipsPerPixelX(), 2);
    EXPECT_GT(pr.Width(), 10000);
    EXPECT_FALSE(pr.documentOpen());

    pr.setScaleMode(ScaleMode::Twips);
    pr.Line(1440, 1440, 5000, 3000);
    // The first drawing opens a document; no explicit start is needed.
    EXPECT_TRUE(pr.documentOpen());
    pr.setFontName("Times New Roman");
    pr.setFontSize(12);
    pr.CurrentX = 1440;
    pr.CurrentY = 500;
    pr.Print("Heading");
    pr.NewPage();
    pr.Circle(3000, 3000, 1000);
    pr.NewPage(); // ending right after a new page adds no blank sheet
    QString file = pr.EndDoc();
    EXPECT_TRUE(file.endsWith("guitest-1.pdf")) << file.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // A page is counted only where a newline, return or space follows "/Type /Page", so the "/Type
    // /Pages" entry is not counted. The trailing NewPage must not add a third page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);

    pr.Line(0, 0, 100, 100);
    // A killed document writes no file; the folder still holds only the first one.
    pr.KillDoc();
    EXPECT_FALSE(pr.documentOpen());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"guitest-1.pdf"});

    pr.Line(0, 0, 100, 100);
    // The next document's number follows the last one written, not the killed one.
    EXPECT_TRUE(pr.EndDoc().endsWith("guitest-2.pdf"));
}

TEST(Help, OpensAtATopicAndFallsBackToContents)
{
    SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    ASSERT_TRUE(HelpFileExists());
    EXPECT_TRUE(ShowHelp(20));
    EXPECT_EQ(ShownHelpTopic(), 20);
    // An unknown topic opens the contents, which shows as topic 0.
    EXPECT_TRUE(ShowHelp(4711));
    EXPECT_EQ(ShownHelpTopic(), 0);

    QTemporaryDir empty;
    SetProgramFolder(empty.path());
    BoxRecorder rec;
    // Without a help file ShowHelp returns false after exactly one box.
    EXPECT_FALSE(ShowHelp(20));
    EXPECT_EQ(rec.calls.size(), 1);
    SetProgramFolder(QString());
}

TEST(System, StartsOnlyTheListedProgramsFromItsOwnFolder)
{
    const QStringList programs = {"circumbin", "three"};
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    // A listed name that has no file in the folder is reported as NotFound. Paths, unlisted names
    // and names with an extension are refused before any lookup.
    EXPECT_EQ(StartProgram("circumbin", programs), StartResult::NotFound);
    EXPECT_EQ(StartProgram("../bin/sh", programs), StartResult::Refused);
    EXPECT_EQ(StartProgram("sh", programs), StartResult::Refused);
    EXPECT_EQ(StartProgram("circumbin.exe", programs), StartResult::Refused);
    // A file in the program folder is not started when the caller's list
    // does not name it.
    QFile present(dir.filePath("multorb"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.close();
    present.setPermissions(present.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(StartProgram("multorb", programs), StartResult::Refused);
    EXPECT_EQ(StartProgram("multorb", {}), StartResult::Refused);
    // A list that names a path does not lead out of the program folder.
    const QStringList paths = {"../bin/sh", "/bin/sh", "sub/multorb", "..", ""};
    // Each of these texts is refused even though the list names it.
    for (const QString& p : paths) EXPECT_EQ(StartProgram(p, paths), StartResult::Refused) << p.toStdString();
    SetProgramFolder(QString());
}

TEST(System, RandomSequenceIsTheSameAtEveryStart)
{
    // ResetRnd starts the same sequence again, so the two draws repeat; values lie in [0, 1).
    ResetRnd();
    double a = Rnd(), b = Rnd();
    ResetRnd();
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 1);
}

namespace {
// The pixels an element covers, drawn in copy mode on black: what drawing
// it in exclusive-or mode must invert, each pixel exactly once.
QImage CopyDrawn(const std::function<void(PictureBox&)>& draw, QSize size)
{
    // A black background, so the copy shows the element's pixels and nothing else.
    PictureBox p;
    p.resize(size);
    p.setAutoRedraw(true);
    p.setBackColor(RGB(0, 0, 0));
    p.Cls();
    draw(p);
    return p.keptImage().copy();
}
} // namespace

// Lines are inverted in place, circles from a composed copy: every pixel of
// the element is inverted once and no other pixel changes. Wide lines and
// circles cover the pixels the same element covers in copy mode; a line of
// one pixel's width covers one pixel per step along its longer extent.
TEST(PictureBox, ExclusiveOrInvertsExactlyThePixelsOfTheElement)
{
    const QSize size(400, 300);
    struct Case { const char* name; bool thin; std::function<void(PictureBox&)> draw; };
    const Case cases[] = {
        {"flat thin line", true, [](PictureBox& p) { p.DrawWidth = 1; p.Line(3, 20, 390, 250, RGB(0, 255, 0)); }},
        {"steep thin line", true, [](PictureBox& p) { p.DrawWidth = 1; p.Line(200, 290, 150, 4, RGB(0, 255, 0)); }},
        {"steep thick line", false, [](PictureBox& p) { p.DrawWidth = 3; p.Line(300, 2, 120, 290, RGB(255, 0, 255)); }},
        {"line leaving the picture", false,
         [](PictureBox& p) { p.DrawWidth = 2; p.Line(-50, 150, 500, 160, RGB(255, 255, 0)); }},
        {"filled circle", false, [](PictureBox& p) {
             p.FillStyleValue = FillStyle::Solid;
             p.FillColor = RGB(255, 0, 0);
             p.Circle(200, 150, 12, RGB(255, 255, 255));
         }},
        {"ring at the edge", false, [](PictureBox& p) {
             p.FillStyleValue = FillStyle::Transparent;
             p.Circle(395, 5, 13, RGB(0, 0, 255));
         }},
    };
    for (const Case& c : cases) {
        // For thick elements this mask stays the copy-mode drawing; for thin lines it is replaced
        // below by the exclusive-or drawing on black.
        QImage mask = CopyDrawn(c.draw, size);
        if (c.thin) {
            // Inverted on black, the line shows its pixels: one in each
            // column (or row) between its ends.
            PictureBox b;
            b.resize(size);
            b.setAutoRedraw(true);
            b.setBackColor(RGB(0, 0, 0));
            b.Cls();
            b.DrawModeValue = DrawMode::Xor;
            c.draw(b);
            mask = b.keptImage().copy();
            int steps = 0, lit = 0;
            const bool flat = QString(c.name).startsWith("flat");
            // Walks the columns of the flat line or the rows of the steep one and counts the lit
            // pixels across each.
            for (int u = 0; u < (flat ? size.width() : size.height()); ++u) {
                int inLine = 0;
                for (int v = 0; v < (flat ? size.height() : size.width()); ++v)
                    if (mask.pixel(flat ? QPoint(u, v) : QPoint(v, u)) != qRgb(0, 0, 0)) ++inLine;
                EXPECT_LE(inLine, 1) << c.name << " " << u;
                steps += inLine > 0;
                lit += inLine;
            }
            // Both ends count: the flat line spans x 3 to 390, which is 388 columns, and the steep
            // one y 4 to 290, which is 287 rows.
            EXPECT_EQ(steps, flat ? 388 : 287) << c.name;
            EXPECT_EQ(lit, steps) << c.name;
        }
        PictureBox p;
        p.resize(size);
        paintSomething(p);
        // The size is set again after painting the background, before it is copied.
        p.resize(size);
        const QImage before = p.keptImage().copy();
        p.DrawModeValue = DrawMode::Xor;
        c.draw(p);
        const QImage after = p.keptImage().copy();
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Exclusive-or of two opaque pixels clears the alpha byte, so it is set back to
                // opaque before comparing.
                const QRgb expected = (before.pixel(x, y) ^ mask.pixel(x, y)) | 0xff000000;
                if (after.pixel(x, y) != expected) ++differing;
            }
        EXPECT_EQ(differing, 0) << c.name;
        // A second drawing must undo the first exactly.
        c.draw(p);
        EXPECT_EQ(p.keptImage(), before) << c.name;
    }
}

TEST(PictureBox, CopiesOnlyWhatWasDrawnSinceTheLastCopy)
{
    PictureBox back, shown;
    back.resize(400, 300);
    shown.resize(400, 300);
    back.setAutoRedraw(true);
    shown.setAutoRedraw(true);
    back.Cls();
    auto copyDrawn = [&] {
        // TakeDrawnRects gives the areas drawn since the last call and empties the record, as the
        // empty result below checks.
        const auto pieces = back.TakeDrawnRects();
        for (const QRect& r : pieces) shown.BitBlt(r.x(), r.y(), r.width(), r.height(), back, r.x(), r.y());
        return pieces;
    };
    QRect cleared;
    for (const QRect& r : copyDrawn()) cleared |= r;
    // Clearing the picture counts as drawing all of it.
    EXPECT_EQ(cleared, QRect(0, 0, 400, 300));
    EXPECT_TRUE(back.TakeDrawnRects().empty());
    EXPECT_EQ(shown.keptImage(), back.keptImage());

    // Elements in copy and exclusive-or mode, a long line among them: the
    // pieces copied make the two pictures equal again, and they cover far
    // less than the whole.
    back.DrawWidth = 2;
    back.Line(10, 10, 30, 20, RGB(255, 0, 0));
    back.Circle(150, 50, 5, RGB(0, 255, 0));
    back.DrawModeValue = DrawMode::Xor;
    back.Line(2, 295, 397, 3, RGB(255, 255, 0));
    back.Circle(60, 40, 7, RGB(0, 255, 255));
    const auto pieces = copyDrawn();
    EXPECT_EQ(shown.keptImage(), back.keptImage());
    long area = 0;
    for (const QRect& r : pieces) area += long(r.width()) * r.height();
    // The long diagonal's bounding box alone is nearly the whole picture, so an area below half
    // shows that the line is recorded in pieces.
    EXPECT_LT(area, 400 * 300 / 2);
}
