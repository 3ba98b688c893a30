// The window's controls and menus, its start-up, and the handlers of the run
// buttons, the velocity field, the options, the examples, help, About and
// exit.
#include "Form1.h"

#include "ArealawProgram.h"
#include "Help.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"
#include "PausedHelp.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace orr;

namespace arl {

namespace {

// The picture lies under the rows of controls and read-outs, 120 twips from
// the window's sides.
constexpr long PictureLeft = 120, PictureTop = 1200, PictureRightMargin = 120, PictureBottomMargin = 150;

// The bounds come from VelocityLimits, the same ones UsableVelocity clamps to, and the message
// repeats them as text, so all three change together.
FieldDesign VelocityDesign()
{
    FieldDesign d;
    d.Title = QStringLiteral("Initial Velocity");
    d.Min = VelocityLimits::Min;
    d.Max = VelocityLimits::Max;
    d.Factor = 1000;
    d.Pattern = "0.0###";
    d.BarPattern = "0.00##";
    d.Message = QStringLiteral(
        "Admissible values of the initial velocity are between 0.35 and 1.6 (in units of the circular velocity).");
    d.SmallChange = 10;
    d.LargeChange = 100;
    return d;
}

} // namespace

Form1::Form1(AreaLawRun& run) : ResizingWindow(nullptr), R(run)
{
    setWindowTitle(QStringLiteral(" Kepler's  Second  Law"));
    setAnimated(false);
    buildControls();
    buildMenus();
    // The narrowest and lowest window whose controls still show.
    setMinimumSize(tw(5280 - 120), tw(4000 - 345));
    KeepControlsWhole();
    // The lambda reads HelpContextID at each press, so later changes to it take effect.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    // The window's face keeps what is printed on it: the theoretical area
    // and the row of read-outs.
    Surface = new PictureBox(this, ScaleMode::Twips);
    Surface->setAutoRedraw(true);
    Surface->setBackColor(palette().color(QPalette::Window));
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(8.25);
    face.setBold(true);
    Surface->QWidget::setFont(face);
    Surface->setFont(face);
    // The right button on the face, as on the picture, opens Menu_Context.
    Surface->onMouseUp = [this](Qt::MouseButton b, double, double) { PopUpOnRightButton(Menu_Context, b); };
    FollowSurface(Surface);

    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Scroll_Speed = SpeedBarAt(Surface, 2520, 240, 1455, 255);
    Label1 = TahomaCaptionAt(Surface, QStringLiteral("Slow Down"), 2280, 0, 9);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label2 = TahomaCaptionAt(Surface, QStringLiteral("Speed Up"), 3300, 0, 9);
    Label2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // The right edge lands at twips 2520 + 1455, the speed bar's end.
    Label2->move(tw(2520 + 1455) - Label2->width(), 0); // right-aligned over the bar's end
    // Wider fonts than the design's would run the two captions together.
    if (Label1->geometry().right() + 6 > Label2->x()) Label1->move(Label2->x() - 6 - Label1->width(), 0);
    Label3 = TahomaCaptionAt(Surface, QStringLiteral("Background"), 4200, 0, 9);
    Check_Background = new QCheckBox(QStringLiteral("&Dark"), Surface);
    Check_Background->setGeometry(twRect(4320, 240, 735, 255));
    // Checked before its toggled signal is connected below, so no handler runs while building; the
    // dark sky matches Mnu_Dark's checked start.
    Check_Background->setChecked(true);

    Label4 = TahomaCaptionAt(Surface, QStringLiteral("Init. velocity:"), 120, 600, 9, true);
    Text_Velocity = new QLineEdit(Surface);
    Text_Velocity->setGeometry(twRect(1320, 600, 615, 285));
    Text_Velocity->setAlignment(Qt::AlignCenter);
    Text_Velocity->setToolTip(QStringLiteral("  Initial velocity (in units of the circular velocity) "));
    Scroll_Velocity = new HScrollBar(Surface);
    Scroll_Velocity->setGeometry(twRect(1920, 600, 1575, 285));
    VelocityField = new NumericField(Text_Velocity, Scroll_Velocity, VelocityDesign(), this);
    // Each edit passes the raw value; InitOrbit clamps it later through UsableVelocity.
    VelocityField->onChange = [this] { R.SetVelocity(VelocityField->value()); };
    VelocityField->onAccepted = [this] {
        // The box shows the value in its pattern; the square is taken of
        // what it shows.
        const double v = VelocityField->value();
        const std::string shown = Format(v, "0.0###");
        Text_Velocity->setText(QString::fromStdString(shown));
        // VelocitySquared follows the displayed digits, so the number the user reads decides the
        // kind against ParabolaTolerance, while InitialVelocity keeps the full value.
        R.SetVelocity(v, BoxVal(shown));
    };
    VelocityField->onEnter = [this] { Command_Restart->setFocus(); };

    Picture1 = new PictureBox(Surface);
    Picture1->setAutoRedraw(true);
    Picture1->setBackColor(RGB(0, 0, 0));
    Picture1->setFontName(QStringLiteral("Microsoft Sans Serif"));
    Picture1->setFontSize(7.5);
    Picture1->setFontBold(true);
    Picture1->onPaint = KeptPicturePaint;
    Picture1->onMouseUp = [this](Qt::MouseButton b, double, double) { PopUpOnRightButton(Menu_Context, b); };
    // The start geometry uses the same margins that SizePicture applies on each resize.
    Picture1->setGeometry(twRect(120, 1200, 4935, 5895));

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 200, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    RestTimerWhilePaused(*Timer1);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    // QCheckBox::toggled also fires on setChecked from code, which Mnu_Dark_Click relies on.
    connect(Check_Background, &QCheckBox::toggled, this, [this] { Check_Background_Click(); });
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // Exit here, Quit on the bar, Exit in the context menu and closing the window all end through
    // QuitProgram.
    Mnu_Exit = file->addAction(QStringLiteral("&Exit"), this, [] { QuitProgram(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Mnu_Thick = AddOptionItem(options, QStringLiteral("&Thick Curve"), true, [this] { Mnu_Thick_Click(); });
    Mnu_Dark = AddOptionItem(options, QStringLiteral("&Dark Sky"), true, [this] { Mnu_Dark_Click(); });
    Mnu_Stars = AddOptionItem(options, QStringLiteral("&Stars on the Sky"), true, [this] { Mnu_Stars_Click(); });
    Mnu_Theor = AddOptionItem(options, QStringLiteral("&Predicted Curve"), true, [this] { Mnu_Theor_Click(); });
    Mnu_Vector = AddOptionItem(options, QStringLiteral("&Velocity Vector"), false, [this] { Mnu_Vector_Click(); });

    QMenu* examples = menuBar()->addMenu(QStringLiteral("&Examples"));
    Mnu_Ellipse = examples->addAction(QStringLiteral("&Elliptical Orbit"), this, [this] { Mnu_Ellipse_Click(); });
    Mnu_Parabola = examples->addAction(QStringLiteral("&Parabolic Motion"), this, [this] { Mnu_Parabola_Click(); });
    Mnu_Hyperbola =
        examples->addAction(QStringLiteral("&Hyperbolic Motion"), this, [this] { Mnu_Hyperbola_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void Form1::SizePicture()
{
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureRightMargin, PictureBottomMargin));
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    HelpContextID = 2;
    // Colours are set before anything is drawn. Read-out cells come from the face's font: 1.1
    // times one digit's height, and five digits wide.
    SetColors();

    CellHeight = nearest(1.1 * Surface->TextHeight(QStringLiteral("5")));
    CellWidth = nearest(Surface->TextWidth(QStringLiteral("55555")));

    // The velocity of the start; the bar keeps its place of the design.
    Scroll_Velocity->setValue(1280);
    VelocityField->setBoxValue(VelocityLimits::Start);

    // The interval starts from the speed bar, and the run starts paused.
    Timer1->timer().setInterval(Scroll_Speed->Value());
    Timer1->setRunning(false);
    VelocityVector = false;
    StarsOn = true;
    PredictedCurve = true;
    TraceWidth = 2;
    // The same tolerance as AreaLawRun's default, restored at each load.
    R.ParabolaTolerance = 0.001;

    ScreenW = orr::ScreenWidth();
    const long screenH = orr::ScreenHeight();
    // The window sits 5% in from the screen's corner, 65% wide and 90% high, less the twips the
    // minimum size also subtracts.
    move(tw(long(0.05 * ScreenW)), tw(long(0.05 * screenH)));
    resize(tw(long(0.65 * ScreenW) - 120), tw(long(0.9 * screenH) - 345));
    show();
    // SizePicture reads Surface->size(), so it follows show().
    SizePicture();
    MarkLoaded();

    const QString line = commandLine.trimmed();
    // Only 1 or 2 picks an example; any other number, or an empty line, keeps 1.36. Restart
    // follows in every case: "2" sets 1.47 and leaves the hyperbola ready under the Start caption.
    if (!line.isEmpty()) {
        const double n = Val(line.toStdString());
        if (n < 3) {
            if (n == 1) Mnu_Parabola_Click();
            if (n == 2) Mnu_Hyperbola_Click();
        }
    }
    Command_Restart_Click();
}

// ---- Resize, minimise, close ----

void Form1::SizeBeforeLoad()
{
    SizePicture();
}

void Form1::ResizeLoaded()
{
    // A window system that ignores the smallest size may still make the
    // window smaller: it is raised to that size once this resize is over.
    if (!isMinimized() && (width() < minimumWidth() || height() < minimumHeight()))
        QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
    // Minimising pauses a running run. Every resize restarts, because the layout is computed for
    // the picture's size.
    if (isMinimized() && Running()) Command_Go_Click();
    if (!isMinimized()) SizePicture();
    Command_Restart_Click();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the window ends the program at once.
    e->accept();
    QuitProgram();
}

// ---- Run buttons ----

void Form1::Command_Go_Click()
{
    // After the last sector, Go begins a fresh run instead of toggling an ended one.
    if (R.RunHasEnded()) Command_Restart_Click();
    Timer1->setRunning(!Running()); // "&Pause" while running, "&Go" while paused
}

void Form1::Command_Restart_Click()
{
    // Restart always leaves the run paused with the Start caption, whatever its state.
    Timer1->setRunning(false);
    InitOrbit();
    Command_Go->setText(QStringLiteral("&Start"));
}

void Form1::Timer1_Timer()
{
    // A tick arriving after a pause stops the timer instead of advancing. DoEvents lets pending
    // input be handled between ticks.
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
    DoEvents();
}

// ---- Background and options ----

void Form1::Check_Background_Click()
{
    // The menu item is kept in step with the box before colours and orbit are redone.
    Mnu_Dark->setChecked(Check_Background->isChecked());
    SetColors();
    InitOrbit(); // a running simulation goes on from the new start
}

void Form1::Mnu_Dark_Click()
{
    // The item is flipped, then the box; the box's handler then sets the item again to the same
    // state.
    Mnu_Dark->setChecked(!Mnu_Dark->isChecked());
    Check_Background->setChecked(Mnu_Dark->isChecked()); // its click handler follows
}

void Form1::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }
void Form1::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }
void Form1::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }
void Form1::Mnu_Vector_Click() { ToggleOptionItem(Mnu_Vector, VelocityVector); }

// ---- Examples ----

void Form1::ShowVelocity(double v) { VelocityField->setBoxValue(v); }

void Form1::ApplyExample(double v)
{
    // A running run is paused first. 1.25 gives an ellipse, 1.4142 gives v² ≈ 1.99996, within
    // tolerance of a parabola, and 1.47 a hyperbola.
    if (Running()) Command_Go_Click();
    ShowVelocity(v);
    InitOrbit();
}

// ---- Help, About ----

void Form1::Mnu_How_Click()
{
    // Topic 100 here; the physics topic 2 is also the HelpContextID set at load.
    PauseAndShowHelp(*this, 100);
}

void Form1::Mnu_Physics_Click()
{
    PauseAndShowHelp(*this, 2);
}

void Form1::Mnu_About_Click() { ShowAbout(); }

} // namespace arl
