#include "MULTORB.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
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

namespace {

// The arrays and constants of one call of the step.
struct StepArrays {
    double *px, *py, *vx, *vy;
    const double *m, *rad;
    double *xh, *yh, *ax, *ay;
    // The wide step's table of pulls, a row per body, and the row sums.
    double *gx, *gy, *rowx, *rowy;
    // The wide step's contact limits, a row per body as the table of pulls.
    const double* lim;
    int stride;
    int n;
    double dt, half, halfSq;
};

// The places half a substep ahead, where the pairs pull and touch.
inline void halfDrift(const StepArrays& a)
{
    for (int j = 0; j <= a.n; ++j) {
        a.xh[j] = a.px[j] + a.vx[j] * a.half;
        a.yh[j] = a.py[j] + a.vy[j] * a.half;
        a.ax[j] = 0;
        a.ay[j] = 0;
    }
}

// The whole substep's kick, and the drift to its end.
inline void kickDrift(const StepArrays& a)
{
    for (int j = 0; j <= a.n; ++j) {
        a.vx[j] += a.ax[j] * a.dt;
        a.vy[j] += a.ay[j] * a.dt;
        a.px[j] += a.vx[j] * a.dt - a.ax[j] * a.halfSq;
        a.py[j] += a.vy[j] * a.dt - a.ay[j] * a.halfSq;
    }
}

// The pairs (j, k..n) one at a time: the pull of each k on j is added
// to (axj, ayj) and that of j on k to ax[k], ay[k]. Returns the first k in
// contact with j, or 0.
inline int pullOneByOne(const StepArrays& a, int j, int k, double& axj, double& ayj)
{
    const double xj = a.xh[j], yj = a.yh[j], mj = a.m[j], rj = a.rad[j];
    for (; k <= a.n; ++k) {
        const double dx = a.xh[k] - xj, dy = a.yh[k] - yj;
        const double r2 = dx * dx + dy * dy;
        const double reach = rj + a.rad[k];
        if (r2 < reach * reach && mj + a.m[k] > 0) return k;
        if (r2 == 0) continue;
        const double q = 1 / (r2 * std::sqrt(r2));
        const double fx = dx * q, fy = dy * q;
        axj += fx * a.m[k];
        ayj += fy * a.m[k];
        a.ax[k] -= fx * mj;
        a.ay[k] -= fy * mj;
    }
    return 0;
}

#if defined(__SSE2__)
// The pairs (j, k) and, with `both`, (j, k + 1) at once; as pullOneByOne.
inline int pullTwo(const StepArrays& a, int j, int k, bool both, __m128d& sx, __m128d& sy)
{
    const __m128d lanes = _mm_castsi128_pd(_mm_set_epi64x(both ? -1 : 0, -1));
    const __m128d vxj = _mm_set1_pd(a.xh[j]), vyj = _mm_set1_pd(a.yh[j]), vmj = _mm_set1_pd(a.m[j]);
    const __m128d vrj = _mm_set1_pd(a.rad[j]), zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0);
    const __m128d dx = _mm_sub_pd(_mm_loadu_pd(a.xh + k), vxj);
    const __m128d dy = _mm_sub_pd(_mm_loadu_pd(a.yh + k), vyj);
    const __m128d r2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
    const __m128d reach = _mm_add_pd(vrj, _mm_loadu_pd(a.rad + k));
    const __m128d mk = _mm_loadu_pd(a.m + k);
    int touch = _mm_movemask_pd(
        _mm_and_pd(_mm_cmplt_pd(r2, _mm_mul_pd(reach, reach)), _mm_cmpgt_pd(_mm_add_pd(vmj, mk), zero)));
    if (!both) touch &= 1;
    if (touch) return (touch & 1) ? k : k + 1;
    // Two bodies at one place that do not merge (massless, or of no size)
    // pull nothing: the force has no direction there.
    const __m128d none = _mm_and_pd(_mm_cmpeq_pd(r2, zero), one);
    const __m128d safe = _mm_add_pd(r2, none);
    const __m128d q = _mm_div_pd(_mm_sub_pd(one, none), _mm_mul_pd(safe, _mm_sqrt_pd(safe)));
    __m128d fx = _mm_mul_pd(dx, q), fy = _mm_mul_pd(dy, q);
    // A lane past the last body pulls nothing, whatever the padding holds.
    if (!both) {
        fx = _mm_and_pd(fx, lanes);
        fy = _mm_and_pd(fy, lanes);
    }
    sx = _mm_add_pd(sx, _mm_mul_pd(fx, mk));
    sy = _mm_add_pd(sy, _mm_mul_pd(fy, mk));
    _mm_storeu_pd(a.ax + k, _mm_sub_pd(_mm_loadu_pd(a.ax + k), _mm_mul_pd(fx, vmj)));
    _mm_storeu_pd(a.ay + k, _mm_sub_pd(_mm_loadu_pd(a.ay + k), _mm_mul_pd(fy, vmj)));
    return 0;
}

