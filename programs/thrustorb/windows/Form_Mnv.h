// The main window of the maneuvering probe: the run buttons, the store and
// reproduce options, the reference options, the four push buttons, the clock
// read-out and the speed bar above the picture; the input panel with the
// timetable over the picture; the printing frame; the menus and the context
// menu. The window draws what the module computes.
#pragma once

#include "HScrollBar.h"
#include "PictureBox.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"
#include "THRUSTORB2.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace printjob {
class PrintSet;
}

namespace thr {

class Form_Rel;

// The colour set of both pictures, for a dark or a light sky.
struct ColorSet {
    QColor Back, Text, ProbeTrace, BrightProbe, BrightStation, NewVelocity, PlanetFill, Outline;
    QColor PlainProbe, PlainStation, ProbeOutline, ProbeMark, StationMark, Curve;
};
ColorSet MakeColorSet(bool darkSky);

// The sizes of the heads and arrows, shared by both pictures.
struct HeadSizes {
    int StationRadius = 8, ProbeRadius = 6;     // full radii
    int DrawnStation = 8, DrawnProbe = 6;       // as drawn (smaller with Bright Head)
    float ArrowScale = 100;
    int HL = 12, HW = 4;
};

class Form_Mnv : public orr::ResizingWindow, private ImpulseListener {
    Q_OBJECT
public:
    Form_Mnv(THRUSTORB2& module, printjob::PrintHooks& hooks);
    ~Form_Mnv() override;

    THRUSTORB2& M;
    printjob::PrintHooks& Hooks;
    Form_Rel* Rel = nullptr;
    printjob::PrintSet* PrintJob = nullptr;
    bool PrintJobPlaced = false; // the dialog took its place at its first showing
    // "&Examples": shows the example library (set by the program).
    std::function<void()> ShowExamples;
    std::function<bool()> ExamplesVisible;
    // The end of the program: the example library's unload first.
    std::function<void()> EndProgram;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton *Command_Go, *Command_Restart, *Command_Erase;
    QGroupBox* Frame_Mode;
    QRadioButton *Option_Store, *Option_Reproduce;
    QGroupBox* Frame_Orientation;
    QRadioButton *Option_Velocity, *Option_Space;
    QPushButton* Command_Push[4];
    QLabel *Label_TimeCaption, *Label_time;
    orr::HScrollBar* Scroll_Speed;
    QLabel *Label_Slow, *Label_Fast;
    QGroupBox* Frame_Printing;
    QPushButton *Command_Begin, *Command_Cancel;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1;

    // The input panel.
    QFrame* Panel_Settings = nullptr;
    QLineEdit *Text_Height = nullptr, *Text_MaxHeight = nullptr, *Text_Velocity = nullptr, *Text_Time = nullptr,
              *Text_Atmosphere = nullptr, *Text_Resistance = nullptr;
    orr::HScrollBar *Scroll_Height, *Scroll_MaxHeight, *Scroll_Velocity, *Scroll_Atmosphere, *Scroll_Resistance;
    QLabel *Label_Height, *Label_MaxHeight, *Label_Velocity, *Label_Atmosphere;
    QRadioButton *Option_Natural, *Option_SI;
    QRadioButton* Option_Direction[4];
    QLabel* Label10 = nullptr;
    QListWidget* List1;
    QPushButton *Command_Ok, *Command_Add, *Command_Remove, *Command_Clear, *Command_Default;

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Examples, *Mnu_Input, *Mnu_Close;
    QAction *Mnu_Rescale, *Mnu_Out, *Mnu_In, *Mnu_RelGlobal, *Mnu_RelLocal;
    QAction *Mnu_Curve, *Mnu_Marks, *Mnu_Dark, *Mnu_Stars, *Mnu_Head, *Mnu_Traces, *Mnu_Thick, *Mnu_Sounds;
    QAction *Mnu_How, *Mnu_Physics, *mnu_About;
    QMenu* Menu_Context;

