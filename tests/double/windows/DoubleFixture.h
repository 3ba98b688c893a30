// The double star started as the user starts it (offscreen), with its boxes
// answered and recorded and its ending recorded instead of carried out.
#pragma once

#include "DoubleProgram.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"
#include "windows/Form_Rel.h"

#include <QImage>
#include <QPainter>
#include <memory>

struct DoubleRun : WindowTestRun {
    std::unique_ptr<dbl::DoubleProgram> program;
    dbl::Form1* w = nullptr;
    dbl::Form_Rel* rel = nullptr;
    dbl::DBL_GLB* m = nullptr;

    explicit DoubleRun(const QString& commandLine = QString())
    {
        program = std::make_unique<dbl::DoubleProgram>();
        w = program->Main1.get();
        rel = program->Rel.get();
        m = &program->M;
        program->Main(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~DoubleRun()
    {
        program.reset();
    }

    void Ticks(int n) { TicksWhileRunning(*w, n); }
    // Go, and ticks until the run ends; the number of ticks.
    int RunToEnd(int limit = 20000)
    {
        GoWithoutTimer(*w);
        return TicksToEnd(*w, limit);
    }
    QImage Back() const { return w->Picture1->keptImage().copy(); }
    QImage Shown() const { return w->Picture3->keptImage().copy(); }
};

// A printer page on an image: white, 720 printer pixels per inch, so that
// texts measure as on the printer.
class PageCanvas : public orr::Canvas {
public:
    PageCanvas(int width = 5600, int height = 7600) : image_(width, height, QImage::Format_RGB32)
    {
        image_.setDotsPerMeterX(28346);
        image_.setDotsPerMeterY(28346);
        image_.fill(Qt::white);
    }
    ~PageCanvas() override { finish(); }
    const QImage& finish()
    {
        if (painter_.isActive()) painter_.end();
        return image_;
    }
    // Dark pixels in a rectangle of the page.
    int Ink(const QRect& r)
    {
        finish();
        int n = 0;
        const QRect c = r.intersected(image_.rect());
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (qGray(image_.pixel(x, y)) < 128) ++n;
        return n;
    }
    int InkNear(QPoint p, int radius) { return Ink(QRect(p.x() - radius, p.y() - radius, 2 * radius + 1, 2 * radius + 1)); }
    // The dark run through (x, y) across a horizontal line.
    int RunDown(int x, int y)
    {
        finish();
        int top = y, bottom = y;
        while (top > 0 && qGray(image_.pixel(x, top - 1)) < 128) --top;
        while (bottom + 1 < image_.height() && qGray(image_.pixel(x, bottom + 1)) < 128) ++bottom;
        return qGray(image_.pixel(x, y)) < 128 ? bottom - top + 1 : 0;
    }

protected:
    QPainter* painter() override
    {
        if (!painter_.isActive()) {
            painter_.begin(&image_);
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.setRenderHint(QPainter::TextAntialiasing, false);
        }
        return &painter_;
    }
    double deviceWidth() const override { return image_.width(); }
    double deviceHeight() const override { return image_.height(); }
    double twipsPerDevicePixel() const override { return 2.0; }
    QPaintDevice* fontDevice() const override { return const_cast<QImage*>(&image_); }

private:
    QImage image_;
    QPainter painter_;
};