inline double laneSum(__m128d v)
{
    return _mm_cvtsd_f64(_mm_add_sd(v, _mm_unpackhi_pd(v, v)));
}
#endif

// The row of pairs (j, j + 1..n) two at a time where the processor has
// 128-bit vectors, one by one otherwise. Returns the first k in contact.
inline int pullRowPlain(const StepArrays& a, int j)
{
    double axj = 0, ayj = 0;
    int k = j + 1;
#if defined(__SSE2__)
    __m128d sx = _mm_setzero_pd(), sy = _mm_setzero_pd();
    for (; k + 1 <= a.n; k += 2)
        if (const int hit = pullTwo(a, j, k, true, sx, sy)) return hit;
    axj = laneSum(sx);
    ayj = laneSum(sy);
#endif
    if (const int hit = pullOneByOne(a, j, k, axj, ayj)) return hit;
    a.ax[j] += axj;
    a.ay[j] += ayj;
    return 0;
}

// The substeps of one tick. Returns true with (j, k) the first pair in
// contact, the tick ended there.
bool substepsPlain(const StepArrays& arrays, int substeps, int& j, int& k)
{
    // A copy of its own, which no store through the arrays can touch: the
    // pointers stay in registers.
    const StepArrays a = arrays;
    for (int s = 0; s < substeps; ++s) {
        halfDrift(a);
        // Pairs in the order (0,1), (0,2), ..., (n-1,n): the first in contact
        // merges. The forces gather on both bodies of a pair at once.
        for (j = 0; j < a.n; ++j)
            if ((k = pullRowPlain(a, j))) return true;
        kickDrift(a);
    }
    return false;
}

#if defined(__SSE2__)
#define ORR_SMALL_STEP 1
// The pairs of N bodies in the order (0,1), (0,2), ..., (N-2,N-1).
template <int N> struct PairOrder {
    static constexpr int Count = N * (N - 1) / 2;
    int j[Count]{}, k[Count]{}, at[N][N]{};
    constexpr PairOrder()
    {
        int t = 0;
        for (int a = 0; a < N; ++a)
            for (int b = a + 1; b < N; ++b, ++t) {
                j[t] = a;
                k[t] = b;
                at[a][b] = t;
            }
    }
};

// The places and velocities of N bodies, x in lane 0, back to the arrays.
template <int N> inline void storeBodies(const StepArrays& a, const __m128d (&p)[N], const __m128d (&v)[N])
{
    for (int i = 0; i < N; ++i) {
        _mm_storel_pd(a.px + i, p[i]);
        _mm_storeh_pd(a.py + i, p[i]);
        _mm_storel_pd(a.vx + i, v[i]);
        _mm_storeh_pd(a.vy + i, v[i]);
    }
}

