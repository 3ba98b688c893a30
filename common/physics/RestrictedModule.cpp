#include "RestrictedModule.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace orr::restricted {

namespace rm = orr::restricted;

RestrictedModule::RestrictedModule()
{
    SetColors();
    LoadSettingsDefaults();
}

void RestrictedModule::SetColors()
{
    rm::SetColors(*this, Options.DarkSky);
}

void RestrictedModule::LoadSettingsDefaults()
{
    Windows.ViewWindow = 0;
    Windows.ExtraWindows = 3;
    PlanetFrame = StartFrameGeo;
    DecodeOptionCodes();

    MassRatio = 0.5;
    PlanetAngle = 0;
    StarVelocity = 1;
    PlanetDistance = 0.24;
    PlanetVelocity = 1;
    VelocityDirection = 90;
    HeavierStarRadius = 0.015;
    LighterStarRadius = 0.015;
    HeavierFraction = 1 / 1.5;
    LighterFraction = 0.5 / 1.5;
    LighterSizeFactor = std::pow(MassRatio, 0.4);
    SemiMajor = 1;
    SemiMinor = 1;
    Period = rm::TwoPi;
}

void WindowChoice::Encode()
{
    ExtraWindows = (GeoWindowOn ? 1 : 0) + (HelWindowOn ? 2 : 0);

    if (HelioShown) ViewWindow = 0;
    if (PlanetShown) ViewWindow = 1;
    if (CenShown) ViewWindow = 2;
    if (HelCenShown) ViewWindow = 3;
    if (HelGeoShown) ViewWindow = 4;
    if (GeoCenShown) ViewWindow = 5;
}

void WindowChoice::Decode()
{
    HelioShown = ViewWindow == 0;
    PlanetShown = ViewWindow == 1;
    CenShown = ViewWindow == 2;
    HelCenShown = ViewWindow == 3;
    HelGeoShown = ViewWindow == 4;
    GeoCenShown = ViewWindow == 5;

    // An unknown code leaves the small windows as they were.
    if (ExtraWindows >= 0 && ExtraWindows <= 3) {
        GeoWindowOn = (ExtraWindows & 1) != 0;
        HelWindowOn = (ExtraWindows & 2) != 0;
    }
}

void RestrictedModule::CheckNoFrameChosen()
{
    const WindowChoice& w = Windows;
    if (!(w.HelioShown || w.PlanetShown || w.CenShown || w.HelCenShown || w.HelGeoShown || w.GeoCenShown))
        Windows.NoFrameChosen = true;
}

void RestrictedModule::EncodeOptionCodes()
{
    if (StartGeo) PlanetFrame = StartFrameGeo;
    if (StartHelio) PlanetFrame = StartFrameHelio;
    if (StartCenter) PlanetFrame = StartFrameCenter;
    Windows.Encode();
}

void RestrictedModule::DecodeOptionCodes()
{
    Windows.Decode();
    StartGeo = PlanetFrame == StartFrameGeo;
    StartHelio = PlanetFrame == StartFrameHelio;
    StartCenter = PlanetFrame == StartFrameCenter;
}

rm::BodyField RestrictedModule::Field() const
{
    rm::BodyField f;
    f.HeavierFraction = HeavierFraction;
    f.LighterFraction = LighterFraction;
    f.LighterRadius = LighterStarRadius;
    f.HeavierRadius = HeavierStarRadius;
    return f;
}

void RestrictedModule::FollowMassRatio()
{
    rm::ComputeMassFractions(MassRatio, HeavierFraction, LighterFraction);
    LighterSizeFactor = std::pow(MassRatio, 0.4);
}

void RestrictedModule::FollowStarVelocity()
{
    const rm::StarOrbit o = rm::ComputeStarOrbit(StarVelocity);
    SemiMajor = o.SemiMajor;
    SemiMinor = o.SemiMinor;
    Period = o.Period;
}

void RestrictedModule::IntegrateSteps()
{
    IntegrateSteps(SimulationState);
}

void RestrictedModule::IntegrateSteps(rm::SimulationState& s)
{
    // The integrator works on local copies: flags and step sizes that could
    // share memory with the state would be reloaded at every substep.
    rm::StopFlags stop = Stop;
    const rm::StepSizes h = Step;
    rm::IntegrateSteps(s, Field(), h, Clock.SubstepsPerStep, stop);
    Stop = stop;
}

void RestrictedModule::SetTimeStep()
{
    Step = rm::MakeStepSizes(Clock.SubstepTime(Period));
}

void RestrictedModule::SetInitialState()
{
    Clock.ResetCounters();
    Stop = {};
    OsculatingTime[0] = OsculatingTime[1] = OsculatingTime[2] = 0;

    SetTimeStep();

    rm::SimulationState& s = SimulationState;
    s.StarsX = 0;
    s.StarsY = 1;
    s.StarsVX = StarVelocity;
    s.StarsVY = 0;
    s.PlanetX = InitialX;
    s.PlanetY = InitialY;
    s.PlanetVX = InitialVX;
    s.PlanetVY = InitialVY;

    GeoX = InitialX;
    GeoY = InitialY - HeavierFraction;
    HelioX = InitialX;
    HelioY = InitialY + LighterFraction;
    HelioVX = InitialVX + StarVelocity * LighterFraction;
    HelioVY = InitialVY;
}

