#include "MULTORB.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace multorb {

namespace {

// Round half to even, as every real stored into a count is rounded.
int nearestInt(double x)
{
    if (!std::isfinite(x)) return 0;
    x = std::clamp(x, -2147483000.0, 2147483000.0);
    return int(std::nearbyint(x));
}

int clampTicks(double x) { return std::clamp(nearestInt(x), 1, MaxTicksPerMark); }

template <class T> void resizeKeep(std::vector<T>& v, int n) { v.resize(size_t(std::max(0, n) + 1)); }
template <class T> void resizeEmpty(std::vector<T>& v, int n)
{
    v.assign(size_t(std::max(0, n) + 1), T{});
}

// Every array of a body that moves with it when a body below it is removed
// (the previous pixel columns go too: they are overwritten before use).
template <class T> void removeAt(std::vector<T>& v, int k)
{
    if (k >= 0 && size_t(k) < v.size()) v.erase(v.begin() + k);
}

} // namespace

Rgb PaletteColor(int n)
{
    static const Rgb table[16] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                  {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                  {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
                                  {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    return table[std::clamp(n, 0, 15)];
}

MULTORB::MULTORB() { LoadDefaultSystem(); }

// ---------------------------------------------------------------------------
// Sizing

void MULTORB::ResizeLive(int n)
{
    for (auto* v : {&Mass, &Radius, &PosX, &PosY, &VelX, &VelY}) resizeKeep(*v, n);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) resizeKeep(*v, n);
    for (auto* v : {&HelioPixX, &HelioPixY, &CenPixX, &CenPixY, &GeoPixX, &GeoPixY}) resizeKeep(*v, n);
    for (auto* v : {&PixRadius1, &PixRadius2, &PixRadius3, &PixRadius4, &PixOutline1, &PixOutline2, &PixOutline3,
                    &PixOutline4})
        resizeKeep(*v, n);
    for (auto* v : {&BodyColor, &TraceColor, &MarkColor}) resizeKeep(*v, n);
}

void MULTORB::ResizeEntries(int n)
{
    for (auto* v : {&SavedMass, &SavedRadius, &Distance, &Position, &Velocity, &Direction, &PositionRad,
                    &DirectionRad, &SpeedFactor, &StartX, &StartY, &StartVelX, &StartVelY})
        resizeKeep(*v, n);
}

void MULTORB::ResizeAll(int n)
{
    ResizeLive(n);
    ResizeEntries(n);
}

// ---------------------------------------------------------------------------
// Configuration

void MULTORB::LoadDefaultSystem()
{
    TimeDirection = 1;
    PlanetCount = 3;
    ResizeAll(PlanetCount);
    StarRadius = 0.03;
    struct Body {
        double m, d, pos, v, dir, ratio;
    };
    const Body bodies[3] = {{0.006, 2, 0, 1.15, -90, 0.35}, {0.005, 1.85, 0, 0.8, -90, 0.05},
                            {0.0022, 1.85, 60, 0.75, -90, 0.1}};
    Mass[0] = 1;
    Radius[0] = StarRadius;
    Distance[0] = Position[0] = Velocity[0] = Direction[0] = 0;
    for (int i = 1; i <= 3; ++i) {
        const Body& b = bodies[i - 1];
        Mass[i] = b.m;
        Distance[i] = b.d;
        Position[i] = b.pos;
        Velocity[i] = b.v;
        Direction[i] = b.dir;
        Radius[i] = b.ratio * StarRadius;
    }
    EntryMass = 0.0022;
    EntryDistance = 1.85;
    EntryPosition = 60;
    EntryVelocity = 0.75;
    EntryDirection = -90;
    EntryRadiusRatio = Radius[3] / Radius[0];

    const double a = Distance[1] / (2 - Velocity[1] * Velocity[1]);
    YearLength = TwoPi * std::pow(a, 1.5) / std::sqrt(Mass[0] + Mass[1]);
    // The default run keeps these until something calls ComputeYear.
    TicksPerMark = 156;
    SubSteps = 150;
    MarksPerYear = 6;
    TimeMarks = 6;
    ZoomLevel = 2;
    SetColors();
    TracesOn = true;
}

void MULTORB::StorePlanet(int i)
{
    if (i < 0 || size_t(i) >= Mass.size() || size_t(i) >= Distance.size()) return;
    Mass[i] = EntryMass;
    Distance[i] = EntryDistance;
    Position[i] = EntryPosition;
    Velocity[i] = EntryVelocity;
    Direction[i] = EntryDirection;
    Radius[i] = EntryRadiusRatio * StarRadius;
}

void MULTORB::SetInitialState()
{
    TimeDirection = 1;
    CollidedPlanets = CollidedStar = EarthLost = false;
    TickCount = 0;
    ElapsedTime = 0;
    MarkCount = 0;
    YearCount = 0;
    RunTicksPerMark = TicksPerMark;
    RunSubSteps = SubSteps;
    // Arrays that lag behind the count (an entry array after a merger) are
    // brought to it, so that nothing reads past an end.
    ResizeAll(PlanetCount);
    const int n = PlanetCount;

    StartX[0] = StartY[0] = StartVelX[0] = StartVelY[0] = 0;
    Mass[0] = 1;
    TotalMass = 1;
    InitialPlanetCount = n;
    Radius[0] = StarRadius;
    for (int i = 0; i <= n; ++i) {
        SavedMass[i] = Mass[i];
        SavedRadius[i] = Radius[i];
    }
    double sx = 0, sy = 0, svx = 0, svy = 0;
    for (int i = 1; i <= n; ++i) {
        PositionRad[i] = Position[i] / 180 * Pi;
        DirectionRad[i] = Direction[i] / 180 * Pi;
        StartX[i] = Distance[i] * std::sin(PositionRad[i]);
        StartY[i] = Distance[i] * std::cos(PositionRad[i]);
        SpeedFactor[i] = Velocity[i] * std::sqrt(Mass[0] + Mass[i]);
        const double root = std::sqrt(Distance[i]);
        StartVelX[i] = SpeedFactor[i] * std::sin(PositionRad[i] + DirectionRad[i]) / root;
        StartVelY[i] = SpeedFactor[i] * std::cos(PositionRad[i] + DirectionRad[i]) / root;
        sx += Mass[i] * StartX[i];
        sy += Mass[i] * StartY[i];
        svx += Mass[i] * StartVelX[i];
        svy += Mass[i] * StartVelY[i];
        TotalMass += Mass[i];
    }
    const double cx = sx / TotalMass, cy = sy / TotalMass, cvx = svx / TotalMass, cvy = svy / TotalMass;
    for (int i = 0; i <= n; ++i) {
        HelioX[i] = float(StartX[i]);
        HelioY[i] = float(StartY[i]);
        PosX[i] = StartX[i] - cx;
        PosY[i] = StartY[i] - cy;
        VelX[i] = StartVelX[i] - cvx;
        VelY[i] = StartVelY[i] - cvy;
    }
    // Planet 1 is the geocentric reference; with no planet the star is.
    const int ref = n >= 1 ? 1 : 0;
    for (int i = 0; i <= n; ++i) {
        GeoX[i] = float(PosX[i] - PosX[ref]);
        GeoY[i] = float(PosY[i] - PosY[ref]);
    }
}

void MULTORB::ComputeYear()
{
    if (Mass.empty()) ResizeAll(0);
    Mass[0] = 1;
    if (PlanetCount < 1 || Distance.size() < 2) {
        SetTimeStep();
        return;
    }
    double M = 1;
    for (int i = 1; i <= PlanetCount; ++i) M += Mass[i];
    const double d1 = Distance[1], v1 = Velocity[1];
    const double a = v1 < 1.3 ? d1 / (2 - v1 * v1) : 10 * d1;
    const double n = PlanetCount;
    YearLength = TwoPi * std::sqrt(a * a * a) / std::sqrt(Mass[0] + Mass[1]);
    TicksPerMark = clampTicks(1500 / (0.7 * n + 1) / MarksPerYear * std::sqrt(a));
    if (M > 1.5) {
        YearLength = TwoPi * d1 / std::sqrt(M);
        TicksPerMark = clampTicks(1500 / (0.7 * n + 1) / MarksPerYear * std::sqrt(d1));
    }
    SetTimeStep();
}

void MULTORB::SetTimeStep()
{
    TimeStep = YearLength / TicksPerMark / MarksPerYear / SubSteps;
    HalfStep = 0.5 * TimeStep;
    HalfStepSq = TimeStep * (0.5 * TimeStep);
}

void MULTORB::RestoreBodies()
{
    PlanetCount = InitialPlanetCount;
    for (auto* v : {&Mass, &Radius, &PosX, &PosY, &VelX, &VelY}) resizeEmpty(*v, PlanetCount);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) resizeEmpty(*v, PlanetCount);
    for (auto* v : {&HelioPixX, &HelioPixY, &CenPixX, &CenPixY, &GeoPixX, &GeoPixY}) resizeEmpty(*v, PlanetCount);
    for (auto* v : {&PixRadius1, &PixRadius2, &PixRadius3, &PixRadius4, &PixOutline1, &PixOutline2, &PixOutline3,
                    &PixOutline4})
        resizeEmpty(*v, PlanetCount);
    for (auto* v : {&BodyColor, &TraceColor, &MarkColor}) resizeEmpty(*v, PlanetCount);
    ResizeEntries(PlanetCount);
    for (int i = 0; i <= PlanetCount; ++i) {
        Mass[i] = SavedMass[i];
        Radius[i] = SavedRadius[i];
    }
    SetColors();
    ComputeYear();
}

Rgb MULTORB::PlanetBodyColor(int i)
{
    if (i < 1 || i > 24) return PaletteColor(8);
    static const int body[6] = {14, 13, 12, 11, 10, 9};
    return PaletteColor(body[(i - 1) % 6]);
}

Rgb MULTORB::PlanetTraceColor(int i, bool darkSky)
{
    if (i < 1 || i > 24) return PaletteColor(8);
    // By sky (light, dark) and place in the cycle of six.
    static const int table[2][6] = {{6, 5, 4, 3, 2, 1}, {14, 13, 12, 11, 10, 9}};
    return PaletteColor(table[darkSky ? 1 : 0][(i - 1) % 6]);
}

Rgb MULTORB::PlanetMarkColor(int i, bool darkSky)
{
    if (i < 1 || i > 24) return PaletteColor(0);
    static const int table[2][6] = {{9, 10, 11, 12, 13, 14}, {6, 5, 4, 3, 2, 1}};
    return PaletteColor(table[darkSky ? 1 : 0][(i - 1) % 6]);
}

void MULTORB::SetColors()
{
    HeadOutlineColor = {255, 255, 255};
    MarkOutlineColor = {192, 192, 192};
    OrbitColor = {128, 128, 128};
    ResizeLive(PlanetCount);
    for (int i = 1; i <= PlanetCount; ++i) {
        BodyColor[i] = PlanetBodyColor(i);
        TraceColor[i] = PlanetTraceColor(i, DarkSky);
        MarkColor[i] = PlanetMarkColor(i, DarkSky);
    }
    if (DarkSky) {
        BodyColor[0] = {255, 128, 0};
        TraceColor[0] = {255, 255, 255};
        MarkColor[0] = {0, 128, 0};
        BackgroundColor = {0, 0, 0};
        ForegroundColor = {255, 255, 255};
    } else {
        BodyColor[0] = {0, 128, 255};
        TraceColor[0] = {128, 128, 128};
        MarkColor[0] = {255, 255, 0};
        BackgroundColor = {255, 255, 255};
        ForegroundColor = {0, 0, 0};
    }
}

// ---------------------------------------------------------------------------
// Integrator

void MULTORB::IntegrateSteps()
{
    const int n = std::min<int>(PlanetCount, int(PosX.size()) - 1);
    if (n < 0) return;
    const size_t count = size_t(n) + 1;
    xh_.resize(count);
    yh_.resize(count);
    ax_.resize(count);
    ay_.resize(count);
    double* px = PosX.data();
    double* py = PosY.data();
    double* vx = VelX.data();
    double* vy = VelY.data();
    const double* m = Mass.data();
    const double* rad = Radius.data();
    double* xh = xh_.data();
    double* yh = yh_.data();
    double* ax = ax_.data();
    double* ay = ay_.data();
    const double dt = TimeStep, half = HalfStep, halfSq = HalfStepSq;

    for (int s = 0; s < SubSteps; ++s) {
        for (int j = 0; j <= n; ++j) {
            xh[j] = px[j] + vx[j] * half;
            yh[j] = py[j] + vy[j] * half;
            ax[j] = 0;
            ay[j] = 0;
        }
        // Pairs in the order (0,1), (0,2), ..., (n-1,n): the first in contact
        // merges. The forces gather on both bodies of a pair at once.
        for (int j = 0; j < n; ++j) {
            const double xj = xh[j], yj = yh[j], mj = m[j], rj = rad[j];
            double axj = 0, ayj = 0;
            int k = j + 1;
#if defined(__SSE2__)
            // Two pairs at a time: the square roots and divisions, which
            // cost the most, go two by two.
            const __m128d vxj = _mm_set1_pd(xj), vyj = _mm_set1_pd(yj), vmj = _mm_set1_pd(mj);
            const __m128d vrj = _mm_set1_pd(rj), zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0);
            __m128d sx = zero, sy = zero;
            for (; k + 1 <= n; k += 2) {
                const __m128d dx = _mm_sub_pd(_mm_loadu_pd(xh + k), vxj);
                const __m128d dy = _mm_sub_pd(_mm_loadu_pd(yh + k), vyj);
                const __m128d r2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
                const __m128d reach = _mm_add_pd(vrj, _mm_loadu_pd(rad + k));
                const __m128d mk = _mm_loadu_pd(m + k);
                const int touch = _mm_movemask_pd(_mm_and_pd(_mm_cmplt_pd(r2, _mm_mul_pd(reach, reach)),
                                                             _mm_cmpgt_pd(_mm_add_pd(vmj, mk), zero)));
                if (touch) {
                    MergePair(j, (touch & 1) ? k : k + 1);
                    return;
                }
                // Two bodies at one place that do not merge (massless, or of
                // no size) pull nothing: the force has no direction there.
                const __m128d none = _mm_and_pd(_mm_cmpeq_pd(r2, zero), one);
                const __m128d safe = _mm_add_pd(r2, none);
                const __m128d q = _mm_div_pd(_mm_sub_pd(one, none), _mm_mul_pd(safe, _mm_sqrt_pd(safe)));
                const __m128d fx = _mm_mul_pd(dx, q), fy = _mm_mul_pd(dy, q);
                sx = _mm_add_pd(sx, _mm_mul_pd(fx, mk));
                sy = _mm_add_pd(sy, _mm_mul_pd(fy, mk));
                _mm_storeu_pd(ax + k, _mm_sub_pd(_mm_loadu_pd(ax + k), _mm_mul_pd(fx, vmj)));
                _mm_storeu_pd(ay + k, _mm_sub_pd(_mm_loadu_pd(ay + k), _mm_mul_pd(fy, vmj)));
            }
            double lanes[2];
            _mm_storeu_pd(lanes, sx);
            axj = lanes[0] + lanes[1];
            _mm_storeu_pd(lanes, sy);
            ayj = lanes[0] + lanes[1];
#endif
            for (; k <= n; ++k) {
                const double dx = xh[k] - xj, dy = yh[k] - yj;
                const double r2 = dx * dx + dy * dy;
                const double reach = rj + rad[k];
                if (r2 < reach * reach && mj + m[k] > 0) {
                    MergePair(j, k);
                    return;
                }
                if (r2 == 0) continue;
                const double q = 1 / (r2 * std::sqrt(r2));
                const double fx = dx * q, fy = dy * q;
                axj += fx * m[k];
                ayj += fy * m[k];
                ax[k] -= fx * mj;
                ay[k] -= fy * mj;
            }
            ax[j] += axj;
            ay[j] += ayj;
        }
        for (int j = 0; j <= n; ++j) {
            vx[j] += ax[j] * dt;
            vy[j] += ay[j] * dt;
            px[j] += vx[j] * dt - ax[j] * halfSq;
            py[j] += vy[j] * dt - ay[j] * halfSq;
        }
    }
}

