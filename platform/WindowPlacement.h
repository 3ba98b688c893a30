// Where a window opens. Every top-level window keeps the place and size its
// program gives it where the screen's available area holds it; otherwise it
// is moved and, if need be, shrunk into that area (never below its minimum
// size). A window that works beside the main window (the first the program
// shows) and would open over it is put beside it, or beside another of the
// program's windows, where the area has room for it.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QApplication;

namespace orr {

// The frame rectangle moved into `area` and shrunk to it where it is
// larger, but not below `minimum` (a window that cannot shrink enough keeps
// its top-left corner on the area).
QRect FitIntoArea(const QRect& frame, const QRect& area, const QSize& minimum);

// A frame rectangle beside the first of `open` (the main window) or, failing
// that, beside another of them, overlapping none and lying in `area`;
// narrowed to the room beside, but to no less than half its width nor its
// minimum. Nothing when no side has that room.
std::optional<QRect> PlaceBeside(const QRect& frame, const std::vector<QRect>& open, const QRect& area,
                                 const QSize& minimum);

// Applies the rule to every top-level window of the program when it is
// shown; InitProgram installs it.
void InstallWindowPlacement(QApplication& app);

} // namespace orr
