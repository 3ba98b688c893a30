// Input delivered as the window system delivers it: to a window, through
// the toolkit's modal blocking, popups, shortcuts and focus. Nothing else
// runs afterwards, so the next step of the random user can only come in
// through a wait of the program's own (a modal loop, a running job), as a
// real user's input would. Any call may end with the window gone.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;
class QWindow;

namespace monkey {

void Press(QWindow* window, QPoint at, Qt::MouseButton button);
void Release(QWindow* window, QPoint at, Qt::MouseButton button);
void MoveTo(QWindow* window, QPoint at);
void Click(QWindow* window, QPoint at, Qt::MouseButton button, bool twice = false);
void KeyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// A printable character typed without modifiers.
void TypeChar(QWindow* window, char c);

// Brings a window to the front and makes it active, as the window system
// does when the user clicks it, and lets the toolkit take that in.
void Activate(QWidget* window);
// True while Activate lets events run: no step of the user comes in then.
bool Settling();

} // namespace monkey
