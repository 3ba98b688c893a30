// What every multorb display window has in common: the strip of controls
// above the pictures, the menus, the run control, the options, time marks,
// Change Step, Reverse, help, and the window's events. MultorbView adds the
// pictures, their layout, the tick and the full redraw.
#pragma once

#include "HScrollBar.h"
#include "MULTORB.h"
#include "PanePicture.h"
#include "RunControl.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace multorb {

class MultorbWindow : public QWidget {
    Q_OBJECT
public:
    MultorbWindow(MULTORB& module, const QString& caption, QWidget* parent);

    MULTORB& M;

    // ---- What the window asks of the program ----
    std::function<void()> ShowExamples, ShowInput, ExitProgram, ShowAbout;
    // Shows the display window of M.FrameCode (the View menu's targets).
    std::function<void()> ShowFrameWindow;
    // The Print item after the pause: the print job for this window's frame.
    std::function<void()> ShowPrintJob;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton *Command_Go, *Command_Restart, *Command_Erase;
    QLabel *Label1, *Label2, *Label3, *Label_Years;
    orr::HScrollBar* Scroll_Speed;
    orr::PictureBox* Picture1; // the hook
    std::vector<orr::frames::PanePicture*> Pictures;
    orr::RunControl* Timer1;

    // ---- Menus ----
    QMenuBar* MenuBar;
    QMenu *Mnu_File, *Mnu_Options, *Mnu_Marks, *Mnu_Change, *Mnu_View, *Mnu_Zoom, *Mnu_Help;
    QAction *Mnu_Print = nullptr, *Mnu_Exit, *Mnu_Examples, *Mnu_Input;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Traces, *Mnu_Thick, *Mnu_Oscul, *Mnu_Sounds = nullptr;
    QAction *Mnu_No, *Mnu_Year, *Mnu_Half, *Mnu_Month;
    QAction *Mnu_Reverse, *Mnu_Decrease, *Mnu_Increase;
    std::vector<QAction*> ViewActions;
    QAction *Mnu_In, *Mnu_Out, *Mnu_Rescale;
    QAction* Mnu_Close;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Erase, *Menu_Reverse, *Menu_Examples, *Menu_Input, *Menu_Exit;

    // ---- Window fields ----
    bool Placed = false;
    int PicWidth = 0, PicHeight = 0;
    bool DrawingBox = false, MovingBox = false, WasRunning = false;
    int BoxWidth = 0, BoxHeight = 0, LastMouseX = 0, LastMouseY = 0, GrabX = 0, GrabY = 0;
    int HelpContextID = 9;
    // The message of the last merger, as drawn in the band.
    QString LastMessage;

    bool Running() const { return Timer1->Running(); }

    // ---- Handlers ----
    virtual void Form_Activate() = 0;
    void Form_Resize();
    virtual void Command_Go_Click() = 0;
    void Command_Restart_Click();
    void Command_Erase_Click();
    void Timer1_Timer();
    virtual void Mnu_Print_Click();
    void Mnu_Examples_Click();
    void Mnu_Input_Click();
    virtual void Mnu_View_Click();
    virtual void SwitchTo(int frameCode);
    void Mnu_Marks_Click(int marks); // 0 No, 1 Year, 2 Half, 12 Month
    void Mnu_Increase_Click();
    void Mnu_Decrease_Click();
    void Mnu_Reverse_Click();
    void Mnu_Dark_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    virtual void Mnu_In_Click() = 0;
    virtual void Mnu_Out_Click() = 0;
    virtual void Mnu_Rescale_Click() = 0;

    // ---- Procedures ----
    void Pause();
    virtual void AdvanceAnimation() = 0;
    virtual void ComputeLayout() = 0;
    // The pens and background of the pictures from the module's colours.
    void ApplyPictureColors();

protected:
    // The redraw of Restart, Erase and Dark Sky.
    virtual void RedrawCleared() = 0;
    // The redraw after the window's size changed.
    virtual void RedrawResized() = 0;
    // Counts the tick toward the time marks and the years, and restarts a
    // long run at a year's end; whether a time mark falls on this tick.
    bool CountTick();
    // Every picture placed in the client area; by default the one picture
    // fills it below the strip of controls.
    virtual void SizePictures();
    // The menu bar and the surface below it over the client area; the menu
    // bar's height.
    int SizeSurface();

    // The strip of controls above the pictures; the years counter on the
    // given background.
    void buildStrip(const QColor& yearsBack);
    // The run control over Go and the speed bar, and the buttons' handlers.
    void buildRunControl();
    struct MenuDesign {
        QString Print; // the Print item's caption; none when empty
        bool Sounds = true;
        QString StartPause = QStringLiteral("Start / Pause");
        // (caption, frame code) of the View menu; code 0 is a separator.
        std::vector<std::pair<QString, int>> ViewItems;
    };
    void buildMenus(const MenuDesign& design);
    // The place and size of the first activation, fractions of the screen.
    void PlaceOnScreen(double left, double top, double width, double height);
    void TakeUpChecks();
    // The pause of the items that leave the window: no ellipses drawn.
    void QuietPause();
    // The initial state back before the window hands over to another.
    void LeaveWith(const std::function<void()>& show);

    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

    int layoutDepth_ = 0;
};

} // namespace multorb