// The small step: with the count of bodies known when compiled every loop
// unrolls, and nothing goes through memory between the half drift, the
// pulls, the kick and the drift; a body's x and y share a vector (lane 0 x).
// Every number is the narrow step's: the same operations on the same
// operands, each sum in its order. A body's pulls are those of the rows
// before it, subtracted row by row, and then its own row's, gathered as the
// narrow step's two lanes (alternate pairs) and its last odd pair after them.
// Contact is tested for every pair before any pull, one branch a substep;
// the first pair in contact, in the narrow step's order, is reported.
template <int N> bool substepsSmall(const StepArrays& a, int substeps, int& jHit, int& kHit)
{
    static constexpr PairOrder<N> pair{};
    constexpr int Pairs = PairOrder<N>::Count;
    constexpr int Quads = (Pairs + 1) / 2; // vectors of two pairs' numbers
    __m128d p[N], v[N], mass[N];
    for (int i = 0; i < N; ++i) {
        p[i] = _mm_set_pd(a.py[i], a.px[i]);
        v[i] = _mm_set_pd(a.vy[i], a.vx[i]);
        mass[i] = _mm_set1_pd(a.m[i]);
    }
    // The contact distance squared of each pair is fixed for the tick; a
    // pair that cannot merge gets zero, which no distance squared is below.
    double limitOf[2 * Quads] = {};
    for (int t = 0; t < Pairs; ++t) {
        const double reach = a.rad[pair.j[t]] + a.rad[pair.k[t]];
        limitOf[t] = a.m[pair.j[t]] + a.m[pair.k[t]] > 0 ? reach * reach : 0;
    }
    __m128d limit[Quads];
    for (int u = 0; u < Quads; ++u) limit[u] = _mm_set_pd(limitOf[2 * u + 1], limitOf[2 * u]);
    const __m128d dt = _mm_set1_pd(a.dt), half = _mm_set1_pd(a.half), halfSq = _mm_set1_pd(a.halfSq);
    const __m128d zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0);
    for (int s = 0; s < substeps; ++s) {
        __m128d h[N];
        for (int i = 0; i < N; ++i) h[i] = _mm_add_pd(p[i], _mm_mul_pd(v[i], half));
        // A pair past the last one (an odd count) is (0, 0): it pulls nothing.
        __m128d d[2 * Quads];
        for (int t = 0; t < Pairs; ++t) d[t] = _mm_sub_pd(h[pair.k[t]], h[pair.j[t]]);
        if (Pairs % 2) d[Pairs] = zero;
        __m128d r2[Quads];
        __m128d touch = zero;
        for (int u = 0; u < Quads; ++u) {
            const __m128d sa = _mm_mul_pd(d[2 * u], d[2 * u]), sb = _mm_mul_pd(d[2 * u + 1], d[2 * u + 1]);
            r2[u] = _mm_add_pd(_mm_unpacklo_pd(sa, sb), _mm_unpackhi_pd(sa, sb));
            touch = _mm_or_pd(touch, _mm_cmplt_pd(r2[u], limit[u]));
        }
        if (_mm_movemask_pd(touch)) {
            for (int t = 0; t < Pairs; ++t) {
                const __m128d r = r2[t / 2];
                const double r2t = _mm_cvtsd_f64(t % 2 ? _mm_unpackhi_pd(r, r) : r);
                if (r2t < limitOf[t]) {
                    jHit = pair.j[t];
                    kHit = pair.k[t];
                    break;
                }
            }
            storeBodies(a, p, v);
            return true;
        }
        __m128d f[2 * Quads];
        for (int u = 0; u < Quads; ++u) {
            // The narrow step's numbers, 0 / (1 * sqrt(1)) at a distance of
            // zero and r2 + 0 = r2 elsewhere, with the guard off the chain to
            // the square root: r2 * sqrt(r2) is +0 there, all bits clear, and
            // an or makes it 1.
            const __m128d at0 = _mm_cmpeq_pd(r2[u], zero);
            const __m128d den = _mm_or_pd(_mm_mul_pd(r2[u], _mm_sqrt_pd(r2[u])), _mm_and_pd(at0, one));
            const __m128d q = _mm_div_pd(_mm_andnot_pd(at0, one), den);
            f[2 * u] = _mm_mul_pd(d[2 * u], _mm_unpacklo_pd(q, q));
            f[2 * u + 1] = _mm_mul_pd(d[2 * u + 1], _mm_unpackhi_pd(q, q));
        }
        for (int j = 0; j < N; ++j) {
            __m128d acc = zero;
            for (int i = 0; i < j; ++i) acc = _mm_sub_pd(acc, _mm_mul_pd(f[pair.at[i][j]], mass[i]));
            if (j < N - 1) {
                __m128d even = zero, odd = zero;
                int k = j + 1;
                for (; k + 1 < N; k += 2) {
                    even = _mm_add_pd(even, _mm_mul_pd(f[pair.at[j][k]], mass[k]));
                    odd = _mm_add_pd(odd, _mm_mul_pd(f[pair.at[j][k + 1]], mass[k + 1]));
                }
                __m128d row = _mm_add_pd(even, odd);
                if (k < N) row = _mm_add_pd(row, _mm_mul_pd(f[pair.at[j][k]], mass[k]));
                acc = _mm_add_pd(acc, row);
            }
            v[j] = _mm_add_pd(v[j], _mm_mul_pd(acc, dt));
            p[j] = _mm_add_pd(p[j], _mm_sub_pd(_mm_mul_pd(v[j], dt), _mm_mul_pd(acc, halfSq)));
        }
    }
    storeBodies(a, p, v);
    return false;
}

