// What makes one view window differ from its siblings: its captions, its
// menus, its panes and the small differences of behaviour that each window
// has. The windows of a program are built from one such description each,
// so that another program with the same six windows (other captions, other
// limits) builds them from its own descriptions.
#pragma once

#include "Osculating.h"

#include <QString>
#include <utility>
#include <vector>

namespace circumbin {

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

struct WindowSpec {
    int code = HelioView;
    QString caption;                 // window caption
    long designWidth = 6540, designHeight = 7395; // twips
    Frame frames[2] = {Frame::Heavier, Frame::Heavier};
    int paneCount = 1;
    QString paneNames[2];            // Pic_Helio, Pic_Cen, Pic_Geo
    double labelYearsPoints = 12;
    bool keepsBackground = true;     // the panes keep their drawing

    // Options menu.
    bool tracesBeforeOscul = false;  // item order Traces, Oscul (else Oscul, Traces)
    QString marksCaption;            // "Time &Marks" or "Time &Marks ..."
    QString markCaptions[5];         // 0, 1, 2, 6, 12 marks per revolution
    QString howToCaption = QStringLiteral("&How To ...");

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

    // Run.
    RestartOrder restartOrder = RestartOrder::ResetRedrawSmallEnableCount;
    long restartStepLimit = 2000000;
    bool stopStripPlusThree = true;  // stop strip TextHeight("R") + 3 (else without the 3)
    double changeStepFactor = 1.5;
    int increaseFloor = 50;
    bool pauseBeforeDecrease = false;
    bool pauseBeforeDark = false;
    EraseOsculating eraseOsculating = EraseOsculating::HelRecomputed;
    GoOsculating goOsculating = GoOsculating::HeavierPane;
    bool goNotesOsculatingTime = false;
    // Go draws the ellipses when it pauses only (else on starting too), and
    // in a small window only while it is on the screen (else by its flag).
    bool goDrawsOnlyWhenPausing = false;
    bool goSmallNeedsVisible = false;
    bool goRecomputesHelio = false;  // before noting the time and drawing
    // Every step widens the boxes of all three frames (else only of the
    // frames the window shows).
    bool widensAllExtents = true;
    // Bright Head redraws the small windows by their flags (single-frame
    // windows) or not at all (two-pane windows).
    bool headRedrawsSmall = true;
    // Zoom: Form_Cen redraws the small windows; the others renew their captions.
    bool zoomRedrawsSmall = false;
    bool zoomOutUpperBound = true;   // Zoom Out keeps the heavier star at most 12 pixels
    bool zoomSetsRays = false;       // Zoom sets the ray lengths anew
    // The initial layout sizes the heavier star at 0.05 of the scale, at
    // least 8 pixels and with no upper bound (else 0.07, 8 to 12).
    bool smallInitialStar = false;
    // Osculating ellipses drawn in the window's heavier-star and lighter-star panes.
    OsculatingMember heavierMember, lighterMember;
};

} // namespace circumbin
