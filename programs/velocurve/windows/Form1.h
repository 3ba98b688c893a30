// The one main window of the hodograph: the orbit type, the initial velocity
// with its bar, Go and Restart, the speed bar and the background box above
// two pictures, the orbit on the left and velocity space on the right; the
// menus and the context menu. The window draws what the module computes, on
// the screen and, while a figure is recorded, on the printer page as well.
#pragma once

#include "HScrollBar.h"
#include "PictureBox.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"
#include "VELOCURVE_GLB.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace velo {

// The colour slots of the pictures, for a dark or a light background.
struct ColorSlots {
    QColor SkyColor, HeadColor, OrbitTraceColor, HodoTraceColor, SunColor, SunLineColor;
    QColor BodyFillColor, BodyLineColor, ArrowColor, CurveColor, TextColor;
};
ColorSlots SlotsFor(bool darkSky);

class Form1 : public orr::ResizingWindow, private RunSink {
    Q_OBJECT
public:
    Form1(VELOCURVE_GLB& module, printjob::PrintHooks& hooks);
    ~Form1() override;

    VELOCURVE_GLB& M;
    printjob::PrintHooks& Hooks;

    // ---- Controls ----
    QWidget* Surface;
    QComboBox* Combo1;
    QLabel* Label4;
    QLineEdit* Text_Velocity;
    orr::HScrollBar* Scroll_Velocity;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    orr::HScrollBar* Scroll_Speed;
    QLabel *Label_Slow, *Label_Fast, *Label_Background;
    QCheckBox* Check_Background;
    QLabel *Label5, *Label6;
    orr::PictureBox* Picture1; // the orbit
    orr::PictureBox* Picture2; // velocity space
    QLabel* Image1;            // the picture of the attracting body
    QLabel* Label7;            // the closing statement
    orr::RunControl* Timer1;

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Thick;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Exit;

    // ---- Window state ----
    bool DarkSky = true, StarsOn = true, PredictedCurve = true;
    int TraceWidth = 2;
    ColorSlots C;
    double SavedVelocity = 1.2;
    int HelpContextID = 4;

    // The print-job dialog: "&Print ... " shows it (ready for a new
    // figure); EndFigure ends the figure being recorded or the data file.
    std::function<void()> PrintJob;
    std::function<void()> EndFigure;
    // The page a figure is recorded on: the printer.
    orr::Canvas* PrintPage;

    bool Running() const { return Timer1->Running(); }

    // ---- Handlers ----
    // The start-up: options, the window's place and size, the start picture,
    // and the command line (0, 1, 2: the orbit type); the run waits for Go.
    void Form_Load(const QString& commandLine);
    void Combo1_Click();
    void Text_Velocity_GotFocus();
    // True when the key goes into the box (a point in a comma locale as the
    // comma).
    bool Text_Velocity_KeyPress(QChar key);
    void Text_Velocity_Change();
    void Text_Velocity_LostFocus();
    void Scroll_Velocity_Change();
    void Command_Go_Click();
    void Command_Restart_Click();
    // The print dialog's hook: while a figure is recorded, the run starts
    // again from its start point, on the page as well, and runs.
    void Command_Go_GotFocus();
    void Timer1_Timer();
    void Check_Background_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Thick_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();

    // ---- Procedures ----
    void SetColors();
    void InitOrbit();
    void DrawStars();
    void DrawScene();
    void DrawPredictedCurve();
    // One tick of the running run.
    void AdvanceAnimation();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The tick's drawing.
    void InstantStartArrow() override;
    void AfterCall() override;
    void MoveArrow() override;
    void Mark() override;
    void LegSwitched() override;
    void RunEnded() override;

    void buildControls();
    void buildMenus();
    QAction* addOption(QMenu* menu, const QString& caption, void (Form1::*handler)());
    void SizePictures();
    void drawArrow(orr::PictureBox& pic, const Arrow& a, const QColor& c);
    void drawArrows(const ArrowPair& a, const QColor& c);
    void markCircle();
    void closingAxesAndTrails(bool velocityAxis);
    void asymptoticVelocities();
    void showClosingStatement(const QString& text);
    // The velocity bar and box show v (the bar's change writes the box).
    void showVelocity(double v, const char* pattern);
};

} // namespace velo
