/*
 * Turns orbit units, with the Sun at the origin, into picture pixels. Each layout function picks a
 * scale, a centre, an arrow scale and the Sun's and body's radii for a given picture size and
 * orientation. The curve functions then sample conics through that layout into pixel polylines, so
 * a layout must be computed before its curves.
 */
#include "Layout.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace harmo {

using orr::nearest;

Pixel Layout::At(double x, double y) const
{
    // For example, centre (200, 150) and scale 100 put the point (1, 0.5) at (300, 100).
    return {nearest(CenterX + x * ViewScale), nearest(CenterY - y * ViewScale)};
}

// A square picture counts as portrait.
bool IsPortrait(double width, double height) { return width <= height; }

namespace {

// The scale and centre that fit an orbit of semimajor axis a and semiminor
// axis b into the picture, its long axis along the picture's long side, and
// the scale of the velocity arrows (q = v² a, u = v / q).
void PlaceOrbit(Layout& L, int W, int H, bool portrait, float a, float b, float q, float u, double v)
{
    // The long axis takes 0.45 of the long side per semimajor axis, shrunk if the minor axis
    // overflows the short side. The centre is shifted (a − 1) scales so the ellipse's middle sits
    // mid-picture: for H 600 and a 2 the scale is 135 and CenterY is 300 − 135 = 165.
    if (portrait) {
        L.ViewScale = 0.45f * H / a;
        if (b * L.ViewScale > 0.45f * W) L.ViewScale = 0.45f * W / b;
        L.CenterX = nearest(W / 2.0);
        L.CenterY = nearest(H / 2.0 - (a - 1) * L.ViewScale);
        // Large and sub-unit orbits then override that fit: the scale is frozen at a 6 here and at
        // a 12 in landscape.
        if (a >= 6) {
            L.ViewScale = 0.45f * H / 6;
            L.CenterY = nearest(H / 2.0 - 5 * L.ViewScale);
        }
        if (a < 1) {
            L.ViewScale = 0.45f * W;
            L.CenterY = nearest(H / 2.0);
        }
        // Arrows are scaled by u when q < 1 and by v otherwise.
        L.ArrowScale = q < 1 ? 0.45f * W / u : float(0.45f * W / v);
    } else {
        L.CenterY = nearest(H / 2.0);
        L.ViewScale = 0.45f * W / a;
        if (b * L.ViewScale > 0.45f * H) L.ViewScale = 0.45f * H / b;
        L.CenterX = nearest(W / 2.0 - (a - 1) * L.ViewScale);
        if (a >= 12) {
            L.ViewScale = 0.45f * W / 12;
            L.CenterX = nearest(W / 2.0 - 11 * L.ViewScale);
        }
        if (a < 1) {
            L.ViewScale = 0.45f * H;
            L.CenterX = nearest(W / 2.0);
        }
        L.ArrowScale = q < 1 ? 0.45f * H / u : float(0.45f * H / v);
    }
}

} // namespace

Layout MainLayout(int W, int H, bool portrait, double v, float a)
{
    Layout L;
    L.Portrait = portrait;
    // Sets b = v√a, q = v²a and u = v/q. The arrowhead is capped at 16, and the Sun's radius grows
    // with q within 12–25.
    const float b = float(v * std::sqrt(double(a)));
    const float v2 = float(v * v);
    const float q = v2 * a;
    const float u = float(v / q);
    PlaceOrbit(L, W, H, portrait, a, b, q, u, v);
    const double w = v > 1 ? v : u;
    L.ArrowHead = std::min(16, nearest(0.1 * w * L.ArrowScale));
    L.ArrowBarb = nearest(L.ArrowHead / 3.0);

    int sun = q < 1 ? nearest(0.25 * q * L.ViewScale) : nearest(0.25 * L.ViewScale * std::cbrt(double(q)));
    if (0.06 * L.ViewScale > sun) sun = nearest(0.06 * L.ViewScale);
    L.SunRadius = std::clamp(sun, 12, 25);
    int body = nearest(0.25 * L.SunRadius);
    if (a < 1 && 0.06 * a * L.ViewScale > body) body = nearest(0.06 * a * L.ViewScale);
    if (a > 3 && 0.1 * L.ViewScale > body) body = nearest(0.1 * L.ViewScale);
    L.BodyRadius = std::clamp(body, 5, 10);
    return L;
}

