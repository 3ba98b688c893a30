/*
 * Shows the relative-motion picture Pic_Rel in a window of its own, and the main window draws into
 * that picture. The window is placed from the screen size at its first showing only. Every later
 * resize, showing or change of state refits Pic_Rel inside a margin and calls the main window's
 * Picture2_GotFocus. Closing only hides the window and clears the module's relative-motion flags.
 */
#include "Form_Rel.h"

#include "Form1.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace orr;

namespace dbl {

Form_Rel::Form_Rel(DBL_GLB& module, Form1& main) : QMainWindow(nullptr), M(module), Main(main)
{
    setWindowTitle(QStringLiteral("Double Star -- Relative Motion"));
    setAnimated(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Mnu_Close = menuBar()->addAction(QStringLiteral("&Close"), this, [this] { Mnu_Close_Click(); });
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    Pic_Rel = NewKeptPicture(surface, Main.Menu_Context);
    Pic_Rel->setGeometry(twRect(120, 120, 3000, 2000));
    Pic_Rel->Cls();
    setMinimumSize(tw(3600 - 120), tw(3000 - 345));
}

void Form_Rel::Form_Load()
{
    loaded_ = true;
    // Positions and sizes are in twips derived from the screen size. With ScreenWidth 19200 the
    // window starts at x 9600 and is 8520 wide.
    move(tw(long(0.5 * M.ScreenWidth)), tw(long(0.05 * M.ScreenHeight) + 950));
    resize(tw(long(0.45 * M.ScreenWidth) - 120), tw(long(0.85 * M.ScreenHeight) - 950 - 345));
}

void Form_Rel::ShowNormal()
{
    if (!loaded_) Form_Load();
    showNormal();
    raise();
}

void Form_Rel::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void Form_Rel::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Every showing lays the picture out and resets the run, as a resize.
    Form_Resize();
}

void Form_Rel::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void Form_Rel::Form_Resize()
{
    // The flag keeps Form_Resize from running inside itself while it moves the picture and calls
    // the main window.
    if (resizing_) return;
    resizing_ = true;
    if (!isMinimized()) {
        QWidget* surface = centralWidget();
        // Leaves a 120-twip margin on each side, and never less than one pixel of picture.
        const int w = std::max(1, surface->width() - tw(240)), h = std::max(1, surface->height() - tw(240));
        Pic_Rel->setGeometry(tw(120), tw(120), w, h);
        if (isVisible() && Main.isVisible()) Main.Picture2_GotFocus();
    } else if (Main.PanelShown()) {
        Main.Picture2_GotFocus();
    }
    resizing_ = false;
}

void Form_Rel::Mnu_Close_Click()
{
    M.RelShown = M.FrameOfm = M.FrameOfM = false;
    hide();
    if (Main.isMinimized()) Main.showNormal();
    if (Main.PanelShown()) Main.Picture2_GotFocus();
}

void Form_Rel::closeEvent(QCloseEvent* e)
{
    // The window only hides, keeping its place and size for the next opening.
    Mnu_Close_Click();
    e->ignore();
}

void Form_Rel::mouseReleaseEvent(QMouseEvent* e)
{
    PopUpOnRightButton(Main.Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

} // namespace dbl
