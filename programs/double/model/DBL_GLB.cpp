/*
 * Holds the model of a double star. Its inputs are the mass ratio, the relative speed and the
 * drift of the centre of mass. From them it derives the ellipse of the relative orbit, the mass
 * shares, and the screen, print and relative-frame layouts. A run is set up by SetInitialState,
 * after which AdvanceAnimation integrates the relative vector r step by step. MapNow turns each
 * state into pixel cells, with the previous cells kept in Old. The setters reject input that is
 * out of range or NaN by returning false. The screen and print layouts call ComputeShares
 * themselves, but ComputeRelLayout relies on View having been laid out already.
 */
#include "DBL_GLB.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::CInt;
using orr::CLng;

namespace dbl {

// The elements and shares are computed from the members' defaults, and the relative state is
// reset, so the object can be used before any input is set.
DBL_GLB::DBL_GLB()
{
    ComputeElements();
    ComputeShares();
    orr::ResetKeplerState(Relative, -1, 0, 0, RelVelocity);
}

// ---- Inputs ----

bool DBL_GLB::SetMassRatio(double q)
{
    // The test is written as a negated range check so that NaN fails it as well.
    if (!(q >= InputLimits::MassMin && q <= InputLimits::MassMax)) return false;
    MassRatio = q;
    return true;
}

bool DBL_GLB::SetRelVelocity(double v)
{
    // The range keeps v away from 0 (the arrow scale divides by it) and v^2
    // well below 2 (an escape, and places beyond any picture).
    if (!(v >= InputLimits::VelocityMin && v <= InputLimits::VelocityMax)) return false;
    RelVelocity = v;
    // Only the relative speed shapes the ellipse, so only this setter recomputes the elements; the
    // shares wait for ComputeShares.
    ComputeElements();
    return true;
}

bool DBL_GLB::SetCmVelocity(double w)
{
    if (!(w >= InputLimits::CmVelocityMin && w <= InputLimits::CmVelocityMax)) return false;
    CmVelocity = w;
    return true;
}

// Folds any finite angle into −180..180. For example, 370 becomes 10; −190 has a fmod of −190 and
// becomes 170; 540 has a fmod of 180 and stays 180. A non-finite input gives NaN, which
// SetCmDirectionDeg rejects.
double DBL_GLB::FoldDegrees(double degrees)
{
    if (!std::isfinite(degrees)) return std::nan("");
    if (degrees >= -180 && degrees <= 180) return degrees;
    double d = std::fmod(degrees, 360.0); // exact, and one step for any size
    // fmod keeps the sign of its argument, so the result lies in (−360, 360) and at most one
    // correction is needed.
    if (d > 180) d -= 360;
    else if (d < -180) d += 360;
    return d;
}

bool DBL_GLB::SetCmDirectionDeg(double degrees)
{
    double d = FoldDegrees(degrees);
    if (std::isnan(d)) return false;
    CmDirectionDeg = d;
    // Radians are kept next to the degrees because ComputeShares takes the cosine and sine of the
    // radians.
    CmDirection = d * Pi / 180;
    return true;
}

void DBL_GLB::SetDefaultInputs()
{
    // The setters' results are ignored here, so every default has to lie within its limits or the
    // old value stays.
    CenterFrame = true;
    SetMassRatio(DefaultInputs::MassRatio);
    SetRelVelocity(DefaultInputs::RelVelocity);
    SetCmVelocity(DefaultInputs::CmVelocity);
    SetCmDirectionDeg(DefaultInputs::CmDirectionDeg);
}

// ---- Elements ----

void DBL_GLB::ComputeElements()
{
    const double v = RelVelocity;
    if (!(v * v < 2)) return; // no ellipse: the elements keep their values
    // For example, v = 1 gives p = 1, a = 1, e = 0, b = 1 and a period of 2π. v = 1.2 gives p =
    // 1.44, a ≈ 1.786 and e = 0.44. v = 0.8 gives e = −0.36, a ≈ 0.735 and b ≈ 0.686.
    LatusRectum = v * v;
    SemiMajor = 1 / (2 - v * v);
    Eccentricity = v * v - 1;
    SemiMinor = v * std::sqrt(SemiMajor);
    Period = 2 * Pi * std::sqrt(SemiMajor * SemiMajor * SemiMajor);
}

void DBL_GLB::ComputeShares()
{
    const double q = MassRatio, e = Eccentricity;
    // The two shares always add up to 1. For example, q = 3 gives ShareOfm 0.25 and ShareOfM 0.75.
    ShareOfm = 1 / (1 + q);
    ShareOfM = q / (1 + q);
    // For e = 0.44, the apse ratio is 1.44 / 0.56 ≈ 2.571, which is the far end of r's x range in
    // Extents.
    ApseRatio = (1 + e) / (1 - e);
    if (CenterFrame) CmVelocityUsed = 0;
    else CmVelocityUsed = CmVelocity * (q < 1 ? ShareOfm : ShareOfM);
    CmVelX = CmVelocityUsed * std::cos(CmDirection);
    CmVelY = -CmVelocityUsed * std::sin(CmDirection);
}

// The figure's width and height over one period are the extents of the two orbits plus twice one
// period's drift, with the centre moved by that drift. For example, q = 1 and e = 0 give D = 1, b
// = 1 and extents of 1 by 1, centred at 0.
FigureExtents DBL_GLB::Extents() const
{
    // m moves on k1 r, M on -k2 r; r spans x from -1 to D and y from -b to b.
    const float D = float(ApseRatio), k1 = float(ShareOfm), k2 = float(ShareOfM);
    const float b = std::sqrt(D);
    const float xMax = std::max(k1 * D, k2), xMin = -std::max(k1, k2 * D);
    const float ex = xMax - xMin, ey = 2 * b * std::max(k1, k2);
    FigureExtents f;
    f.Ax = ex + float(2 * std::fabs(CmVelX) * Period);
    f.Ay = ey + float(2 * std::fabs(CmVelY) * Period);
    f.Xc = float((xMax + xMin) / 2 + CmVelX * Period);
    f.Yc = float(CmVelY * Period);
    return f;
}

// ---- Layouts ----

namespace {

// The radius factor of the discs: sqrt(q) within 0.5 ... 5.
float DiscFactor(double q) { return std::clamp(float(std::sqrt(q)), 0.5f, 5.0f); }

} // namespace

void DBL_GLB::ComputeLayout(double width, double height)
{
    const float W = float(width), H = float(height);
    const float diag = std::sqrt(W * W + H * H);
    // The shares are recomputed first, so that a change of mass ratio or drift reaches the
    // extents.
    ComputeShares();
    const FigureExtents f = Extents();

    ViewLayout& L = View;
    // The longer extent along the longer side; equal extents are turned.
    L.SwapAxes = W > H ? f.Ax <= f.Ay : f.Ax >= f.Ay;
    const float rho = f.Ax / f.Ay;
    // The figure fills 90 % of the side that limits it. For example, W = 800, H = 600 and extents
    // of 2 by 1 give rho = 2 > 4/3 and a scale of 0.9·800/2 = 360.
    if (!L.SwapAxes) L.ViewScale = rho > W / H ? 0.9f * W / f.Ax : 0.9f * H / f.Ay;
    else L.ViewScale = rho > H / W ? 0.9f * H / f.Ax : 0.9f * W / f.Ay;
    if (!std::isfinite(L.ViewScale) || L.ViewScale <= 0) L.ViewScale = 1; // a picture without extent

    const double Wr = CInt(W), Hr = CInt(H), S = L.ViewScale;
    if (!L.SwapAxes) {
        // The centre of the extents goes to the picture's centre; y is added here because cells
        // are later placed at the origin minus y times the scale.
        L.OriginX = CInt(Wr / 2 - f.Xc * S);
        L.OriginY = CInt(Hr / 2 + f.Yc * S);
    } else {
        // When the axes are swapped, model x runs up the picture and model y runs to the left,
        // matching MapStars.
        L.OriginX = CInt(Wr / 2 + f.Yc * S);
        L.OriginY = CInt(Hr / 2 + f.Xc * S);
    }

    // Arrows: the faster star's speed relative to the centre of mass gets
    // 30 % of the diagonal; the scale is capped only after the head's size.
    const float vmax = float(RelVelocity * std::max(ShareOfm, ShareOfM));
    // Before the cap, the head is 0.075·0.3·diag, which is 2.25 % of the diagonal whatever the
    // speed. For example, a diagonal of 800 gives a head of 18 and a wing of 6.
    L.ArrowScale = 0.3f * diag / vmax;
    L.ArrowHead = CInt(0.075f * vmax * L.ArrowScale);
    L.ArrowWing = CInt(L.ArrowHead / 3.0);
    if (L.ArrowScale > 300) L.ArrowScale = 300;

    // Discs in the ratio sqrt(q) : 1, together 3 % of the diagonal.
    const float h = DiscFactor(MassRatio);
    // For example, q = 4 gives h = 2, and a diagonal of 1000 gives a base of 30. Star 1 then has
    // radius 20 and star 2 radius 10, with bright radii 10 and 5, rings 21 and 11, and a
    // centre-of-mass mark of CInt(4.25) = 4. Each star radius is at least 8.
    const float base = 0.03f * diag;
    L.Star1Radius = std::max(8, CInt(base * h / (1 + h)));
    L.Star2Radius = std::max(8, CInt(base / (1 + h)));
    L.Bright1Radius = CInt(L.Star1Radius / 2.0);
    L.Bright2Radius = CInt(L.Star2Radius / 2.0);
    L.Ring1Radius = L.Star1Radius + 1;
    L.Ring2Radius = L.Star2Radius + 1;
    L.CmMarkRadius = CInt(0.85 * std::min(L.Bright1Radius, L.Bright2Radius));
}

void DBL_GLB::ComputePrintLayout(int printLeft, int printTop, int printWidth, int printHeight)
{
    ComputeShares();
    const FigureExtents f = Extents();
    const float PW = float(printWidth), PH = float(printHeight);
    PrintLayout& P = Print;
    // The fit is the same as on screen but inside the print rectangle, whose left and top are
    // added to the origin.
    P.PrintSwap = PH < PW ? f.Ax <= f.Ay : f.Ax >= f.Ay;
    const float rho = f.Ax / f.Ay;
    if (!P.PrintSwap) {
        P.PrintScale = rho > PW / PH ? 0.9f * PW / f.Ax : 0.9f * PH / f.Ay;
    } else {
        P.PrintScale = rho > PH / PW ? 0.9f * PH / f.Ax : 0.9f * PW / f.Ay;
    }
    if (!std::isfinite(P.PrintScale) || P.PrintScale <= 0) P.PrintScale = 1;
    const double S = P.PrintScale;
    if (!P.PrintSwap) {
        P.PrintOriginX = CInt(printLeft + PW / 2 - f.Xc * S);
        P.PrintOriginY = CInt(printTop + PH / 2 + f.Yc * S);
    } else {
        P.PrintOriginX = CInt(printLeft + PW / 2 + f.Yc * S);
        P.PrintOriginY = CInt(printTop + PH / 2 + f.Xc * S);
    }
    // The arrows get 40 % of this side and the discs 5 % of it, with no minimum radius in print.
    const float side = P.PrintSwap ? PW : PH;
    const float vmax = float(RelVelocity * std::max(ShareOfm, ShareOfM));
    P.PrintArrowScale = 0.4f * side / vmax;
    P.PrintArrowHead = CInt(0.1f * vmax * P.PrintArrowScale);
    P.PrintArrowWing = CInt(P.PrintArrowHead / 3.0);
    const float h = DiscFactor(MassRatio);
    const float p0 = 0.05f * side;
    P.PrintStar1Radius = CInt(p0 * h / (1 + h));
    P.PrintStar2Radius = CInt(p0 / (1 + h));
}

void DBL_GLB::ComputeRelLayout(double width, double height)
{
    const float W = float(width), H = float(height);
    // The ellipse's width 2a fills 90 % of the picture's length, unless b then makes it too tall.
    // The layout uses View.SwapAxes and View.ViewScale, so ComputeLayout must run first.
    const double a = SemiMajor, b = SemiMinor;
    RelLayout& R = Rel;
    if (!View.SwapAxes) {
        R.RelScale = float(0.45 * W / a);
        if (b * R.RelScale > 0.45 * H) R.RelScale = float(0.45 * H / b);
        R.RelCenterY = CInt(H / 2.0);
        // RelCenter is the fixed star's cell. The ellipse's centre lies a − 1 from it along x, so
        // shifting by (a − 1) times the scale centres the ellipse; for v = 1.2 the shift is 0.786
        // times the scale.
        R.RelCenterX = CInt(FrameOfm ? W / 2.0 + (a - 1) * R.RelScale : W / 2.0 - (a - 1) * R.RelScale);
    } else {
        R.RelScale = float(0.45 * H / a);
        if (0.45 * W < b * R.RelScale) R.RelScale = float(0.45 * W / b);
        R.RelCenterX = CInt(W / 2.0);
        R.RelCenterY = CInt(FrameOfm ? H / 2.0 - (a - 1) * R.RelScale : H / 2.0 + (a - 1) * R.RelScale);
    }
    const float ratio = R.RelScale / View.ViewScale;
    // The caption's ratio compares this scale with the main picture's. For example, 400 against
    // 200 gives "(2.0 : 1)".
    R.Caption = std::string(FrameOfm ? "Reference Frame of m (" : "Reference Frame of M (") +
                orr::Format(ratio, "0.0#") + " : 1)";
}

// ---- Run ----

void DBL_GLB::SetInitialState(double pictureWidth, double pictureHeight, bool printing)
{
    // A near-circular speed, within 0.01 of 1, gets 11 marks per period and any other gets 12, at
    // 350 steps per mark; 12 × 350 gives 4200 steps per period. A moving frame uses 6 marks of 200
    // steps.
    MarksPerPeriod = std::fabs(RelVelocity - 1) < 0.01 ? 11 : 12;
    StepsPerMark = 350;
    if (!CenterFrame) {
        MarksPerPeriod = 6;
        StepsPerMark = 200;
    }
    StepsPerPeriod = long(MarksPerPeriod) * StepsPerMark;
    StepLimit = StepsPerPeriod;

    TimeStep = Period / StepsPerPeriod;
    Steps = orr::MakeStepConstants(TimeStep);

    // A picture small against the screen moves further per pixel, so a tick
    // takes more steps: the ratio of the diagonals, in twips.
    const double sw = double(ScreenWidth), sh = double(ScreenHeight);
    // Each picture pixel is counted as 15 twips so it can be compared with the screen size.
    const double pw = pictureWidth * 15, ph = pictureHeight * 15;
    // A picture with no size gets a ratio of 1. For example, a screen diagonal twice the picture's
    // gives ratio 2, which means 3 steps per group, plus one more when the period exceeds 4.
    double ratio = ph * ph + pw * pw > 0 ? std::sqrt((sh * sh + sw * sw) / (ph * ph + pw * pw)) : 1;
    if (!std::isfinite(ratio)) ratio = 1;
    StepsPerGroup = std::clamp(CInt(ratio + 1), 1, 1000);
    if (Period > 4) ++StepsPerGroup;

    TimeInPeriods = 0;
    ElapsedTime = 0;
    MarkStepCount = 0;
    StepCount = 0;
    // The centre frame runs one period; a moving frame runs three periods on screen, or 2.15 when
    // printing.
    if (!CenterFrame) StepLimit = printing ? CLng(2.15 * StepsPerPeriod) : 3 * StepsPerPeriod;

    // Distance 1 with the speed at right angles to r is the state from which ComputeElements
    // derived the ellipse.
    Relative.X = -1;
    Relative.Y = 0;
    Relative.AccelFactor = -1;
    Relative.StageDistance = 1;
    Relative.VX = 0;
    Relative.VY = RelVelocity;

    MapNow(Now, printing ? &PrintNow : nullptr);
    Now.Cm = {View.OriginX, View.OriginY};
    if (RelShown) {
        // The fixed star sits at the centre cell from the reset on.
        const Cell c{Rel.RelCenterX, Rel.RelCenterY};
        if (FrameOfm) Now.RelStar1 = c;
        else Now.RelStar2 = c;
    }
    // Old starts equal to Now, so the previous places are the starting places until the first
    // step.
    Old = Now;
    PrintOld = PrintNow;
}

void DBL_GLB::IntegrateStep()
{
    orr::IntegrateStep(Relative, Steps);
    TimeInPeriods += 1.0 / StepsPerPeriod;
    ElapsedTime += TimeStep;
}

bool DBL_GLB::AdvanceAnimation(TickSink& sink)
{
    // Each call makes up to three groups of StepsPerGroup steps and places the stars after every
    // group. For example, with 3 steps per group and 350 steps per mark, a time mark falls in
    // about every 117th group.
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            // The count goes back to 0 only on the step after the limit is reached. The group that
            // reaches the limit ends normally, and the next group, possibly in the next call,
            // places unchanged stars and returns true.
            if (StepCount >= StepLimit) {
                StepCount = 0;
                break;
            }
            ++StepCount;
            ++MarkStepCount;
            IntegrateStep();
            if (MarkStepCount >= StepsPerMark) {
                MarkStepCount = 0;
                sink.TimeMark();
            }
        }
        sink.PlaceStars();
        if (StepCount == 0) return true;
    }
    return false;
}