// Fits the last orbit of the sequence, with a = 1/(2 − v²): v 1.2 gives a ≈ 1.786. The first orbit
// only resizes the Sun, and only when q1 < 1.
Layout CommonLayout(int W, int H, bool portrait, double vFirst, double vLast)
{
    Layout L;
    L.Portrait = portrait;
    const float an = 1.0f / (2.0f - float(vLast * vLast));
    const float a1 = 1.0f / (2.0f - float(vFirst * vFirst));
    const float bn = float(vLast * std::sqrt(double(an)));
    const float qn = float(vLast * vLast) * an;
    const float q1 = float(vFirst * vFirst) * a1;
    const float wn = float(vLast / qn);
    PlaceOrbit(L, W, H, portrait, an, bn, qn, wn, vLast);
    L.ArrowHead = std::min(16, vLast > 1 ? nearest(0.1 * vLast * L.ArrowScale) : nearest(0.1 * wn * L.ArrowScale));
    L.ArrowBarb = nearest(L.ArrowHead / 3.0);

    int sun = qn < 1 ? nearest(0.25 * qn * L.ViewScale) : nearest(0.25 * L.ViewScale * std::cbrt(double(qn)));
    if (q1 < 1) sun = nearest(0.6 * q1 * L.ViewScale);
    if (0.06 * L.ViewScale > sun) sun = nearest(0.06 * L.ViewScale);
    L.SunRadius = std::clamp(sun, 12, 25);
    int body = nearest(0.25 * L.SunRadius);
    if (an < 1 && 0.06 * an * L.ViewScale > body) body = nearest(0.06 * an * L.ViewScale);
    if (an > 3 && 0.1 * L.ViewScale > body) body = nearest(0.1 * L.ViewScale);
    L.BodyRadius = std::clamp(body, 5, 9);
    return L;
}

// Maxima of the semimajor axis, apocentre, start distance, start speed and semiminor axis, with
// the minimum start distance kept in p. An empty list returns Extents as it was constructed.
Extents ListExtents(const std::vector<PericentreOrbit>& orbits)
{
    Extents x;
    for (const PericentreOrbit& o : orbits) {
        x.A = std::max(x.A, float(o.a));
        x.Q = std::max(x.Q, float(o.Apocentre()));
        x.P = std::max(x.P, float(o.r0));
        x.p = std::min(x.p, float(o.r0));
        x.V = std::max(x.V, float(o.v0));
        x.B = std::max(x.B, float(o.SemiMinor()));
    }
    return x;
}

Layout ArbitraryLayout(int W, int H, bool portrait, const Extents& x, ArbitraryKind which)
{
    Layout L;
    L.Portrait = portrait;
    const bool sim = which == ArbitraryKind::Simultaneous;
    const float arrow = sim ? 0.4f : 0.45f;
    if (portrait) {
        // Q + P fills 0.9 of the long side, and the centre is shifted by half of Q − P.
        L.ViewScale = 0.9f * H / (x.Q + x.P);
        if (sim && x.A >= 6) L.ViewScale = 0.45f * H / 6;
        if (x.B * L.ViewScale > 0.45f * W) L.ViewScale = 0.45f * W / x.B;
        L.CenterX = nearest(W / 2.0);
        L.CenterY = nearest(0.5 * (H - (x.Q - x.P) * L.ViewScale));
        L.ArrowScale = arrow * W / x.V;
    } else {
        L.ViewScale = 0.9f * W / (x.Q + x.P);
        if (x.B * L.ViewScale > 0.45f * H) L.ViewScale = 0.45f * H / x.B;
        L.CenterX = nearest(0.5 * (W - (x.Q - x.P) * L.ViewScale));
        L.CenterY = nearest(H / 2.0);
        L.ArrowScale = arrow * H / x.V;
    }
    L.ArrowHead = std::min(16, nearest(0.1 * x.V * L.ArrowScale));
    L.ArrowBarb = nearest(L.ArrowHead / 3.0);
    int sun = nearest(0.25 * L.ViewScale);
    if (x.p < 1) sun = nearest(0.5 * x.p * L.ViewScale);
    if (0.1 * L.ViewScale > sun) sun = nearest(0.1 * L.ViewScale);
    L.SunRadius = std::clamp(sun, 12, 25);
    int body;
    if (sim) {
        body = std::clamp(nearest(0.27 * L.SunRadius), 5, 10);
    } else {
        body = nearest(0.25 * L.SunRadius);
        if (0.06 * L.ViewScale > body) body = nearest(0.06 * L.ViewScale);
        body = std::clamp(body, 3, 8);
    }
    // This raise comes after the clamps, so it is not bound by them.
    if (x.A > 3 && 0.1 * L.ViewScale > body) body = nearest(0.1 * L.ViewScale);
    L.BodyRadius = body;
    return L;
}

StartState CommonStart(bool portrait, double v)
{
    // The point matches the first point of ReferenceCircle and MainPredictedCurve for the same
    // orientation.
    return portrait ? StartState{0, 1, v, 0} : StartState{-1, 0, 0, v};
}

