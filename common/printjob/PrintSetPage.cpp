// The items the dialog puts on the sheet around a figure, and how each moves
// the page cursor down so that figures stack on one sheet: heading, legend,
// frame, caption and the line of parameter values. All texts are Times New
// Roman, measured on the printer in the font just set; the printer is in
// pixel scale.
#include "PrintSet.h"

#include "Numbers.h"
#include "PrintJob.h"
#include "Printer.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStringList>

using namespace orr;

namespace printjob {

namespace {
const QColor Black(0, 0, 0);

QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

double widthOf(const Canvas& c, const QString& text)
{
    double w = 0;
    for (const QString& line : linesOf(text)) w = std::max(w, c.TextWidth(line));
    return w;
}

void setTimes(Canvas& c, double points)
{
    c.setFontName(QStringLiteral("Times New Roman"));
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontSize(points);
}
} // namespace

int PrintSet::CentredX(double textWidth) const
{
    long x = PrintLeft + IntDiv(PrintWidth - textWidth, 2);
    if (x < 0) x = IntDiv(IntDiv(PageWidth, TwipsPerPixelX) - textWidth, 2);
    if (x < 0) x = 0;
    return static_cast<int>(x);
}

double PrintSet::PrintLines(const QString& text, int x)
{
    // A text of several lines prints as several lines, each from x. Returns
    // how far the lines after the first reach below it, in twips: what the
    // items that follow move down beyond their distance from a single line.
    Printer& p = Page();
    const double top = p.CurrentY;
    const QStringList lines = linesOf(text);
    for (const QString& line : lines) {
        p.CurrentX = x;
        p.Print(line);
    }
    const double height = p.CurrentY - top;
    return (height - height / lines.size()) * TwipsPerPixelY;
}

void PrintSet::AdvancePageCursor(long twips)
{
    PageCursor = static_cast<int>(PageCursor + twips);
    PrintTop = static_cast<int>(IntDiv(PageCursor, TwipsPerPixelY));
}

void PrintSet::SetPrintTop(int pixels)
{
    PrintTop = pixels;
    PageCursor = PrintTop * TwipsPerPixelY;
}

void PrintSet::PrintHeading()
{
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    const QString text = Text_Header->toPlainText();
    setTimes(p, config_.HeadingSize);
    const int x = CentredX(widthOf(p, text));
    if (!PageEmpty) {
        // Room above a heading that follows a figure.
        PrintTop += static_cast<int>(IntDiv(400, TwipsPerPixelY));
        PageCursor = PrintTop * TwipsPerPixelY;
    }
    if (!text.isEmpty()) {
        p.CurrentY = PrintTop;
        const double below = PrintLines(text, x);
        PageCursor += 1000 + CLng(below);
        PrintTop = static_cast<int>(IntDiv(PageCursor, TwipsPerPixelY));
    }
    p.setFontSize(10);
}

double PrintSet::PrintLegend() { return job_->PrintLegend(); }

double PrintSet::PrintParameterValues() { return job_->PrintParameterValues(); }

double PrintSet::PrintLegendLine(const LegendTexts& t, int firstPen, int secondPen)
{
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    const QString lead = QStringLiteral("Legend:   ");
    setTimes(p, 10);
    auto total = [&] {
        return p.TextWidth(lead) + p.TextWidth(t.First) + p.TextWidth(t.Second) + IntDiv(1200, TwipsPerPixelX);
    };
    double width = total();
    if (width > config_.LegendLimit * PrintWidth) {
        p.setFontSize(9);
        if (config_.LegendRemeasure) width = total();
    }
    p.CurrentX = CentredX(width);
    p.CurrentY = PrintTop;
    const long down = IntDiv(130, TwipsPerPixelY);
    auto sample = [&](int lineWidth, const QString& text) {
        p.CurrentY += down;
        p.DrawWidth = lineWidth;
        p.DrawStyleValue = DrawStyle::Solid;
        p.Line(p.CurrentX, p.CurrentY, p.CurrentX + 400.0 / TwipsPerPixelX, p.CurrentY);
        p.CurrentY -= down;
        p.Print(text, false);
    };
    p.Print(lead, false);
    sample(firstPen, t.First);
    sample(secondPen, t.Second);
    // The figure starts lower than laid out.
    AdvancePageCursor(450);
    return p.font().pointSizeF();
}

void PrintSet::DrawFigureFrame()
{
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    setTimes(p, 10);
    p.FillStyleValue = FillStyle::Transparent;
    p.DrawStyleValue = DrawStyle::Solid;
    p.DrawWidth = std::max(1, config_.FrameFromThickness ? PrintThickness - 1 : p.DrawWidth);
    p.Box(PrintLeft, PrintTop, PrintLeft + PrintWidth, PrintTop + PrintHeight, Black, false);
    p.CurrentY = PrintTop + PrintHeight - IntDiv(100, TwipsPerPixelY);
    p.CurrentX = PrintLeft - IntDiv(450, TwipsPerPixelX);
    p.FillStyleValue = FillStyle::Solid;
}

double PrintSet::PrintCaption()
{
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    const QString text = Text_Caption->toPlainText();
    setTimes(p, 12);
    double width = widthOf(p, text);
    const double limit = config_.CaptionShrink == CaptionRule::PageAndFigure
                             ? (IntDiv(PageWidth, TwipsPerPixelX) + PrintWidth) / 2.0
                             : config_.CaptionLimit * PrintWidth;
    for (int size = 11; size >= config_.CaptionSmallest && width > limit; --size) {
        p.setFontSize(size);
        width = widthOf(p, text);
    }
    const double size = p.font().pointSizeF();
    const int x = CentredX(width);
    // The cursor moves below the figure whether or not a caption is printed.
    PrintTop = static_cast<int>(PrintTop + PrintHeight + IntDiv(600, TwipsPerPixelY));
    PageCursor = PrintTop * TwipsPerPixelY;
    if (Check_Caption->isChecked() && !text.isEmpty()) {
        p.CurrentY = PrintTop;
        const long below = CLng(PrintLines(text, x));
        const bool valuesFollow = config_.ValuesBox && Check_Values->isChecked();
        // The values line is placed below the caption's last line.
        PageCursor += below + (valuesFollow ? 0 : 1000);
        PrintTop = static_cast<int>(IntDiv(PageCursor, TwipsPerPixelY));
    }
    p.setFontSize(10);
    return size;
}

double PrintSet::PrintValuesLine(const QString& text)
{
    if (!config_.ValuesBox || !Check_Values->isChecked()) return 0;
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    setTimes(p, 10);
    double width = widthOf(p, text);
    if (width > config_.ValuesLimit * PrintWidth) {
        p.setFontSize(9);
        width = widthOf(p, text);
        if (width > config_.ValuesLimit2 * PrintWidth) {
            p.setFontSize(8);
            width = widthOf(p, text);
        }
    }
    const int x = CentredX(width);
    PrintTop = static_cast<int>(PrintTop + IntDiv(350, TwipsPerPixelY));
    PageCursor = PrintTop * TwipsPerPixelY;
    p.CurrentY = PrintTop;
    PageCursor += 1000 + CLng(PrintLines(text, x));
    PrintTop = static_cast<int>(IntDiv(PageCursor, TwipsPerPixelY));
    return p.font().pointSizeF();
}

} // namespace printjob
