/*
 * The small window shared by the heavier and the lighter star's frames. One class serves both; its
 * lighterFrame flag picks which fields of the shared pixel layout the accessors read and write.
 * Subclasses supply ComputeLayout, Redraw, Caption and the osculating drawing. This class builds
 * the menus and the picture, maps the planet to pixels, and offers the redraw steps and the
 * per-step moves. The first showing or activation places and sizes the window. Then, as on every
 * resize, SizePicture, ComputeLayout and Redraw run in that order.
 */
#include "SmallFrameWindow.h"

#include "Numbers.h"
#include "Sky.h"
#include "System.h"
#include "Twips.h"
#include "ViewWindow.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QShowEvent>
#include <cmath>

using namespace orr;

namespace orr::frames {

namespace {
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
const QColor AxesColor(0, 128, 128);

// A positive ScreenWidth or ScreenHeight in the module wins over the real screen's size.
long screenWidth(const RestrictedModule& m) { return m.ScreenWidth > 0 ? m.ScreenWidth : orr::ScreenWidth(); }
long screenHeight(const RestrictedModule& m) { return m.ScreenHeight > 0 ? m.ScreenHeight : orr::ScreenHeight(); }
} // namespace

SmallFrameWindow::SmallFrameWindow(ViewSet& set, bool lighterStarFrame)
    : QWidget(nullptr, Qt::Window), S(set), M(set.M), lighterFrame(lighterStarFrame)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(lighterFrame ? S.P.geoDesignCaption : S.P.helDesignCaption);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    MenuBar = new QMenuBar(this);
    Mnu_Erase = MenuBar->addAction(QStringLiteral("&Erase"));
    Mnu_Zoom = MenuBar->addMenu(QStringLiteral("&Zoom"));
    Mnu_In = Mnu_Zoom->addAction(QStringLiteral("Zoom &In"));
    Mnu_Out = Mnu_Zoom->addAction(QStringLiteral("Zoom &Out"));
    Mnu_Oscul = MenuBar->addAction(QStringLiteral("&Oscul."));
    Mnu_Close = MenuBar->addAction(QStringLiteral("&Close"));
    connect(Mnu_Erase, &QAction::triggered, this, [this] { Mnu_Erase_Click(); });
    connect(Mnu_In, &QAction::triggered, this, [this] { Mnu_In_Click(); });
    connect(Mnu_Out, &QAction::triggered, this, [this] { Mnu_Out_Click(); });
    connect(Mnu_Oscul, &QAction::triggered, this, [this] { Mnu_Oscul_Click(); });
    connect(Mnu_Close, &QAction::triggered, this, [this] { Mnu_Close_Click(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_Erase = Menu_Context->addAction(QStringLiteral("Erase"));
    Menu_Close = Menu_Context->addAction(QStringLiteral("Close"));
    Menu_Context->addSeparator();
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"));
    connect(Menu_Erase, &QAction::triggered, this, [this] { Mnu_Erase_Click(); });
    connect(Menu_Close, &QAction::triggered, this, [this] { Mnu_Close_Click(); });
    connect(Menu_Exit, &QAction::triggered, this, [this] { S.Exit(); });

    Pic = new PanePicture(this);
    Pic->setObjectName(lighterFrame ? QStringLiteral("Pic_Geo") : QStringLiteral("Pic_Hel"));
    Pic->setBackColor(RGB(0, 0, 0));
    Pic->setAutoRedraw(true);
    Pic->setFontName(QStringLiteral("MS Sans Serif"));
    Pic->setFontSize(8.25);
    Pic->setFontBold(true);
    Pic->Cls();
    Pic->onMouseUp = [this](Qt::MouseButton b, double, double) { Form_MouseUp(b); };
    installEventFilter(this);

    // Sizes are given in twips less the frame's non-client part, converted by tw. The lighter
    // star's window starts lower on the screen.
    setMinimumSize(tw(3000 - NonClientWidth), tw(2600 - NonClientHeight));
    if (lighterFrame) {
        move(twPoint(8145, 4815));
        resize(tw(3615 - NonClientWidth), tw(3480 - NonClientHeight));
    } else {
        move(twPoint(8160, 795));
        resize(tw(3615 - NonClientWidth), tw(3375 - NonClientHeight));
    }
    // The picture is placed only once the window has its size.
    SizePicture();
}

// ---------------------------------------------------------------------------
// Module values of this window

float& SmallFrameWindow::scale() { return lighterFrame ? S.Pixels.GeoWindowScale : S.Pixels.HelWindowScale; }
int& SmallFrameWindow::picWidth() { return lighterFrame ? S.Pixels.GeoPicWidth : S.Pixels.HelPicWidth; }
int& SmallFrameWindow::picHeight() { return lighterFrame ? S.Pixels.GeoPicHeight : S.Pixels.HelPicHeight; }
int& SmallFrameWindow::centerX() { return lighterFrame ? S.Pixels.GeoCenterX : S.Pixels.HelCenterX; }
int& SmallFrameWindow::centerY() { return lighterFrame ? S.Pixels.GeoCenterY : S.Pixels.HelCenterY; }
int& SmallFrameWindow::planetX() { return lighterFrame ? S.Pixels.GeoPlanetX : S.Pixels.HelPlanetX; }
int& SmallFrameWindow::planetY() { return lighterFrame ? S.Pixels.GeoPlanetY : S.Pixels.HelPlanetY; }
int& SmallFrameWindow::planetOldX() { return lighterFrame ? S.Pixels.GeoPlanetOldX : S.Pixels.HelPlanetOldX; }
int& SmallFrameWindow::planetOldY() { return lighterFrame ? S.Pixels.GeoPlanetOldY : S.Pixels.HelPlanetOldY; }

double SmallFrameWindow::TakePictureSize()
{
    // Records the picture size and its centre (half of each side, rounded) in the shared layout,
    // and returns the shorter side for ComputeLayout to scale against. For example, 300 by 250
    // gives the centre (150, 125) and returns 250.
    picWidth() = CInt(Pic->ScaleWidth());
    picHeight() = CInt(Pic->ScaleHeight());
    centerX() = CInt(0.5 * picWidth());
    centerY() = CInt(0.5 * picHeight());
    return std::min(picWidth(), picHeight());
}

QPoint SmallFrameWindow::MapPlanet() const
{
    const double x = lighterFrame ? M.GeoX : M.HelioX;
    const double y = lighterFrame ? M.GeoY : M.HelioY;
    const double s = lighterFrame ? S.Pixels.GeoWindowScale : S.Pixels.HelWindowScale;
    const int cx = lighterFrame ? S.Pixels.GeoCenterX : S.Pixels.HelCenterX;
    const int cy = lighterFrame ? S.Pixels.GeoCenterY : S.Pixels.HelCenterY;
    // In portrait, length y points up, so it is subtracted. When turned, y goes left and x goes
    // up: cx 100, s 10 and (x, y) = (1, 2) give pixel x 80 and pixel y cy - 10.
    if (M.Portrait) return QPoint(CInt(cx + s * x), CInt(cy - s * y));
    return QPoint(CInt(cx - s * y), CInt(cy - s * x));
}

double SmallFrameWindow::ScaleRatio() const
{
    const double own = lighterFrame ? S.Pixels.GeoWindowScale : S.Pixels.HelWindowScale;
    // The view scale compared against is the matching pane's scale when HelGeoShown is set,
    // otherwise ViewScale. A zero view scale or a non-finite quotient gives 0.
    const double view =
        M.Windows.HelGeoShown ? (lighterFrame ? S.Pixels.GeoScale : S.Pixels.HelioScale) : S.Pixels.ViewScale;
    const double q = view != 0 ? own / view : 0;
    return std::isfinite(q) ? q : 0;
}

double SmallFrameWindow::MainScale() const
{
    // A scale counts as laid out only when it is finite and CInt does not round it to 0.
    auto laidOut = [](float s) { return std::isfinite(s) && CInt(s) != 0; };
    if (lighterFrame) {
        // The lighter frame prefers the GeoScale pane, then the HelioScale pane, then CenScale,
        // each only while its window is shown. Both frames fall back to ViewScale, or to 0.
        if (M.Windows.HelGeoShown && laidOut(S.Pixels.GeoScale)) return S.Pixels.GeoScale;
        if (M.Windows.HelCenShown && laidOut(S.Pixels.HelioScale)) return S.Pixels.HelioScale;
        if (M.Windows.GeoCenShown && laidOut(S.Pixels.CenScale)) return S.Pixels.CenScale;
    } else if ((M.Windows.HelGeoShown || M.Windows.HelCenShown || M.Windows.GeoCenShown) &&
               laidOut(S.Pixels.HelioScale)) {
        return S.Pixels.HelioScale;
    }
    return laidOut(S.Pixels.ViewScale) ? S.Pixels.ViewScale : 0;
}

int SmallFrameWindow::FollowZoom(int viewRadius) const
{
    const double main = MainScale();
    const double own = lighterFrame ? S.Pixels.GeoWindowScale : S.Pixels.HelWindowScale;
    // Without a view scale to compare with, the body keeps the view's size.
    if (!(main > 0) || !std::isfinite(own) || own < 0) return viewRadius;
    // The radius grows with the square root of the zoom ratio. For example, own scale 40 against
    // main scale 10 doubles a radius of 5 to 10.
    return CInt(viewRadius * std::sqrt(own / main));
}

OsculatingPlace SmallFrameWindow::Place() const
{
    // colourUnder is left unset, so the empty focus is filled with the sky colour.
    OsculatingPlace at;
    at.cx = lighterFrame ? S.Pixels.GeoCenterX : S.Pixels.HelCenterX;
    at.cy = lighterFrame ? S.Pixels.GeoCenterY : S.Pixels.HelCenterY;
    at.s = lighterFrame ? S.Pixels.GeoWindowScale : S.Pixels.HelWindowScale;
    at.portrait = M.Portrait;
    at.planetPixRadius = S.Pixels.PlanetPixRadius;
    at.xorColor = Q(M.XorColor);
    at.orbitColor = Q(M.OrbitColor);
    at.skyColor = Q(M.SkyColor);
    return at;
}

// ---------------------------------------------------------------------------
// Moving the planet

void SmallFrameWindow::MoveBodies()
{
    // The head is erased at the old place by drawing it again in exclusive-or mode. The trace is
    // then laid in copy mode, and the head is drawn at the new place. This order keeps the trace
    // clear of the head's exclusive-or.
    const Symbol head = PlanetHeadSymbol(M, S.Pixels);
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, head, planetOldX(), planetOldY());
    if (M.Options.TracesOn) {
        Pic->DrawModeValue = DrawMode::Copy;
        Pic->DrawWidth = M.Options.TraceWidth;
        Pic->Line(planetOldX(), planetOldY(), planetX(), planetY(), Q(M.PlanetTraceColor));
        Pic->DrawWidth = 1;
    }
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, head, planetX(), planetY());
    Pic->DrawModeValue = DrawMode::Copy;
}

void SmallFrameWindow::TimeMark()
{
    Symbol disc;
    // The head is combined away, the mark is drawn in copy mode, and the head is combined back, so
    // the mark lies under the head.
    disc.Circle(S.Pixels.PlanetPixRadius, Q(M.XorColor), Q(M.HeadColor));
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, disc, planetX(), planetY());
    Pic->DrawModeValue = DrawMode::Copy;
    Pic->FillStyleValue = FillStyle::Solid;
    Pic->FillColor = Q(M.MarkFillColor);
    Pic->Circle(planetX(), planetY(), S.Pixels.PlanetPixRadius, Q(M.MarkOutlineColor));
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, disc, planetX(), planetY());
    Pic->DrawModeValue = DrawMode::Copy;
}