// ---- Places ----

void DBL_GLB::MapStars(const Mapping& m, double shareOfm, double shareOfM, double dx, double dy, double rx,
                       double ry, Cell& cm, Cell& star1, Cell& star2)
{
    // The centre of mass drifts by (dx, dy). Star 1 sits at the centre plus its share of r and
    // star 2 at the centre minus its share, so the centre of mass stays between them. For example,
    // with S = 100, shares of 0.5, r = (−1, 0) and origin (400, 300), star 1 is at (350, 300) and
    // star 2 at (450, 300).
    const double S = m.Scale;
    if (!m.Swap) {
        cm = {CInt(m.OriginX + dx * S), CInt(m.OriginY - dy * S)};
        star1 = {CInt(cm.X + rx * shareOfm * S), CInt(cm.Y - ry * shareOfm * S)};
        star2 = {CInt(cm.X - rx * shareOfM * S), CInt(cm.Y + ry * shareOfM * S)};
    } else {
        // When swapped, model x goes up the picture and model y goes to the left.
        cm = {CInt(m.OriginX - dy * S), CInt(m.OriginY - dx * S)};
        star1 = {CInt(cm.X - ry * shareOfm * S), CInt(cm.Y - rx * shareOfm * S)};
        star2 = {CInt(cm.X + ry * shareOfM * S), CInt(cm.Y + rx * shareOfM * S)};
    }
}

