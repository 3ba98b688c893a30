// A multorb display window: the heliocentric frame, the centre-of-mass or
// the geocentric frame, or two frames side by side (heliocentric and centre
// of mass, heliocentric and geocentric, centre of mass and geocentric). The
// controls, menus, run control and options are every display window's
// (MultorbWindow); the pictures are MultorbPanes, laid out, zoomed, ticked
// and redrawn together. What differs between the six windows is the table
// ViewDesign.
#pragma once

#include "MULTORB.h"
#include "MultorbPane.h"
#include "MultorbWindow.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace multorb {

enum class PrintItem { None, Print, Message };

// The star symbol's sizes set afresh by a zoom: built on the star's ring
// (or its disc), rays 2r + RayAdd, diagonals 1.4 r + DiagAdd, the inner
// end half of that less InnerSub.
struct StarSizeRule {
    bool OnDisc = false;
    int RayAdd = 2;
    double DiagAdd = 1, InnerSub = 1;
};

// How far a heliocentric pane must reach: the largest reach of the planets
// times Factor, at least 1.05 times the first planet's distance (FromFirst)
// or else Floor; EveryEntered counts the planets as entered even after
// mergers.
struct HelioReachRule {
    double Factor = 1;
    bool FromFirst = true;
    double Floor = 1;
    bool EveryEntered = false;
};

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
    // The years counter's background.
    QColor YearsBack{255, 255, 0};
    // The first picture's size in twips, before the window lays it out.
    long PictureWidth = 5415, PictureHeight = 5535;
    // Placement on the first activation, fractions of the screen; a window
    // placed at load takes LoadPlace (left, top, width, height) first.
    double Left = 0.05, Top = 0.05, Width = 0.6, Height = 0.9;
    std::optional<std::array<double, 4>> LoadPlace;
    // The redraw order of the activation and Restart (pane indices).
    std::vector<int> RedrawOrder{0, 1};
    // The star's start mark in a geocentric pane.
    bool GeoStarStartMark = true;
    // Every redraw of a pane's scene lays a star field of its own, also
    // over the one the full redraw of the activation and a resize lays.
    bool SceneDrawsStars = false;
    // A resize and the hook enable Go again (after the last planet fell
    // into the star).
    bool ResizeEnablesGo = false;
    // The pause draws the first pane's osculating ellipses.
    bool OsculatingOnPause = false;
    // No osculating ellipses above 1000 pixels per AU.
    bool OsculatingOffWhenClose = false;
    // The largest semi-major axis of a heliocentric pane's ellipses, AU.
    float HelioOsculatingLimit = 20;
    HelioReachRule HelioReach;
    // The module's ViewScale follows the first pane in a two-pane window.
    bool ViewScaleOfFirstPane = false;
    // Zoom In of a two-pane window gives the first pane's star the lead
    // pane's size.
    bool FirstStarFollowsLeadOnZoomIn = false;
    // A merger stretches the ticks per mark (each tick covers less time).
    bool MergerStretchesTicks = false;
    // A new zoom rectangle in a heliocentric or geocentric pane leaves a
    // run paused after the release.
    bool NewBoxKeepsPause = false;
    // The star symbol's sizes after Zoom In, Zoom Out, and a zoom rectangle
    // in the lead pane and in the other pane.
    StarSizeRule ZoomInSizes, ZoomOutSizes, RectLeadSizes, RectOtherSizes;
};

ViewDesign HelioDesign();
ViewDesign CenterDesign();
ViewDesign GeoDesign();
ViewDesign HelCenDesign();
ViewDesign HelGeoDesign();
ViewDesign CenGeoDesign();

class MultorbView : public MultorbWindow {
    Q_OBJECT
public:
    MultorbView(MULTORB& module, ViewDesign design, QWidget* parent = nullptr);
    ~MultorbView() override;

    const ViewDesign Design;

    std::vector<std::unique_ptr<MultorbPane>> Panes;

    // Whether the display window of a frame code exists in this build.
    std::function<bool(int)> FrameWindowExists;

    // ---- Window fields ----
    DrawBounds Bounds;

    bool TwoPanes() const { return Panes.size() == 2; }
    MultorbPane& Pane(int i) { return *Panes[size_t(i)]; }
    bool HasGeo() const;
    // The View menu's item that opens the window of a frame code, or null.
    QAction* ViewAction(int frameCode) const;

    // ---- Start-up ----
    void Form_Load();

    // ---- Handlers ----
    void Form_Activate() override;
    void hook();
    void Command_Go_Click() override;
    void Mnu_Print_Click() override;
    void Mnu_View_Click() override;
    void SwitchTo(int frameCode) override;
    void Mnu_In_Click() override;
    void Mnu_Out_Click() override;
    void Mnu_Rescale_Click() override;
    void Picture_MouseDown(int pane, Qt::MouseButton button, double x, double y);
    void Picture_MouseMove(int pane, Qt::MouseButtons buttons, double x, double y);
    void Picture_MouseUp(int pane, Qt::MouseButton button, double x, double y);
    void Picture_DblClick(int pane);

    // ---- Procedures ----
    void AdvanceAnimation() override;
    void ComputeLayout() override;
    // Stars and the full redraw of every pane, with one common star field
    // (`common`) or a field of its own in each pane when the scales differ.
    void RedrawAll(bool commonField);
    void RedrawScene(int pane);
    // The title of every pane, as many planets as there are now.
    void PrintTitles();
    void EraseZoomBox(int pane);
    // The frame coordinates the panes need.
    void ComputeFrames();

protected:
    void RedrawCleared() override { RedrawAgain(false); }
    void RedrawResized() override;
    void SizePictures() override;

private:
    void buildPictures();
    // The redraw after a clear or a zoom: each scene anew where it lays its
    // own star field, else the full redraw.
    void RedrawAgain(bool commonField);
    void MergerAftermath();
    // The run stopped without a tick (no planet 1 to measure from).
    void QuietStop();
    void LayoutSingle();
    void LayoutTwo();
    float HelioExtent(int planets) const;
    void SetFractions(const MultorbPane& p);
    void ZoomPaneTo(int pane, bool lead);
    void ZoomAll(float f, bool in);
};

} // namespace multorb