// The small step for 2..SmallStepMost bodies; for any other count `done`
// comes back false and nothing has moved.
constexpr int SmallStepMost = 7;
bool substepsSmall(const StepArrays& a, int substeps, int& j, int& k, bool& done)
{
    done = true;
    switch (a.n + 1) {
    case 2: return substepsSmall<2>(a, substeps, j, k);
    case 3: return substepsSmall<3>(a, substeps, j, k);
    case 4: return substepsSmall<4>(a, substeps, j, k);
    case 5: return substepsSmall<5>(a, substeps, j, k);
    case 6: return substepsSmall<6>(a, substeps, j, k);
    case 7: return substepsSmall<7>(a, substeps, j, k);
    default: done = false; return false;
    }
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define ORR_WIDE_STEP 1
// The wide step takes a row's pairs four at a time in 256-bit vectors: the
// square roots and divisions, which bound the step, cost per pair what they
// cost in 128-bit ones, and everything around them a half. (512-bit vectors,
// measured on a processor that has them, divide no faster per pair and take
// longer.) A row's last two pairs go in a 128-bit vector, where a 256-bit
// division would take twice as long for nothing; its last three share a
// 256-bit vector with the last pair of the row two below, which ends in one.
//
// The pull of j on each k is not added to ax[k] at once: the next row would
// read it back across two of this row's stores, which the processor cannot
// forward, and wait for every division before them. It goes to row j of the
// table (gx, gy), and the columns are summed when every row is done, each in
// the order of the rows, as the narrow step adds them.

// Lanes below `count` (0..4) set.
[[gnu::target("avx2")]] inline __m256d lanesBelow(int count)
{
    return _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(count), _mm256_set_epi64x(3, 2, 1, 0)));
}

// The wide step tests contact for every pair of a substep before it moves
// anything, and branches once: the pairs that follow a contact in a substep
// only fill the tables, which the merger throws away. The limits of the pairs
// (j, k) are fixed for the tick, row j of a.lim: the contact distance squared,
// or zero where no distance squared is below it (a pair that cannot merge, a
// body and itself or one before it, the padding).

// 1 / r2^1.5 of each lane; two bodies at one place that do not merge
// (massless, or of no size) pull nothing: the force has no direction there.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d inverseCube(__m256d r2)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d none = _mm256_and_pd(_mm256_cmp_pd(r2, _mm256_setzero_pd(), _CMP_EQ_OQ), one);
    const __m256d safe = _mm256_add_pd(r2, none);
    return _mm256_div_pd(_mm256_sub_pd(one, none), _mm256_mul_pd(safe, _mm256_sqrt_pd(safe)));
}

// Pairs (j, k..k+3); the lanes in contact are or-ed into `touch`.
[[gnu::target("avx2"), gnu::always_inline]] inline void pullFour(const StepArrays& a, int j, int k, __m256d& touch,
                                                                   __m128d& sx, __m128d& sy)
{
    const size_t at = size_t(j) * size_t(a.stride) + size_t(k);
    const __m256d vxj = _mm256_set1_pd(a.xh[j]), vyj = _mm256_set1_pd(a.yh[j]), vmj = _mm256_set1_pd(a.m[j]);
    const __m256d dx = _mm256_sub_pd(_mm256_loadu_pd(a.xh + k), vxj);
    const __m256d dy = _mm256_sub_pd(_mm256_loadu_pd(a.yh + k), vyj);
    const __m256d r2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
    const __m256d mk = _mm256_loadu_pd(a.m + k);
    touch = _mm256_or_pd(touch, _mm256_cmp_pd(r2, _mm256_loadu_pd(a.lim + at), _CMP_LT_OQ));
    const __m256d q = inverseCube(r2);
    const __m256d fx = _mm256_mul_pd(dx, q), fy = _mm256_mul_pd(dy, q);
    // The pulls on j go to the narrow step's two lanes in its order, pairs
    // (k, k + 1) and then (k + 2, k + 3).
    const __m256d cx = _mm256_mul_pd(fx, mk), cy = _mm256_mul_pd(fy, mk);
    sx = _mm_add_pd(_mm_add_pd(sx, _mm256_castpd256_pd128(cx)), _mm256_extractf128_pd(cx, 1));
    sy = _mm_add_pd(_mm_add_pd(sy, _mm256_castpd256_pd128(cy)), _mm256_extractf128_pd(cy, 1));
    _mm256_storeu_pd(a.gx + at, _mm256_mul_pd(fx, vmj));
    _mm256_storeu_pd(a.gy + at, _mm256_mul_pd(fy, vmj));
}

