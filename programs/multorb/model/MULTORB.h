// The planetary system: a star (body 0) and PlanetCount planets in a plane
// under their mutual gravity (G = 1, the star's initial mass 1, lengths in
// AU, the circular speed at 1 AU about mass 1 is 1, a circular orbit at 1 AU
// takes 2 pi). A "planet" of large mass makes the system a multiple star.
// Bodies that touch merge.
//
// The module holds every body and run variable; the windows keep only their
// drawing state. Per-body arrays come in three kinds: the live ones always
// hold bodies 0..PlanetCount (a merger shrinks them), the entry arrays and
// the saved copies keep the configuration as entered until the next entry
// change or RestoreBodies. Plain C++: the windows draw what it computes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace multorb {

constexpr double Pi = 3.14159265358979;
constexpr double TwoPi = 6.28318530717958;

// The largest system the colour table and the example record hold: planets
// 1..24 run through four colour cycles, planet 25 is grey.
constexpr int MaxPlanets = 25;
// Counters that the windows show or compare as 16-bit numbers stay in range.
constexpr int MaxTicksPerMark = 32767;
constexpr int MaxSubSteps = 32767;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette by number.
Rgb PaletteColor(int n);

// Where a planet's radius, as a share of the star's, lies against the
// admissible 0.05 to 1: -1 below, 1 above, 0 inside. A radius kept in AU and
// divided by the star's may land a hair across an end: that counts as inside.
int PlanetRadiusRatioOutside(double ratio);

// A pixel place: column 0 now, column 1 one tick ago.
using PixelPair = std::array<float, 2>;

class MULTORB {
public:
    MULTORB();

    // ---- Live per-body arrays (0..PlanetCount) ----
    std::vector<double> Mass, Radius;
    std::vector<double> PosX, PosY, VelX, VelY; // barycentric state
    std::vector<float> HelioX, HelioY;          // relative to the star
    std::vector<float> GeoX, GeoY;              // relative to planet 1
    std::vector<PixelPair> HelioPixX, HelioPixY, CenPixX, CenPixY, GeoPixX, GeoPixY;
    std::vector<int> PixRadius1, PixRadius2, PixRadius3, PixRadius4;
    std::vector<int> PixOutline1, PixOutline2, PixOutline3, PixOutline4;
    std::vector<Rgb> BodyColor, TraceColor, MarkColor;

    // ---- Saved copies (taken by SetInitialState) ----
    std::vector<double> SavedMass, SavedRadius;

    // ---- Entry arrays (the configuration as entered) ----
    std::vector<double> Distance, Position, Velocity, Direction;
    std::vector<double> PositionRad, DirectionRad, SpeedFactor;
    std::vector<double> StartX, StartY, StartVelX, StartVelY;

    // ---- Scalars ----
    int PlanetCount = 0;
    int InitialPlanetCount = 0;
    double StarRadius = 0.03;
    double EntryMass = 0.0022, EntryDistance = 1.85, EntryPosition = 60, EntryVelocity = 0.75;
    double EntryDirection = -90, EntryRadiusRatio = 0.1;
    double TotalMass = 1;
    double YearLength = TwoPi;
    double TimeStep = 0, HalfStep = 0, HalfStepSq = 0;
    int SubSteps = 150;
    int MarksPerYear = 6;
    int TicksPerMark = 156;
    long long TickCount = 0;
    // The simulated time since the start, each tick counted at the step it
    // was made with (Change Step and a merger alter the step mid-run).
    double ElapsedTime = 0;
    int MarkCount = 0;
    int YearCount = 0;
    int TimeDirection = 1;
    int Survivor = 0, Absorbed = 0;
    bool CollidedPlanets = false, CollidedStar = false;
    bool EarthLost = false;
    float ViewScale = 1, ScaleFraction = 1, CenterFractionX = 0.5f, CenterFractionY = 0.5f;
    int MaxStarPixels = 9, MinStarPixels = 5, MaxPlanetPixels = 6, MinPlanetPixels = 2;
    int FrameCode = 1;
    int ZoomLevel = 2;
    int TimeMarks = 6;
    bool TracesOn = true, OsculatingOn = true, StarsOn = true, DarkSky = true, SoundsOn = false;
    int TraceWidth = 1;
    int HelpTopic = 9;
    long ScreenWidth = 0, ScreenHeight = 0; // twips, never held in 16 bits
    Rgb BackgroundColor{0, 0, 0};
    Rgb ForegroundColor{255, 255, 255};
    Rgb HeadOutlineColor{255, 255, 255}, MarkOutlineColor{192, 192, 192}, OrbitColor{128, 128, 128};
    bool Printing = false, PictureStored = false;
    // The ticks per mark and substeps the run started with (SetInitialState):
    // the step of every tick until a merger stretches it.
    int RunTicksPerMark = 156, RunSubSteps = 150;
    int PrintEndYears = 0, PrintEndMarks = 0;
    long long PrintEndTicks = 0;