void MULTORB::MergePair(int j, int k)
{
    // The places and velocities at the start of this substep, weighted by
    // mass, go to the lower index.
    const double mj = Mass[j], mk = Mass[k], mt = mj + mk;
    CollidedStar = j == 0;
    CollidedPlanets = j != 0;
    Survivor = j;
    Absorbed = k;
    PosX[j] = (mj * PosX[j] + mk * PosX[k]) / mt;
    PosY[j] = (mj * PosY[j] + mk * PosY[k]) / mt;
    VelX[j] = (mj * VelX[j] + mk * VelX[k]) / mt;
    VelY[j] = (mj * VelY[j] + mk * VelY[k]) / mt;
}

// ---------------------------------------------------------------------------
// Merger aftermath

void MULTORB::TakeOverAbsorbedLook()
{
    const int j = Survivor, k = Absorbed;
    if (j <= 0 || k <= j || k > PlanetCount) return;
    if (!(Mass[j] < Mass[k])) return;
    BodyColor[j] = BodyColor[k];
    TraceColor[j] = TraceColor[k];
    MarkColor[j] = MarkColor[k];
    Radius[j] = Radius[k];
    PixRadius1[j] = PixRadius1[k];
    PixOutline1[j] = PixOutline1[k];
    PixRadius3[j] = PixRadius3[k];
    PixOutline3[j] = PixOutline3[k];
    PixRadius4[j] = PixRadius4[k];
    PixOutline4[j] = PixOutline4[k];
}

