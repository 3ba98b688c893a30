// The main window of the double star: the run buttons, the speed bar and the
// read-outs above the picture; the picture drawn into a hidden back buffer
// (Picture1) and shown by copying it onto the visible picture (Picture3);
// the settings panel over the picture; the menus and the context menu. The
// window draws what the module computes, on the screen and, while a figure
// is recorded, on the printer page as well.
#pragma once

#include "DBL_GLB.h"
#include "HScrollBar.h"
#include "NumericField.h"
#include "PictureBox.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace dbl {

class Form_Rel;

// The colour slots of the pictures, for a dark or a light sky.
struct SkySlots {
    QColor SkyColor, ForeColor, BrightColor, Trace1Color, Trace2Color, ArrowColor;
    QColor Star1Color, Star2Color, OutlineColor, CmColor, LinkColor;
};
SkySlots ColorSlots(bool darkSky);

class Form1 : public orr::ResizingWindow, private TickSink {
    Q_OBJECT
public:
    Form1(DBL_GLB& module, printjob::PrintHooks& hooks);
    ~Form1() override;

    DBL_GLB& M;
    printjob::PrintHooks& Hooks;
    Form_Rel* Rel = nullptr; // the relative-motion window

    // ---- Controls ----
    QWidget* Surface;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    orr::HScrollBar* Scroll_Speed;
    QLabel *Label_Slow, *Label_Fast;
    QLabel *Label_Mass, *Label_ratio, *Label_Velocity, *Label_vel, *Label12, *Label_center, *Label13, *Label_angle;
    QLabel *Label4, *Label_time;
    orr::PictureBox* Picture1; // the back buffer, hidden
    orr::PictureBox* Picture3; // the visible picture
    orr::RunControl* Timer1;   // Running, the Go caption and the timer

    // The settings panel.
    QFrame* Panel_Settings;
    QLineEdit *Text_Mass, *Text_Velocity, *Text_Velcen, *Text_Angle;
    orr::HScrollBar *Scroll_Mass, *Scroll_Velocity, *Scroll_Velcen, *Scroll_Angle;
    orr::NumericField *MassField, *VelocityField, *VelcenField, *AngleField;
    QRadioButton *Option_Center, *Option_Arbitrary;
    QPushButton *Command_Ok, *Command_Default;

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Input;
    QAction *Mnu_Center, *Mnu_Marks, *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Head, *Mnu_Traces, *Mnu_Thick;
    QAction *Mnu_Center2, *Mnu_Frame1, *Mnu_Frame2;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Input, *Menu_Exit;

    // ---- Window state ----
    bool TimeMarks = true, TracesOn = true, PredictedCurve = true, BrightHead = false;
    bool StarsOn = true, DarkSky = true;
    int TraceWidth = 1;
    int Head1Radius = 8, Head2Radius = 8;
    QColor Head1Color, Head2Color;
    SkySlots C;
    int HelpContextID = 7;

    // The Print item's hand-over to the print-job dialog, after the item has
    // closed the settings panel (set by whoever hosts the dialog).
    std::function<void()> PrintJob;
    // The page the figure is recorded on: the printer.
    orr::Canvas* PrintPage;

    bool Running() const { return Timer1->Running(); }
    bool PanelShown() const { return !Panel_Settings->isHidden(); }

    // ---- Handlers ----
    // The start-up: options and inputs, place and size, the command line
    // (1 the moving frame, 2 the frame of m, 3 both), the window shown and
    // the run reset to wait for the user.
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Ok_Click();
    void Command_Default_Click();
    // The restart hook: the print-job dialog and the relative-motion window
    // reset the run through it.
    void Picture2_GotFocus() { Command_Restart_Click(); }
    void Timer1_Timer();
    void Mnu_Input_Click();
    void Mnu_Center_Click();
    void Mnu_Marks_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Head_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Option_Center_Click();
    void Option_Arbitrary_Click();
    void Mnu_Frame1_Click();
    void Mnu_Frame2_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();
    void Picture3_MouseUp(Qt::MouseButton button);

    // ---- Procedures ----
    void SetDefaultInputs();
    void ShowParameters();
    void SetColors();
    void ComputeLayout();
    void ComputeRelLayout();
    void DrawStars();
    void RedrawAll();
    void SetInitialState();
    void DrawAxes();
    void DrawPredictedCurves();
    void CopyBackBuffer();
    void AdvanceAnimation();
    // The moving elements: the first start of a run and the end of a run.
    void FirstStart();
    void EndOfRun();
    // The settings panel: shown, or hidden after the value being typed has
    // been checked, so that a reset never works with a refused value.
    void ShowPanel();
    void HidePanel();

    // The picture of the relative motion, while it is shown.
    orr::PictureBox* RelPicture() const;

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The tick's calls.
    void TimeMark() override;
    void PlaceStars() override;

    void buildControls();
    void buildPanel();
    void buildMenus();
    QAction* addOption(QMenu* menu, const QString& caption, bool checked, void (Form1::*handler)());
    void ShowFrameWindow(bool frameOfm);
    void SizePictures();

    // The moving elements' pieces.
    void Disc(orr::Canvas& c, Cell at, int star, const QColor& fill);
    void Head(orr::Canvas& c, Cell at, int star);
    // A moving head is drawn whole over whatever lies under it (its own time
    // marks, of its own colour, included) and taken away by putting back the
    // pixels it covered; the heads of a picture go in the reverse order.
    void ShowHead(orr::PictureBox& pic, Cell at, int star);
    void HideHeads(orr::PictureBox& pic);
    void Ring(orr::Canvas& c, Cell at, int star);
    void CmMarker(orr::Canvas& c, Cell at);
    void Link(orr::Canvas& c, Cell a, Cell b, int width);
    // The relative picture's stars and their joining line at their current
    // places, drawn for good (a reset and the end of a run).
    void DrawRelStars();
    // The relative picture's moving and fixed stars (1 = m, 2 = M).
    int MovingRelStar() const { return M.FrameOfm ? 2 : 1; }
    Cell RelCell(const Cells& c, int star) const { return star == 1 ? c.RelStar1 : c.RelStar2; }

    // The widths the moving joining lines were drawn with, so that they are
    // erased with the same width when "Thick Curves" changed meanwhile.
    int linkWidth_ = 1, relLinkWidth_ = 1;
    struct HeadUnder {
        orr::PictureBox* pic = nullptr; // null: a free slot
        int order = 0;
        orr::PictureBox::Saved saved;
    };
    std::vector<HeadUnder> headsUnder_;
    int headOrder_ = 0;
};

} // namespace dbl
