/*
 * Builds a window around a PictureBox that the main window draws into, with Rescale and Close menu
 * entries. Closing only hides the window: it clears M.ZoomShown and sets M.SuppressRefocus, which
 * the picture's next paint clears again. Rescale, and a resize in the normal state, call
 * FocusHook. Each callback is assigned from outside and checked before use, so an unset one does
 * nothing.
 */
#include "Form_Zoom.h"

#include "Help.h"
#include "MIS_AIR1.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace orr;

namespace mis {

Form_Zoom::Form_Zoom(MIS_AIR1& module) : QMainWindow(nullptr), M(module)
{
    setWindowTitle(QStringLiteral("Zoom"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    Picture_Zoom = new PictureBox(surface);
    // Auto-redraw keeps what has been drawn when the picture is repainted.
    Picture_Zoom->setAutoRedraw(true);
    Picture_Zoom->setBackColor(RGB(0, 0, 0));
    Picture_Zoom->onMouseUp = [this](Qt::MouseButton b, double, double) {
        if (ContextMenu) ContextMenu(b);
    };
    // A repaint of the picture: the next signal to the hook may act again.
    Picture_Zoom->onPaint = [this] { M.SuppressRefocus = false; };
    Mnu_Rescale = menuBar()->addAction(QStringLiteral("&Rescale"), this, [this] { Mnu_Rescale_Click(); });
    Mnu_Close = menuBar()->addAction(QStringLiteral("&Close"), this, [this] { Mnu_Close_Click(); });
    // Help topic 5 applies when no HelpTopic callback is set.
    InstallHelpKey(this, [this] { return HelpTopic ? HelpTopic() : 5; });
    resize(400, 400);
    sizePicture();
}

void Form_Zoom::Place()
{
    // Right half of the screen, starting 2.5% down, with positions and sizes passed through tw.
    move(tw(long(0.5 * M.ScreenWidth)), tw(long(0.025 * M.ScreenHeight)));
    resize(tw(long(0.475 * M.ScreenWidth)), tw(long(0.95 * M.ScreenHeight) - 345));
    hide();
}

void Form_Zoom::ShowNormal()
{
    if (isMinimized() || isMaximized()) showNormal();
    if (!isVisible()) show();
    sizePicture();
}

void Form_Zoom::sizePicture()
{
    const QSize s = centralWidget()->size();
    // Never smaller than 1 by 1.
    Picture_Zoom->setGeometry(0, 0, std::max(1, s.width()), std::max(1, s.height()));
}

void Form_Zoom::Mnu_Close_Click()
{
    hide();
    M.ZoomShown = false;
    M.SuppressRefocus = true;
}

void Form_Zoom::Mnu_Rescale_Click()
{
    // Rescaling needs at least one step, in sequential mode.
    if (M.StepCount > 0 && M.Sequential && FocusHook) FocusHook();
}

void Form_Zoom::closeEvent(QCloseEvent* e)
{
    // The close is refused, so the window object survives to be shown again.
    e->ignore();
    Mnu_Close_Click();
}

void Form_Zoom::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
}

void Form_Zoom::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    sizePicture();
    // A new size in the normal state: the zoom is laid out again.
    static bool busy = false;
    if (busy) return;
    busy = true;
    if (windowState() == Qt::WindowNoState && isVisible() && M.ZoomShown && MainVisible && MainVisible() && FocusHook)
        FocusHook();
    busy = false;
}

void Form_Zoom::mouseReleaseEvent(QMouseEvent* e)
{
    if (ContextMenu) ContextMenu(e->button());
    QMainWindow::mouseReleaseEvent(e);
}

} // namespace mis
