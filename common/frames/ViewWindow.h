// One view window: the top strip of controls (Go, Restart, Erase, the speed
// bar, the revolution counter), its panes, its menu bar and hidden context
// menu, and every handler the six windows share: run control, options, time
// marks, Reverse, layout and zoom, the focus hook, the animation step, the
// scene drawing and the frame switches. Each window is a subclass that gives
// its description (captions, menus, small differences of behaviour) and the
// steps of its own full redraw.
#pragma once

#include "HScrollBar.h"
#include "Osculating.h"
#include "PanePicture.h"
#include "RunControl.h"
#include "Symbols.h"
#include "ViewSet.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace orr::frames {

// One picture pane and the frame it shows.
struct Pane {
    PanePicture* pic = nullptr;
    Frame frame = Frame::Heavier;
    float* scale = nullptr;     // the module's scale of this pane
    int* cx = nullptr;          // the window's centre fields of this pane
    int* cy = nullptr;
    FrameExtents* extents = nullptr;
    // Pixel places of the bodies that move in the pane, now and one step ago.
    QPoint heavier, lighter, planet;
    QPoint heavierOld, lighterOld, planetOld;
    QString title;

    bool movesHeavier() const { return frame != Frame::Heavier; }
    bool movesLighter() const { return frame != Frame::Lighter; }
};

class ViewWindow : public QWidget {
    Q_OBJECT
public:
    ViewWindow(ViewSet& set, const WindowDesign& design);
    ~ViewWindow() override;

    ViewSet& S;
    RestrictedModule& M;
    const ViewProfile& P;
    const WindowDesign design;

    // ---- Controls ----
    QWidget* Surface;              // the window's client area under the menu bar
    QPushButton* Command_Go;
    QPushButton* Command_Restart;
    QPushButton* Command_Erase;
    orr::HScrollBar* Scroll_Speed;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label_Years;
    orr::PictureBox* Picture1;     // the focus hook's picture
    orr::RunControl* Timer1;       // Running, the Go caption and the timer
    PanePicture* Pic_Helio = nullptr;
    PanePicture* Pic_Cen = nullptr;
    PanePicture* Pic_Geo = nullptr;
    Pane panes[2];
    int paneCount() const { return design.paneCount; }

    // ---- Menus ----
    QMenuBar* MenuBar;
    QMenu* Mnu_File;
    QAction *Mnu_Print, *Mnu_Exit, *Mnu_Examples, *Mnu_Settings;
    QMenu* Mnu_Options;
    QAction *Mnu_Dark, *Mnu_Stars, *Mnu_Head, *Mnu_Oscul, *Mnu_Traces, *Mnu_Thick;
    // The time marks: the item that opens the submenu of marks per revolution,
    // or, where the marks are one flag, the checked item itself.
    QAction* Mnu_Marks;
    QMenu* Mnu_MarksMenu = nullptr;
    QAction* Mnu_m[5] = {};        // Mnu_m0, Mnu_m1, Mnu_m2, Mnu_m6, Mnu_m12 (with the submenu)
    QAction* Mnu_Reverse;
    QMenu* Mnu_Change;
    QAction *Mnu_Increase, *Mnu_Decrease;
    QMenu* Mnu_View;
    QMenu* Mnu_Frames = nullptr;   // single-frame windows
    QAction* Mnu_Geo = nullptr;    // single-frame windows
    QAction* Mnu_Hel = nullptr;
    QAction *Mnu_Helio = nullptr, *Mnu_Planeto = nullptr, *Mnu_Center = nullptr;
    QAction *Mnu_HelioCenter = nullptr, *Mnu_HelioGeo = nullptr, *Mnu_CenterGeo = nullptr;
    QMenu* Mnu_Zoom;
    QAction *Mnu_Out, *Mnu_In, *Mnu_Rescale, *Mnu_InScale;
    QAction* Mnu_Close;
    QMenu* Mnu_Help;
    QAction *Mnu_How, *Mnu_Physics, *Mnu_About;
    QMenu* Menu_Context;
    QAction *Menu_StartPause = nullptr, *Menu_Restart = nullptr, *Menu_Reverse = nullptr, *Menu_Erase = nullptr;
    QAction *Menu_Examples = nullptr, *Menu_Settings = nullptr, *Menu_Exit = nullptr;

    // ---- Window fields ----
    int PicWidth = 0, PicHeight = 0;
    int CenterX = 0, CenterY = 0, CenterX2 = 0, CenterY2 = 0;
    int InfluencePixRadius = 0;
    int HeavierStarPixRay = 0, HeavierStarPixDiagonal = 0, HeavierStarPixDiagonalInner = 0;
    bool Activated = false;
    int HelpContextID = 88;

    bool Running() const { return Timer1->Running(); }

    // ---- Handlers (public: the other windows, the hosts and tests run them) ----
    void Form_Load();
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Erase_Click();
    void Timer1_Timer();
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Head_Click();
    void Mnu_Oscul_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Mnu_Marks_Click(int marksPerRevolution);
    // The time marks as one flag: the check is inverted and copied into
    // TimeMarks; the next section end draws a mark or not.
    void Mnu_Marks_Click();
    void Mnu_Reverse_Click();
    void Mnu_Settings_Click();
    void Mnu_Examples_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    void Mnu_About_Click();
    void Mnu_Print_Click();
    void Mnu_Exit_Click();
    void Mnu_Increase_Click();
    void Mnu_Decrease_Click();
    void Mnu_In_Click() { Zoom(1.25); }
    void Mnu_Out_Click() { Zoom(0.8); }
    void Mnu_Rescale_Click();
    void Mnu_InScale_Click();
    // Right button released over the window, a pane (or the hook's picture
    // where the window says so): the context menu at the pointer.
    void Form_MouseUp(Qt::MouseButton button);
    // The View menu: switching to another view window.
    void SwitchTo(int target);
    void Mnu_Geo_Click();
    void Mnu_Hel_Click();
    void Form_Resize();
    void Form_Activate();
    // The focus hook: takes up the current settings (check marks, layout,
    // reset when new settings came or the orientation turned, redraw), as
    // the design's hook says.
    void hook();

