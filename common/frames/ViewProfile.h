// The texts and numbers of the view windows that belong to the program
// rather than to one window: the roles of the three bodies in titles and
// messages, the counter's label, the help topic, the small windows' captions.
#pragma once

#include "Osculating.h"

#include <QString>
#include <functional>

namespace orr::frames {

struct ViewProfile {
    QString counterLabel;            // above Label_Years
    // Help topic of "Help on &Physics" and of the windows' F1.
    std::function<int()> physicsTopic;
    int howToTopic = 100;
    QString aboutText;

    // Titles of the panes by frame: heavier star, lighter star, centre of mass.
    QString frameTitles[3];

    // Stop messages.
    QString crashedLighter, crashedHeavier;
    QString goneFarOnePane, goneFarTwoPanes;

    // The small windows: caption at design, caption and strip text before
    // the scale ratio, strip height (0: the height of the text "R" plus 3).
    QString geoDesignCaption = QStringLiteral(" Geocentric Frame");
    QString helDesignCaption = QStringLiteral(" Heliocentric Frame");
    QString geoCaption, geoStripText, helCaption, helStripText;
    int helStripHeight = 0;

    // The lighter body's symbol has the eight rays of a star.
    bool lighterStarRays = true;

    // Every full redraw of a view window shows "&Go" on a window that is not running.
    bool redrawShowsGo = false;
    // The final head of a crash is outlined in the text colour (else in XorColor).
    bool finalHeadOutlinedInText = false;

    // The small windows' members of the osculating ellipse.
    OsculatingMember geoMember = DistanceLimited(2.5);
    OsculatingMember helMember = DistanceLimited(2.5);
    // Form_Geo lays out from the heavier star's distance however small it
    // is (else only beyond 0.1).
    bool geoLayoutAnyHelioDistance = false;
    // The fixed body of a small window is sized like the body in the view
    // window, growing with the square root of the small window's zoom
    // relative to the view (else it takes the view's size).
    bool smallBodiesFollowZoom = false;
    // Form_Geo's axes run through the centre without a gap.
    bool geoAxesFull = false;
    // Form_Hel's star draws its rays in the star's colour (else XorColor).
    bool helRaysInStarColor = false;

private:
    static OsculatingMember DistanceLimited(double rMax)
    {
        OsculatingMember m;
        m.rMax = rMax;
        return m;
    }
};

} // namespace orr::frames