Cell DBL_GLB::MapRelative(double rx, double ry) const
{
    const double RS = Rel.RelScale;
    const int cx = Rel.RelCenterX, cy = Rel.RelCenterY;
    // In the frame of m the moving star M is at -r, in the frame of M the
    // moving m is at r.
    const double sign = FrameOfm ? -1 : 1;
    // The axis rule is the same as in MapStars, taken from View.SwapAxes.
    if (!View.SwapAxes) return {CInt(cx + sign * rx * RS), CInt(cy - sign * ry * RS)};
    return {CInt(cx - sign * ry * RS), CInt(cy - sign * rx * RS)};
}

void DBL_GLB::MapNow(Cells& c, PrintCells* printed) const
{
    // The drift is the centre-of-mass velocity times the elapsed time. Printed cells are mapped
    // only when a target is given.
    const double t = ElapsedTime, dx = CmVelX * t, dy = CmVelY * t;
    MapStars(View.mapping(), ShareOfm, ShareOfM, dx, dy, RelX(), RelY(), c.Cm, c.Star1, c.Star2);
    if (RelShown) {
        const Cell moving = MapRelative(RelX(), RelY());
        // The moving star goes into RelStar2 in m's frame and into RelStar1 in M's frame; the
        // fixed one was set at reset.
        if (FrameOfm) c.RelStar2 = moving;
        else c.RelStar1 = moving;
    }
    if (printed)
        MapStars(Print.mapping(), ShareOfm, ShareOfM, dx, dy, RelX(), RelY(), printed->Cm, printed->Star1,
                 printed->Star2);
}