// Pairs (j, k) and, with `both`, (j, k + 1), in a 128-bit vector: a row's
// last one or two.
[[gnu::target("avx2"), gnu::always_inline]] inline void pullTwoWide(const StepArrays& a, int j, int k, bool both,
                                                                      __m128d& touch, __m128d& sx, __m128d& sy)
{
    const size_t at = size_t(j) * size_t(a.stride) + size_t(k);
    const __m128d vxj = _mm_set1_pd(a.xh[j]), vyj = _mm_set1_pd(a.yh[j]), vmj = _mm_set1_pd(a.m[j]);
    const __m128d zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0);
    const __m128d dx = _mm_sub_pd(_mm_loadu_pd(a.xh + k), vxj);
    const __m128d dy = _mm_sub_pd(_mm_loadu_pd(a.yh + k), vyj);
    const __m128d r2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
    const __m128d mk = _mm_loadu_pd(a.m + k);
    touch = _mm_or_pd(touch, _mm_cmplt_pd(r2, _mm_loadu_pd(a.lim + at)));
    const __m128d none = _mm_and_pd(_mm_cmpeq_pd(r2, zero), one);
    const __m128d safe = _mm_add_pd(r2, none);
    const __m128d q = _mm_div_pd(_mm_sub_pd(one, none), _mm_mul_pd(safe, _mm_sqrt_pd(safe)));
    __m128d fx = _mm_mul_pd(dx, q), fy = _mm_mul_pd(dy, q);
    if (!both) {
        const __m128d lanes = _mm_castsi128_pd(_mm_set_epi64x(0, -1));
        fx = _mm_and_pd(fx, lanes);
        fy = _mm_and_pd(fy, lanes);
    }
    sx = _mm_add_pd(sx, _mm_mul_pd(fx, mk));
    sy = _mm_add_pd(sy, _mm_mul_pd(fy, mk));
    _mm_storeu_pd(a.gx + at, _mm_mul_pd(fx, vmj));
    _mm_storeu_pd(a.gy + at, _mm_mul_pd(fy, vmj));
}

