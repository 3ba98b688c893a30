// The heliocentric window: the planets about the star, which stays at a
// fixed pixel origin. The start-up window of multorb and the display window
// of frame code 1: run control, options, time marks, Change Step, Reverse,
// the zoom items and the zoom rectangle, the tick with its mergers, and the
// full redraw (star field, axes, star symbol, title, osculating ellipses,
// start marks, heads).
#pragma once

#include "HScrollBar.h"
#include "MULTORB.h"
#include "MultorbPane.h"
#include "PanePicture.h"
#include "RunControl.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace multorb {

class Form_Helio : public QWidget {
    Q_OBJECT
public:
    explicit Form_Helio(MULTORB& module, QWidget* parent = nullptr);

    MULTORB& M;

    // ---- What the window asks of the program ----
    std::function<void()> ShowExamples, ShowInput, ExitProgram, ShowAbout;
    // Shows the display window of M.FrameCode (the View menu's targets).
    std::function<void()> ShowFrameWindow;
    // Whether the display window of a frame code exists in this build.
    std::function<bool(int)> FrameWindowExists;
    // The Print item after the pause: the question and the print job.
    std::function<void()> ShowPrintJob;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    QPushButton* Command_Erase;
    QLabel *Label1, *Label2, *Label3, *Label_Years;
    orr::HScrollBar* Scroll_Speed;
    orr::PictureBox* Picture1; // the hook
    orr::frames::PanePicture* Picture_Helio;
    orr::RunControl* Timer1;

    // ---- Menus ----
    QMenuBar* MenuBar;
    QMenu *Mnu_File, *Mnu_Options, *Mnu_Marks, *Mnu_Change, *Mnu_View, *Mnu_Zoom, *Mnu_Help;
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Examples, *Mnu_Input;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Traces, *Mnu_Thick, *Mnu_Oscul, *Mnu_Sounds;
    QAction *Mnu_No, *Mnu_Year, *Mnu_Half, *Mnu_Month;
    QAction *Mnu_Reverse, *Mnu_Decrease, *Mnu_Increase;
    QAction *Mnu_Center, *Mnu_Geo, *Mnu_HelGeo, *Mnu_HelCen, *Mnu_CenGeo;
    QAction *Mnu_In, *Mnu_Out, *Mnu_Rescale;
    QAction* Mnu_Close;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Erase, *Menu_Reverse, *Menu_Examples, *Menu_Input, *Menu_Exit;

    // ---- Window fields ----
    bool Placed = false;
    float Extent = 1;
    int PicWidth = 0, PicHeight = 0;
    bool Portrait = false;
    int HelioOriginX = 0, HelioOriginY = 0;
    int RayReach = 0, DiagOuter = 0, DiagInner = 0;
    int VisibleMin = 0, VisibleMaxX = 0, VisibleMaxY = 0;
    bool BoxShown = false, DrawingBox = false, MovingBox = false;
    int BoxLeft = 0, BoxTop = 0, BoxRight = 0, BoxBottom = 0, BoxWidth = 0, BoxHeight = 0;
    int LastMouseX = 0, LastMouseY = 0, GrabX = 0, GrabY = 0;
    bool WasRunning = false;
    int HelpContextID = 9;
    // The message of the last merger, as drawn in the band.
    QString LastMessage;

    bool Running() const { return Timer1->Running(); }

    // ---- Start-up (the program's load of this window) ----
    // Screen size and disc limits, the default system, the window's place.
    void Form_Load();

    // ---- Handlers ----
    void Form_Activate();
    void Form_Resize();
    void hook();
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Erase_Click();
    void Timer1_Timer();
    void Mnu_Examples_Click();
    void Mnu_Input_Click();
    void Mnu_View_Click();
    void SwitchTo(int frameCode);
    void Mnu_Marks_Click(int marks); // 0 No, 1 Year, 2 Half, 12 Month
    void Mnu_Increase_Click();
    void Mnu_Decrease_Click();
    void Mnu_Reverse_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Mnu_Oscul_Click();
    void Mnu_Sounds_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_In_Click();
    void Mnu_Out_Click();
    void Mnu_Rescale_Click();
    void Picture_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture_MouseUp(Qt::MouseButton button, double x, double y);
    void Picture_DblClick();

    // ---- Procedures ----
    void Pause();
    void AdvanceAnimation();
    void MoveBodies();
    void ComputeLayout();
    void RedrawScene();
    void DrawStars();
    void DrawSun(int x, int y);
    void EraseZoomBox();
    // The pens and background of the picture from the module's colours.
    void ApplyPictureColors();

    // Whether a pixel place lies inside the drawing box.
    bool Inside(float x, float y) const
    {
        return VisibleMin < x && x < VisibleMaxX && VisibleMin < y && y < VisibleMaxY;
    }

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void buildControls();
    void buildMenus();
    void SizePicture();
    void TakeUpChecks();
    void DrawAllOsculating();
    // The pixel place of body i from its star-relative place.
    void PixelPlace(int i, float& x, float& y) const;
    void XorHead(int i, float x, float y);
    void StampMark(int i, float x, float y);
    void Trace(float x1, float y1, float x2, float y2, const Rgb& colour);
    void MergerAftermath();
    void Zoom(float f, bool in);
    void SetFractions();
    void SetDrawingBox();
    void XorBoxOutline(int x1, int y1, int x2, int y2, bool dashed);
    // The picture's drawing, shared with the other frame windows; its
    // layout fields follow this window's (SyncPane).
    DrawBounds paneBounds_;
    std::unique_ptr<MultorbPane> pane_;
    void SyncPane();
    int layoutDepth_ = 0;
};

} // namespace multorb