    // ---- Procedures ----
    // Pauses a running window through its Go click.
    void Pause();
    void AdvanceAnimation();
    void MoveBodies();
    virtual void RedrawScene() = 0;
    void DrawStars();
    void ComputeLayout();
    void ComputeRescale();
    // The layout of Resize and the focus hook: the initial layout while less
    // than half a revolution has run without a pre-run, else the extents.
    void ChooseLayout();

    // Shows this window, placing it at its first showing, in normal state.
    void ShowNormal();

protected:
    // ---- Steps of the full redraw ----
    // The panes' titles: the mass ratio in a single pane, the ratio of the
    // two scales in a pair.
    void BuildTitles();
    void Begin();
    void StepCopy(Pane& p);
    void StepAxes(Pane& p, bool gapped);
    void StepFixedHeavier(Pane& p);
    void StepFixedLighter(Pane& p);
    void StepPlaces(Pane& p);
    void DrawStarOrbit(Pane& p);
    // The title strip of the pane as the window's description draws it.
    void StepTitle(Pane& p);
    // The trace colours of the redraw, as the window's description says.
    void StepTraceColors();
    // The trace colours for the revolution counter.
    void ChooseTraceColors(TraceColors which);
    void StepOsculatingHeavier(Pane& p);
    void StepOsculatingLighter(Pane& p);
    void StepStart(Pane& p);
    void StepHeads(Pane& p);

    // ---- Sequences of those steps that several windows share ----
    // A heavier star's pane: gapped axes, the fixed star, the orbit, the
    // title, the trace colours, the ellipse about the heavier star (and,
    // with `lighterPane`, the one about the lighter star in that pane),
    // start marks and heads.
    void RedrawHeavierPane(Pane& p, Pane* lighterPane = nullptr);
    // A lighter star's first pane: gapped axes, the title, the trace
    // colours, the fixed lighter star, the orbit, the ellipse about it,
    // start marks and heads.
    void RedrawLighterPane(Pane& p);
    // The second pane of a two-pane window, in copy mode: the axes (gapped
    // round a fixed lighter star, full in the centre-of-mass frame), the
    // title, the fixed body if any, the orbit, start marks and heads.
    void RedrawSecondPane(Pane& p);

    // A title with the scale ratio of two panes: "... (" + ratio + " : 1)".
    QString RatioTitle(Frame f, float numerator, float denominator) const;
    // A title with the mass ratio: "... (m/M = " + q + ")".
    QString MassTitle(Frame f) const;

    // ---- Layout of a centre-of-mass pane, as the window's description says ----
    void LayoutCenterPane(Pane& p, double W, double H);
    // The initial layout of a star pane.
    void LayoutStarPane(Pane& p, double W, double H);
    // PicWidth, PicHeight and Portrait from the first pane; false for a
    // picture without extent, which keeps the last layout.
    bool MeasurePicture();
    void SymbolSizes(double s1, bool initial);
    void LighterAndPlanetSizes(double s1);

    // ---- Drawing helpers ----
    // The lengths of the star symbols' rays: the window's fields, or derived
    // from the star's radius where the window keeps none.
    orr::frames::StarRays StarRays() const;
    // The window's ray fields for a heavier star of radius R.
    void SetRaysFromRadius(int R);
    QPoint Map(const Pane& p, double x, double y) const;
    QPointF MapF(const Pane& p, double x, double y) const;
    void BodyPlaces(const Pane& p, QPoint& heavier, QPoint& lighter, QPoint& planet) const;
    Symbol PlanetSymbol() const;
    Symbol LighterStarSymbol() const;
    Symbol HeavierStarSymbol() const;
    // The primitives of the bodies that move in a pane, at the given places,
    // in exclusive-or mode (drawn twice they vanish).
    void XorMovingBodies(Pane& p, const QPoint& h, const QPoint& l, const QPoint& pl);
    void DrawOsculating(Pane& p, const OsculatingMember& m, double x, double y, double vx, double vy);
    OsculatingMember HeavierMember(const Pane& p) const;
    OsculatingMember LighterMember(const Pane& p) const;
    Pane* PaneOf(Frame f);

    // ---- Pieces of the handlers ----
    void RecomputeHelio();
    void NoteOsculatingTime();
    void DrawGoOsculating();
    void StopRun();
    void DrawTimeMarks();
    void ShowCounter();
    void Zoom(double f);
    void SizePanes();
    void TakeUpOptionChecks();
    // Shows the small windows that are wanted, lays them out and redraws them
    // (`onlyHidden`: shows only those not visible yet).
    void ShowWantedSmallWindows(bool onlyHidden);

    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The hook of a window whose design ends it without a reset.
    void HookWithoutReset();
    void buildControls();
    void buildPanes();
    void buildMenus();
    void buildContextMenu();
    QAction* addOption(const QString& caption, bool checked, void (ViewWindow::*handler)());
    QAction*& switchItem(int target);
    int layoutDepth_ = 0;
    bool activatedByShow_ = false;
    QElapsedTimer shownAt_;
};

} // namespace orr::frames