    // ---- Sizing ----
    // Every live array to bodies 0..n, keeping contents (new entries zero).
    void ResizeLive(int n);
    // The entry arrays and saved copies to 0..n, keeping contents.
    void ResizeEntries(int n);
    // Every per-body array to 0..n, keeping contents.
    void ResizeAll(int n);

    // ---- Configuration ----
    // The default star and three planets, their entry values and run constants.
    void LoadDefaultSystem();
    // Planet slot i := the entry values (the caller has sized the arrays).
    void StorePlanet(int i);
    // Counters and flags reset, the whole state from the entry arrays, the
    // centre of mass at rest at the origin.
    void SetInitialState();
    // YearLength and TicksPerMark from planet 1 (or, for a multiple star, the
    // whole mass), then SetTimeStep. With no planet the year stays.
    void ComputeYear();
    // dt = YearLength / TicksPerMark / MarksPerYear / SubSteps.
    void SetTimeStep();
    // Undoes every merger since the last reset (the callers then reset).
    void RestoreBodies();
    // Colours of every body and of the pictures for the current sky.
    void SetColors();
    // The sky-independent colour of planet i (1..), and of the sky's.
    static Rgb PlanetBodyColor(int i);
    static Rgb PlanetTraceColor(int i, bool darkSky);
    static Rgb PlanetMarkColor(int i, bool darkSky);

    // ---- Integrator ----
    // One tick: SubSteps drift-kick-drift substeps for all bodies. At the
    // first pair in contact (at the half-drift places) the pair's places and
    // velocities merge into the lower index, the flags and Survivor/Absorbed
    // are set, and it returns at once. Masses and arrays are the caller's to
    // finish (TakeOverAbsorbedLook, CompleteMerger).
    void IntegrateSteps();
    // Systems of at least WideStepBodies bodies take their pairs four at a
    // time where the processor has 256-bit vectors (known when the program
    // runs), two at a time otherwise; the two give the same numbers. Smaller
    // systems wait on each substep's chain of operations, not on the
    // divisions, and the narrow step is the shorter chain.
    int WideStepBodies = 8;
    // Systems of at most SmallStepBodies bodies (the default system among
    // them) keep the whole substep in registers, a body's x and y side by
    // side, with one branch per substep for contact; the same numbers again.
    int SmallStepBodies = 7;
    static bool WideStepAvailable();

    // ---- Merger aftermath (after IntegrateSteps set a flag) ----
    // A lighter survivor among planets takes the absorbed body's colours,
    // radius and disc radii (of every frame kind).
    void TakeOverAbsorbedLook();
    enum class MergerKind { None, Planets, Star };
    // Masses added, the absorbed body removed from every live array,
    // PlanetCount decreased, the flags cleared. With `stretchTicks` (the
    // heliocentric window) the ticks per mark are stretched, each tick now
    // covering less time, and the step recomputed. Planet 1 falling into
    // the star loses the geocentric frame: EarthLost is set.
    MergerKind CompleteMerger(bool stretchTicks = true);

    // Star-relative places of every body.
    void ComputeHelio();
    // Places of every body relative to planet 1; with no planet left there
    // is no planet 1 and every place is zero.
    void ComputeGeo();

    // ---- Change Step (fewer longer ticks, or more shorter ones) ----
    struct StepItems {
        bool IncreaseEnabled = true, DecreaseEnabled = true;
    };
    // Returns which of the two items stays enabled after the change.
    StepItems IncreaseStep();
    StepItems DecreaseStep();

    // ---- Time marks from a view window ----
    // 1, 2 or 12 marks per year keeping the ticks per year. True when the
    // marks changed and the run has to restart.
    bool SetMarksPerYear(int marks);

    // ---- The run's messages ----
    // The line a merger leaves in the message band.
    std::string MergerMessage(MergerKind kind) const;

    // The velocity of planet i relative to the star over sqrt(M0 + Mi): the
    // unit in which the osculating ellipse has gravitational parameter 1.
    void RelativeVelocity(int i, double& vx, double& vy) const;

private:
    // The merger of the pair (j, k) found in contact.
    void MergePair(int j, int k);
    // Work tables of the integrator, kept between calls.
    std::vector<double> xh_, yh_, ax_, ay_, m_, rad_, gx_, gy_, rowx_, rowy_, lim_;
};

} // namespace multorb
