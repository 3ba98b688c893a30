// What makes one view window differ from its siblings: its captions, its
// menus, its panes and the small differences of behaviour that each window
// has. The windows of a program are built from one such description each,
// so that another program with the same six windows (other captions, other
// limits) builds them from its own descriptions.
#pragma once

#include "Osculating.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

namespace orr::frames {

// The frame of reference a pane shows.
enum class Frame { Heavier, Lighter, Center };

// Codes of the six view windows (the module's ViewWindow code).
enum ViewCode { HelioView = 0, PlanetView = 1, CenView = 2, HelCenView = 3, HelGeoView = 4, GeoCenView = 5 };
inline constexpr int ViewCount = 6;

inline bool IsTwoPane(int code) { return code >= HelCenView; }

// Items of the hidden context menu.
enum class ContextItem { StartPause, Restart, Reverse, Erase, Examples, Settings, Exit };

// The order in which Restart does its five steps (reset, redraw the panes,
// redraw the small windows, enable Go, show the counter).
enum class RestartOrder {
    ResetRedrawSmallEnableCount,  // 1 2 3 4 5
    ResetEnableCountRedrawSmall,  // 1 4 5 2 3
    // 1 2 4 5 3, with step 3 testing the small windows' flags only, so a
    // wanted small window is redrawn even while hidden.
    ResetRedrawEnableCountSmallByFlag,
    // 1 4 5 2 3, with step 3 by the flags only.
    ResetEnableCountRedrawSmallByFlag,
};

// How Erase goes on after redrawing the panes while the run is going with
// osculating orbits on.
enum class EraseOsculating {
    None,                  // the panes only
    HelFromLastStep,       // Form_Hel's ellipse from the last step's relative coordinates
    HelRecomputed,         // the same, recomputed from the state first
    HelAndGeoRecomputed,   // and, in a two-pane window, Form_Geo's ellipse too
};

// What Go and Pause draw when osculating orbits are on.
enum class GoOsculating {
    HeavierPaneAndSmall,   // the heavier star's pane, then both small windows by flag
    LighterPaneAndSmall,   // the lighter star's pane, then both small windows by flag
    SmallOnly,             // the small windows by flag
    HeavierPane,           // the heavier star's pane
    LighterThenHeavierPane,
    LighterPane,
};

// How the Change Step items trade display steps against substeps.
enum class StepChange {
    ByFactor,   // steps divided (Increase) or multiplied (Decrease) by a factor, substeps the other way
    Halving,    // steps halved (Increase) or doubled (Decrease), substeps the other way
};

// The initial layout of a centre-of-mass pane.
enum class CenterLayout {
    SingleFrame, // Form_Cen's: the stars' orbit and the planet's start decide, 0.43 and 0.45 of the picture
    Centred,     // the centre of mass in the middle (14 pixels lower, except for a circular orbit in portrait)
    Shifted,     // the centre of mass moved off the middle by the difference of the mass fractions
};

// The gap of the axes round the fixed body of a lighter-star pane.
enum class AxesGap { StarRays, LighterOutline, None };

// Which trace colours a full redraw chooses from the revolution counter.
enum class TraceColors { All, PlanetAndLighter, None };

// The title strip of a pane: the text's width plus `measurePad` (rounded when
// `rounded`) decides the bold weight as the strip's `bold` says; the box
// reaches `boxPad` beyond that width.
struct TitleStrip {
    enum class Bold { Own, Both, Keep };
    Bold bold = Bold::Own;
    double measurePad = 5;
    bool rounded = true;
    double boxPad = 0;
};

// The narrow strip: the text's width plus 3, unrounded, without a bold decision.
inline TitleStrip NarrowTitle()
{
    TitleStrip t;
    t.bold = TitleStrip::Bold::Keep;
    t.measurePad = 3;
    t.rounded = false;
    return t;
}

// The menus: captions, order and what a few items do besides their usual work.
struct MenuDesign {
    QString printCaption = QStringLiteral("&Print");
    // Options menu.
    bool tracesBeforeOscul = false;  // item order Traces, Oscul (else Oscul, Traces)
    QString marksCaption;            // "Time &Marks" or "Time &Marks ..."
    QString markCaptions[5];         // 0, 1, 2, 6, 12 marks per revolution
    // Time marks are one flag: a single checked item after Bright Head,
    // without the submenu of marks per revolution.
    bool marksToggle = false;
    QString howToCaption = QStringLiteral("&How To ...");
    // Bright Head redraws the small windows by their flags (single-frame
    // windows) or not at all (two-pane windows).
    bool headRedrawsSmall = true;

    // View menu: the small-window items of a single-frame window, in order
    // (true: Form_Geo's item Mnu_Geo; false: Form_Hel's Mnu_Hel), and the
    // frame-switching items in order (a separator stands before the first
    // two-pane target).
    std::vector<std::pair<bool, QString>> extraItems;
    std::vector<std::pair<int, QString>> switchItems;

