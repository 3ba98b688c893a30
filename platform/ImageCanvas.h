// A drawing surface on an image of its own, black at the start, for drawings
// that are made whole with the pictures' primitives and then combined with a
// picture at once (symbols, a curve drawn in exclusive-or mode).
#pragma once

#include "Canvas.h"
#include "Twips.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace orr {

class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(int side) : ImageCanvas(side, side) {}
    // A drawing `width` by `height` logical pixels, on `ratio` device pixels
    // each way per logical pixel (that of the picture it will be combined with).
    ImageCanvas(int width, int height, int ratio = 1)
        : image_(width * std::max(ratio, 1), height * std::max(ratio, 1), QImage::Format_RGB32),
          ratio_(std::max(ratio, 1))
    {
        image_.fill(Qt::black);
    }
    ~ImageCanvas() override { finish(); }
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    int PixelRatio() const override { return ratio_; }

    const QImage& finish()
    {
        if (painter_.isActive()) painter_.end();
        return image_;
    }

protected:
    QPainter* painter() override
    {
        if (!painter_.isActive()) {
            painter_.begin(&image_);
            painter_.setRenderHint(QPainter::Antialiasing, false);
        }
        return &painter_;
    }
    double deviceWidth() const override { return image_.width(); }
    double deviceHeight() const override { return image_.height(); }
    double twipsPerDevicePixel() const override { return TwipsPerPixel; }
    QPaintDevice* fontDevice() const override { return const_cast<QImage*>(&image_); }

private:
    QImage image_;
    int ratio_;
    QPainter painter_;
};

} // namespace orr