// A row's last three pairs (j, n - 2..n) and, in the fourth lane, the last
// pair (j + 2, n) of the row two below, which would fill a 128-bit vector
// alone with half of it idle. The pull on j + 2 goes to (aheadX, aheadY)
// for its row.
[[gnu::target("avx2"), gnu::always_inline]] inline void pullThreeAndOne(const StepArrays& a, int j, __m256d& touch,
                                                                          __m128d& sx, __m128d& sy, double& lastX,
                                                                          double& lastY, double& aheadX,
                                                                          double& aheadY)
{
    const int n = a.n, i = j + 2;
    constexpr int ThreeAndOne = _MM_SHUFFLE(2, 2, 1, 0);
    const size_t at = size_t(j) * size_t(a.stride) + size_t(n - 2), atAhead = size_t(i) * size_t(a.stride) + size_t(n);
    const __m256d vxj = _mm256_blend_pd(_mm256_set1_pd(a.xh[j]), _mm256_set1_pd(a.xh[i]), 8);
    const __m256d vyj = _mm256_blend_pd(_mm256_set1_pd(a.yh[j]), _mm256_set1_pd(a.yh[i]), 8);
    const __m256d vmj = _mm256_blend_pd(_mm256_set1_pd(a.m[j]), _mm256_set1_pd(a.m[i]), 8);
    const __m256d dx = _mm256_sub_pd(_mm256_permute4x64_pd(_mm256_loadu_pd(a.xh + n - 2), ThreeAndOne), vxj);
    const __m256d dy = _mm256_sub_pd(_mm256_permute4x64_pd(_mm256_loadu_pd(a.yh + n - 2), ThreeAndOne), vyj);
    const __m256d r2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
    const __m256d mk = _mm256_permute4x64_pd(_mm256_loadu_pd(a.m + n - 2), ThreeAndOne);
    const __m256d limit = _mm256_blend_pd(_mm256_loadu_pd(a.lim + at), _mm256_set1_pd(a.lim[atAhead]), 8);
    touch = _mm256_or_pd(touch, _mm256_cmp_pd(r2, limit, _CMP_LT_OQ));
    const __m256d q = inverseCube(r2);
    const __m256d fx = _mm256_mul_pd(dx, q), fy = _mm256_mul_pd(dy, q);
    // The first two pulls on j go to the narrow step's two lanes, the third
    // is the row's last, which the narrow step adds after the lanes.
    const __m256d cx = _mm256_mul_pd(fx, mk), cy = _mm256_mul_pd(fy, mk);
    sx = _mm_add_pd(sx, _mm256_castpd256_pd128(cx));
    sy = _mm_add_pd(sy, _mm256_castpd256_pd128(cy));
    const __m128d highX = _mm256_extractf128_pd(cx, 1), highY = _mm256_extractf128_pd(cy, 1);
    lastX = _mm_cvtsd_f64(highX);
    lastY = _mm_cvtsd_f64(highY);
    aheadX = _mm_cvtsd_f64(_mm_unpackhi_pd(highX, highX));
    aheadY = _mm_cvtsd_f64(_mm_unpackhi_pd(highY, highY));
    // Row j's column past the last body stays zero.
    const __m256d gx = _mm256_mul_pd(fx, vmj), gy = _mm256_mul_pd(fy, vmj), three = lanesBelow(3);
    _mm256_storeu_pd(a.gx + at, _mm256_and_pd(gx, three));
    _mm256_storeu_pd(a.gy + at, _mm256_and_pd(gy, three));
    _mm_storeh_pd(a.gx + atAhead, _mm256_extractf128_pd(gx, 1));
    _mm_storeh_pd(a.gy + atAhead, _mm256_extractf128_pd(gy, 1));
}

// The row of pairs (j, j + 1..n), its pulls on j summed in the narrow step's
// order, so that both steps give the same numbers. A row that ends in three
// pairs takes along the last pair of the row two below, which ends in one:
// (aheadX, aheadY) carry its pull on that row's body.
[[gnu::target("avx2")]] inline void pullRowWide(const StepArrays& a, int j, __m256d& touch, __m128d& touchTwo,
                                                double& aheadX, double& aheadY)
{
    __m128d sx = _mm_setzero_pd(), sy = _mm_setzero_pd();
    double lastX = 0, lastY = 0;
    int k = j + 1;
    for (; k + 3 <= a.n; k += 4) pullFour(a, j, k, touch, sx, sy);
    const int rest = a.n - k + 1;
    if (rest == 3) {
        pullThreeAndOne(a, j, touch, sx, sy, lastX, lastY, aheadX, aheadY);
    } else if (rest == 2) {
        pullTwoWide(a, j, k, true, touchTwo, sx, sy);
    } else if (rest == 1 && j >= 2) {
        lastX = aheadX;
        lastY = aheadY;
    } else if (rest == 1) {
        __m128d lastPairX = _mm_setzero_pd(), lastPairY = _mm_setzero_pd();
        pullTwoWide(a, j, k, false, touchTwo, lastPairX, lastPairY);
        lastX = _mm_cvtsd_f64(lastPairX);
        lastY = _mm_cvtsd_f64(lastPairY);
    }
    double axj = laneSum(sx), ayj = laneSum(sy);
    if (rest % 2 == 1) {
        axj += lastX;
        ayj += lastY;
    }
    a.rowx[j] = axj;
    a.rowy[j] = ayj;
}

