// What the tests of a print job share, whatever the program: message boxes
// answered by the start of their text, and the printed PDF pages read back.
#pragma once

#include "BoxRecorder.h"
#include "Dialogs.h"
#include "Printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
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
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const auto& c : calls)
            if (c.text.startsWith(prefix)) ++n;
        return n;
    }
    const orr::BoxCall* find(const QString& prefix) const
    {
        for (const auto& c : calls)
            if (c.text.startsWith(prefix)) return &c;
        return nullptr;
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

// The first page rendered at `dpi` without smoothing.
inline QImage RenderFirstPage(const QString& file, int dpi)
{
    QTemporaryDir out;
    const QString prefix = QDir(out.path()).filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", "-aa",
                                         "no", "-aaVector", "no", file, prefix});
    p.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".png"));
}

// A point in printer pixels on the page rendered at `dpi`: the printer's
// pixels start at its printable area, inside the sheet's margins.
inline QPoint OnRenderedPage(QPointF printerPixel, int dpi)
{
    orr::Printer& p = orr::Printer::instance();
    const auto mode = p.scaleMode();
    p.setScaleMode(orr::ScaleMode::Twips);
    const double marginX = (p.Width() - p.ScaleWidth()) / 2, marginY = (p.Height() - p.ScaleHeight()) / 2;
    p.setScaleMode(mode);
    const double k = dpi / 1440.0, tpp = p.TwipsPerPixelX();
    return QPoint(int((marginX + printerPixel.x() * tpp) * k), int((marginY + printerPixel.y() * tpp) * k));
}

// Dark pixels within `radius` of a point.
inline int InkNear(const QImage& img, QPoint at, int radius = 1)
{
    int n = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

inline QByteArray ReadFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