void RestrictedModule::ApplyRunConstantRule()
{
    if (CenDistance > 2 && Clock.SectionsPerRevolution > 2) Clock.SectionsPerRevolution = 2;

    // Display steps per revolution: fewer for a planet far out (it moves
    // slowly), more for one close to the lighter star (it moves fast).
    int n = CenDistance >= 2 ? orr::CInt(800 / std::pow(CenDistance, 1.5)) : 800;
    if (GeoDistance > 0.01 && GeoDistance <= 0.4) n = orr::CInt(800 / std::sqrt(GeoDistance));

    // A planet very far out would round its section to no steps at all, and
    // the time step would become infinite.
    Clock.StepsPerSection = std::max(1, orr::CInt(static_cast<double>(n) / Clock.SectionsPerRevolution));

    AutoRegion = CenDistance > 2 ? 0 : 1;
}

void RestrictedModule::ComputeRunParameters()
{
    if (Options.TimeMarks > 0) Clock.SectionsPerRevolution = Options.TimeMarks;

    rm::ComputeMassFractions(MassRatio, HeavierFraction, LighterFraction);
    FollowStarVelocity();

    if (CenDistance > 2 && Clock.SectionsPerRevolution > 2) Clock.SectionsPerRevolution = 2;

    int n = CenDistance >= 2 ? orr::CInt(200 / CenDistance) : 200;
    if (GeoDistance > 0.01 && GeoDistance <= 0.4) n = orr::CInt(200 / std::sqrt(GeoDistance));

    Clock.StepsPerSection = std::max(1, orr::CInt(static_cast<double>(n) / Clock.SectionsPerRevolution));
}

void RestrictedModule::InitExtents()
{
    const double a = SemiMajor;
    const double b = SemiMinor;
    const double mu1 = HeavierFraction;
    const double mu2 = LighterFraction;
    const double far = 2 * a - 1; // distance of the stars at the other apsis

    // Centre-of-mass frame: the lighter star's orbit, which is the larger one.
    // Below, the heavier star's start at -mu2 is taken in too: when the stars
    // start at their greatest distance and the orbit is narrow, the lighter
    // star never comes down that far and the box would leave the heavier star
    // outside.
    CenExtents.XMax = rm::ToSingle(b * mu1);
    CenExtents.XMin = rm::ToSingle(-b * mu1);
    CenExtents.YMax = rm::ToSingle(mu1);
    if (rm::ToSingle(far * mu1) > CenExtents.YMax) CenExtents.YMax = rm::ToSingle(far * mu1);
    CenExtents.YMin = rm::ToSingle(-far * mu1);
    if (mu2 >= far * mu1) CenExtents.YMin = rm::ToSingle(-mu2);
    rm::Widen(CenExtents, SimulationState.PlanetX, SimulationState.PlanetY);

    // The lighter star's relative orbit about the heavier star.
    HelioExtents.XMax = rm::ToSingle(b);
    HelioExtents.XMin = rm::ToSingle(-b);
    HelioExtents.YMax = 1;
    HelioExtents.YMin = rm::ToSingle(-far);
    rm::Widen(HelioExtents, HelioX, HelioY);

    // The heavier star's orbit about the lighter one.
    GeoExtents.XMax = rm::ToSingle(b);
    GeoExtents.XMin = rm::ToSingle(-b);
    GeoExtents.YMax = rm::ToSingle(far);
    GeoExtents.YMin = -1;
    rm::Widen(GeoExtents, GeoX, GeoY);
}

void RestrictedModule::PrecomputeExtents()
{
    // The pre-run takes the run's own steps. With one coarse step per display
    // step a planet falling onto a star can step over it and be flung far
    // away, and the box would then hold a path the run never takes.
    SetInitialState();
    InitExtents();

    // Counted wide: a revolution of many short steps must not wrap around.
    WidenExtentsOver(static_cast<long>(Clock.StepsPerSection) * Clock.SectionsPerRevolution * AutoRegion);
}

void RestrictedModule::ComputeHelio()
{
    const rm::SimulationState& s = SimulationState;
    const double mu2 = LighterFraction;
    HelioX = s.PlanetX + mu2 * s.StarsX;
    HelioY = s.PlanetY + mu2 * s.StarsY;
    HelioVX = s.PlanetVX + mu2 * s.StarsVX;
    HelioVY = s.PlanetVY + mu2 * s.StarsVY;
}

void RestrictedModule::ComputeHelioAndGeo()
{
    ComputeHelio();
    const rm::SimulationState& s = SimulationState;
    GeoX = s.PlanetX - HeavierFraction * s.StarsX;
    GeoY = s.PlanetY - HeavierFraction * s.StarsY;
}

void RestrictedModule::WidenExtentsOver(long count)
{
    const rm::SimulationState& s = SimulationState;
    for (long i = 0; i < count; ++i) {
        IntegrateSteps();
        // After a crash every further step would leave the state and the
        // extents as they are.
        if (Stop.CrashedLighter || Stop.CrashedHeavier) break;
        ComputeHelioAndGeo();
        rm::Widen(CenExtents, s.PlanetX, s.PlanetY);
        rm::Widen(HelioExtents, HelioX, HelioY);
        rm::Widen(GeoExtents, GeoX, GeoY);
    }
}

void RestrictedModule::SetTimeMarksFromSettings(int k)
{
    Options.TimeMarks = k;
    Clock.SetSectionsFromSettings(k);
}

bool RestrictedModule::SetTimeMarksFromView(int k)
{
    Options.TimeMarks = k;
    return Clock.SetSectionsFromView(k);
}

} // namespace orr::restricted
