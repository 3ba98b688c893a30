/*
 * Draws the probe's motion as seen from the station, in the frame turning with it, and handles
 * this window's menus and resizing. The layout fields RelScale, RelCenterX and RelCenterY map
 * orbit units to pixels through RelPixel. ComputeRelLayout, RescaleRelative and the zoom items set
 * those fields, and RedrawRelative must follow any change, since it repaints everything and resets
 * ProbeNow, ProbeOld and Station. The main window then calls MoveProbe, ImpulseArrow,
 * AfterImpulse, TimeMark and Landing to draw on top. These rely on the probe's head being drawn in
 * XOR mode, so that drawing it twice at one point removes it.
 */
#include "Form_Rel.h"

#include "Form_Mnv.h"
#include "Help.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include <cmath>

using namespace orr;

namespace thr {

namespace {
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
} // namespace

Form_Rel::Form_Rel(THRUSTORB2& module, Form_Mnv& main) : QMainWindow(nullptr), M(module), Main(main)
{
    setWindowTitle(QStringLiteral("Relative Motion"));
    setAnimated(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    Mnu_Global = view->addAction(QStringLiteral("&Global"), this, [this] { Mnu_Global_Click(); });
    Mnu_Local = view->addAction(QStringLiteral("&Local"), this, [this] { Mnu_Local_Click(); });
    QMenu* zoom = menuBar()->addMenu(QStringLiteral("&Zoom"));
    Mnu_Rescale = zoom->addAction(QStringLiteral("&Rescale"), this, [this] { Mnu_Rescale_Click(); });
    Mnu_Out = zoom->addAction(QStringLiteral("Zoom &out"), this, [this] { Mnu_Out_Click(); });
    Mnu_In = zoom->addAction(QStringLiteral("Zoom &in"), this, [this] { Mnu_In_Click(); });
    // Erase repaints the whole picture from the stored trace ring, so it clears only what was
    // drawn on top since the last redraw: arrows, rings and time marks.
    Mnu_Erase = menuBar()->addAction(QStringLiteral("&Erase"), this, [this] { RedrawRelative(); });
    Mnu_Close = menuBar()->addAction(QStringLiteral("&Close"), this, [this] { Mnu_Close_Click(); });
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    Pic_Rel = NewKeptPicture(surface, Main.Menu_Context);
    Pic_Rel->setGeometry(twRect(120, 120, 3000, 2500));
    Pic_Rel->Cls();
    setMinimumSize(tw(3000), tw(3500) - menuBar()->sizeHint().height());
    // The lambda reads M.HelpTopic when the key is pressed, so the help follows whatever topic is
    // current at that moment.
    InstallHelpKey(this, [this] { return M.HelpTopic; });
}

QPoint Form_Rel::RelPixel(double X, double Y) const
{
    // Y is shifted by one because the station sits at (0, 0) and the planet's centre at Y = -1,
    // and screen y grows downward. With RelScale 100 and centre (200, 150), the station lands at
    // (200, 50).
    return QPoint(CInt(RelCenterX + X * RelScale), CInt(RelCenterY - (Y + 1) * RelScale));
}

void Form_Rel::PlaceBeside(const QWidget& main)
{
    move(tw(long(0.5 * ScreenWidth())), main.y() + tw(1660));
    resize(main.width(), std::max(tw(3500), main.height() - tw(1660)));
}

void Form_Rel::ShowNormal()
{
    showNormal();
    raise();
}

void Form_Rel::ShowCaption()
{
    // The caption gives this window's scale against the main window's ViewScale, with the divisor
    // held at 1e-6 or more: RelScale 150 and ViewScale 100 give "Relative Motion (1.50: 1)".
    setWindowTitle(QStringLiteral("Relative Motion (") +
                   QString::fromStdString(Format(RelScale / std::max(1e-6f, Main.ViewScale), "#0.00")) +
                   QStringLiteral(": 1)"));
}

void Form_Rel::measure()
{
    // Both sizes are held at 1 or more, so a collapsed picture still gives a positive layout.
    W = std::max(1, nearest(Pic_Rel->ScaleWidth()));
    H = std::max(1, nearest(Pic_Rel->ScaleHeight()));
}

void Form_Rel::ComputeRelLayout()
{
    measure();
    if (M.RelLocal) {
        // Local view: M.StationHeight units span half the picture's height, and the centre is
        // placed so that RelPixel(M.F.RelX, M.F.RelY) works out to (W/2, H/2), putting the probe
        // in the middle.
        RelScale = float(0.5 * H / M.StationHeight);
        RelCenterX = float(0.5 * W - M.F.RelX * RelScale);
        RelCenterY = float(0.5 * H + (M.F.RelY + 1) * RelScale);
    } else {
        // Global view: M.B0 units span 0.4 of the shorter side, with the planet's centre in the
        // middle.
        RelScale = float((W < H ? 0.4 * W : 0.4 * H) / M.B0);
        RelCenterX = float(0.5 * W);
        RelCenterY = float(0.5 * H);
    }
}

void Form_Rel::RescaleRelative()
{
    if (M.RelLocal) {
        ComputeRelLayout();
        return;
    }
    measure();
    const Bounds& b = M.RelativeBounds;
    // Extents under 1e-6 are raised to it, so a trace with no width or no height cannot divide by
    // zero.
    const double dx = std::max(1e-6, double(b.MaxX) - b.MinX), dy = std::max(1e-6, double(b.MaxY) - b.MinY);
    // The tighter of the two fits wins, leaving a tenth of each side as margin. Bounds X from -1
    // to 1 and Y from -0.5 to 0.5 in a 400 by 300 picture give min(180, 270) = 180.
    RelScale = float(std::min(0.9 * W / dx, 0.9 * H / dy));
    RelCenterX = float(0.5 * W - 0.5 * (b.MaxX + b.MinX) * RelScale);
    // The +2 undoes RelPixel's Y+1 shift for the box's middle. With the numbers above, RelCenterY
    // is 150 + 180 = 330, and Y = 0 maps back to 330 - 180 = 150, the middle row.
    RelCenterY = float(0.5 * H + 0.5 * (b.MaxY + b.MinY + 2) * RelScale);
}

void Form_Rel::probeHead(const QPoint& at)
{
    PictureBox& p = *Pic_Rel;
    // XOR lets the same call erase the head it drew, so callers pair the calls. The mode goes back
    // to Copy at the end so that later drawing is not inverted.
    p.DrawModeValue = DrawMode::Xor;
    p.DrawWidth = 1;
    p.DrawStyleValue = DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Main.DrawnProbeFill;
    p.Circle(at.x(), at.y(), Main.S.DrawnProbe, Main.C.ProbeOutline);
    p.FillStyleValue = FillStyle::Transparent;
    if (!M.BrightHead) p.Circle(at.x(), at.y(), Main.S.DrawnProbe + 1, Main.C.ProbeOutline);
    p.DrawModeValue = DrawMode::Copy;
}

void Form_Rel::RedrawRelative()
{
    Hourglass(true);
    measure();
    ShowCaption();
    PictureBox& p = *Pic_Rel;
    const ColorSet& c = Main.C;
    p.setBackColor(c.Back);
    Main.DrawStarField(p);
    p.DrawModeValue = DrawMode::Copy;
    p.DrawWidth = 1;
    p.DrawStyleValue = DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = c.PlanetFill;
    const double rr = RelScale * M.PlanetRadius;
    p.Circle(RelCenterX, RelCenterY, rr, c.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    // The turning sign is drawn only when the planet's radius exceeds 5% of the width. It is an
    // arc from Pi/4 to 3Pi/4, with two short lines forming a head at its upper-left end.
    if (rr > 0.05 * W) {
        // The sign of the frame's turning.
        const int ra = nearest(0.7 * rr);
        p.Arc(RelCenterX, RelCenterY, ra, c.Outline, Pi / 4, 3 * Pi / 4);
        const int px = CInt(RelCenterX - ra / std::sqrt(2.0)), py = CInt(RelCenterY - ra / std::sqrt(2.0));
        const int l = Main.S.StationRadius, m = nearest(0.3 * l);
        p.Line(px, py, px + m, py - l, c.Outline);
        p.Line(px, py, px + l, py - m, c.Outline);
    }
    if (M.DragOn) {
        p.DrawStyleValue = DrawStyle::Dot;
        p.Circle(RelCenterX, RelCenterY, rr + M.AtmosphereScale() * RelScale, Red);
        p.DrawStyleValue = DrawStyle::Solid;
    }
    p.Line(0, RelCenterY, W, RelCenterY, Grey);
    p.Line(RelCenterX, 0, RelCenterX, H, Grey);
    if (M.TraceIndex > 0 && Main.TracesOn) {
        auto line = [&](int from, int to) {
            if (from > to) return;
            QPoint a = RelPixel(M.RelTraceX[size_t(from)], M.RelTraceY[size_t(from)]);
            for (int i = from + 1; i <= to; ++i) {
                const QPoint b = RelPixel(M.RelTraceX[size_t(i)], M.RelTraceY[size_t(i)]);
                p.Line(a.x(), a.y(), b.x(), b.y(), c.ProbeTrace);
                a = b;
            }
        };
        // The trace is a ring of TicksPerPeriod points written at TraceIndex. Once more steps have
        // passed than the ring holds, it has wrapped, and the older part after TraceIndex is drawn
        // before the newer part from 0.
        if (M.StepsPerTick * M.TicksPerPeriod < M.F.StepCount) line(M.TraceIndex + 1, M.TicksPerPeriod - 1);
        line(0, M.TraceIndex);
    }
    Station = RelPixel(0, 0);
    ProbeNow = ProbeOld = RelPixel(M.F.RelX, M.F.RelY);
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Main.DrawnStationFill;
    p.Circle(Station.x(), Station.y(), Main.S.DrawnStation, c.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    if (!M.BrightHead) p.Circle(Station.x(), Station.y(), Main.S.StationRadius + 1, c.Outline);
    // The head is drawn once here, left shown for the next XOR call to erase.
    probeHead(ProbeNow);
    Hourglass(false);
}

void Form_Rel::MoveProbe()
{
    ProbeOld = ProbeNow;
    ProbeNow = RelPixel(M.F.RelX, M.F.RelY);
    // The old head is erased before the trace segment is drawn, so that no later XOR pass inverts
    // the new segment where it crosses the head.
    probeHead(ProbeOld);
    if (Main.TracesOn) {
        Pic_Rel->DrawWidth = Main.TraceWidth;
        Pic_Rel->Line(ProbeOld.x(), ProbeOld.y(), ProbeNow.x(), ProbeNow.y(), Main.C.ProbeTrace);
        Pic_Rel->DrawWidth = 1;
    }
    probeHead(ProbeNow);
}

void Form_Rel::ImpulseArrow()
{
    // The impulse DVX, DVY is rotated by M.F.StationPhase into this window's turning frame.
    const double c = std::cos(M.F.StationPhase), s = std::sin(M.F.StationPhase);
    const float dX = float(M.F.DVX * c - M.F.DVY * s), dY = float(M.F.DVX * s + M.F.DVY * c);
    const double l = std::hypot(double(dX), double(dY));
    // Impulses of 0.1 or less draw nothing, which also keeps the divisions by l away from zero.
    if (l <= 0.1) return;
    PictureBox& p = *Pic_Rel;
    const HeadSizes& z = Main.S;
    // The shaft runs twice ArrowScale pixels per unit of impulse, with y negated for the screen.
    const int tx = CInt(ProbeNow.x() + dX * 2 * z.ArrowScale), ty = CInt(ProbeNow.y() - dY * 2 * z.ArrowScale);
    const float ux = float(dX / l), uy = float(dY / l);
    const int e = CInt(tx - z.HL * ux), f = CInt(ty + z.HL * uy);
    // (e, f) lies HL pixels back from the tip along the shaft, and (sx, sy) lies HW pixels off it
    // to one side. The other barb is its mirror through (e, f).
    const int sx = CInt(e - z.HW * uy), sy = CInt(f - z.HW * ux);
    p.DrawModeValue = DrawMode::Copy;
    p.Line(ProbeNow.x(), ProbeNow.y(), tx, ty, Main.C.Outline);
    p.Line(tx, ty, sx, sy, Main.C.Outline);
    p.Line(tx, ty, 2 * e - sx, 2 * f - sy, Main.C.Outline);
}

void Form_Rel::AfterImpulse()
{
    ProbeOld = ProbeNow;
    // UpdateRelative runs before the new pixel is taken, so ProbeNow reflects the state after the
    // impulse.
    M.UpdateRelative();
    ProbeNow = RelPixel(M.F.RelX, M.F.RelY);
    probeHead(ProbeOld);
    // A ring filled with the background marks where the impulse was given. It is skipped while the
    // probe still sits on the station's pixel: the same column and within 0.2 probe radius
    // vertically.
    if (ProbeNow.x() != Station.x() || std::abs(ProbeNow.y() - Station.y()) > 0.2 * Main.S.ProbeRadius) {
        PictureBox& p = *Pic_Rel;
        p.FillStyleValue = FillStyle::Solid;
        p.FillColor = Main.C.Back;
        p.Circle(ProbeNow.x(), ProbeNow.y(), Main.S.ProbeRadius, Main.C.ProbeOutline);
        p.FillStyleValue = FillStyle::Transparent;
    }
    probeHead(ProbeNow);
}

void Form_Rel::TimeMark()
{
    // The head is erased before the copy-mode mark and drawn again after it, so the mark does not
    // break the XOR pairing.
    probeHead(ProbeNow);
    PictureBox& p = *Pic_Rel;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Main.C.ProbeMark;
    p.Circle(ProbeNow.x(), ProbeNow.y(), Main.S.ProbeRadius, Main.C.ProbeOutline);
    p.FillStyleValue = FillStyle::Transparent;
    probeHead(ProbeNow);
}

void Form_Rel::Landing()
{
    PictureBox& p = *Pic_Rel;
    // Copy mode paints over the XOR head with the plain colours, leaving fixed discs for the probe
    // and the station.
    p.DrawModeValue = DrawMode::Copy;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Main.C.PlainProbe;
    p.Circle(ProbeNow.x(), ProbeNow.y(), Main.S.DrawnProbe, Main.C.ProbeOutline);
    p.FillColor = Main.C.PlainStation;
    p.Circle(Station.x(), Station.y(), Main.S.DrawnStation, Main.C.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    if (!M.BrightHead) p.Circle(ProbeNow.x(), ProbeNow.y(), Main.S.DrawnProbe + 1, Main.C.ProbeOutline);
}

void Form_Rel::Mnu_Global_Click()
{
    if (!M.RelLocal) return;
    M.RelLocal = false;
    if (M.ExtentsKnown) RescaleRelative();
    else ComputeRelLayout();
    RedrawRelative();
}

void Form_Rel::Mnu_Local_Click()
{
    M.RelLocal = true;
    ComputeRelLayout();
    RedrawRelative();
}

void Form_Rel::Mnu_Rescale_Click()
{
    if (M.ExtentsKnown) RescaleRelative();
    else ComputeRelLayout();
    RedrawRelative();
}

void Form_Rel::Mnu_Out_Click()
{
    // Zooming out by 0.8 and back in by 1.25 returns to the same scale. The centre is kept, so the
    // planet's centre stays on its pixel.
    RelScale *= 0.8f;
    RedrawRelative();
}

void Form_Rel::Mnu_In_Click()
{
    RelScale *= 1.25f;
    RedrawRelative();
}

void Form_Rel::Mnu_Close_Click()
{
    M.RelShown = false;
    hide();
}

void Form_Rel::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void Form_Rel::Form_Resize()
{
    // resizing_ stops the re-entry that the setGeometry below can cause. A minimized window is
    // skipped, since its size would collapse the layout.
    if (resizing_ || isMinimized()) return;
    resizing_ = true;
    QWidget* surface = centralWidget();
    // The picture keeps a 120-twip margin on every side and at least one pixel each way.
    Pic_Rel->setGeometry(tw(120), tw(120), std::max(1, surface->width() - tw(240)),
                         std::max(1, surface->height() - tw(240)));
    if (M.ExtentsKnown) RescaleRelative();
    else ComputeRelLayout();
    RedrawRelative();
    resizing_ = false;
}

void Form_Rel::closeEvent(QCloseEvent* e)
{
    Mnu_Close_Click();
    // Ignoring the event keeps the window alive: it is only hidden, with RelShown cleared.
    e->ignore();
}

void Form_Rel::mouseReleaseEvent(QMouseEvent* e)
{
    PopUpOnRightButton(Main.Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

} // namespace thr
