// The main window of the missiles: the run buttons, the speed bar and the
// time read-out above the picture; the picture (planet, atmosphere, dial,
// launches, traces, the predicted curves and the family's envelope); the
// input panel over the picture with the six parameter fields, the units,
// the launch list and its buttons; the menus and the context menu. While a
// figure is recorded every element is drawn on the printer page as well,
// and while a data file is open every step of a flight writes a row.
#pragma once

#include "HScrollBar.h"
#include "MIS_AIR1.h"
#include "NumericField.h"
#include "PictureBox.h"
#include "PrintHooks.h"
#include "ResizingWindow.h"
#include "RunControl.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace mis {

class Form_Zoom;

// The colour slots of the pictures, for a dark or a light sky.
struct SkySlots {
    QColor Back, Text, BrightHead, Trace[5], PlanetFill, PlanetOutline, DimHead, Outline, TimeMark, Arrow, Radius,
        Predicted, Dial;
};
SkySlots ColorSlots(bool darkSky);

// A pixel.
struct Pix {
    int X = 0, Y = 0;
};

class Form1 : public orr::ResizingWindow, private RunSink {
    Q_OBJECT
public:
    Form1(MIS_AIR1& module, printjob::PrintHooks& hooks);
    ~Form1() override;

    MIS_AIR1& M;
    printjob::PrintHooks& Hooks;
    Form_Zoom* Zoom = nullptr;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    orr::HScrollBar* Scroll_Speed;
    QLabel *Label_Slow, *Label_Fast, *Label_TimeCaption, *Label_time;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1;

    // The input panel.
    QFrame* Panel_Settings;
    QLineEdit *Text_Lattitude, *Text_Height, *Text_Velocity, *Text_Angle, *Text_Resistance, *Text_Atmosphere;
    orr::HScrollBar *Scroll_Lattitude, *Scroll_Height, *Scroll_Velocity, *Scroll_Angle, *Scroll_Resistance,
        *Scroll_Atmosphere;
    orr::NumericField *LatitudeField = nullptr, *HeightField = nullptr, *VelocityField = nullptr, *AngleField = nullptr,
                      *ResistanceField = nullptr, *AtmosphereField = nullptr;
    QLabel *Label_Height, *Label_Velocity, *Label_Atmosphere;
    QLabel *Label_Major, *Label_Perigee, *Label_Apogee, *Label_Period, *Label_PeriodUnits;
    QRadioButton *Option_Natural, *Option_SI;
    QCheckBox *Check_Sequential, *Check_Autoscaling;
    QListWidget* List1;
    QPushButton *Command_Ok, *Command_Add, *Command_Remove, *Command_Rescale, *Command_Default;

    // ---- Menus ----
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Examples, *Mnu_Input;
    QAction *Mnu_Autoscale, *Mnu_Simultaneous, *Mnu_Marks, *Mnu_Stars, *Mnu_Theor, *Mnu_Traces, *Mnu_Sounds;
    QAction *Mnu_Dark, *Mnu_Head, *Mnu_Thick, *Mnu_AutoLaunch, *Mnu_Zoom;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Menu_Exit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Examples, *Menu_Input, *Menu_Zoom, *Menu_ExitItem;

    // ---- Window state ----
    bool DarkSky = true, StarsOn = true, TracesOn = true, SoundsOn = false, AutoLaunch = false;
    bool InputChanged = true;
    int TraceWidth = 1;
    int HelpContextID = 5;
    SkySlots C;
    // The command line the program was started with (an example number).
    QString CommandLine;

    // Hand-overs to the print-job dialog and the example library (set by
    // whoever hosts them).
    std::function<void()> PrintJob;         // shows the dialog for recording
    std::function<void()> ShowExamples;     // shows the example library
    std::function<void()> UnloadExamples;   // before the program ends
    // Restart while a figure or a data file is made and the dialog is
    // hidden: the dialog is shown and ends the picture.
    std::function<void()> EndHiddenPicture;
    orr::Canvas* PrintPage;

    bool Running() const { return Timer1->Running(); }
    bool PanelShown() const { return !Panel_Settings->isHidden(); }
    // The input panel's size, and the smallest window that shows it whole
    // (twips, the window's frame included).
    static constexpr long PanelWidth = 5100, PanelHeight = 6600;
    static constexpr long InputWindowWidth = 5505, InputWindowHeight = 8055;

    // ---- Handlers ----
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Ok_Click();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Default_Click();
    void Command_Rescale_Click();
    void Check_Autoscaling_Click();
    void Check_Sequential_Click();
    void Option_Units_Click();
    void List1_Click();
    // The restart hook of the example library and the print-job dialog.
    void Picture2_GotFocus();
    // The zoom window's hook.
    void Picture3_GotFocus();
    void Timer1_Timer();
    void Mnu_Examples_Click();
    void Mnu_Input_Click();
    void Mnu_Autoscale_Click();
    void Mnu_Simultaneous_Click();
    void Mnu_Dark_Click();
    void Mnu_Head_Click();
    void Mnu_AutoLaunch_Click();
    void Mnu_Zoom_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();
    void ExitProgram();

    // ---- Procedures ----
    void SetColors();
    void ComputeLayout();
    void ComputeZoomScale();
    void DrawStars();
    void RedrawScene();
    void PrepareLaunch();
    void PrepareAllBodies();
    void AdvanceAnimation();
    void AdvanceAllBodies();
    void DrawPredictedCurves();
    void DrawPredictedCurve(int i, const orr::DragState& s);
    void FillSettingsPanel();
    void ShowOrbitParameters();
    void ShowTime();
    // The zoom picture's caption and background.
    void RedrawZoom();
    // Menus and controls follow the flags.
    void SyncMenus();

    // The head's places (present and previous) on the main picture and on
    // the zoom picture; index 0 the sequential flight, 1..n simultaneous.
    std::vector<Pix> HeadNow, HeadOld;
    Pix ZoomNow, ZoomOld;
    int HeadRadius = 5;
    bool zoomShown() const;
    orr::PictureBox* ZoomPicture() const;

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The run's calls.
    void DialMoved() override;
    void TimeMark(int j) override;
    void DataRow(const orr::DragState& s) override;
    void MoveBodies() override;
    void Landed(int j) override;

    void buildControls();
    void buildPanel();
    void buildMenus();
    void makeUnitFields();
    void makeVelocityField();
    QAction* addOption(QMenu* menu, const QString& caption, bool checked, void (Form1::*handler)());
    void SizePicture();
    void ResizeFlightArrays();
    void HidePanel();
    void stopForNewLayout();

    // Pieces.
    void Head(orr::Canvas& c, Pix at, int radius);
    void Dot(orr::Canvas& c, Pix at, int radius, const QColor& fill);
    void Arrow(orr::Canvas& c, Pix at, double vx, double vy);
    void DialHand();
    void LandingMark(int j);
    void DrawEllipse(orr::Canvas& c, const Osculating& o, double sgn, double cx, double cy, double scale, bool apse,
                     int markRadius);
    Pix Place(const orr::DragState& s) const { return {M.View.PX(s.X), M.View.PY(s.Y)}; }
    Pix ZoomPlace(const orr::DragState& s) const { return {M.Zoom.PX(s.X), M.Zoom.PY(s.Y)}; }
    int ZoomHeadRadius() const;
    void flightEnded();

    Pix dialEnd_;
    QColor curveColour_;
    int headLaunch_ = 0; // the launch whose colour the sequential trace has
    // The paper position of the sequential flight.
    Point2 paperNow_, paperOld_;
};

} // namespace mis
