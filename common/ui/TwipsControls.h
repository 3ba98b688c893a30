// Captions, buttons and read-outs placed in twips, as the main windows lay
// out their rows of controls.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace orr {

// A caption at (x, y) twips in the parent's font, sized to its text.
QLabel* CaptionAt(QWidget* parent, const QString& text, long x, long y);

// A caption at (x, y) twips in Tahoma of the given points, bold or not,
// sized to its text.
QLabel* TahomaCaptionAt(QWidget* parent, const QString& text, long x, long y, double points, bool bold = false);

// A push button with its caption and tool tip at (x, y) twips, w by h.
QPushButton* ButtonAt(QWidget* parent, const QString& caption, long x, long y, long w, long h, const QString& tip);

// The pixel rectangle a picture fills in a surface of `client` pixels: from
// (left, top) twips to `right` and `bottom` twips short of the surface's
// edges, never smaller than one pixel either way.
QRect PictureArea(QSize client, long left, long top, long right, long bottom);

// The time read-out: "0.000" centred in a plain box, in dark red.
QLabel* TimeReadOut(QWidget* parent, long x, long y, long w, long h);

} // namespace orr
