// The input window's preview: the initial configuration about the star,
// each planet with its unperturbed orbit, its line of apsides and its empty
// focus. Never animated; redrawn whole on every change.
#include "Form_Input.h"
#include "MultorbPane.h"

#include "Numbers.h"
#include "Osculating.h"
#include "Sky.h"

#include <algorithm>
#include <cmath>

using namespace orr;

namespace multorb {

namespace {
QColor Q(const Rgb& c) { return QColor(c.r, c.g, c.b); }
const QColor AxisColor(0, 128, 128);
// The preview keeps its own black sky whatever the Dark Sky option says.
const QColor PreviewSky(0, 0, 0);
} // namespace

// Measures the picture only while the stored width or height is below 1, so the centre (half the
// width, 52.5% of the height) is fixed once set. The scale then makes the largest planet distance
// fill 0.45 of the height. For example, height 400 and a farthest planet at 2 AU give 0.45 × 400 /
// 2 = 90 pixels per AU, so that planet lies 180 pixels from the centre.
void Form_Input::ComputeLayout()
{
    if (PreviewWidth < 1 || PreviewHeight < 1) {
        PreviewWidth = CInt(Picture_Helio->ScaleWidth());
        PreviewHeight = CInt(Picture_Helio->ScaleHeight());
        PreviewCenterX = nearest(0.5 * PreviewWidth);
        PreviewCenterY = nearest(0.525 * PreviewHeight);
    }
    // The floor of 0.2 AU keeps the scale finite when there are no planets or all lie close in:
    // with none, the scale is 0.45 × height / 0.2.
    PreviewMaxDistance = 0.2f;
    // Index 0 is the star, so planets run from 1. The loop stops at PlanetCount or at the end of
    // Distance, whichever comes first.
    for (int i = 1; i <= M.PlanetCount && size_t(i) < M.Distance.size(); ++i)
        if (float(M.Distance[i]) > PreviewMaxDistance) PreviewMaxDistance = float(M.Distance[i]);
    PreviewScale = float(0.45 * PreviewHeight / PreviewMaxDistance);
    // Called before the pixel radii of indices 0 to PlanetCount are written below.
    M.ResizeLive(M.PlanetCount);
    // The star's disc radius is sqrt(2 × StarRadius) in AU times the scale, held between
    // MinStarPixels and MaxStarPixels − 1. For example, a star radius of 0.005 AU at 90 pixels per
    // AU gives sqrt(0.01) × 90 = 9.
    int R0 = nearest(std::sqrt(2 * M.StarRadius) * PreviewScale);
    R0 = std::min(std::max(R0, M.MinStarPixels), M.MaxStarPixels - 1);
    M.PixRadius2[0] = R0;
    M.PixOutline2[0] = R0 + 1;
    for (int i = 1; i <= M.PlanetCount; ++i) {
        // The planet's radius relative to the star's. It is taken as 0 when the star radius is not
        // positive, which avoids a division by zero.
        const double rho = M.StarRadius > 0 ? M.Radius[i] / M.StarRadius : 0;
        // A planet's disc scales with the square root of the relative radius. A disc below
        // MinPlanetPixels is enlarged by √2, and a larger sqrt(mass) × R0 replaces either. For
        // example, with rho 0.01 and R0 9, sqrt(0.01) × 9 rounds to 1; the ×√2 form gives 1 again,
        // and the final clamp raises it to 2.
        int r = nearest(std::sqrt(rho) * R0);
        if (r < M.MinPlanetPixels) r = nearest(std::sqrt(2 * rho) * R0);
        if (std::sqrt(M.Mass[i]) * R0 > r) r = nearest(std::sqrt(M.Mass[i]) * R0);
        // At least 2 pixels and below MaxPlanetPixels.
        r = std::min(std::max(r, 2), M.MaxPlanetPixels - 1);
        M.PixRadius2[i] = r;
        // The ring drawn around each disc lies one pixel outside it.
        M.PixOutline2[i] = r + 1;
    }
    // Star-symbol sizes from the disc radius. With R0 = 9, the rays reach 18, the diagonals start
    // at nearest(13.6) = 14 and end at nearest(6) = 6.
    PreviewRay = 2 * R0;
    PreviewDiagOuter = nearest(1.4 * R0 + 1);
    PreviewDiagInner = nearest(0.5 * PreviewDiagOuter - 1);
}

// Redraws the whole preview on the fixed black sky, in this order: star field or a plain clear,
// teal axes from 2% to 98% of each side, the star, each planet's ellipse and then its head, and
// finally the title. Depends on ComputeLayout's centre, scale and pixel radii.
void Form_Input::RedrawPreview()
{
    orr::frames::PanePicture& c = *Picture_Helio;
    c.setBackColor(PreviewSky);
    c.DrawModeValue = DrawMode::Copy;
    // DrawStars clears the picture itself, so Cls is needed only without stars.
    if (M.StarsOn) DrawStars();
    else c.Cls();
    c.Line(0.02 * PreviewWidth, PreviewCenterY, 0.98 * PreviewWidth, PreviewCenterY, AxisColor);
    c.Line(PreviewCenterX, 0.02 * PreviewHeight, PreviewCenterX, 0.98 * PreviewHeight, AxisColor);
    DrawSun(PreviewCenterX, PreviewCenterY);
    // Planets with a state of their own (after Clear the list may be shorter
    // than the arrays of the last reset).
    const int n = std::min<int>(M.PlanetCount, int(M.HelioX.size()) - 1);
    // n is also bounded by HelioX's size less one (slot 0 is the star), so no index past the
    // stored states is read.
    for (int i = 1; i <= n; ++i) {
        // The planet's velocity relative to the star, divided by sqrt(1 + mass). For a mass of
        // 0.01 the factor is about 0.995.
        const float s = std::sqrt(1 + float(M.Mass[i]));
        const double vx = float(M.VelX[i] - M.VelX[0]) / s, vy = float(M.VelY[i] - M.VelY[0]) / s;
        DrawOsculatingEllipse(M.HelioX[i], M.HelioY[i], vx, vy);
        // Picture y grows downward, so the AU y is subtracted from the centre.
        const double x = PreviewCenterX + M.HelioX[i] * PreviewScale;
        const double y = PreviewCenterY - M.HelioY[i] * PreviewScale;
        // The head in copy mode: a disc in the planet's colour, then a transparent ring one pixel
        // larger, both bordered in the head outline colour.
        c.DrawModeValue = DrawMode::Copy;
        c.FillStyleValue = FillStyle::Solid;
        c.FillColor = Q(M.BodyColor[i]);
        c.Circle(x, y, M.PixRadius2[i], Q(M.HeadOutlineColor));
        c.FillStyleValue = FillStyle::Transparent;
        c.Circle(x, y, M.PixOutline2[i], Q(M.HeadOutlineColor));
        // Fill is left solid for whatever draws next.
        c.FillStyleValue = FillStyle::Solid;
    }
    // The title on the preview's own sky, readable whatever the option.
    const QString title = QStringLiteral("Initial Configuration of Planets");
    // Clears a box behind the title, 3 pixels larger than its text, in the preview's own sky
    // colour before printing.
    c.FillColor = PreviewSky;
    c.Box(0, 0, c.TextWidth(title) + 3, c.TextHeight(title) + 3, PreviewSky, true);
    c.CurrentX = 3;
    c.CurrentY = 0;
    c.ForeColor = Q(M.HeadOutlineColor);
    c.Print(title);
}

// The star symbol at the given centre with the sizes ComputeLayout set, so that must run first.
void Form_Input::DrawSun(int x, int y)
{
    Picture_Helio->DrawModeValue = DrawMode::Copy;
    DrawStarSymbol(*Picture_Helio, x, y, M.PixRadius2[0], PreviewRay, PreviewDiagOuter, PreviewDiagInner,
                   Q(M.HeadOutlineColor), Q(M.BodyColor[0]));
}

// Ellipse limits for the preview: semi-major axis up to 40 AU and eccentricity up to 0.95.
// colourUnder gives the routine read access to the picture's pixels.
void Form_Input::DrawOsculatingEllipse(float x, float y, double vx, double vy)
{
    orr::frames::OsculatingMember member;
    member.aMax = 40;
    member.eMax = 0.95;
    member.eApse = 0.01;
    member.focusRadius = 3;
    orr::frames::OsculatingPlace at;
    at.cx = PreviewCenterX;
    at.cy = PreviewCenterY;
    at.s = PreviewScale;
    at.xorColor = Q(M.HeadOutlineColor);
    at.orbitColor = Q(M.OrbitColor);
    at.skyColor = PreviewSky;
    at.axisColor = AxisColor;
    at.colourUnder = [this](int px, int py) {
        return Picture_Helio->Point(px, py);
    };
    orr::frames::DrawOsculatingEllipse(*Picture_Helio, member, at, x, y, vx, vy);
    // Leaves the picture in copy mode after the routine returns.
    Picture_Helio->DrawModeValue = DrawMode::Copy;
}

// Clears, then draws 31 rounds of one 2-pixel and one 1-pixel star, 62 dots in all, sized to the
// preview.
void Form_Input::DrawStars()
{
    orr::frames::PanePicture& c = *Picture_Helio;
    c.DrawModeValue = DrawMode::Copy;
    c.Cls();
    for (int k = 0; k < 31; ++k) {
        DrawStar(c, PreviewWidth, PreviewHeight, 2);
        DrawStar(c, PreviewWidth, PreviewHeight, 1);
    }
}

} // namespace multorb