    // ---- Window state ----
    bool DarkSky = true, StarsOn = true, TracesOn = true, SoundsOn = true;
    int TraceWidth = 1;
    bool SettingsChanged = false;
    ColorSet C;
    HeadSizes S;
    // The picture's geometry.
    int W = 1, H = 1;
    float ViewScale = 100, CenterX = 0, CenterY = 0;
    int DialR = 10, DialX = 0, DialY = 0;
    QPoint HandEnd, OldHandEnd;
    QPoint ProbeNow, ProbeOld, StationNow, StationOld;
    QColor DrawnProbeFill, DrawnStationFill;
    QString NextManeuverText;
    // The printed stretch.
    int32_t PrintStartStep = 0, PrintEndStep = 0;

    bool Running() const { return Timer1->Running(); }
    bool PanelShown() const { return !Panel_Settings->isHidden(); }
    QPoint Pixel(double x, double y) const;

    // ---- Start-up and handlers ----
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Erase_Click();
    void Command_Push_Click(int index);
    void Timer1_Timer();
    void Option_Store_Click();
    void Option_Reproduce_Click();
    void Option_Space_Click();
    void Option_Velocity_Click();
    void Mnu_Input_Click();
    void Mnu_Rescale_Click();
    void Mnu_Out_Click();
    void Mnu_In_Click();
    void Mnu_RelGlobal_Click();
    void Mnu_RelLocal_Click();
    void Mnu_Curve_Click();
    void Mnu_Marks_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Head_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Mnu_Sounds_Click();
    void Mnu_Examples_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void mnu_About_Click();
    void Mnu_Exit_Click();
    void Mnu_Print_Click();
    // The focus hook: the example library and the print dialog make the
    // window act through it.
    void Picture2_GotFocus();
    void Command_Begin_Click();
    void Command_Cancel_Click();

    // The panel.
    void Command_Ok_Click();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Clear_Click();
    void Command_Default_Click();
    void List1_Click();
    void List1_DblClick();
    void Label10_Click();
    void Text_Time_LostFocus();
    void Units_Click();
    // A number box left (or Enter): the range check. False when refused.
    bool Box_LostFocus(QLineEdit* box);

    // ---- Procedures ----
    void LoadDefaultManeuvers();
    void ResetSimulation();
    void FillSettingsPanel();
    void FillManeuverList();
    void ShowNextManeuver();
    void ShowTime();
    void SetColors();
    void SetHeads();
    void MeasurePicture();
    void ComputeDefaultScale();
    void ComputeRescale();
    void DrawStarField(orr::PictureBox& p);
    void DrawPlanet();
    void RedrawScene();
    void RedrawRelative();
    void MoveBodies();
    void DrawVelocityArrow(double vx, double vy, const QColor& colour);
    void DrawPredictedCurve();
    void AdvanceAnimation();
    void ShowPanel();
    void HidePanel() { Panel_Settings->hide(); }
    void SetReproduce(bool on);
    void ShowReference();
    // The heads of the probe and the station (and their rings), drawn in
    // exclusive-or: a second drawing erases them.
    void Heads(const QPoint& probe, const QPoint& station);
    void EndMessage(const QString& text);

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BeforeImpulse() override;
    void AfterImpulse() override;
    void buildControls();
    void buildPanel();
    void buildMenus();
    void sizePicture();
    void drawTrace(orr::PictureBox& p, const std::vector<float>& xs, const std::vector<float>& ys, bool relative);
    void timeMarks();
    void finalHeads();
    void clockHand();
    void printTrajectory();
    // The panel's boxes.
    void boxChanged(QLineEdit* box);
    void barChanged(orr::HScrollBar* bar);
    void writeBox(QLineEdit* box, double value, const char* pattern);
    void renewSideLabels();
    int16_t panelDirection() const;

    bool filling_ = false;
};

} // namespace thr
