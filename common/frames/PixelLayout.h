// The pixel layout the windows share: the small windows' picture sizes,
// centres and the planet's places in them, the bodies' radii in pixels and
// the scales (pixels per unit) of the view windows and the small windows.
#pragma once

namespace orr::frames {

struct PixelLayout {
    int GeoPicWidth = 0, GeoPicHeight = 0, HelPicWidth = 0, HelPicHeight = 0;
    int GeoCenterX = 0, GeoCenterY = 0, GeoPlanetX = 0, GeoPlanetY = 0;
    int GeoPlanetOldX = 0, GeoPlanetOldY = 0;
    int HelCenterX = 0, HelCenterY = 0, HelPlanetX = 0, HelPlanetY = 0;
    int HelPlanetOldX = 0, HelPlanetOldY = 0;
    int PlanetPixRadius = 0, PlanetPixOutline = 0, GeoStarDiscRadius = 0;
    int LighterStarPixRadius = 0, HeavierStarPixRadius = 0;
    int LighterStarPixOutline = 0, HeavierStarPixOutline = 0;
    int HeavierStarPixRing = 0, HeavierStarPixCore = 0;
    float ViewScale = 0, GeoWindowScale = 0, HelWindowScale = 0;
    float HelioScale = 0, GeoScale = 0, CenScale = 0;
    int HelStarPixRadius = 0, HelStarPixOutline = 0, HelStarPixRing = 0, HelStarPixCore = 0;
    int GeoStarPixRadius = 0, GeoStarPixOutline = 0;
};

} // namespace orr::frames
