/*
 * Builds circumbin's display texts once, on the first call, and hands every caller the same object
 * by reference. The captions named "geo" belong to the lighter star's frame and those named "hel"
 * to the heavier star's.
 */
#include "CircumbinWindowDesigns.h"

namespace circumbin {

const ViewProfile& CircumbinProfile()
{
    static const ViewProfile p = [] {
        ViewProfile v;
        v.counterLabel = QStringLiteral("Revol:");
        // Help topic 88, the same number the settings window keeps as its HelpContextID.
        v.physicsTopic = [] { return 88; };
        v.aboutText = QStringLiteral(
            "Double Star with a Planet\n\n"
            "The motion of a planet in the gravitational field of a double star "
            "(the restricted three-body problem), shown in the frames of reference "
            "of either star and of the centre of mass.\n\n"
            "Orrerium: an educational suite on celestial mechanics.");
        v.frameTitles[0] = QStringLiteral("Reference Frame of the Heavier Star");
        v.frameTitles[1] = QStringLiteral("Reference Frame of the Lighter Star");
        v.frameTitles[2] = QStringLiteral("Motion in the Center-of-Mass Reference Frame");
        v.crashedLighter = QStringLiteral("The planet crashed against the surface of the lighter star ...");
        v.crashedHeavier = QStringLiteral("The planet crashed against the surface of the heavier star ...");
        v.goneFarOnePane = QStringLiteral("The planet has gone very far ... ");
        // The two-pane text is padded with thirty spaces, where the one-pane text has a single
        // trailing space.
        v.goneFarTwoPanes = QStringLiteral("The planet has gone very far ...") + QString(30, QLatin1Char(' '));
        v.geoCaption = QStringLiteral("Frame of Lighter Star (");
        v.geoStripText = QStringLiteral("Reference Frame of Lighter Star (");
        v.helCaption = QStringLiteral("Frame of Heavier Star (");
        v.helStripText = QStringLiteral("Reference Frame of Heavier Star (");
        v.helStripHeight = 20;
        return v;
    }();
    return p;
}

} // namespace circumbin
