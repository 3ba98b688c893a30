// A multorb display window of the centre-of-mass or geocentric frame, or of
// two frames side by side (heliocentric and centre of mass, heliocentric and
// geocentric, centre of mass and geocentric). The controls, menus, run
// control and options are every display window's (MultorbWindow); the
// pictures are MultorbPanes, laid out, zoomed, ticked and redrawn together.
// What differs between the five windows is the table ViewDesign.
#pragma once

#include "MULTORB.h"
#include "MultorbPane.h"
#include "MultorbWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace multorb {

enum class PrintItem { None, Print, Message };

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
    // Placement on the first activation, fractions of the screen.
    double Left = 0.05, Top = 0.05, Width = 0.6, Height = 0.9;
    // The redraw order of the activation and Restart (pane indices).
    std::vector<int> RedrawOrder{0, 1};
    // The star's start mark in a geocentric pane.
    bool GeoStarStartMark = true;
    // Star-symbol sizes after a zoom of a two-pane window: rule 'A' or 'B'
    // for Zoom In without a rectangle, for a rectangle in the lead pane and
    // for one in the other pane.
    char InRule = 'A', RectLeadRule = 'A', RectOtherRule = 'A';
};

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

    // ---- Window fields ----
    DrawBounds Bounds;

    bool TwoPanes() const { return Panes.size() == 2; }
    MultorbPane& Pane(int i) { return *Panes[size_t(i)]; }
    // The pane of a frame kind, or null.
    MultorbPane* PaneOf(PaneKind kind);
    bool HasGeo() const;

    // ---- Start-up ----
    void Form_Load();

    // ---- Handlers ----
    void Form_Activate() override;
    void hook();
    void Command_Go_Click() override;
    void Mnu_Print_Click() override;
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
    void EraseZoomBox(int pane);
    // The frame coordinates the panes need.
    void ComputeFrames();

protected:
    void RedrawCleared() override { RedrawAll(false); }
    void RedrawResized() override { RedrawAll(true); }
    void SizePictures() override;

private:
    void buildPictures();
    void MergerAftermath();
    // The run stopped without a tick (no planet 1 to measure from).
    void QuietStop();
    void LayoutSingle();
    void LayoutTwo();
    void SetFractions(const MultorbPane& p);
    void ZoomPaneTo(int pane, bool lead);
    void ZoomAll(float f, bool in);
};

} // namespace multorb
