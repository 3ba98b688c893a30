/*
 * Sends mouse and key events through the toolkit's window-system entry points, so they pass the
 * same modal blocking, popup and focus handling as real input. Which mouse buttons are down and a
 * made-up timestamp are kept across calls. Activate marks a span during which Settling reports
 * true.
 */
#include "WindowSystem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace monkey {

namespace {
bool settling = false;
Qt::MouseButtons held;
int timestamp = 0;

void mouse(QWindow* window, QPoint at, Qt::MouseButton button, QEvent::Type type)
{
    // The held buttons change before the null check, so a press or release aimed at a window that
    // is gone still keeps the button state right.
    if (type == QEvent::MouseButtonPress) held |= button;
    if (type == QEvent::MouseButtonRelease) held &= ~button;
    if (!window) return;
    // Each event is 1 ms after the last. The press and release pairs of a twice click therefore
    // count as a double click, while pause puts 1000 ms before separate clicks.
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier, ++timestamp);
}

// Separate clicks are further apart than a double click.
void pause() { timestamp += 1000; }
} // namespace

void Press(QWindow* window, QPoint at, Qt::MouseButton button)
{
    pause();
    mouse(window, at, button, QEvent::MouseButtonPress);
}

void Release(QWindow* window, QPoint at, Qt::MouseButton button)
{
    mouse(window, at, button, QEvent::MouseButtonRelease);
}

void MoveTo(QWindow* window, QPoint at) { mouse(window, at, Qt::NoButton, QEvent::MouseMove); }

void Click(QWindow* window, QPoint at, Qt::MouseButton button, bool twice)
{
    QPointer<QWindow> w(window);
    pause();
    // The QPointer turns null if handling the first click destroyed the window, and the loop
    // stops.
    for (int i = twice ? 2 : 1; i > 0 && w; --i) {
        mouse(w, at, button, QEvent::MouseButtonPress);
        mouse(w, at, button, QEvent::MouseButtonRelease);
    }
    held &= ~button; // up, even if the window went away meanwhile
}

void KeyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWindow> w(window);
    if (!w) return;
    qt_handleKeyEvent(w, QEvent::KeyPress, key, modifiers, text);
    // Handling the press may close the window, so it is checked again before the release.
    if (w) qt_handleKeyEvent(w, QEvent::KeyRelease, key, modifiers, text);
}

void TypeChar(QWindow* window, char c)
{
    // The key of a printable Latin-1 character is its upper-case code.
    const int key = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : static_cast<unsigned char>(c);
    KeyClick(window, static_cast<Qt::Key>(key), Qt::NoModifier, QString(QLatin1Char(c)));
}

void Activate(QWidget* window)
{
    window->raise();
    window->activateWindow();
    settling = true;
    // During this call a step scheduled by the run sees Settling true and waits instead of sending
    // input.
    QCoreApplication::processEvents();
    settling = false;
}

bool Settling() { return settling; }

} // namespace monkey
