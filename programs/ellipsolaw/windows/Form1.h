// The main window of Kepler's first law: the orbit-type list, the
// initial-velocity field with its bar, Go, Restart, the speed bar and the
// background box above two pictures of one size: the orbit (Picture1) and
// the two distances of each mark as bars along a time axis with the graph of
// one distance (Picture2). The window draws what the module computes, on the
// screen and, while an elliptic figure is recorded, on the printer page.
#pragma once

#include "ELLIPSOLAW_GLB.h"
#include "HScrollBar.h"
#include "PictureBox.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace ellipso {

// The colour slots of the pictures, for a dark or a light sky.
struct SkySlots {
    QColor Back, Fore;
    QColor HeadColor, TraceColor, SunColor, TextColor, PlanetColor, PlanetRimColor;
    QColor RadiusColor, SecondRadiusColor, CurveColor;
};
SkySlots ColorSlots(bool darkSky);

// The texts of each orbit type: the label over the bars, the closing
// sentence, the range message of the velocity field and the explanation.
QString AdditionCaption(int orbitType);
QString ClosingSentence(int orbitType);
QString VelocityMessage(int orbitType);
QString BriefExplanation(int orbitType);

class Form1 : public orr::ResizingWindow, private TickSink {
    Q_OBJECT
public:
    Form1(ELLIPSOLAW_GLB& module, printjob::PrintHooks& hooks);
    ~Form1() override;

    ELLIPSOLAW_GLB& M;
    printjob::PrintHooks& Hooks;

    // ---- Controls ----
    QWidget* Surface;
    QComboBox* Combo1;
    QLabel* Label4;
    QLineEdit* Text_Velocity;
    orr::HScrollBar* Scroll_Velocity;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    QLabel *Label1, *Label2, *Label3, *Label5, *Label_addition;
    orr::HScrollBar* Scroll_Speed;
    QCheckBox* Check_Background;
    orr::PictureBox* Picture1; // the orbit
    orr::PictureBox* Picture2; // the bars and the graph
    orr::RunControl* Timer1;   // Running, the Go caption and the timer

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Thick;
    QAction *Mnu_How, *Mnu_Brief, *Mnu_Physics, *Mnu_About, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Erase, *Menu_Exit;

    // ---- Window state ----
    int OrbitType = Ellipse;
    bool DarkSky = true, StarsOn = true, PredictedCurve = true;
    int TraceWidth = 2;
    SkySlots C;
    int HelpContextID = 1;

    // The print-job dialog's entry ("&Print ..."), and the end of a figure
    // or data file being recorded (both set by whoever hosts the dialog).
    std::function<void()> PrintJob;
    std::function<void()> EndRecording;
    // Whether the dialog's Begin may start a figure: only for the ellipse.
    std::function<void(bool)> PrintOffered;
    // The page the figure is recorded on: the printer.
    orr::Canvas* PrintPage;

    bool Running() const { return Timer1->Running(); }

    // ---- Handlers ----
    // The start-up: options, the orbit-type list, the velocity 1.2, place and
    // size, the run set up; a command line 0, 1 or 2 chooses the type.
    void Form_Load(const QString& commandLine);
    void Combo1_Click(int index);
    void Scroll_Velocity_Change();
    // The leave check of the velocity field; false when the value was
    // refused (reported, set to the nearer bound).
    bool Text_Velocity_LostFocus();
    void Command_Go_Click();
    void Command_Restart_Click();
    void Check_Background_Click();
    void Timer1_Timer();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Thick_Click();
    void Mnu_How_Click();
    void Mnu_Brief_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();
    void Menu_Erase_Click();
    // The restart hook of the print-job dialog: the run set up again.
    void Picture3_GotFocus() { InitOrbit(); }

    // ---- Procedures ----
    void InitOrbit();
    void SetColors();
    void DrawStars();
    void DrawScene();
    void DrawPredictedCurve();
    // The mark at the body's place: disc, lines to both foci (or to the
    // directrix), arrowhead, and its bars; on paper too while recording.
    void DrawMark();
    // The mark's bars in the right-hand picture.
    void DrawBars();
    // One tick of the run, whatever the type.
    void Tick();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The tick's calls.
    void Called() override;
    void GraphStepped(std::pair<float, int> from, std::pair<float, int> printFrom) override;
    void Marked() override;
    void SecondLegStarted() override {}
    void Completed() override;

    void buildControls();
    void buildMenus();
    void SizePictures();
    void PlaceAdditionLabel();
    bool velocityKey(QKeyEvent* k);
    double TypedVelocity() const;
    bool recording() const { return Hooks.Printing && M.HasPrintGeometry; }

    bool checking_ = false;
    bool checkPending_ = false;
};

} // namespace ellipso
