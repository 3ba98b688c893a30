// A picture pane of the view windows: the layer's picture box, with one more
// operation that the animation needs on every step, an exclusive-or copy of
// a ready-made image (a body's whole symbol at once).
#pragma once

#include "PictureBox.h"

namespace orr::frames {

class PanePicture : public orr::PictureBox {
    Q_OBJECT
public:
    explicit PanePicture(QWidget* parent = nullptr);

    // Combines `image` (of device pixels, at the picture's ratio) bit by bit
    // with the picture at (x, y), its top left corner in logical pixels;
    // drawing the same image twice at one place restores the picture.
    // Transparent pixels of the image leave the picture as it is.
    void XorImage(const QImage& image, int x, int y);
    // A line one pixel wide from (x1, y1) to (x2, y2) in exclusive-or mode,
    // each of its pixels inverted once, as the layer's Line draws it in that
    // mode, without going through an image of the line's whole box (a long
    // line on every step would cost a copy of most of the picture).
    void XorLine(int x1, int y1, int x2, int y2, const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace orr::frames