StartState PericentreStart(bool portrait, double r0, double v0)
{
    return portrait ? StartState{0, r0, v0, 0} : StartState{-r0, 0, 0, v0};
}

namespace {
// A point of a conic at angle phi from the start direction, radius rho.
Pixel ConicPoint(const Layout& L, double rho, float phi)
{
    // φ = 0 gives (0, ρ) in portrait and (−ρ, 0) in landscape.
    const double s = std::sin(double(phi)), c = std::cos(double(phi));
    if (L.Portrait) return {nearest(L.CenterX + rho * s * L.ViewScale), nearest(L.CenterY - rho * c * L.ViewScale)};
    return {nearest(L.CenterX - rho * c * L.ViewScale), nearest(L.CenterY - rho * s * L.ViewScale)};
}

// Has 501 points: the start, then 500 steps summed in float, so the last point falls near the
// start rather than exactly on it.
std::vector<Pixel> Circle500(const Layout& L)
{
    std::vector<Pixel> pts;
    pts.reserve(501);
    pts.push_back(L.At(L.Portrait ? 0 : -1, L.Portrait ? 1 : 0));
    const float step = float(2 * Pi / 500);
    float phi = 0;
    for (int i = 0; i < 500; ++i) {
        phi += step;
        pts.push_back(ConicPoint(L, 1.0, phi));
    }
    return pts;
}

std::vector<Pixel> Conic500(const Layout& L, float p, float e, double startDistance)
{
    std::vector<Pixel> pts;
    pts.reserve(501);
    pts.push_back(L.At(L.Portrait ? 0 : -startDistance, L.Portrait ? startDistance : 0));
    const float step = float(2 * Pi / 500);
    float phi = 0;
    for (int i = 0; i < 500; ++i) {
        phi += step;
        const float c = std::cos(phi);
        pts.push_back(ConicPoint(L, double(p / (1 + e * c)), phi));
    }
    return pts;
}
} // namespace

// The first 1000 steps trace the unit circle. The next 1000 continue from 2π on ρ = v²/(1 + (v² −
// 1)cos φ), which also starts at ρ 1; for v 1.2, φ 3π gives ρ ≈ 2.57.
std::vector<Pixel> MainPredictedCurve(const Layout& L, double v)
{
    std::vector<Pixel> pts;
    pts.reserve(2001);
    pts.push_back(L.At(L.Portrait ? 0 : -1, L.Portrait ? 1 : 0));
    const float step = float(2 * Pi / 1000);
    float phi = 0;
    for (int i = 0; i < 1000; ++i) {
        phi += step;
        pts.push_back(ConicPoint(L, 1.0, phi));
    }
    const double v2 = v * v;
    const double e = v2 - 1;
    for (int i = 0; i < 1000; ++i) {
        phi += step;
        const float c = std::cos(phi);
        pts.push_back(ConicPoint(L, v2 / (1 + e * c), phi));
    }
    return pts;
}

std::vector<Pixel> ReferenceCircle(const Layout& L) { return Circle500(L); }

std::vector<Pixel> CommonConic(const Layout& L, double v)
{
    const float p = float(v * v);
    float e = CommonEccentricity(v);
    // Negating e puts the largest radius at φ = 0, the start direction.
    if (p < 1) e = -e;
    return Conic500(L, p, e, 1.0);
}

std::vector<Pixel> PericentreConic(const Layout& L, const PericentreOrbit& o)
{
    const float p = float((1 + o.e) * o.r0);
    return Conic500(L, p, float(o.e), o.r0);
}

// The barbs sit ArrowBarb either side of the base, which lies ArrowHead back from the tip. For
// start (0, 0), velocity (1, 0), scale 100, head 10 and barb 3, the tip is (100, 0) and the barbs
// are (90, ∓3). A zero speed puts the base and both barbs on the tip.
std::vector<Segment> VelocityArrow(const Layout& L, Pixel start, double vx, double vy)
{
    const Pixel tip{nearest(start.X + vx * L.ArrowScale), nearest(start.Y - vy * L.ArrowScale)};
    const double speed = std::sqrt(vx * vx + vy * vy);
    const float tx = speed > 0 ? float(vx / speed) : 0.0f, ty = speed > 0 ? float(vy / speed) : 0.0f;
    const Pixel base{nearest(tip.X - L.ArrowHead * tx), nearest(tip.Y + L.ArrowHead * ty)};
    const Pixel b1{nearest(base.X - L.ArrowBarb * ty), nearest(base.Y - L.ArrowBarb * tx)};
    const Pixel b2{2 * base.X - b1.X, 2 * base.Y - b1.Y};
    return {{start, tip}, {tip, b1}, {tip, b2}};
}

} // namespace harmo
