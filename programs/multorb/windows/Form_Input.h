// The input window: the star radius and the planets, each given by mass,
// distance, angular position, speed, direction of the speed and radius; the
// list of planets with Add, Remove, Move Up and Clear; the unperturbed orbit
// of the planet being entered; the preview of the initial configuration;
// and the frames of reference of the display window that OK opens.
#pragma once

#include "InputField.h"
#include "MULTORB.h"
#include "PanePicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace multorb {

class Form_Input : public QWidget {
    Q_OBJECT
public:
    explicit Form_Input(MULTORB& module, QWidget* parent = nullptr);

    MULTORB& M;

    // What the window asks of the program.
    std::function<void()> ShowFrameWindow, ShowExamples, ExitProgram;
    // Hides the display window of a frame code (activation step 8).
    std::function<void(int)> HideFrameWindow;
    // Whether a display window shows a frame (3: centre of mass, 5: geo).
    std::function<bool(int)> FrameAvailable;

    // ---- Controls ----
    QLineEdit *Text_Mass, *Text_Distance, *Text_Position, *Text_Velocity, *Text_Angle, *Text_Radius, *Text_SunRadius;
    orr::HScrollBar *Scroll_Mass, *Scroll_Distance, *Scroll_Position, *Scroll_Velocity, *Scroll_Angle, *Scroll_Radius,
        *Scroll_SunRadius;
    InputField *Field_Mass, *Field_Distance, *Field_Position, *Field_Velocity, *Field_Angle, *Field_Radius,
        *Field_SunRadius;
    QLabel *Label_Major, *Label_Apogee, *Label_Perigee, *Label_Period;
    orr::frames::PanePicture* Picture_Helio;
    QListWidget* List1;
    QPushButton *Command_Ok, *Command_Add, *Command_Remove, *Command_MoveUp, *Command_Clear;
    QCheckBox *Check_Center, *Check_Helio, *Check_Geo;
    QMenuBar* MenuBar;
    QAction *Mnu_Exit, *Mnu_Examples, *Mnu_Help, *Mnu_Close;

    // ---- Window state ----
    bool AddAllowed = false;
    bool MoveUpDone = false;
    bool StarRadiusChanged = false;
    double ActivationStarRadius = 0.03;
    int PreviewWidth = 0, PreviewHeight = 0, PreviewCenterX = 0, PreviewCenterY = 0;
    float PreviewMaxDistance = 0.2f;
    float PreviewScale = 1;
    int PreviewRay = 0, PreviewDiagOuter = 0, PreviewDiagInner = 0;

    // ---- Handlers ----
    void Form_Load();
    void Form_Activate();
    void Command_Ok_Click();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_MoveUp_Click();
    void Command_Clear_Click();
    void Mnu_Close_Click();
    void Mnu_Help_Click();
    void List1_Click();
    void List1_DblClick();

    // ---- Procedures ----
    void AddPlanet();
    void RemovePlanet();
    void FillPlanetList();
    void ShowOrbitParameters();
    void ReadFrameChoice();
    // The duplicate scan: clears AddAllowed at the first planet at almost
    // the entry's place.
    void ScanDuplicates();
    void SetAddAllowed(bool on);
    // The preview.
    void ComputeLayout();
    void RedrawPreview();
    void DrawSun(int x, int y);
    void DrawOsculatingEllipse(float x, float y, double vx, double vy);
    void DrawStars();

    // The leave rules of the seven fields, and all of them at once.
    void LeaveAll();
    void LeaveMass();
    void LeaveDistance();
    void LeaveAngle(InputField* f, const std::string& pattern);
    void LeaveVelocity();
    void LeaveRadius();
    void LeaveSunRadius();

protected:
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void buildWindow();
    void SetBarsFromEntry();
    void ShowEntry();
    // Frame 0 (no box ticked) or, at Close, all three: the heliocentric
    // window alone, so that a window is always shown.
    void DefaultFrameIfNone(bool allThreeToo);
    // Planets 1..this were sized with the star radius of the last
    // activation (planets added after a change already have the new one).
    int sizedWithOldStar_ = 0;
    bool activating_ = false;
};

} // namespace multorb
