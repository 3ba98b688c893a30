#include "THREEL.h"

#include "RestrictedMotion.h"

#include <cmath>

namespace three {

namespace rm = orr::restricted;
using rm::Pi;

THREEL::THREEL()
{
    Options.TimeMarks = -1;
    StepsPerMonth() = 100;
    MonthsPerYear() = 12;
    Clock.SubstepsPerStep = 100;
    HelpTopic = 8;
    LoadSettingsDefaults();
}

void THREEL::LoadSettingsDefaults()
{
    Windows.ViewWindow = 0;
    Windows.ExtraWindows = 3;
    PlanetFrame = StartFrameGeo;
    DecodeOptionCodes();
    SatelliteUnits = true;

    MassRatio = 0.3333333333333333;
    SatelliteAngle() = 0;
    PlanetVelocity() = 1.08;
    SatelliteDistance() = 0.3;
    SatelliteVelocity() = 1;
    VelocityDirection = 90;
    StarRadius() = 0.025;
    PlanetRadius() = 0.015;
    FollowMassRatio();
    FollowStarVelocity();
}

void THREEL::ComputeInitialConditions()
{
    rm::WrapDegrees(PlanetAngle);
    rm::WrapDegrees(VelocityDirection);
    const double phi = SatelliteAngle() * Pi / 180;
    const double psi = VelocityDirection * Pi / 180;
    const double d = SatelliteDistance();
    const double v = SatelliteVelocity();
    const double v0 = PlanetVelocity();
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;

    if (StartGeo) {
        GeoAngle = phi;
        GeoDirection = psi;
        GeoDistance = d;
        InitialX = d * std::sin(phi);
        InitialY = d * std::cos(phi) + mu1;
        CenDistance = std::sqrt(InitialX * InitialX + InitialY * InitialY);
        if (mu2 < MinPlanetFractionForSatelliteUnits) SatelliteUnits = false;
        // The unit may be chosen for a satellite inside the planet's orbit
        // about a planet lighter than the star, and only where the planet's
        // pull gives a unit at all (else the choice would be undone at once).
        UnitChoice = d < 1 && LighterSizeFactor < 1 && mu2 >= MinPlanetFractionForSatelliteUnits;
        // Relative to the planet, plus the planet's own motion.
        GeoSpeed = SatelliteUnits ? v * std::sqrt(mu2 / d) : v * mu1;
        InitialVX = GeoSpeed * std::sin(phi + psi) + v0 * mu1;
        InitialVY = GeoSpeed * std::cos(phi + psi);
        CenSpeed = std::sqrt(InitialVX * InitialVX + InitialVY * InitialVY);
    } else if (StartCenter) {
        CenAngle = phi;
        CenDirection = psi;
        CenDistance = d;
        InitialX = d * std::sin(phi);
        InitialY = d * std::cos(phi);
        CenSpeed = v;
        InitialVX = v * std::sin(phi + psi);
        InitialVY = v * std::cos(phi + psi);
    } else {
        HelioAngle = phi;
        HelioDirection = psi;
        HelioDistance = d;
        InitialX = d * std::sin(phi);
        InitialY = d * std::cos(phi) - mu2;
        CenDistance = std::sqrt(InitialX * InitialX + InitialY * InitialY);
        HelioSpeed = v;
        // Relative to the star, plus the star's own motion.
        InitialVX = v * std::sin(phi + psi) - v0 * mu2;
        InitialVY = v * std::cos(phi + psi);
        CenSpeed = std::sqrt(InitialVX * InitialVX + InitialVY * InitialVY);
    }
    if (!StartGeo) {
        const double gy = InitialY - mu1;
        GeoDistance = std::sqrt(InitialX * InitialX + gy * gy);
    }
    const double hy = InitialY + mu2;
    HelioDistance = std::sqrt(InitialX * InitialX + hy * hy);
}

FrameChoice THREEL::ChooseStartFrame(int planetFrame)
{
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;
    const double v0 = PlanetVelocity();
    const double x = InitialX, y = InitialY, vx = InitialVX, vy = InitialVY;

    double distance = 0, alpha = 0, speed = 0, beta = 0;
    switch (planetFrame) {
    case StartFrameGeo: {
        if (!SeenFromLighter(alpha, beta)) return FrameChoice::RefusedStartAtStar;
        distance = GeoDistance;
        // The start will be read in the planet's unit for so light a planet;
        // its own would divide by zero.
        if (mu2 < MinPlanetFractionForSatelliteUnits) SatelliteUnits = false;
        speed = SatelliteUnits ? GeoSpeed / std::sqrt(mu2 / GeoDistance) : GeoSpeed / mu1;
        break;
    }
    case StartFrameHelio: {
        const double hy = y + mu2;
        HelioDistance = std::sqrt(x * x + hy * hy);
        const double wx = vx + v0 * mu2;
        HelioSpeed = std::sqrt(wx * wx + vy * vy);
        distance = HelioDistance;
        alpha = rm::AngleOf(x, hy);
        speed = HelioSpeed;
        beta = rm::AngleOf(wx, vy);
        break;
    }
    case StartFrameCenter:
        distance = CenDistance;
        alpha = rm::AngleOf(x, y);
        speed = CenSpeed;
        beta = rm::AngleOf(vx, vy);
        break;
    default:
        return FrameChoice::RefusedUnknownFrame;
    }
    return TakeStartInFrame(planetFrame, distance, alpha, speed, beta);
}

void THREEL::ComputeRunParameters()
{
    StepsPerMonth() = 100;
    MonthsPerYear() = 12;
    FollowMassRatio();
    FollowStarVelocity();
}

void THREEL::PrecomputeExtents()
{
    // The pre-run takes the run's own steps, so that a satellite falling
    // onto a body stops there as in the run instead of stepping over it.
    SetInitialState();

    const double a = SemiMajor;
    const double b = SemiMinor;
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;
    const float far = rm::ToSingle(2 * a - 1); // planet--star distance at the other apsis

    // Centre-of-mass frame: the planet's orbit, and the star's, which reaches
    // farthest up when the planet is at the other apsis.
    CenExtents.XMax = rm::ToSingle(b * mu1);
    CenExtents.XMin = rm::ToSingle(-b * mu1);
    CenExtents.YMax = rm::ToSingle(mu1);
    if (rm::ToSingle(far * mu2) > CenExtents.YMax) CenExtents.YMax = rm::ToSingle(far * mu2);
    CenExtents.YMin = rm::ToSingle(-far * mu1);
    if (mu2 >= far * mu1) CenExtents.YMin = rm::ToSingle(-mu2);
    rm::Widen(CenExtents, SimulationState.PlanetX, SimulationState.PlanetY);

    // The planet's orbit about the star.
    HelioExtents.XMax = rm::ToSingle(b);
    HelioExtents.XMin = rm::ToSingle(-b);
    HelioExtents.YMax = 1;
    HelioExtents.YMin = -far;
    if (rm::ToSingle(-mu2) < HelioExtents.YMin) HelioExtents.YMin = rm::ToSingle(-mu2);

    // The star's orbit about the planet.
    GeoExtents.XMax = rm::ToSingle(b);
    GeoExtents.XMin = rm::ToSingle(-b);
    GeoExtents.YMax = far;
    if (rm::ToSingle(mu2) > GeoExtents.YMax) GeoExtents.YMax = rm::ToSingle(mu2);
    GeoExtents.YMin = -1;

    // One year. Counted wide: many short steps must not wrap around.
    WidenExtentsOver(static_cast<long>(StepsPerMonth()) * MonthsPerYear());

    SetInitialState();
}

void THREEL::KeepStepCountsPositive()
{
    // The time step divides by all three.
    if (StepsPerMonth() < 1) StepsPerMonth() = 1;
    if (MonthsPerYear() < 1) MonthsPerYear() = 1;
    if (Clock.SubstepsPerStep < 1) Clock.SubstepsPerStep = 1;
}

std::optional<std::string> THREEL::StartFromSettings()
{
    KeepStepCountsPositive();
    if (auto reason = CheckStartParameters(*this)) return reason;

    // The period follows the planet's velocity together with the axes, so
    // that a year stays one revolution of the planet whatever path set the
    // velocity.
    FollowStarVelocity();
    ComputeInitialConditions();
    SetInitialState();
    NewSettings = true;
    AutoRegion = 1;
    PrecomputeExtents();
    OsculatingTime[0] = OsculatingTime[1] = OsculatingTime[2] = 0;
    SetInitialState();
    return std::nullopt;
}

std::optional<std::string> THREEL::StartProblem() const { return CheckStartParameters(*this); }

std::optional<std::string> CheckStartParameters(const THREEL& m)
{
    if (!orr::restricted::AllFinite({m.MassRatio, m.PlanetVelocity(), m.SatelliteDistance(), m.SatelliteAngle(),
                               m.SatelliteVelocity(), m.VelocityDirection, m.PlanetRadius(), m.StarRadius()}))
        return "Every value of the configuration must be a number.";
    if (m.MassRatio < 0 || m.MassRatio > 1)
        return "The mass of the planet must lie between 0 and 1 (in units of the star's mass).";
    const double v0 = m.PlanetVelocity();
    // The same expression as the denominator of the semi-major axis.
    if (v0 <= 0 || !(2 - v0 * v0 > 0))
        return "The velocity of the planet must be greater than 0 and less than the square root of 2 "
               "(1.41421) units of the circular velocity: otherwise the planet falls onto the star or "
               "does not orbit it.";
    if (m.SatelliteDistance() < 0) return "The distance of the satellite cannot be negative.";
    if (m.SatelliteDistance() == 0 && m.StartGeo)
        return "In the frame of reference of the planet the distance of the satellite from the planet "
               "must be greater than 0.";
    if (m.SatelliteVelocity() < 0) return "The velocity of the satellite cannot be negative.";
    if (m.PlanetRadius() <= 0 || m.StarRadius() <= 0)
        return "The radii of the star and of the planet must be greater than 0.";

    // The start and its run computed on a copy, as OK computes them: this
    // catches values that are admissible one by one but overflow together.
    THREEL t = m;
    t.FollowStarVelocity();
    t.ComputeInitialConditions();
    t.PrecomputeExtents();
    if (!orr::restricted::StartValuesFinite(t) || !orr::restricted::FrameConversionsFinite(t))
        return "The values are too large: the motion of the satellite cannot be computed.";
    return std::nullopt;
}

} // namespace three
