// The texts and numbers of the view windows that belong to the program
// rather than to one window: the roles of the three bodies in titles and
// messages, the counter's label, the help topic, the small windows' captions.
#pragma once

#include <QString>
#include <functional>

namespace circumbin {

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
    QString geoDesignCaption, helDesignCaption;
    QString geoCaption, geoStripText, helCaption, helStripText;
    int helStripHeight = 0;

    // The lighter body's symbol has the eight rays of a star.
    bool lighterStarRays = true;
};

// The texts of circumbin.
const ViewProfile& CircumbinProfile();

} // namespace circumbin