void SmallFrameWindow::FinalHead()
{
    DrawFinalHead(*Pic, M, S.Pixels, planetX(), planetY(), S.P.finalHeadOutlinedInText);
}

// ---------------------------------------------------------------------------
// Steps of the full redraw

void SmallFrameWindow::RedrawBegin()
{
    // The head takes the colour of the current Bright Head option, as the
    // view window's redraw gives it: a Bright Head that came with an example
    // would otherwise draw the head in the old colour and erase it in the new.
    M.HeadColor = M.Options.BrightHead ? M.BrightHeadColor : M.CrashColor;
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    const QPoint at = MapPlanet();
    // Old and new places start equal, so the first MoveBodies erases the head exactly where
    // RedrawPlanetHead drew it.
    planetX() = planetOldX() = at.x();
    planetY() = planetOldY() = at.y();

    Pic->DrawModeValue = DrawMode::Copy;
    Pic->setFontBold(false);
    Pic->Cls();
    if (!M.Options.StarsOn) return;
    const long screen = screenWidth(M);
    // The star count follows the picture's share of the screen width in twips. A picture one tenth
    // as wide as the screen gives N = 10: 11 passes, two stars each. A zero screen width still
    // gives one pass.
    const int N = screen > 0 ? CInt(100.0 * pxToTwips(Pic->width()) / screen) : 0;
    const double W = picWidth();
    const double H = picHeight();
    for (int i = 0; i <= N; ++i) {
        DrawStar(*Pic, W, H, 2);
        DrawStar(*Pic, W, H, 1);
    }
}

