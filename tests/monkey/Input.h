// A random user at the program's windows: clicks, double clicks, drags and
// pointer moves on the controls, keys and typed text, menu choices through
// the menu bar, and the close box, minimising and restoring of windows. All
// input goes through the window system's path, so that modal windows,
// popups, shortcuts and focus behave as for a real user.
#pragma once

#include <QList>
#include <QPoint>
#include <random>

class QAction;
class QMenu;
class QWidget;
class QWindow;

namespace monkey {

class RandomInput {
public:
    explicit RandomInput(std::mt19937& rng);

    // One step on the windows shown now; returns how long to wait (ms)
    // before the next, as a user pausing to watch.
    int Step();

private:
    int pick(int n);
    bool chance(int percent);
    QWidget* pickWindow();
    QWidget* pickControl(QWidget* window);
    QPoint pointIn(QWidget* w);
    QAction* pickAction(QList<QAction*> actions);

    void click(QWidget* window);
    void drag(QWidget* window);
    void hover(QWidget* window);
    void key(QWidget* window);
    void type(QWidget* window);
    void chooseMenu(QWidget* window);
    void onPopup(QWidget* popup);
    void windowChange(QWidget* window);
    bool clickMenuItem(QMenu* menu);

    std::mt19937& rng_;
};

} // namespace monkey