void DBL_GLB::shiftPlaces()
{
    Old = Now;
    PrintOld = PrintNow;
}

void DBL_GLB::PlaceStars(orr::DataRowSink* rows, bool printing)
{
    // Now is shifted into Old first, the row for the current state is written next, and only then
    // is the new Now mapped.
    shiftPlaces();
    if (rows) {
        const auto row = DataRow();
        rows->WriteRow(row);
    }
    MapNow(Now, printing ? &PrintNow : nullptr);
}

void DBL_GLB::MarkPlaces(bool printing)
{
    shiftPlaces();
    MapNow(Now, printing ? &PrintNow : nullptr);
}

std::array<float, 4> DBL_GLB::DataRow() const
{
    // Positions are in model units, not pixels. For example, shares of 0.5, r = (−1, 0) and t = 0
    // give (−0.5, 0, 0.5, 0).
    const double t = ElapsedTime;
    return {float(CmVelX * t + ShareOfm * RelX()), float(CmVelY * t + ShareOfm * RelY()),
            float(CmVelX * t - ShareOfM * RelX()), float(CmVelY * t - ShareOfM * RelY())};
}

// ---- Static elements ----

std::array<double, 2> DBL_GLB::StartVelocity1() const { return {CmVelX, CmVelY + ShareOfm * RelVelocity}; }
// Star 2 starts with the drift minus its share of (0, v), against star 1's drift plus its own
// share.
std::array<double, 2> DBL_GLB::StartVelocity2() const { return {CmVelX, CmVelY - ShareOfM * RelVelocity}; }

