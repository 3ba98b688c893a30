// The planet's start: from the entered values in the start frame to the
// centre-of-mass frame, from one start frame to another, and the checks that
// let only defined values start a run.
#include "RestrictedModule.h"

#include <cmath>
#include <initializer_list>

namespace orr::restricted {

namespace rm = orr::restricted;
using rm::Pi;

void RestrictedModule::SetStartFrameFlags(int planetFrame)
{
    StartGeo = planetFrame == StartFrameGeo;
    StartHelio = planetFrame == StartFrameHelio;
    StartCenter = planetFrame == StartFrameCenter;
}

void RestrictedModule::ComputeInitialConditions()
{
    rm::WrapDegrees(PlanetAngle);
    rm::WrapDegrees(VelocityDirection);
    const double phi = PlanetAngle * Pi / 180;
    const double psi = VelocityDirection * Pi / 180;
    const double d = PlanetDistance;
    const double v = PlanetVelocity;
    const double v0 = StarVelocity;
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;

    if (StartGeo) {
        GeoAngle = phi;
        GeoDirection = psi;
        GeoDistance = d;
        if (d != 0) {
            // A start inside the star is moved out to its surface.
            if (d < LighterStarRadius) {
                GeoDistance = LighterStarRadius;
                PlanetDistance = LighterStarRadius;
            }
            InitialX = GeoDistance * std::sin(phi);
            InitialY = GeoDistance * std::cos(phi) + mu1;
            CenDistance = std::sqrt(InitialX * InitialX + InitialY * InitialY);
            if (CenDistance != 0) {
                // Speed in units of the circular velocity about the lighter
                // star, plus that star's own motion.
                GeoSpeed = v * std::sqrt(mu2 / GeoDistance);
                InitialVX = GeoSpeed * std::sin(phi + psi) + v0 * mu1;
                InitialVY = GeoSpeed * std::cos(phi + psi);
                CenSpeed = std::sqrt(InitialVX * InitialVX + InitialVY * InitialVY);
                const double hy = InitialY + mu2;
                HelioDistance = std::sqrt(InitialX * InitialX + hy * hy);
            }
        }
    } else if (StartCenter) {
        CenAngle = phi;
        CenDirection = psi;
        CenDistance = d;
        InitialX = d * std::sin(phi);
        InitialY = d * std::cos(phi);
        // Inside the stars' orbit the unit is the stars' circular velocity;
        // outside, the circular velocity about the whole mass at that distance.
        CenSpeed = d < 1 ? v : v / std::sqrt(d);
        InitialVX = CenSpeed * std::sin(phi + psi);
        InitialVY = CenSpeed * std::cos(phi + psi);
        const double hy = InitialY + mu2;
        HelioDistance = std::sqrt(InitialX * InitialX + hy * hy);
        const double gy = InitialY - mu1;
        GeoDistance = std::sqrt(InitialX * InitialX + gy * gy);
    } else {
        HelioAngle = phi;
        HelioDirection = psi;
        HelioDistance = d;
        if (d != 0) {
            if (d < HeavierStarRadius) {
                HelioDistance = HeavierStarRadius;
                PlanetDistance = HeavierStarRadius;
            }
            InitialX = HelioDistance * std::sin(phi);
            InitialY = HelioDistance * std::cos(phi) - mu2;
            CenDistance = std::sqrt(InitialX * InitialX + InitialY * InitialY);
            HelioSpeed = v * std::sqrt(mu1 / HelioDistance);
            InitialVX = HelioSpeed * std::sin(phi + psi) - v0 * mu2;
            InitialVY = HelioSpeed * std::cos(phi + psi);
            CenSpeed = std::sqrt(InitialVX * InitialVX + InitialVY * InitialVY);
            const double gy = InitialY - mu1;
            GeoDistance = std::sqrt(InitialX * InitialX + gy * gy);
        }
    }
}

bool RestrictedModule::SeenFromLighter(double& alpha, double& beta)
{
    const double mu1 = HeavierFraction;
    const double x = InitialX, vy = InitialVY;
    const double gy = InitialY - mu1;
    const double gd = std::sqrt(x * x + gy * gy);
    if (gd == 0) return false;
    const double wx = InitialVX - StarVelocity * mu1;
    GeoDistance = gd;
    GeoSpeed = std::sqrt(wx * wx + vy * vy);
    alpha = rm::AngleOf(x, gy);
    beta = rm::AngleOf(wx, vy);
    return true;
}

FrameChoice RestrictedModule::ChooseStartFrame(int planetFrame)
{
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;
    const double v0 = StarVelocity;
    const double x = InitialX, y = InitialY, vx = InitialVX, vy = InitialVY;

    double distance = 0, alpha = 0, speed = 0, beta = 0;
    switch (planetFrame) {
    case StartFrameGeo: {
        if (MassRatio < MinMassRatioForGeoFrame) return FrameChoice::RefusedMassRatio;
        if (!SeenFromLighter(alpha, beta)) return FrameChoice::RefusedStartAtStar;
        distance = GeoDistance;
        speed = GeoSpeed / std::sqrt(mu2 / GeoDistance);
        break;
    }
    case StartFrameHelio: {
        if (HelioDistance == 0) return FrameChoice::RefusedStartAtStar;
        const double wx = vx + v0 * mu2;
        HelioSpeed = std::sqrt(wx * wx + vy * vy);
        distance = HelioDistance;
        alpha = rm::AngleOf(x, y + mu2);
        speed = HelioSpeed / std::sqrt(mu1 / HelioDistance);
        beta = rm::AngleOf(wx, vy);
        break;
    }
    case StartFrameCenter:
        distance = CenDistance;
        alpha = rm::AngleOf(x, y);
        speed = CenDistance < 1 ? CenSpeed : CenSpeed * std::sqrt(CenDistance);
        beta = rm::AngleOf(vx, vy);
        break;
    default:
        return FrameChoice::RefusedUnknownFrame;
    }
    return TakeStartInFrame(planetFrame, distance, alpha, speed, beta);
}

FrameChoice RestrictedModule::TakeStartInFrame(int planetFrame, double distance, double alpha, double speed,
                                         double beta)
{
    SetStartFrameFlags(planetFrame);

    double direction = beta - alpha;
    if (direction > Pi) direction -= 2 * Pi;
    if (direction < -Pi) direction += 2 * Pi;

    PlanetDistance = distance;
    PlanetAngle = alpha * 180 / Pi;
    PlanetVelocity = speed;
    VelocityDirection = direction * 180 / Pi;
    switch (planetFrame) {
    case StartFrameGeo: GeoAngle = alpha; GeoDirection = direction; break;
    case StartFrameHelio: HelioAngle = alpha; HelioDirection = direction; break;
    default: CenAngle = alpha; CenDirection = direction; break;
    }

    // The start recomputed from the new frame's values, so that everything
    // derived from it belongs to what the fields now show.
    ComputeInitialConditions();
    return FrameChoice::Converted;
}

StartParameters RestrictedModule::CurrentParameters() const
{
    StartParameters p;
    p.MassRatio = MassRatio;
    p.StarVelocity = StarVelocity;
    p.PlanetDistance = PlanetDistance;
    p.PlanetAngle = PlanetAngle;
    p.PlanetVelocity = PlanetVelocity;
    p.VelocityDirection = VelocityDirection;
    p.LighterStarRadius = LighterStarRadius;
    p.HeavierStarRadius = HeavierStarRadius;
    // The frame the start is computed in: the lighter star's, else the
    // centre of mass, else the heavier star's.
    p.PlanetFrame = StartGeo ? StartFrameGeo : StartCenter ? StartFrameCenter : StartFrameHelio;
    return p;
}

namespace {

bool Finite(const FrameExtents& e)
{
    return std::isfinite(e.XMax) && std::isfinite(e.XMin) && std::isfinite(e.YMax) &&
           std::isfinite(e.YMin);
}

} // namespace

bool StartValuesFinite(const RestrictedModule& t)
{
    if (!AllFinite({t.InitialX, t.InitialY, t.InitialVX, t.InitialVY, t.CenDistance,
                    t.GeoDistance, t.HelioDistance, t.CenSpeed, t.Period, t.Step.TimeStep,
                    t.LighterSizeFactor}))
        return false;
    if (!(t.Step.TimeStep > 0)) return false;
    return Finite(t.CenExtents) && Finite(t.HelioExtents) && Finite(t.GeoExtents);
}

namespace {

// The start and the run computed on a copy: every value a window or the time
// base will use must be finite, and the time step above zero. This catches
// values that are admissible one by one but overflow together.
bool TrialRunIsFinite(const StartParameters& p)
{
    RestrictedModule t;
    t.MassRatio = p.MassRatio;
    t.StarVelocity = p.StarVelocity;
    t.PlanetDistance = p.PlanetDistance;
    t.PlanetAngle = p.PlanetAngle;
    t.PlanetVelocity = p.PlanetVelocity;
    t.VelocityDirection = p.VelocityDirection;
    t.LighterStarRadius = p.LighterStarRadius;
    t.HeavierStarRadius = p.HeavierStarRadius;
    t.SetStartFrameFlags(p.PlanetFrame);
    t.FollowMassRatio();
    t.FollowStarVelocity();
    t.ComputeInitialConditions();
    t.SetInitialState();
    t.ApplyRunConstantRule();
    t.SetTimeStep();
    t.InitExtents();
    return StartValuesFinite(t) && FrameConversionsFinite(t);
}

} // namespace

std::optional<std::string> CheckStartParameters(const StartParameters& p)
{
    if (!AllFinite({p.MassRatio, p.StarVelocity, p.PlanetDistance, p.PlanetAngle,
                    p.PlanetVelocity, p.VelocityDirection, p.LighterStarRadius,
                    p.HeavierStarRadius}))
        return "Every value of the configuration must be a number.";
    if (p.MassRatio < 0 || p.MassRatio > 1)
        return "The ratio of masses must lie between 0 and 1.";
    // The same expression as the denominator of the semi-major axis: at zero
    // or below the stars would not orbit each other.
    if (p.StarVelocity <= 0 || !(2 - p.StarVelocity * p.StarVelocity > 0))
        return "The velocity of the stars must be greater than 0 and less than the square "
               "root of 2 (1.41421) units of the circular velocity: otherwise the stars "
               "fall onto each other or do not orbit each other.";
    if (p.PlanetFrame != StartFrameGeo && p.PlanetFrame != StartFrameHelio &&
        p.PlanetFrame != StartFrameCenter)
        return "The frame of reference of the planet's start is unknown.";
    if (p.PlanetDistance < 0) return "The distance of the planet cannot be negative.";
    if (p.PlanetDistance == 0 && p.PlanetFrame != StartFrameCenter)
        return "In the frame of reference of a star the distance of the planet from that "
               "star must be greater than 0.";
    if (p.PlanetVelocity < 0) return "The velocity of the planet cannot be negative.";
    if (p.LighterStarRadius <= 0 || p.HeavierStarRadius <= 0)
        return "The radii of the stars must be greater than 0.";
    if (!TrialRunIsFinite(p))
        return "The values are too large: the motion of the planet cannot be computed.";
    return std::nullopt;
}

std::optional<std::string> RestrictedModule::StartFromSettings()
{
    if (auto reason = CheckStartParameters(CurrentParameters())) return reason;

    // The fractions follow the mass ratio before the start is computed from
    // them.
    FollowMassRatio();
    FollowStarVelocity();
    ComputeInitialConditions();
    SetInitialState();

    ApplyRunConstantRule();
    // Also without a pre-run: the extents then start afresh from this start
    // instead of keeping the box of the previous run.
    PrecomputeExtents();
    SetTimeStep();

    NewSettings = true;
    OsculatingTime[0] = OsculatingTime[1] = OsculatingTime[2] = 0;
    // The pre-run left the state one revolution on; the run starts from the
    // beginning.
    SetInitialState();
    return std::nullopt;
}

} // namespace orr::restricted
