#include "ThreeViewProfile.h"

#include "Form_Cen.h"
#include "Form_GeoCen.h"
#include "Form_HelCen.h"
#include "Form_HelGeo.h"
#include "Form_Helio.h"
#include "Form_Planet.h"

namespace three {

using namespace circumbin;

ViewProfile MakeThreeViewProfile(const THREEL& module)
{
    ViewProfile v;
    v.counterLabel = QStringLiteral("Years:");
    v.physicsTopic = [&module] { return module.HelpTopic; };
    v.aboutText = QStringLiteral(
        "Planet with a Satellite\n\n"
        "The motion of a satellite of a planet that orbits a star (the restricted three-body "
        "problem), shown in the heliocentric, the geocentric and the center-of-mass frames of "
        "reference.\n\n"
        "Orrerium: an educational suite on celestial mechanics.");
    v.frameTitles[0] = QStringLiteral("Motion in the Heliocentric Reference Frame");
    v.frameTitles[1] = QStringLiteral("Motion in the Geocentric Reference Frame");
    v.frameTitles[2] = QStringLiteral("Motion in the Center-of-Mass Reference Frame");
    v.crashedLighter = QStringLiteral("The satellite reached the surface of the planet ...");
    v.crashedHeavier = QStringLiteral("The satellite reached the surface of the star ...");
    v.goneFarOnePane = QStringLiteral("The satellite has gone very far ... ");
    v.goneFarTwoPanes = v.goneFarOnePane;
    v.geoDesignCaption = QStringLiteral(" Geocentric Frame");
    v.helDesignCaption = QStringLiteral(" Heliocentric Frame");
    v.geoCaption = QStringLiteral("Geocentric Frame (");
    v.geoStripText = QStringLiteral("Geocentric Reference Frame (");
    v.helCaption = QStringLiteral("Heliocentric Frame (");
    v.helStripText = QStringLiteral("Heliocentric Reference Frame (");
    v.helStripHeight = 0; // as high as the geocentric window's strip
    v.lighterStarRays = false; // the planet is a plain disc
    return v;
}

std::array<WindowSpec, ViewCount> ThreeWindowSpecs()
{
    std::array<WindowSpec, ViewCount> specs = {
        views::Form_Helio::CircumbinSpec(),  views::Form_Planet::CircumbinSpec(),
        views::Form_Cen::CircumbinSpec(),    views::Form_HelCen::CircumbinSpec(),
        views::Form_HelGeo::CircumbinSpec(), views::Form_GeoCen::CircumbinSpec(),
    };
    for (WindowSpec& s : specs) s.caption = QStringLiteral(" Planet with a Satellite");
    return specs;
}

} // namespace three