MULTORB::MergerKind MULTORB::CompleteMerger(bool stretchTicks)
{
    const MergerKind kind = CollidedStar ? MergerKind::Star : CollidedPlanets ? MergerKind::Planets : MergerKind::None;
    const int j = Survivor, k = Absorbed;
    if (kind == MergerKind::None || j < 0 || k <= j || k > PlanetCount) {
        CollidedPlanets = CollidedStar = false;
        return MergerKind::None;
    }
    Mass[j] += Mass[k];
    for (auto* v : {&Mass, &Radius, &PosX, &PosY, &VelX, &VelY}) removeAt(*v, k);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) removeAt(*v, k);
    for (auto* v : {&HelioPixX, &HelioPixY, &CenPixX, &CenPixY, &GeoPixX, &GeoPixY}) removeAt(*v, k);
    for (auto* v : {&PixRadius1, &PixRadius2, &PixRadius3, &PixRadius4, &PixOutline1, &PixOutline2, &PixOutline3,
                    &PixOutline4})
        removeAt(*v, k);
    for (auto* v : {&BodyColor, &TraceColor, &MarkColor}) removeAt(*v, k);
    if (stretchTicks) {
        TicksPerMark = clampTicks(TicksPerMark * (1 + 1.5 / std::max(1, InitialPlanetCount)));
        SetTimeStep();
    }
    if (kind == MergerKind::Star && k == 1) EarthLost = true;
    --PlanetCount;
    ResizeLive(PlanetCount);
    CollidedPlanets = CollidedStar = false;
    return kind;
}

