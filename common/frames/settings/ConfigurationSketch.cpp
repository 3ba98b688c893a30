/*
 * Sketches the start configuration on a picture: the two stars on a vertical axis through the
 * centre of mass, the planet at its initial place, the start frame's axis and angle arc, velocity
 * arrows and the centre-of-mass mark. DrawConfigurationSketch reads the module's fields, fits the
 * bodies into three quarters of the picture and draws in copy and exclusive-or modes in turn. It
 * also writes the module's HeadColor. DrawSettingsStars fills a background with star dots.
 */
#include "ConfigurationSketch.h"

#include "Numbers.h"
#include "Sky.h"
#include "Symbols.h"

#include <cmath>

using orr::CInt;
using orr::DrawMode;
using orr::FillStyle;
using orr::RGB;

namespace orr::frames {

namespace {
constexpr double Pi = orr::restricted::Pi;
inline QColor Q(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The two barbs reach B back along the shaft and C to either side of the tip.
void arrowHead(orr::PictureBox& p, int xT, int yT, int dx, int B, int C, const QColor& c)
{
    // A horizontal arrow pointing along dx (+1 right, -1 left).
    p.Line(xT, yT, xT - dx * B, yT - C, c);
    p.Line(xT, yT, xT - dx * B, yT + C, c);
}
} // namespace

void DrawSettingsStars(orr::PictureBox& pic, int W, int H)
{
    // Thirty-one passes, each calling DrawStar with 2 and then with 1.
    for (int i = 0; i <= 30; ++i) {
        orr::DrawStar(pic, W, H, 2);
        orr::DrawStar(pic, W, H, 1);
    }
}

void DrawConfigurationSketch(orr::PictureBox& p, RestrictedModule& m, int W, int H, const SketchStyle& style)
{
    const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
    const double v0 = m.StarVelocity, q = m.MassRatio;
    const double x = m.InitialX, y = m.InitialY;
    // A non-finite start place or an empty picture returns before Cls, so the picture keeps its
    // old drawing.
    if (!std::isfinite(x) || !std::isfinite(y) || W <= 0 || H <= 0) return;

    // Scale and origin.
    double s, mid;
    // The heavier star sits at -mu2 and the lighter at +mu1 in model height. The scale fits the
    // span from the lowest to the highest body into 0.75 H, and mid is that span's middle.
    // Example: mu1 = 0.9, mu2 = 0.1, y = 1.9 gives a span of 2.0, s = 0.375 H and mid = 0.9.
    if (y > mu1) {
        s = 0.75 * H / (y + mu2);
        mid = 0.5 * (y - mu2);
    } else if (y < -mu2) {
        s = 0.75 * H / (mu1 - y);
        mid = 0.5 * (mu1 + y);
    } else {
        s = 0.75 * H;
        mid = 0.5 - mu2;
    }
    // The planet's horizontal offset must also fit, as X0 places the axis and the planet
    // symmetrically about the middle.
    if (std::fabs(x) * s > 0.75 * W) s = 0.75 * W / std::fabs(x);
    // The scale goes through float, so every pixel place below uses its single-precision value.
    const float SketchScale = static_cast<float>(s);
    s = SketchScale;
    const int Y0 = CInt(0.5 * H + mid * s);
    const int X0 = CInt(0.5 * W - 0.5 * x * s);
    const int yH = CInt(Y0 + mu2 * s);
    const int yL = CInt(Y0 - mu1 * s);
    const int xP = CInt(X0 + x * s), yP = CInt(Y0 - y * s);

    int r = CInt(0.055 * H);
    if (r < 7) r = 7;
    // The lighter star shrinks with q^0.34 and is kept between 5 and r. Example: r = 10, q = 0.125
    // gives 4.93, then 5.
    int rL = q <= 1 ? CInt(r * std::pow(q, 0.34)) : 0;
    if (rL < 5) rL = 5;
    if (rL > r) rL = r;
    int rP = CInt(0.5 * rL);
    rP = std::clamp(rP, 4, 6);
    const int B = CInt(0.7 * r);
    const int C = CInt(0.5 * B);
    const int rI = CInt(m.LighterSizeFactor * s);
    // k is pixels per unit of velocity; a centre speed above 1 shrinks it so that arrow stays near
    // 0.3 W.
    double k = 0.3 * W;
    if (m.CenSpeed > 1) k /= m.CenSpeed;

    const QColor teal = RGB(0, 128, 128);
    const QColor xorColor = Q(m.XorColor);
    p.DrawWidth = 1;
    p.DrawStyleValue = orr::DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Transparent;
    p.DrawModeValue = DrawMode::Copy;
    p.Cls();

    p.Line(X0, 0.03 * H, X0, 0.97 * H, teal);

    // The start frame: its origin O at pixel height o, its angle and distance.
    int o;
    double alpha, dist, direction;
    // The start frame's origin is the lighter star, the centre of mass or the heavier star.
    if (m.StartGeo) {
        o = yL;
        alpha = m.GeoAngle;
        dist = m.GeoDistance;
        direction = m.GeoDirection;
    } else if (m.StartCenter) {
        o = Y0;
        alpha = m.CenAngle;
        dist = m.CenDistance;
        direction = m.CenDirection;
    } else {
        o = yH;
        alpha = m.HelioAngle;
        dist = m.HelioDistance;
        direction = m.HelioDirection;
    }
    p.Line(0.03 * W, o, 0.97 * W, o, teal);
    p.Line(X0, o, xP, yP, RGB(192, 192, 192));

    p.DrawModeValue = DrawMode::Xor;
    auto starArrow = [&](int yStar, double length, int dx) {
        int xT = CInt(X0 + dx * length * k);
        p.Line(X0, yStar, xT, yStar, xorColor);
        arrowHead(p, xT, yStar, dx, B, C, xorColor);
    };
    // In the centre-of-mass start each star's arrow is v0 times the other star's fraction; the
    // heavier star's arrow is drawn only when mu2 exceeds 0.2.
    if (m.StartGeo) {
        starArrow(yH, v0, -1);
    } else if (m.StartCenter) {
        starArrow(yL, v0 * mu1, +1);
        if (mu2 > 0.2) starArrow(yH, v0 * mu2, -1);
    } else {
        starArrow(yL, v0, +1);
    }

    // The angle arc (screen angles counter-clockwise from the right).
    bool arc = alpha != 0 && (!m.StartCenter || m.CenDistance > 0.01);
    if (arc) {
        double radius = 0.5 * dist * s;
        double from, to;
        if (alpha > 0) {
            from = (alpha < Pi / 2 ? Pi / 2 : 5 * Pi / 2) - alpha;
            to = Pi / 2;
        } else {
            from = Pi / 2;
            to = Pi / 2 - alpha;
        }
        p.Arc(X0, o, radius, RGB(0, 255, 0), from, to);
    }

    // The planet's velocity arrow.
    const double gamma = alpha + direction;
    const double L = m.StartGeo ? m.PlanetVelocity : m.CenSpeed;
    const int xT = CInt(xP + L * k * std::sin(gamma));
    const int yT = CInt(yP - L * k * std::cos(gamma));
    const int xB = CInt(xT - B * std::sin(gamma));
    const int yB = CInt(yT + B * std::cos(gamma));
    const int c1x = CInt(xB - C * std::cos(gamma)), c1y = CInt(yB - C * std::sin(gamma));
    const QColor cyan = RGB(0, 255, 255);
    p.Line(xP, yP, xT, yT, cyan);
    p.Line(xT, yT, c1x, c1y, cyan);
    // The second barb mirrors the first about the point B pixels back from the tip.
    p.Line(xT, yT, 2 * xB - c1x, 2 * yB - c1y, cyan);

    // Gaps for the rays.
    p.DrawModeValue = DrawMode::Copy;
    const QColor sky = Q(m.SkyColor);
    // Sky-coloured segments clear the axes between inner and outer radius round a star so the rays
    // show; the horizontal gaps are needed only where the star lies on the start frame's axis.
    auto gaps = [&](int yStar, int inner, int outer, bool horizontal) {
        p.Line(X0, yStar - outer, X0, yStar - inner, sky);
        p.Line(X0, yStar + inner, X0, yStar + outer, sky);
        if (horizontal) {
            p.Line(X0 - outer, yStar, X0 - inner, yStar, sky);
            p.Line(X0 + inner, yStar, X0 + outer, yStar, sky);
        }
    };
    gaps(yH, r, 2 * r, yH == o);
    if (style.lighterHasRays) gaps(yL, r, 2 * rL, yL == o);

    // The heavier star.
    p.DrawModeValue = DrawMode::Xor;
    const QColor heavier = Q(m.HeavierStarColor);
    // The module's HeadColor is set here and also fills the planet below.
    m.HeadColor = m.Options.BrightHead ? m.BrightHeadColor : m.CrashColor;
    XorSymbol(p, StarSymbol(r, r + 1, CInt(0.75 * r), CInt(0.5 * r), RaysOfRadius(r), heavier, heavier, Q(m.HeadColor)),
                    X0, yH);
    p.FillStyleValue = FillStyle::Transparent;

    // The lighter star.
    if (style.lighterHasRays) {
        p.Line(X0 - 2 * rL, yL, X0 - r, yL, xorColor);
        p.Line(X0 + r, yL, X0 + 2 * rL, yL, xorColor);
        p.Line(X0, yL - 2 * rL, X0, yL - r, xorColor);
        p.Line(X0, yL + r, X0, yL + 2 * rL, xorColor);
        const int f1 = CInt(1.4 * rL), f2 = CInt(0.7 * rL);
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) p.Line(X0 + sx * f1, yL + sy * f1, X0 + sx * f2, yL + sy * f2, xorColor);
    }
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Q(m.LighterStarColor);
    p.Circle(X0, yL, rL, xorColor);
    p.FillStyleValue = FillStyle::Transparent;
    p.Circle(X0, yL, rL - 1, xorColor);

    // The planet.
    p.Circle(xP, yP, rP + 1, xorColor);
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Q(m.HeadColor);
    p.Circle(xP, yP, rP, xorColor);
    p.FillStyleValue = FillStyle::Transparent;

    // The centre of mass.
    p.DrawModeValue = DrawMode::Copy;
    const QColor mark = Q(m.MarkOutlineColor);
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = sky;
    p.Circle(X0, Y0, 4, mark);
    p.FillStyleValue = FillStyle::Transparent;
    p.PSet(X0, Y0, mark);

    // For q under 0.25, a dashed red circle of radius LighterSizeFactor times the scale surrounds
    // the lighter star.
    if (q < 0.25) {
        p.DrawStyleValue = orr::DrawStyle::Dash;
        p.Circle(X0, yL, rI, RGB(255, 0, 0));
        p.DrawStyleValue = orr::DrawStyle::Solid;
    }
}

} // namespace orr::frames
