/*
 * Shared handlers for quitting, context pop-ups, option toggles, the speed bar and kept pictures.
 * Quitting goes through one replaceable action; the toggles differ in where they read the old
 * state, the flag or the check mark.
 */
#include "WindowHandlers.h"

#include <QCoreApplication>
#include <QCursor>

namespace orr {

namespace {
std::function<void()>& quitAction()
{
    // Empty until SetQuitAction gives one, and built on first use rather than at static start-up.
    static std::function<void()> action;
    return action;
}
} // namespace

void KeptPicturePaint() {}

void QuitProgram()
{
    if (quitAction()) {
        quitAction()();
        return;
    }
    // exit, not quit: quit would first ask every window to close, and a
    // window may refuse or ask a question. The windows go with the program
    // object once the event loop has returned.
    QCoreApplication::exit(0);
}

void SetQuitAction(std::function<void()> action) { quitAction() = std::move(action); }

void PopUpOnRightButton(QMenu* contextMenu, Qt::MouseButton button)
{
    if (button == Qt::RightButton && contextMenu) contextMenu->popup(QCursor::pos());
}

void TogglePredictedCurve(QAction* item, bool& predictedCurve)
{
    item->setChecked(!predictedCurve);
    // The new state comes from the flag, not the mark: with the flag false, the mark and the flag
    // both become true.
    predictedCurve = item->isChecked();
}

void ToggleThickCurves(QAction* item, int& traceWidth)
{
    item->setChecked(!item->isChecked());
    // Here the mark drives it: a checked item gives width 2.
    traceWidth = item->isChecked() ? 2 : 1;
}

QAction* AddOptionItem(QMenu* menu, const QString& caption, bool checked, std::function<void()> handler)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(checked);
    // Tied to the menu, so the connection ends with it; the handler is called without a check, so
    // it must not be empty.
    QObject::connect(a, &QAction::triggered, menu, [a, handler = std::move(handler)] {
        a->setChecked(!a->isChecked());
        handler();
    });
    return a;
}

void ToggleOptionItem(QAction* item, bool& flag)
{
    item->setChecked(!item->isChecked());
    flag = item->isChecked();
}

void SpeedChanged(QTimer& timer, const HScrollBar& speed) { timer.setInterval(speed.Value()); }

PictureBox* NewKeptPicture(QWidget* parent, QMenu* const& contextMenu)
{
    auto* picture = new PictureBox(parent);
    picture->setAutoRedraw(true);
    picture->setBackColor(RGB(0, 0, 0));
    picture->onPaint = KeptPicturePaint;
    picture->onMouseUp = [&contextMenu](Qt::MouseButton b, double, double) { PopUpOnRightButton(contextMenu, b); };
    return picture;
}

} // namespace orr
