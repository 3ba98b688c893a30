// A multorb display window of the centre-of-mass or geocentric frame, or of
// two frames side by side (heliocentric and centre of mass, heliocentric and
// geocentric, centre of mass and geocentric). The run control, options,
// time marks, Change Step, Reverse, the View menu, help and the hook are
// the heliocentric window's; the pictures are MultorbPanes, laid out,
// zoomed, ticked and redrawn together. What differs between the five
// windows is the table ViewDesign.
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
#include <vector>

namespace multorb {

enum class PrintItem { None, Print, Message };

struct ViewDesign {
    int FrameCode = 3;
    QString Caption;
    std::vector<PaneKind> Panes; // first, then second
    int Lead = 0;                // the pane whose scale sizes the star
    PrintItem Print = PrintItem::Print;
    bool Sounds = true;
    bool Bold = true; // the pictures' font
    QString StartPause = QStringLiteral("Start / Pause");
    // (caption, frame code) of the View menu; code 0 is a separator.
    std::vector<std::pair<QString, int>> ViewItems;
    // Placement on the first activation, fractions of the screen.
    double Left = 0.05, Top = 0.05, Width = 0.6, Height = 0.9;
    // The redraw order of the activation and Restart (pane indices).
    std::vector<int> RedrawOrder{0, 1};
    // The star's start mark in a geocentric pane.
    bool GeoStarStartMark = true;
    // Star-symbol sizes after a zoom of a two-pane window: rule 'A' or 'B'
    // for Zoom In without a rectangle, for a rectangle in the lead pane and
    // for one in the other pane.
    char InRule = 'A', RectLeadRule = 'A', RectOtherRule = 'A';
};

ViewDesign CenterDesign();
ViewDesign GeoDesign();
ViewDesign HelCenDesign();
ViewDesign HelGeoDesign();
ViewDesign CenGeoDesign();

class MultorbView : public QWidget {
    Q_OBJECT
public:
    MultorbView(MULTORB& module, ViewDesign design, QWidget* parent = nullptr);
    ~MultorbView() override;

    MULTORB& M;
    const ViewDesign Design;

    // ---- What the window asks of the program ----
    std::function<void()> ShowExamples, ShowInput, ExitProgram, ShowAbout, ShowFrameWindow;
    // Opens the print job for this window's frame.
    std::function<void()> ShowPrintJob;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton *Command_Go, *Command_Restart, *Command_Erase;
    QLabel *Label1, *Label2, *Label3, *Label_Years;
    orr::HScrollBar* Scroll_Speed;
    orr::PictureBox* Picture1; // the hook
    std::vector<orr::frames::PanePicture*> Pictures;
    std::vector<std::unique_ptr<MultorbPane>> Panes;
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

    // ---- Window fields ----
    bool Placed = false;
    DrawBounds Bounds;
    int PicWidth = 0, PicHeight = 0;
    bool DrawingBox = false, MovingBox = false, WasRunning = false;
    int BoxWidth = 0, BoxHeight = 0, LastMouseX = 0, LastMouseY = 0, GrabX = 0, GrabY = 0;
    int HelpContextID = 9;
    QString LastMessage;

    bool Running() const;
    bool TwoPanes() const { return Panes.size() == 2; }
    MultorbPane& Pane(int i) { return *Panes[size_t(i)]; }
    // The pane of a frame kind, or null.
    MultorbPane* PaneOf(PaneKind kind);
    bool HasGeo() const;

    // ---- Start-up ----
    void Form_Load();

    // ---- Handlers ----
    void Form_Activate();
    void Form_Resize();
    void hook();
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Erase_Click();
    void Timer1_Timer();
    void Mnu_Print_Click();
    void Mnu_Examples_Click();
    void Mnu_Input_Click();
    void Mnu_View_Click();
    void SwitchTo(int frameCode);
    void Mnu_Marks_Click(int marks);
    void Mnu_Increase_Click();
    void Mnu_Decrease_Click();
    void Mnu_Reverse_Click();
    void Mnu_Dark_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_In_Click();
    void Mnu_Out_Click();
    void Mnu_Rescale_Click();
    void Picture_MouseDown(int pane, Qt::MouseButton button, double x, double y);
    void Picture_MouseMove(int pane, Qt::MouseButtons buttons, double x, double y);
    void Picture_MouseUp(int pane, Qt::MouseButton button, double x, double y);
    void Picture_DblClick(int pane);

    // ---- Procedures ----
    void Pause();
    void AdvanceAnimation();
    void ComputeLayout();
    // Stars and the full redraw of every pane, with one common star field
    // (`common`) or a field of its own in each pane when the scales differ.
    void RedrawAll(bool commonField);
    void RedrawScene(int pane);
    void EraseZoomBox(int pane);
    void ApplyPictureColors();
    // The frame coordinates the panes need.
    void ComputeFrames();

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void buildControls();
    void buildMenus();
    void SizePictures();
    void TakeUpChecks();
    void MergerAftermath();
    // The run stopped without a tick (no planet 1 to measure from).
    void QuietStop();
    void LayoutSingle();
    void LayoutTwo();
    void SetFractions(const MultorbPane& p);
    void ZoomPaneTo(int pane, bool lead);
    void ZoomAll(float f, bool in);
    void XorBoxOutline(MultorbPane& p, int x1, int y1, int x2, int y2, bool dashed);
    int layoutDepth_ = 0;
};

} // namespace multorb
