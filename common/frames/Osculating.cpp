/*
 * Turns a planet's place and velocity relative to one star into a Kepler conic, then draws it.
 * ComputeOsculatingConic rejects non-finite, unbound or out-of-limit states and returns the
 * conic's elements. CurvePoint and ConicPoint map an angle and a distance to pixels about the
 * star. DrawOsculatingEllipse sets fill and mode, walks the curve in ChordCount chords, and adds
 * the apse line and the empty focus when the ellipse is eccentric enough.
 */
#include "Osculating.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace orr::frames {

namespace {
constexpr double Pi = 3.14159265358979;
}

std::optional<OsculatingConic> ComputeOsculatingConic(const OsculatingMember& m, bool portrait, double x, double y,
                                                      double vx, double vy)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy)) return std::nullopt;
    // A turned picture shows the frame turned by 90 degrees counter-clockwise.
    if (!portrait) {
        // The turn maps (x, y) to (-y, x); for example (1, 0) becomes (0, 1).
        const double tx = -y, tvx = -vy;
        y = x;
        vy = vx;
        x = tx;
        vx = tvx;
    }
    OsculatingConic c;
    const double cross = x * vy - y * vx;
    // sigma is the sign of the angular momentum: +1 for counter-clockwise motion, 0 for purely
    // radial motion.
    c.sigma = cross > 0 ? 1 : (cross < 0 ? -1 : 0);

    // The planet's direction takes the sign of x on the x axis.
    if (y > 0) c.phi = std::atan(x / y);
    else if (y < 0) c.phi = std::atan(x / y) + Pi;
    else c.phi = x > 0 ? Pi / 2 : -Pi / 2;

    // For example, the place (1, -1) gives atan(-1) + Pi = 3Pi/4.
    c.r = std::sqrt(x * x + y * y);
    if (c.r > m.rMax || c.r == 0) return std::nullopt;
    const double v = std::sqrt(vx * vx + vy * vy);
    // k = v²r is below 2 only for a bound orbit. By vis-viva, a = r/(2 - k); for example r = 1 and
    // v = 1 give k = 1 and a = 1.
    const double k = v * v * c.r;
    if (v == 0 || !(k < 2)) return std::nullopt;

    c.a = c.r / (2 - k);
    if (c.a > m.aMax) return std::nullopt;

    const double l = k - 1;
    // The cosine of the angle between place and velocity; rounding may carry
    // it a hair beyond 1 for a radial velocity, where a root would fail.
    const double mm = std::clamp(c.sigma * (x * vx + y * vy) / c.r / v, -1.0, 1.0);
    // For r = 1 and a tangential v = 1.2: k = 1.44, l = 0.44, mm = 0, so e = 0.44. Then a ≈ 1.786,
    // and rp = a(1-e) = 1, the planet's own distance.
    c.e = std::sqrt(l * l + (1 - l * l) * mm * mm);
    if (c.e > m.eMax) return std::nullopt;
    // For a tangential velocity at exactly circular speed, 1/sqrt(r), e is set to exactly 0.
    if (mm == 0 && v == 1 / std::sqrt(c.r)) c.e = 0;

    const double o = std::sqrt(1 - mm * mm);
    c.ra = c.a * (1 + c.e);
    c.rp = c.a * (1 - c.e);
    // p = a(1 - e²), the semi-latus rectum of the polar equation that CurvePoint uses.
    c.p = (1 + c.e) * c.rp;

    const double g = o * o - 1 / k;
    // With the velocity at right angles (mm = 0), the planet sits at an apse. Then g = 1 - 1/k is
    // negative for k < 1, so theta0 becomes Pi, the apocentre. For k > 1 it stays 0, the
    // pericentre.
    if (mm == 0) c.theta0 = 0;
    else if (g == 0) c.theta0 = -o * mm > 0 ? Pi / 2 : -Pi / 2;
    else c.theta0 = std::atan(-o * mm / g);
    if (g < 0) c.theta0 += Pi;
    return c;
}

QPointF ConicPoint(const OsculatingConic& c, const OsculatingPlace& at, double psi, double rho)
{
    // psi = 0 with rho = r lands on the planet's own pixel. The picture's y grows downward, hence
    // the negated w.
    const double u = rho * at.s * std::sin(psi);
    const double w = -rho * at.s * std::cos(psi);
    const double cf = std::cos(c.phi), sf = std::sin(c.phi);
    return QPointF(at.cx + u * cf - w * sf, at.cy + u * sf + w * cf);
}

QPointF CurvePoint(const OsculatingConic& c, const OsculatingPlace& at, double psi)
{
    // True anomaly is psi plus theta0.
    return ConicPoint(c, at, psi, c.p / (1 + c.e * std::cos(psi + c.theta0)));
}

bool DrawOsculatingEllipse(orr::Canvas& pic, const OsculatingMember& m, const OsculatingPlace& at, double x, double y,
                           double vx, double vy)
{
    // The focus radius is focusFactor of the planet's radius, rounded and capped at 4, unless
    // focusRadius fixes it. For example, 0.5 × 6 gives 3.
    int f = orr::CInt(m.focusFactor * at.planetPixRadius);
    if (f > 4) f = 4;
    if (m.focusRadius > 0) f = m.focusRadius;

    pic.FillStyleValue = m.focusFilled ? orr::FillStyle::Solid : orr::FillStyle::Transparent;
    pic.FillColor = at.skyColor;
    // Fill and mode are set before the checks, so they stay set even when nothing is drawn.
    if (!m.keepMode) pic.DrawModeValue = orr::DrawMode::Copy;

    if (!std::isfinite(at.s) || !std::isfinite(at.cx) || !std::isfinite(at.cy)) return false;
    const auto conic = ComputeOsculatingConic(m, at.portrait, x, y, vx, vy);
    if (!conic) return false;
    const OsculatingConic& c = *conic;

    QPointF start = CurvePoint(c, at, 0);
    pic.PSet(start.x(), start.y(), at.xorColor);
    for (int i = 1; i <= ChordCount; ++i) {
        // Each step turns by ChordAngle in the sense of -sigma. After ChordCount steps the curve
        // returns to the start point.
        const double psi = i * (-c.sigma) * ChordAngle;
        QPointF q = CurvePoint(c, at, psi);
        pic.LineTo(q.x(), q.y(), at.orbitColor);
    }
    if (c.e >= m.eApse) {
        QPointF apo = ConicPoint(c, at, Pi - c.theta0, c.ra);
        QPointF peri = ConicPoint(c, at, -c.theta0, c.rp);
        pic.Line(apo.x(), apo.y(), peri.x(), peri.y(), at.orbitColor);
        // The empty focus lies ra - rp = 2ae from the star, in the apocentre's direction.
        QPointF focus = ConicPoint(c, at, Pi - c.theta0, c.ra - c.rp);
        if (at.colourUnder && focus.x() > 0 && focus.x() < pic.ScaleWidth() && focus.y() > 0 &&
            focus.y() < pic.ScaleHeight()) {
            const QColor under = at.colourUnder(int(focus.x()), int(focus.y()));
            // The focus takes the colour under it, unless that colour is invalid or equals the
            // axis colour.
            pic.FillColor = under.isValid() && under != at.axisColor ? under : at.skyColor;
        }
        pic.Circle(focus.x(), focus.y(), f, at.orbitColor);
    }
    pic.FillStyleValue = orr::FillStyle::Solid;
    return true;
}

} // namespace orr::frames