Arrow DBL_GLB::MakeArrow(Cell base, double ux, double uy, bool swap, float scale, int head, int wing)
{
    Arrow a;
    a.Base = base;
    // A velocity is mapped like a place: y is flipped, and when swapped the vector is turned as in
    // MapStars.
    const double sx = swap ? -uy : ux, sy = swap ? -ux : -uy; // a velocity maps like a place
    a.Tip = {CInt(base.X + sx * scale), CInt(base.Y + sy * scale)};
    const double dx = a.Tip.X - base.X, dy = a.Tip.Y - base.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // An arrow of zero length puts both wing points on the tip instead of dividing by zero.
    if (len <= 0) {
        a.Wing1 = a.Wing2 = a.Tip;
        return a;
    }
    const double ex = dx / len, ey = dy / len;               // along the arrow
    // The head's back lies head pixels from the tip along the arrow, and the wings stand wing
    // pixels on either side of it. For example, base (0, 0), u = (1, 0), scale 100, head 18 and
    // wing 6 give the tip (100, 0) and wings (82, 6) and (82, −6).
    const double bx = a.Tip.X - head * ex, by = a.Tip.Y - head * ey; // the head's back
    a.Wing1 = {CInt(bx - wing * ey), CInt(by + wing * ex)};
    a.Wing2 = {CInt(bx + wing * ey), CInt(by - wing * ex)};
    return a;
}

std::vector<std::array<double, 2>> DBL_GLB::PredictedOrbit() const
{
    std::vector<std::array<double, 2>> points;
    points.reserve(501);
    const float e = float(Eccentricity);
    // θ runs from −π down by 2π/500 to −3π, so the 501st point repeats the first and the ellipse
    // closes.
    const float dTheta = float(2 * Pi / 500);
    float theta = float(-Pi);
    for (int i = 0; i <= 500; ++i) {
        const float c = std::cos(theta);
        // At θ = −π, r = p/(1 + e) = 1, because p = v² = 1 + e; this gives the point (−1, 0),
        // which is the starting place.
        const double r = LatusRectum / (1 - e * c);
        points.push_back({r * c, r * std::sin(double(theta))});
        theta -= dTheta;
    }
    return points;
}

} // namespace dbl