void MULTORB::ComputeHelio()
{
    for (int i = 0; i <= PlanetCount; ++i) {
        HelioX[i] = float(PosX[i] - PosX[0]);
        HelioY[i] = float(PosY[i] - PosY[0]);
    }
}

void MULTORB::ComputeGeo()
{
    const bool earth = PlanetCount >= 1 && int(PosX.size()) > 1;
    const double ex = earth ? PosX[1] : 0, ey = earth ? PosY[1] : 0;
    for (int i = 0; i <= PlanetCount; ++i) {
        GeoX[i] = earth ? float(PosX[i] - ex) : 0.0f;
        GeoY[i] = earth ? float(PosY[i] - ey) : 0.0f;
    }
}

std::string MULTORB::MergerMessage(MergerKind kind) const
{
    const int n = PlanetCount;
    const std::string count = " (" + std::to_string(n) + " planets remain)";
    if (kind == MergerKind::Planets)
        return "Two planets collided and formed one planet ..." +
               (n == 1 ? std::string(" (only one planet remains)") : count);
    if (kind == MergerKind::Star) {
        if (n == 0) return "All the planets crashed against the star ...";
        return "One of the planets crashed against the star ..." +
               (n == 1 ? std::string(" (only one planet remains)") : count);
    }
    return {};
}

