// The main window of the precessing satellite: the run buttons, the speed
// bar and the read-outs above the picture; the picture, which keeps its
// drawing, with the settings panel over it; the menus and the context menu.
// The window draws what the module computes: the planet, the apsidal
// circles, the moving head and its trace, the time marks and the reference
// curves, on the screen and, while a figure is recorded, on the page.
#pragma once

#include "HScrollBar.h"
#include "NumericField.h"
#include "PictureBox.h"
#include "PREC_GLB.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace printjob {
class PrintSet;
}

namespace prec {

// The colour slots of the picture, for a dark or a light sky.
struct ColorSlots {
    QColor Background, PictureText, Trace, MarkOutline, MarkFill, KeplerCurve, OsculatingEllipse;
    QColor HeadBright, HeadDim, HeadOutline, Planet, ArrowFill;
};
ColorSlots SetColorSlots(bool darkSky);

class Form1 : public orr::ResizingWindow, private TickSink {
    Q_OBJECT
public:
    Form1(PREC_GLB& module, printjob::PrintHooks& hooks);
    ~Form1() override;

    PREC_GLB& M;
    printjob::PrintHooks& Hooks;
    // The print-job dialog, set by the program that holds it.
    printjob::PrintSet* PrintDialog = nullptr;
    // The page a figure is recorded on: the printer.
    orr::Canvas* PrintPage;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    orr::HScrollBar* Scroll_Speed;
    QLabel *Label_Slow, *Label_Fast, *Label_TimeCaption, *Label_time;
    QLabel *Label_Oblateness, *Label_mind, *Label_maxd, *Label_velocity;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1;

    // The settings panel.
    QGroupBox* Panel_Settings;
    QLineEdit *Text_Oblat, *Text_Distance, *Text_Velocity;
    orr::HScrollBar *Scroll_Oblat, *Scroll_Distance, *Scroll_Velocity;
    orr::NumericField *OblatField, *DistanceField, *VelocityField;
    QLabel *Label_circ, *Label_esc, *Label_min, *Label_MinCaption;
    QLabel *Label_MinDist, *Label_MaxDist;
    QPushButton *Command_Ok, *Command_Default, *Command_Help;

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Input;
    QMenu *Mnu_Options, *Mnu_Zoom, *Mnu_Examples;
    QAction *Mnu_Marks, *Mnu_Unperturbed, *Mnu_Osculating, *Mnu_Dark, *Mnu_Stars, *Mnu_Head, *Mnu_Thick;
    QAction *Mnu_ZoomOut, *Mnu_ZoomIn, *Mnu_Rescale;
    QAction *Mnu_Spherical, *Mnu_Oblate, *Mnu_Dilate, *Mnu_ClosedOblate, *Mnu_ClosedProlate;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Erase, *Menu_Input, *Menu_Exit;

    // ---- Window state ----
    bool DarkSky = true, StarsOn = true, PredictedCurve = true, OsculatingOn = false;
    bool TimeMarks = true, BrightHead = true;
    int TraceWidth = 1;
    bool PanelClosed = true;
    ColorSlots C;
    QColor HeadFill;
    int HelpContextID = 6;

    bool Running() const { return Timer1->Running(); }
    bool PanelShown() const { return !Panel_Settings->isHidden(); }

    // ---- Handlers ----
    // The start-up: options, the default inputs, place and size, the command
    // line (1 to 4 pick a built-in case), then Restart: the run waits.
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    // The print-job dialog's hook: while a figure is recorded it restarts
    // the run, whose redraw puts the figure's base on the page.
    void Command_Go_GotFocus();
    void Command_Ok_Click();
    void Command_Default_Click();
    void Timer1_Timer();
    void Mnu_Input_Click();
    void Mnu_Example_Click(Example e);
    void Mnu_Examples_Open();
    void Mnu_Zoom_Open();
    void Mnu_ZoomOut_Click();
    void Mnu_ZoomIn_Click();
    void Mnu_Rescale_Click();
    void Mnu_Marks_Click();
    void Mnu_Unperturbed_Click();
    void Mnu_Osculating_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Head_Click();
    void Mnu_Thick_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();

    // ---- Procedures ----
    void SetDefaultInputs();
    void ComputeCharacteristicVelocities();
    // The panel's apsis labels for the typed velocity.
    void ShowPanelApsides();
    void SetColors();
    // The layout of the inputs, or (runInputs) of the run on the picture.
    void ComputeLayout(bool runInputs = false);
    void SetInitialState();
    void DrawStars();
    void RedrawAll();
    void AdvanceAnimation();
    void DrawUnperturbedCurve();
    void DrawOsculatingEllipse();
    void DrawOsculatingOrbit();
    void DrawResumeMark();
    // A hidden print-job dialog is shown and its figure or data file ended.
    void EndPrintJobOfHiddenDialog();
    // The settings panel shown, or hidden after the box being typed in has
    // been judged.
    void ShowPanel();
    void HidePanel();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void TimeMark() override;
    void MoveBodies() override;

    void buildControls();
    void buildPanel();
    void buildMenus();
    void SizePicture();
    void ShowReadOuts();
    void PauseWithoutDrawing();
    void ResetRun();

    // The moving head and its pieces.
    void Head(Cell at);
    void Ring(Cell at);
    void MarkDisc(Cell at);
    void DrawAxes();
};

} // namespace prec