void SmallFrameWindow::RedrawAxes(int gap)
{
    const double W = picWidth();
    const double H = picHeight();
    const int cx = centerX(), cy = centerY();
    Pic->DrawWidth = 1;
    // A gap of zero or less draws both axes unbroken through the centre.
    if (gap <= 0) {
        Pic->Line(0.02 * W, cy, 0.98 * W, cy, AxesColor);
        Pic->Line(cx, 0.02 * H, cx, 0.98 * H, AxesColor);
        return;
    }
    Pic->Line(0.02 * W, cy, cx - gap, cy, AxesColor);
    Pic->Line(cx + gap, cy, 0.98 * W, cy, AxesColor);
    Pic->Line(cx, 0.02 * H, cx, cy - gap, AxesColor);
    Pic->Line(cx, cy + gap, cx, 0.98 * H, AxesColor);
}

void SmallFrameWindow::RedrawStripAndCaption(const QString& caption, const QString& strip, int stripHeight)
{
    // The same ratio string ends both the window title and the strip text, followed by " : 1)".
    const QString q = QString::fromStdString(Format(ScaleRatio(), "0.0#"));
    setWindowTitle(caption + q + QStringLiteral(" : 1)"));
    // The strip wipes the old text whatever mode the last drawing left.
    const DrawMode mode = Pic->DrawModeValue;
    Pic->DrawModeValue = DrawMode::Copy;
    // The strip height is the argument, or one text line's height plus 3 when the argument is zero
    // or less.
    const double h = stripHeight > 0 ? stripHeight : Pic->TextHeight(QStringLiteral("R")) + 3;
    Pic->Box(0, 0, picWidth(), h, Q(M.SkyColor), true);
    Pic->CurrentX = 5;
    Pic->CurrentY = 0;
    Pic->ForeColor = Q(M.TextColor);
    Pic->Print(strip + q + QStringLiteral(" : 1)"));
    Pic->DrawModeValue = mode;
}

