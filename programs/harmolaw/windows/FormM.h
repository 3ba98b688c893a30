// The main window: an orbit from the top of the reference circle runs for one
// of its periods beside the reference body, which moves uniformly on the
// circle; Go runs the next revolution. The header shows the entered quantity
// (velocity, semimajor axis or period) and the other two; the Orbits menu
// opens the four experiment windows.
#pragma once

#include "HARMOLAW_GLB.h"
#include "HScrollBar.h"
#include "Layout.h"
#include "PictureBox.h"
#include "ResizingWindow.h"
#include "RunControl.h"
#include "Runs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace harmo {

// The colour slots of the main picture for a dark or a light sky.
struct MainColors {
    QColor SkyColor, TextColor, SunColor, ArrowColor, BodyTraceColor, RefTraceColor;
    QColor BodyHeadColor, RefHeadColor, BrightHeadColor, OutlineColor, MarkColor, CurveColor;
};
MainColors MainColorSlots(bool darkSky);

// The experiment windows, as the Orbits menu and the command line name them.
enum class Experiment { CommonSequential, CommonSimultaneous, ArbitrarySequential, ArbitrarySimultaneous };

class FormM : public orr::ResizingWindow {
    Q_OBJECT
public:
    explicit FormM(HARMOLAW_GLB& module);
    ~FormM() override;

    HARMOLAW_GLB& M;
    // Opens an experiment window (the program hides this window first).
    std::function<void(Experiment, int commandLine)> ShowExperiment;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton *Command_Go, *Command_Restart;
    QLabel *Label1, *Label2, *Label3, *Label4;
    orr::HScrollBar* Scroll_Speed;
    QCheckBox* Check_Background;
    QLineEdit* Text_Velocity;
    orr::HScrollBar* Scroll_Velocity;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1;
    // The header: the entered quantity's name, the other two with their values, the time.
    QLabel *Label_Title, *Label_Left, *Label_Right, *Label_Left1, *Label_Right1, *Label_Time;

    // ---- Menus ----
    QMenu* Mnu_Orbits;
    QAction *Mnu_CPseq, *Mnu_CPsim, *Mnu_ARseq, *Mnu_ARsim;
    QAction *Mnu_Velocity, *Mnu_Semiaxis, *Mnu_Period;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Traces, *Mnu_Head, *Mnu_Marks, *Mnu_Thick;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Mnu_Exit, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Help, *Menu_Exit;

    // ---- State ----
    bool TimeMarks = true, PredictedCurve = true;
    int TraceWidth = 1;
    int InputType = InputSemiaxis;
    bool EntryChanged = false;
    MainEntry Entry;               // the entry: v, v^2, a, T
    double RunPeriod = 8, RunVelocity = 1; // taken at the reset
    PeriodRun Run;
    Layout L;
    MainColors C;
    Pixel BodyNew, BodyOld, RefNew, RefOld;
    int HeadRadius = 4;
    QColor BodyHead, RefHead;
    QColor TextColor = Qt::black; // the colour the time is printed in
    int HelpContextID = 3;

    bool Running() const { return Timer1->Running(); }

    // ---- Handlers ----
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    void Timer1_Timer();
    void Check_Background_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Traces_Click();
    void Mnu_Head_Click();
    void Mnu_Marks_Click();
    void Mnu_Thick_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Orbits_Open();
    // Input.
    void Mnu_Input_Click(int kind);
    void Scroll_Velocity_Change();
    void Text_Velocity_Change();
    void Text_Velocity_LostFocus();

    // ---- Procedures ----
    void ReDraw();
    void ResetOrbit();
    void AdvanceAnimation();
    void SetColors();
    void DrawHeads();
    void PaintHeader(int kind);
    void PrintTime();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void SizePicture();
    void DrawStars();
    void DrawSun();
    void DrawPredictedCurves();
    void SetHeadStyle();
    void TimeMark();
    void MoveBodies();
    void EndOfRevolution();
    void Head(Pixel at, const QColor& fill);
    void Outline(Pixel at);
    Pixel BodyPixel() const;
    StartState Start() const;
    void ShowEntry(int kind, const char* velocityPattern, const char* semiaxisPattern, const char* periodPattern);

    bool keepEntry_ = false; // the bar is moved to a typed value: the entry stays
};

} // namespace harmo
