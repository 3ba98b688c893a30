// A picture pane of the view windows: the layer's picture box, with one more
// operation that the animation needs on every step, an exclusive-or copy of
// a ready-made image (a body's whole symbol at once).
#pragma once

#include "PictureBox.h"

namespace circumbin {

class PanePicture : public orr::PictureBox {
    Q_OBJECT
public:
    explicit PanePicture(QWidget* parent = nullptr);

    // Combines `image` bit by bit with the picture at (x, y), its top left
    // corner; drawing the same image twice at one place restores the picture.
    // Transparent pixels of the image leave the picture as it is.
    void XorImage(const QImage& image, int x, int y);
};

} // namespace circumbin