void SmallFrameWindow::RedrawStartMark()
{
    // The start mark is drawn only before the first step, and only while time marks are on.
    if (M.Clock.StepCount != 0 || M.Options.TimeMarks == 0) return;
    Pic->DrawModeValue = DrawMode::Copy;
    Pic->FillStyleValue = FillStyle::Solid;
    Pic->FillColor = Q(M.MarkFillColor);
    Pic->Circle(planetX(), planetY(), S.Pixels.PlanetPixRadius, Q(M.MarkOutlineColor));
}

void SmallFrameWindow::RedrawPlanetHead()
{
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, PlanetHeadSymbol(M, S.Pixels), planetX(), planetY());
    Pic->FillStyleValue = FillStyle::Solid;
}

// ---------------------------------------------------------------------------
// Handlers

void SmallFrameWindow::Zoom(double f)
{
    // No bound but the range of a Single.
    const float zoomed = float(scale() * f);
    // A zoom that overflows a float or reaches zero keeps the old scale. Redraw runs either way.
    if (std::isfinite(zoomed) && zoomed > 0) scale() = zoomed;
    Redraw();
}

void SmallFrameWindow::Mnu_In_Click() { Zoom(1.25); }

void SmallFrameWindow::Mnu_Out_Click() { Zoom(0.8); }

