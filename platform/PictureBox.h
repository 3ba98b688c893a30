// A picture box: a widget that shows an image the program draws on. Drawing
// with AutoRedraw on goes into the kept background, which the box shows and
// restores whenever it is exposed again; with AutoRedraw off it goes to the
// screen only, and an exposure (first showing, restore, resize) puts the kept
// background back and raises Paint so that the owner can draw again.
#pragma once

#include "Canvas.h"
#include "Twips.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace orr {

class PictureBox : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, ScaleMode mode = ScaleMode::Pixels);
    ~PictureBox() override;

    // The drawing font is the box's font.
    using Canvas::font;
    using Canvas::setFont;

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    void setBorder(bool on);

    // Device pixels per logical pixel of the screen the box is on (see Canvas).
    int PixelRatio() const override;

    // The colour of the picture at a point of its scale (what is on the
    // screen), or an invalid colour off the picture.
    QColor Point(double x, double y);

    // Copies an image of device pixels into the kept background (the box's Picture).
    void setPicture(const QImage& image);
    // What is on the screen now, in device pixels.
    const QImage& screenImage();
    // The kept background, in device pixels.
    const QImage& keptImage();

    // Copies a rectangle (device pixels) of another box's shown image to this
    // box at (x, y) in copy mode: the bit-block transfer of a hidden drawing
    // surface to a visible one.
    void BitBlt(int x, int y, int w, int h, PictureBox& source, int sx, int sy);
    // The pixels under a rectangle of the box's scale (with the reach of the
    // pen), as they stand, and putting them back: a moving symbol drawn over
    // the picture in copy mode, whole whatever lies under it, and taken away
    // again without a trace.
    struct Saved {
        QRect rect; // device pixels
        QImage pixels;
    };
    // `into` keeps its pixels' memory from one save to the next of the same size.
    void SaveUnder(Saved& into, double x1, double y1, double x2, double y2);
    void PutBack(const Saved& saved);

    // The parts of the box drawn on since the last call (device pixels,
    // possibly overlapping), and a fresh start: a hidden picture copied to a
    // visible one after each update need only copy these parts.
    std::vector<QRect> TakeDrawnRects();

    // With AutoRedraw on, clears the kept background to the back colour;
    // with it off, clears the screen back to the kept background.
    void Cls() override;

    // Re-raises the exposure: kept background back on the screen, then Paint.
    void Refresh();

    // Event handlers of the box, in its own scale.
    std::function<void()> onPaint;
    std::function<void()> onResize;
    std::function<void(Qt::MouseButton, double, double)> onMouseDown, onMouseUp;
    std::function<void(Qt::MouseButtons, double, double)> onMouseMove;
    std::function<void()> onClick, onDblClick;

protected:
    // A subclass that paints the box itself says so at the start of its
    // paint, so that the next drawing asks for a repaint again.
    void PaintStarted() { paintPending_ = QRect(); }
    QPainter* painter() override;
    double deviceWidth() const override { return ensureSize().width(); }
    double deviceHeight() const override { return ensureSize().height(); }
    double twipsPerDevicePixel() const override { return TwipsPerPixel; }
    void changed(const QRect& deviceRect) override;
    QPaintDevice* fontDevice() const override { return const_cast<QImage*>(&kept_); }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QImage& target() { return autoRedraw_ ? kept_ : screen_; }
    void endPainting() const;
    void expose();
    QRect imageRect() const;
    double toUnitsX(int px) const;
    double toUnitsY(int py) const;

    // The images follow the widget's size, also while it is hidden (a hidden
    // widget gets its resize event only when shown).
    const QSize& ensureSize() const;
    void refreshRatio();

    mutable QImage kept_, screen_;
    mutable std::vector<QRect> drawn_;
    QRect paintPending_; // asked to be repainted, not yet painted
    mutable QSize imageSize_;
    mutable int ratio_ = 1; // that of the images
    // That of the screen, looked up when the box is shown or resized: not on
    // every drawing.
    int wantedRatio_ = 1;
    mutable QPainter painter_;
    mutable QImage* painting_ = nullptr;
    bool autoRedraw_ = false;
    bool border_ = false;
    bool pressed_ = false;
    bool exposePending_ = false;
};

} // namespace orr
