// How the steps and the reports name a control: its class, its name or
// caption (for a nameless box, the label beside it), its place in its
// window, and the window's title.
#pragma once

#include <QByteArray>

class QWidget;

namespace monkey {

QByteArray Describe(QWidget* w);

} // namespace monkey
