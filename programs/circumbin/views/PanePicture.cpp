#include "PanePicture.h"

namespace circumbin {

PanePicture::PanePicture(QWidget* parent) : orr::PictureBox(parent, orr::ScaleMode::Pixels) {}

void PanePicture::XorImage(const QImage& image, int x, int y)
{
    QPainter* p = painter();
    if (!p) return;
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->drawImage(QPoint(x, y), image);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(QRect(QPoint(x, y), image.size()));
}

} // namespace circumbin