void SmallFrameWindow::Mnu_Close_Click()
{
    // Hiding also clears the window's on flag and unticks its items in the view windows' menus.
    hide();
    if (lighterFrame) {
        M.Windows.GeoWindowOn = false;
        S.UncheckGeoItems();
    } else {
        M.Windows.HelWindowOn = false;
        S.UncheckHelItems();
    }
}

void SmallFrameWindow::closeEvent(QCloseEvent* e)
{
    // Only a close the user asked for counts as a menu Close. A close from code is just accepted.
    if (e->spontaneous()) {
        Mnu_Close_Click();
        // The window counts as unloaded: its next showing places it anew.
        Activated = false;
    }
    e->accept();
}

void SmallFrameWindow::Form_MouseUp(Qt::MouseButton button) { orr::PopUpOnRightButton(Menu_Context, button); }

bool SmallFrameWindow::eventFilter(QObject* o, QEvent* e)
{
    // Only releases on the window itself arrive here; the picture reports its own through
    // onMouseUp.
    if (o == this && e->type() == QEvent::MouseButtonRelease)
        Form_MouseUp(static_cast<QMouseEvent*>(e)->button());
    return QWidget::eventFilter(o, e);
}

void SmallFrameWindow::SizePicture()
{
    const int mb = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), mb);
    const long W = pxToTwips(width()) + NonClientWidth;
    const long H = pxToTwips(height()) + NonClientHeight;
    // The picture sits 120 twips in from the left and below the menu bar. It is 350 twips narrower
    // and 915 twips shorter than the outer size, and never smaller than one pixel.
    Pic->setGeometry(QRect(twPoint(120, 120) + QPoint(0, mb), twSize(std::max(pxToTwips(1), W - 350), std::max(pxToTwips(1), H - 915))));
}

void SmallFrameWindow::Form_Resize()
{
    // A minimized window keeps its layout; the next resize redoes it.
    if (isMinimized()) return;
    SizePicture();
    ComputeLayout();
    Redraw();
}

void SmallFrameWindow::resizeEvent(QResizeEvent*) { Form_Resize(); }

void SmallFrameWindow::Form_Activate()
{
    // Runs once until a user close clears Activated, so later showings keep the window where it
    // is. It places the window at 0.65 of the screen width, at half (lighter) or 0.05 (heavier) of
    // the height, and sizes it to 0.3 by 0.45 of the screen.
    if (Activated) return;
    const double SW = screenWidth(M), SH = screenHeight(M);
    move(tw(long(0.65 * SW)), tw(long((lighterFrame ? 0.5 : 0.05) * SH)));
    resize(tw(long(0.3 * SW) - NonClientWidth), tw(long(0.45 * SH) - NonClientHeight));
    Activated = true;
    SizePicture();
    ComputeLayout();
    Redraw();
}

void SmallFrameWindow::showEvent(QShowEvent* e)
{
    // Whichever comes first, a non-spontaneous show or an activation, places the window.
    if (!e->spontaneous() && !Activated) Form_Activate();
    QWidget::showEvent(e);
}

void SmallFrameWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !Activated) Form_Activate();
    QWidget::changeEvent(e);
}

void SmallFrameWindow::ShowNormal()
{
    // A minimized window is restored; any other is just shown.
    if (isMinimized()) showNormal();
    else show();
}

} // namespace orr::frames