// The first pair in contact at the half-drift places, in the narrow step's
// order, once the vectors found one: the distances squared again, as they
// computed them.
[[gnu::noinline, gnu::cold]] void firstContact(const StepArrays& a, int& jHit, int& kHit)
{
    for (int j = 0; j < a.n; ++j)
        for (int k = j + 1; k <= a.n; ++k) {
            const double dx = a.xh[k] - a.xh[j], dy = a.yh[k] - a.yh[j];
            if (dx * dx + dy * dy < a.lim[size_t(j) * size_t(a.stride) + size_t(k)]) {
                jHit = j;
                kHit = k;
                return;
            }
        }
}

// Four bodies from c: masked past the last, whose arrays end there.
[[gnu::target("avx2")]] inline __m256d loadBodies(const double* p, int c, int n, __m256i lanes)
{
    return c + 3 <= n ? _mm256_loadu_pd(p + c) : _mm256_maskload_pd(p + c, lanes);
}
[[gnu::target("avx2")]] inline void storeBodies(double* p, int c, int n, __m256i lanes, __m256d v)
{
    if (c + 3 <= n) _mm256_storeu_pd(p + c, v);
    else _mm256_maskstore_pd(p + c, lanes, v);
}

// The pull on each body, -(the pulls of rows 0..k-1 on k) + the pull on k of
// its own row, each column summed in the order of the rows, four columns at
// a time; at once the kick and the drift of those bodies, and their places
// half the next substep ahead.
[[gnu::target("avx2")]] inline void kickDriftWide(const StepArrays& a)
{
    const __m256d zero = _mm256_setzero_pd(), dt = _mm256_set1_pd(a.dt), half = _mm256_set1_pd(a.half);
    const __m256d halfSq = _mm256_set1_pd(a.halfSq);
    for (int c = 0; c <= a.n; c += 4) {
        __m256d sx = zero, sy = zero;
        const int rows = std::min(c + 3, a.n);
        for (int r = 0; r < rows; ++r) {
            const size_t at = size_t(r) * size_t(a.stride) + size_t(c);
            sx = _mm256_add_pd(sx, _mm256_loadu_pd(a.gx + at));
            sy = _mm256_add_pd(sy, _mm256_loadu_pd(a.gy + at));
        }
        // The row sums were stored one at a time: read back one at a time,
        // they come from the stores without waiting for them to finish.
        const __m256d rowx = _mm256_set_pd(a.rowx[c + 3], a.rowx[c + 2], a.rowx[c + 1], a.rowx[c]);
        const __m256d rowy = _mm256_set_pd(a.rowy[c + 3], a.rowy[c + 2], a.rowy[c + 1], a.rowy[c]);
        const __m256d ax = _mm256_add_pd(_mm256_sub_pd(zero, sx), rowx);
        const __m256d ay = _mm256_add_pd(_mm256_sub_pd(zero, sy), rowy);
        const __m256i lanes = _mm256_castpd_si256(lanesBelow(std::min(4, a.n + 1 - c)));
        const __m256d vx = _mm256_add_pd(loadBodies(a.vx, c, a.n, lanes), _mm256_mul_pd(ax, dt));
        const __m256d vy = _mm256_add_pd(loadBodies(a.vy, c, a.n, lanes), _mm256_mul_pd(ay, dt));
        const __m256d px = _mm256_add_pd(loadBodies(a.px, c, a.n, lanes),
                                         _mm256_sub_pd(_mm256_mul_pd(vx, dt), _mm256_mul_pd(ax, halfSq)));
        const __m256d py = _mm256_add_pd(loadBodies(a.py, c, a.n, lanes),
                                         _mm256_sub_pd(_mm256_mul_pd(vy, dt), _mm256_mul_pd(ay, halfSq)));
        storeBodies(a.vx, c, a.n, lanes, vx);
        storeBodies(a.vy, c, a.n, lanes, vy);
        storeBodies(a.px, c, a.n, lanes, px);
        storeBodies(a.py, c, a.n, lanes, py);
        // The padding past the last body stays zero.
        _mm256_storeu_pd(a.xh + c, _mm256_add_pd(px, _mm256_mul_pd(vx, half)));
        _mm256_storeu_pd(a.yh + c, _mm256_add_pd(py, _mm256_mul_pd(vy, half)));
    }
}