    // Context menu.
    std::vector<std::pair<ContextItem, QString>> contextItems;
    bool contextExamplesEnabled = true;
    bool picture1PopsUp = false;     // the focus-hook picture also pops the menu up
};

// Run control: Restart, the stop message, Change Step, Pause and Reverse.
struct RunDesign {
    int speedLargeChange = 10;
    RestartOrder restartOrder = RestartOrder::ResetRedrawSmallEnableCount;
    long restartStepLimit = 2000000;
    bool stopStripPlusThree = true;  // stop strip TextHeight("R") + 3 (else without the 3)
    // The stop message stands on the second text line, under the title strip
    // (else the strip wipes the title).
    bool stopStripSecondLine = false;
    int stopTextX = 3;
    StepChange stepChange = StepChange::ByFactor;
    double changeStepFactor = 1.5;
    int increaseFloor = 50;
    int decreaseCap = 1000;     // of the halving change (the factor change stops at the module's 1000)
    bool decreaseAlwaysEnablesIncrease = false; // else only above 50 steps
    // The most substeps a display step may take (0: no bound of its own).
    int substepsCap = 0;
    bool pauseBeforeDecrease = false;
    bool pauseBeforeDark = false;
    bool reverseMovesStepCount = false; // Reverse moves the step count by one in the old direction
    // Every step widens the boxes of all three frames (else only of the
    // frames the window shows).
    bool widensAllExtents = true;
};

// Osculating ellipses: which the window draws and when Erase and Go draw them.
struct OsculatingDesign {
    EraseOsculating erase = EraseOsculating::HelRecomputed;
    // Erase draws the small windows' ellipses only while the run is going
    // (else whenever osculating orbits are on).
    bool eraseNeedsRunning = true;
    GoOsculating go = GoOsculating::HeavierPane;
    bool goNotesTime = false;
    // Go draws the ellipses when it pauses only (else on starting too), and
    // in a small window only while it is on the screen (else by its flag).
    bool goOnlyWhenPausing = false;
    bool goSmallNeedsVisible = false;
    bool goRecomputesHelio = false;  // before noting the time and drawing
    // After its own panes, Go draws the small windows' ellipses too (the
    // heavier star's recomputed first).
    bool goSmallWindows = false;
    // Osculating ellipses drawn in the window's heavier-star and lighter-star panes.
    OsculatingMember heavierMember, lighterMember;
};

// Layout and zoom.
struct LayoutDesign {
    // Zoom: Form_Cen redraws the small windows; the others renew their captions.
    bool zoomRedrawsSmall = false;
    bool zoomOutUpperBound = true;   // Zoom Out keeps the heavier star at most 12 pixels
    bool zoomSetsRays = false;       // Zoom sets the ray lengths anew
    // The initial layout sizes the heavier star at 0.05 of the scale, at
    // least 8 pixels and with no upper bound (else 0.07, 8 to 12).
    bool smallInitialStar = false;
    // The star's rays follow its radius at every drawing (else the lengths
    // that the last layout or zoom set).
    bool raysFromRadius = false;
    CenterLayout centerLayout = CenterLayout::SingleFrame;
    double centerScaleFactor = 0.5;  // of the Shifted layout
    // Form_Cen's landscape layout puts the centre of mass in the middle for a
    // circular orbit of the stars.
    bool cenLandscapeCentredWhenCircular = false;
    // Activate rescales and redraws the window every time.
    bool activateRescalesAndRedraws = false;
    // Initial Scale resets the run and always lays out from the pre-run's
    // extents (else by AutoRegion).
    bool initialScaleFromExtents = false;
    // The View menu's Mnu_Geo computes Form_Geo's layout before redrawing it.
    bool geoItemLaysOut = true;
};

// The focus hook, run when the window becomes the chosen one.
struct HookDesign {
    // No reset: the hook takes up the options and the layout and ends there,
    // unless the orientation or the settings changed; then it resets, redraws
    // and shows the wanted small windows after the redraw.
    bool endsWithoutReset = false;
    bool showsSmallWindows = true;  // a reset shows, lays out and redraws the wanted small windows
    // Of those, only the ones not on the screen are shown anew.
    bool smallOnlyHidden = false;
    bool alwaysRescales = false;    // the extents decide the layout, whatever has run
    bool setsTimeStep = true;       // the time step recomputed before the redraw
};

// The full redraw of the panes.
struct SceneDesign {
    TitleStrip titles[2];
    const char* ratioPattern = "0.0#"; // the scale ratio in the two-pane titles
    AxesGap lighterAxes = AxesGap::StarRays;
    TraceColors traceColors = TraceColors::All;
    // The heavier star's pane draws the lighter star's orbit in exclusive-or mode.
    bool heavierOrbitXor = false;
    // The star-to-star segment among the start marks of the centre-of-mass
    // pane (invalid: the lighter star's trace colour).
    QColor startSegmentColor;
};

struct WindowDesign {
    int code = HelioView;
    QString caption;                 // window caption
    long designWidth = 6540, designHeight = 7395; // twips
    Frame frames[2] = {Frame::Heavier, Frame::Heavier};
    int paneCount = 1;
    QString paneNames[2];            // Pic_Helio, Pic_Cen, Pic_Geo
    QRect paneDesign[2];             // twips; empty: the usual places
    double labelYearsPoints = 12;
    bool keepsBackground = true;     // the panes keep their drawing

    MenuDesign menus;
    RunDesign run;
    OsculatingDesign osculating;
    LayoutDesign layout;
    HookDesign hook;
    SceneDesign scene;
};

} // namespace orr::frames
