// What the tests of a print job share, whatever the program: message boxes
// answered by the start of their text, and the printed PDF pages read back.
#pragma once

#include "BoxRecorder.h"
#include "Dialogs.h"
#include "Printer.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// Records every box; a box whose text starts with a scripted prefix gets that
// answer, every other box OK (input boxes: `text`).
struct ScriptedBoxes : BoxRecorder {
    QMap<QString, int> answers;
    ScriptedBoxes()
    {
        orr::SetBoxHandler([this](const orr::BoxCall& c) {
            calls.append(c);
            orr::BoxAnswer a;
            a.button = orr::vbOK;
            a.text = text;
            for (auto it = answers.cbegin(); it != answers.cend(); ++it)
                if (c.text.startsWith(it.key())) a.button = it.value();
            return a;
        });
    }
};

inline int PdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromLatin1(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// One page rendered at `dpi`, without smoothing; only the part `crop` (in
// rendered pixels) when it is given.
inline QImage RenderPage(const QString& file, int page, int dpi, const QRect& crop = QRect())
{
    QTemporaryDir out;
    const QString prefix = QDir(out.path()).filePath(QStringLiteral("page"));
    QStringList args = {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                        "-singlefile", "-aa", "no", "-aaVector", "no"};
    if (crop.isValid())
        args << "-x" << QString::number(crop.x()) << "-y" << QString::number(crop.y()) << "-W"
             << QString::number(crop.width()) << "-H" << QString::number(crop.height());
    args << file << prefix;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    p.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".png"));
}

inline QImage RenderFirstPage(const QString& file, int dpi) { return RenderPage(file, 1, dpi); }

// A point in printer pixels on the page rendered at `dpi`: the printer's
// pixels start at its printable area, inside the sheet's margins.
inline QPoint OnRenderedPage(QPointF printerPixel, int dpi)
{
    orr::Printer& p = orr::Printer::instance();
    const auto mode = p.scaleMode();
    p.setScaleMode(orr::ScaleMode::Twips);
    const double marginX = (p.Width() - p.ScaleWidth()) / 2, marginY = (p.Height() - p.ScaleHeight()) / 2;
    p.setScaleMode(mode);
    const double k = dpi / double(orr::TwipsPerInch), tpp = p.TwipsPerPixelX();
    return QPoint(int((marginX + printerPixel.x() * tpp) * k), int((marginY + printerPixel.y() * tpp) * k));
}

// A rectangle in printer pixels on the page rendered at `dpi`.
inline QRect OnRenderedPage(const QRect& printerPixels, int dpi)
{
    return QRect(OnRenderedPage(QPointF(printerPixels.topLeft()), dpi),
                 OnRenderedPage(QPointF(printerPixels.bottomRight()), dpi));
}

// Dark pixels in `r`.
inline int InkIn(const QImage& img, const QRect& r)
{
    int n = 0;
    const QRect c = r.intersected(img.rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

// Dark pixels within `radius` of a point.
inline int InkNear(const QImage& img, QPoint at, int radius = 1)
{
    return InkIn(img, QRect(at.x() - radius, at.y() - radius, 2 * radius + 1, 2 * radius + 1));
}

// The text of a PDF file, as pdftotext reads it.
inline QString PdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (from 1) of a PDF file; text that lies off the page
// is not read.
inline QString PdfPageText(const QString& file, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), file, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The title a PDF file carries, as pdfinfo reads it.
inline QString PdfTitle(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
    return QString();
}

// Texts compared as pdftotext breaks and spaces them: without any blanks.
inline QString WithoutBlanks(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

inline QByteArray ReadFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