[[gnu::target("avx2"), gnu::flatten]] bool substepsWide(const StepArrays& arrays, int substeps, int& j, int& k)
{
    const StepArrays a = arrays;
    halfDrift(a);
    for (int s = 0; s < substeps; ++s) {
        __m256d touch = _mm256_setzero_pd();
        __m128d touchTwo = _mm_setzero_pd();
        double aheadX = 0, aheadY = 0;
        for (int r = 0; r < a.n; ++r) pullRowWide(a, r, touch, touchTwo, aheadX, aheadY);
        if (_mm256_movemask_pd(touch) | _mm_movemask_pd(touchTwo)) {
            firstContact(a, j, k);
            return true;
        }
        kickDriftWide(a);
    }
    return false;
}

// Chosen once, when the program first steps, for the processor it runs on.
bool wideStepAvailable()
{
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}
#endif

} // namespace

bool MULTORB::WideStepAvailable()
{
#if defined(ORR_WIDE_STEP)
    return wideStepAvailable();
#else
    return false;
#endif
}

void MULTORB::IntegrateSteps()
{
    const int n = std::min<int>(PlanetCount, int(PosX.size()) - 1);
    if (n < 0) return;
#if defined(ORR_SMALL_STEP)
    if (n + 1 <= std::min(SmallStepBodies, SmallStepMost) && !(n + 1 >= WideStepBodies && WideStepAvailable())) {
        const StepArrays a{PosX.data(), PosY.data(), VelX.data(), VelY.data(), Mass.data(), Radius.data(),
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, n,
                           TimeStep, HalfStep, HalfStepSq};
        int j = 0, k = 0;
        bool done = false;
        const bool touched = substepsSmall(a, SubSteps, j, k, done);
        if (done) {
            if (touched) MergePair(j, k);
            return;
        }
    }
#endif
    // The wide step's vectors read up to three places past the last body:
    // its tables reach that far (and the rows of the pull table start at
    // multiples of four), the masses and radii are copied into such tables.
    const size_t count = size_t(n) + 4;
    const size_t stride = (count + 3) / 4 * 4;
    for (auto* v : {&xh_, &yh_, &ax_, &ay_}) v->resize(count);
#if defined(ORR_WIDE_STEP)
    const bool wide = n + 1 >= WideStepBodies && wideStepAvailable();
#else
    const bool wide = false;
#endif
    if (wide) {
        // Pulls of a body on itself and on the bodies before it stay zero.
        for (auto* v : {&xh_, &yh_, &rowx_, &rowy_, &m_, &rad_}) v->assign(count, 0.0);
        std::copy_n(Mass.begin(), n + 1, m_.begin());
        std::copy_n(Radius.begin(), n + 1, rad_.begin());
        for (auto* v : {&gx_, &gy_, &lim_}) v->assign((size_t(n) + 1) * stride, 0.0);
        for (int j = 0; j < n; ++j)
            for (int k = j + 1; k <= n; ++k) {
                const double reach = rad_[size_t(j)] + rad_[size_t(k)];
                if (m_[size_t(j)] + m_[size_t(k)] > 0) lim_[size_t(j) * stride + size_t(k)] = reach * reach;
            }
    }
    const StepArrays a{PosX.data(), PosY.data(), VelX.data(), VelY.data(), wide ? m_.data() : Mass.data(),
                       wide ? rad_.data() : Radius.data(),
                       xh_.data(),  yh_.data(),  ax_.data(),  ay_.data(),  gx_.data(),  gy_.data(),
                       rowx_.data(), rowy_.data(), lim_.data(), int(stride), n,          TimeStep,
                       HalfStep,     HalfStepSq};
    int j = 0, k = 0;
#if defined(ORR_WIDE_STEP)
    const bool touched = wide ? substepsWide(a, SubSteps, j, k) : substepsPlain(a, SubSteps, j, k);
#else
    const bool touched = substepsPlain(a, SubSteps, j, k);
#endif
    if (touched) MergePair(j, k);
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

int PlanetRadiusRatioOutside(double ratio)
{
    constexpr double Rounding = 1e-9;
    if (ratio < 0.05 * (1 - Rounding)) return -1;
    if (ratio > 1 + Rounding) return 1;
    return 0;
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
