// The only window of the area law: the run buttons, the speed bar and the
// Background box in the top row, the velocity field and the theoretical
// area in the second, the row of sector read-outs printed on the window
// under them, and the picture in which the radius vector sweeps its
// coloured sectors. Menus for the options, three examples, help and exit,
// and a context menu on the right button.
#pragma once

#include "AreaLawRun.h"
#include "HScrollBar.h"
#include "NumericField.h"
#include "PictureBox.h"
#include "ResizingWindow.h"
#include "RunControl.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

namespace arl {

// The colour slots of the picture, for a dark or a light sky.
struct SkySlots {
    QColor SkyColor, TextColor, SunColor, ArrowColor, HeadColor, TraceColor, DiscFill, OutlineColor;
    QColor EvenSectorColor, OddSectorColor, CurveColor;
};
SkySlots ColorSlots(bool darkSky);

class Form1 : public orr::ResizingWindow, private TickSink {
    Q_OBJECT
public:
    explicit Form1(AreaLawRun& run);
    ~Form1() override;

    AreaLawRun& R;

    // ---- Controls ----
    orr::PictureBox* Surface; // the window's own face, on which the read-outs are printed
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    QLabel *Label1, *Label2, *Label3, *Label4;
    orr::HScrollBar* Scroll_Speed;
    QCheckBox* Check_Background;
    QLineEdit* Text_Velocity;
    orr::HScrollBar* Scroll_Velocity;
    orr::NumericField* VelocityField;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1; // Running, the Go caption and the timer

    // ---- Menus ----
    QAction *Mnu_Exit, *Mnu_Thick, *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Vector;
    QAction *Mnu_Ellipse, *Mnu_Parabola, *Mnu_Hyperbola;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About, *Menu_Quit;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Exit;

    // ---- Window state ----
    bool StarsOn = true, PredictedCurve = true, VelocityVector = false;
    int TraceWidth = 2;
    int HelpContextID = 2;
    long ScreenW = 1; // the screen's width in twips, noted at start-up
    SkySlots C;
    QColor WindowColor;   // the window's face, with which read-out cells are blanked
    QColor SectorColor;
    // The read-out cursor on the window (twips) and the cell of one read-out.
    double CursorX = 120, CursorY = 940;
    int CellWidth = 0, CellHeight = 0;

    bool Running() const { return Timer1->Running(); }
    bool DarkSky() const { return Check_Background->isChecked(); }
    // What the read-outs show: one text per sector of the run so far, as
    // last printed in its cell, and the theoretical line.
    QStringList Readouts;
    QString TheoreticalText;

    // ---- Handlers ----
    void Form_Load(const QString& commandLine);
    void Command_Go_Click();
    void Command_Restart_Click();
    void Timer1_Timer();
    void Check_Background_Click();
    void Mnu_Thick_Click();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Vector_Click();
    void Mnu_Ellipse_Click() { ApplyExample(1.25); }
    void Mnu_Parabola_Click() { ApplyExample(1.4142); }
    void Mnu_Hyperbola_Click() { ApplyExample(1.47); }
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();

    // ---- Procedures ----
    // Sets the run up for the velocity now in force and redraws everything.
    void InitOrbit();
    void SetColors();
    void DrawStars();
    void DrawSun();
    void DrawPredictedCurve();
    void DrawTrail();
    void BodyDisc();
    void DrawArrow();
    // One tick of the run, drawn; ends the run after its last sector.
    void AdvanceAnimation();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void TrailMoved() override; // the trail and the radius line after each call

    void buildControls();
    void buildMenus();
    void SizePicture();
    void ApplyExample(double v);
    void ShowVelocity(double v);
    // The read-outs on the window.
    void PrintTheoretical();
    void StartReadoutRow();
    void PrintReadout(double value, bool final);
    void NextReadoutCell();
    void EndOfRun();

    double lastPrintEnd_ = 120; // the print position after the last read-out
    // The last radius line: its end at the body and its colour.
    bool radiusDrawn_ = false;
    Pixel radiusEnd_;
    QPointF radiusInner_; // where that radius meets the sun
    QColor radiusColor_;
};

} // namespace arl
