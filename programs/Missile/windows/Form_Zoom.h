// The zoom window: the present sequential flight magnified, fitted to the
// osculating orbit of the moment. It has no run of its own: the main window
// draws into its picture while the zoom is shown, and the window speaks to
// the main window through its hook.
#pragma once

#include "PictureBox.h"

#include <QMainWindow>
#include <functional>

class QAction;

namespace mis {

class MIS_AIR1;

class Form_Zoom : public QMainWindow {
    Q_OBJECT
public:
    explicit Form_Zoom(MIS_AIR1& module);

    MIS_AIR1& M;
    orr::PictureBox* Picture_Zoom;
    QAction *Mnu_Rescale, *Mnu_Close;

    // The main window's hook (Picture3) and context menu.
    std::function<void()> FocusHook;
    std::function<void(Qt::MouseButton)> ContextMenu;
    std::function<bool()> MainVisible;
    std::function<int()> HelpTopic;

    // Placed at start on the right half of the screen, hidden.
    void Place();
    // Shown in its normal state.
    void ShowNormal();
    void Mnu_Close_Click();
    void Mnu_Rescale_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void sizePicture();
};

} // namespace mis