void MULTORB::RelativeVelocity(int i, double& vx, double& vy) const
{
    const double s = std::sqrt(Mass[0] + Mass[i]);
    vx = (VelX[i] - VelX[0]) / s;
    vy = (VelY[i] - VelY[0]) / s;
}

// ---------------------------------------------------------------------------
// Change Step and time marks

MULTORB::StepItems MULTORB::IncreaseStep()
{
    StepItems r;
    TicksPerMark = nearestInt(TicksPerMark / 1.5);
    SubSteps = std::clamp(nearestInt(SubSteps * 1.5), 1, MaxSubSteps);
    if (TicksPerMark < 10) {
        TicksPerMark = 10;
        r.IncreaseEnabled = false;
    }
    SetTimeStep();
    RunTicksPerMark = TicksPerMark;
    RunSubSteps = SubSteps;
    return r;
}

MULTORB::StepItems MULTORB::DecreaseStep()
{
    StepItems r;
    TicksPerMark = nearestInt(TicksPerMark * 1.5);
    SubSteps = std::max(1, nearestInt(SubSteps / 1.5));
    if (TicksPerMark > 4000) {
        TicksPerMark = 4000;
        r.DecreaseEnabled = false;
    }
    SetTimeStep();
    RunTicksPerMark = TicksPerMark;
    RunSubSteps = SubSteps;
    return r;
}

bool MULTORB::SetMarksPerYear(int marks)
{
    TimeMarks = marks;
    if (MarksPerYear == marks || marks <= 0) return false;
    if (marks == 1) TicksPerMark = clampTicks(double(TicksPerMark) * MarksPerYear);
    else TicksPerMark = clampTicks(TicksPerMark * (double(MarksPerYear) / marks));
    MarksPerYear = marks;
    SetTimeStep();
    return true;
}

} // namespace multorb
