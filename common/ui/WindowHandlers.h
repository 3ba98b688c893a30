// Small window handlers that several programs bind unchanged to their own
// controls and menu items: the repaint of a picture that keeps its drawing,
// the items that end the program, the pop-up of a window's hidden context
// menu, the option items for predicted curves, thick curves and the star
// field, and the speed bar.
#pragma once

#include "HScrollBar.h"
#include "PictureBox.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <functional>

namespace orr {

// Repaint of a picture that keeps its drawing (Picture1's and Pic_Rel's
// Paint): nothing to do, the kept image is shown as it stands.
void KeptPicturePaint();

// "&Quit", "E&xit" and the context menu's "Exit": ends the program at once.
// Every window closes, nothing is asked or saved and no further event runs;
// a print document that is still open is ended on the way out.
void QuitProgram();
// Tests put a recorder in place of the ending (null restores it).
void SetQuitAction(std::function<void()> action);

// A mouse button released over a picture or a window: the right one pops up
// the window's hidden context menu at the pointer; any other does nothing.
void PopUpOnRightButton(QMenu* contextMenu, Qt::MouseButton button);

// A picture on a black sky that keeps its drawing (its repaint is
// KeptPicturePaint) and pops up the window's context menu on the right
// button. The menu is read at the click, so it may be built after the picture.
PictureBox* NewKeptPicture(QWidget* parent, QMenu* const& contextMenu);
// The menu is held by reference: a converted, temporary pointer would dangle.
PictureBox* NewKeptPicture(QWidget* parent, QMenu* const&& contextMenu) = delete;

// "&Predicted Curve": the check mark becomes the opposite of the flag, and
// the flag takes the new mark. Nothing is drawn: the next reset follows it.
void TogglePredictedCurve(QAction* item, bool& predictedCurve);

// "&Thick Curves": the check mark is toggled; the trace width is 2 with the
// mark and 1 without. Nothing is redrawn: the next segment follows it.
void ToggleThickCurves(QAction* item, int& traceWidth);

// A checkable option item added to a menu with its first check mark. The
// handler inverts the check itself (as the toggles below do), whoever runs
// it: a click first puts the check back as it was.
QAction* AddOptionItem(QMenu* menu, const QString& caption, bool checked, std::function<void()> handler);

// An option item such as "&Stars on the Sky": the check mark is toggled and
// the flag takes the new mark; nothing is redrawn.
void ToggleOptionItem(QAction* item, bool& flag);

// The speed bar changed: the timer's interval is the bar's value in
// milliseconds; the run is neither paused nor redrawn.
void SpeedChanged(QTimer& timer, const HScrollBar& speed);

} // namespace orr
