// The launcher's pictures, drawn by the program itself: the large title
// picture of the title window and the small pictures of the menu window.
#pragma once

#include <QImage>
#include <QSize>

namespace launcher {

QImage TitlePicture(QSize size);
QImage MenuPicture(QSize size);    // the small orrery at the top left of the menu window
QImage KeplerPicture(QSize size);  // an ellipse with its focus and a swept area
QImage ManyBodyPicture(QSize size); // two stars and a planet around their centre of mass

} // namespace launcher
