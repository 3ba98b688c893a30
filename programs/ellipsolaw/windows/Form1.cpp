// The main window's controls and menus, its start-up, resizing and closing,
// and the handlers of the run buttons, the options, help, About and Print.
#include "Form1.h"

#include "About.h"
#include "Dialogs.h"
#include "Help.h"
#include "Numbers.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace orr;

namespace ellipso {

namespace {

// The pictures lie under the row of controls, 120 twips from the window's
// edges and 120 twips apart.
constexpr long PictureTop = 840, PictureMargin = 120;

// The font is set only when a name is given, with its point size and weight; adjustSize then fits
// the label to its text at the twip position.
QLabel* caption(QWidget* parent, const QString& text, long x, long y, const char* font = nullptr, double size = 0,
                bool bold = false)
{
    auto* l = new QLabel(text, parent);
    if (font) {
        QFont f{QString::fromLatin1(font)};
        f.setPointSizeF(size);
        f.setBold(bold);
        l->setFont(f);
    }
    l->move(twPoint(x, y));
    l->adjustSize();
    return l;
}

} // namespace

Form1::Form1(ELLIPSOLAW_GLB& module, printjob::PrintHooks& hooks)
    : ResizingWindow(nullptr), M(module), Hooks(hooks), PrintPage(&Printer::instance())
{
    setWindowTitle(QStringLiteral("  Kepler's  First  Law"));
    setAnimated(false);
    buildControls();
    buildMenus();
    // At least 8600 x 6000 twips with its frame.
    setMinimumSize(tw(8600 - 120), tw(6000 - 405));
    KeepControlsWhole();
    // The lambda reads HelpContextID when the key is pressed, so the help menus' later changes to
    // it take effect.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Surface = NewSurface();

    Combo1 = new QComboBox(Surface);
    Combo1->setGeometry(twRect(120, 0, 2415, 315));
    Combo1->setToolTip(QStringLiteral(" Elliptical orbit, parabolic, or hyperbolic motion "));
    Combo1->addItems({QStringLiteral("Elliptical Orbit"), QStringLiteral("Parabolic Motion"),
                      QStringLiteral("Hyperbolic Motion")});
    // The list's field and button take the tooltip background colour of the current palette.
    QPalette pale = Combo1->palette();
    pale.setColor(QPalette::Base, pale.color(QPalette::ToolTipBase));
    pale.setColor(QPalette::Button, pale.color(QPalette::ToolTipBase));
    Combo1->setPalette(pale);
    // activated fires only on a user's choice, not on setCurrentIndex, so code that sets the index
    // calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });

    Label4 = caption(Surface, QStringLiteral("Initial velocity (horizontal):"), 120, 300);
    Text_Velocity = new QLineEdit(Surface);
    Text_Velocity->setGeometry(twRect(120, 480, 615, 285));
    Text_Velocity->setAlignment(Qt::AlignCenter);
    Text_Velocity->setToolTip(
        QStringLiteral(" Transverse (horizontal) initial velocity (in units of circular velocity) "));
    // Lets eventFilter see this field's key presses and focus losses.
    Text_Velocity->installEventFilter(this);
    Scroll_Velocity = new HScrollBar(Surface);
    Scroll_Velocity->setGeometry(twRect(720, 480, 1815, 285));
    Scroll_Velocity->setSmallChange(10);
    Scroll_Velocity->setLargeChange(100);
    const VelocityRange er = AdmissibleVelocity(Ellipse);
    // The bar's first range is the ellipse's admissible velocities, matching the type chosen at
    // start-up.
    Scroll_Velocity->setRange(er.BarMin, er.BarMax);
    // Both a finished change and a drag run the same handler, so the field follows the thumb while
    // it moves.
    Scroll_Velocity->onChange = [this] { Scroll_Velocity_Change(); };
    Scroll_Velocity->onScroll = [this] { Scroll_Velocity_Change(); };

    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 2760, 120, 975, 405,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 3960, 120, 975, 405,
                               QStringLiteral(" Restore the initial conditions "));
    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });

    Label1 = caption(Surface, QStringLiteral("Slow Down"), 5040, 0, "Tahoma", 9);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label2 = caption(Surface, QStringLiteral("Speed Up"), 6060, 0, "Tahoma", 9);
    Label2->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Scroll_Speed = new HScrollBar(Surface);
    Scroll_Speed->setGeometry(twRect(5160, 240, 1695, 285));
    Scroll_Speed->setSmallChange(2);
    Scroll_Speed->setLargeChange(20);

    Label3 = caption(Surface, QStringLiteral("Background :"), 7080, 0, "Tahoma", 9);
    Check_Background = new QCheckBox(QStringLiteral("&Dark/White"), Surface);
    Check_Background->setGeometry(twRect(7080, 240, 1575, 285));
    Check_Background->setChecked(true);
    connect(Check_Background, &QCheckBox::toggled, this, [this] { Check_Background_Click(); });

    Label5 = caption(Surface, QStringLiteral("Orbital motion"), 2760, 600, "Tahoma", 9.6, true);
    Label_addition = caption(Surface, AdditionCaption(Ellipse), 5160, 600, "Tahoma", 9.6, true);

    // Both pictures keep their drawing; their repaint has nothing to do.
    Picture1 = NewKeptPicture(Surface, Menu_Context);
    Picture2 = NewKeptPicture(Surface, Menu_Context);
    QFont f1(QStringLiteral("MS Sans Serif"));
    f1.setPointSizeF(7.8);
    f1.setBold(true);
    Picture1->setFont(f1);
    QFont f2(QStringLiteral("Tahoma"));
    f2.setPointSizeF(9.6);
    Picture2->setFont(f2);
    SizePictures();

    // The run control ties the Go button and the speed bar to a timer that starts at 200; after
    // that, any change of the speed bar sets the interval.
    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 200, [this] { Timer1_Timer(); });
    Scroll_Speed->onChange = [this] { SpeedChanged(Timer1->timer(), *Scroll_Speed); };
    RestTimerWhilePaused(*Timer1);
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print ..."), this, [this] { Mnu_Print_Click(); });
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [] { QuitProgram(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Mnu_Dark = AddOptionItem(options, QStringLiteral("&Dark Sky"), true, [this] { Mnu_Dark_Click(); });
    Mnu_Stars = AddOptionItem(options, QStringLiteral("&Stars on the Sky"), true, [this] { Mnu_Stars_Click(); });
    Mnu_Theor = AddOptionItem(options, QStringLiteral("&Predicted Curve"), true, [this] { Mnu_Theor_Click(); });
    Mnu_Thick = AddOptionItem(options, QStringLiteral("&Thick Curves"), true, [this] { Mnu_Thick_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Brief = help->addAction(QStringLiteral("&Brief Explanation"), this, [this] { Mnu_Brief_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Erase = Menu_Context->addAction(QStringLiteral("Erase"), this, [this] { Menu_Erase_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void Form1::SizePictures()
{
    const QSize client = Surface->size();
    const long widthTw = pxToTwips(client.width()), heightTw = pxToTwips(client.height());
    // Two equal pictures share the width left by three margins: a surface 9000 twips wide gives
    // (9000 − 360) / 2 = 4320 each, with Picture2 starting at 4320 + 240 = 4560.
    const long w = std::max(15L, (widthTw - 3 * PictureMargin) / 2);
    // Below the 840-twip control row and above a 120-twip bottom margin; at least 15 twips, so a
    // tiny window never produces negative sizes.
    const long h = std::max(15L, heightTw - PictureTop - PictureMargin);
    Picture1->setGeometry(twRect(PictureMargin, PictureTop, w, h));
    Picture2->setGeometry(twRect(w + 2 * PictureMargin, PictureTop, w, h));
    PlaceAdditionLabel();
}

void Form1::PlaceAdditionLabel()
{
    // The caption follows the current orbit type and sits at Picture2's left edge, 600 twips down.
    Label_addition->setText(AdditionCaption(OrbitType));
    Label_addition->adjustSize();
    Label_addition->move(Picture2->x(), tw(600));
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    HelpContextID = 1;
    DarkSky = StarsOn = PredictedCurve = true;
    TraceWidth = 2;
    OrbitType = Ellipse;
    Combo1->setCurrentIndex(0);
    SetColors();
    Scroll_Velocity->setValue(1200); // writes 1.2 into the box
    Scroll_Velocity_Change();

    const long sw = ScreenWidth(), sh = ScreenHeight();
    // The window starts 5% in from the screen's corner and covers 80% of it, less the frame: a
    // screen 19200 twips wide gives x 960 and width 15360 − 120.
    move(tw(long(0.05 * sw)), tw(long(0.05 * sh)));
    resize(tw(long(0.8 * sw) - 120), tw(long(0.8 * sh) - 405));
    show();
    // The timer takes the speed bar's value only once the window is shown.
    Timer1->timer().setInterval(Scroll_Speed->Value());
    // After MarkLoaded, resizes go to ResizeLoaded, which also restarts the run; the pictures are
    // then sized for the final window before the orbit is set up.
    MarkLoaded();
    SizePictures();
    Command_Restart_Click();

    const QString line = commandLine.trimmed();
    if (!line.isEmpty()) {
        const double code = Val(line.toStdString());
        // Below 3 and rounding to one of the types; anything else is ignored.
        if (code < 3) {
            // CInt rounds: "1.4" gives 1 (parabolic), "-0.4" gives 0 (ellipse), and "2.6" gives 3,
            // which the range check drops.
            const int type = CInt(code);
            if (type >= 0 && type <= 2) {
                Combo1->setCurrentIndex(type);
                Combo1_Click(type);
            }
        }
    }
}

// ---- Resize, minimise, close ----

bool Form1::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text_Velocity) {
        // velocityKey's result decides whether the key is consumed.
        if (e->type() == QEvent::KeyPress) return velocityKey(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Leaving through a window switch or a popup menu is not judged, so the value is not
            // checked while the user is elsewhere.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // Judged once the focus has settled.
                checkPending_ = true;
                QTimer::singleShot(0, this, [this] {
                    // Go and Restart may already have run the check; the deferred call runs it
                    // only if it is still pending.
                    if (checkPending_) Text_Velocity_LostFocus();
                });
            }
        }
    }
    return ResizingWindow::eventFilter(o, e);
}

void Form1::SizeBeforeLoad()
{
    SizePictures();
}

void Form1::ResizeLoaded()
{
    if (isMinimized()) {
        // Minimising pauses a running run; the Go handler toggles it off.
        if (Running()) Command_Go_Click();
        return;
    }
    // A window system that ignores the smallest size may still make the
    // window smaller: it is raised to that size once this resize is over.
    if (width() < minimumWidth() || height() < minimumHeight())
        QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
    SizePictures();
    // The run restarts after every resize, because the pictures' sizes have changed.
    Command_Restart_Click();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program at once.
    e->accept();
    QuitProgram();
}

void Form1::mouseReleaseEvent(QMouseEvent* e)
{
    // A right-button release over the window opens the context menu; the base handler still gets
    // the event.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

// ---- Run buttons ----

void Form1::Command_Go_Click()
{
    // A value just typed is judged before the run takes it.
    if (checkPending_) Text_Velocity_LostFocus();
    // Only a finished run starts again: a pause inside the last, unmarked
    // segment of a leg goes on from where it stopped.
    if (M.RunComplete) Command_Restart_Click();
    Timer1->setRunning(!Running()); // "&Pause" while on, "&Go" while paused
}

void Form1::Command_Restart_Click()
{
    if (checkPending_) Text_Velocity_LostFocus();
    // The run stops before InitOrbit, so no tick acts on a half-built orbit; the button then reads
    // Start until the next toggle.
    Timer1->setRunning(false);
    InitOrbit();
    Command_Go->setText(QStringLiteral("&Start"));
}

void Form1::Timer1_Timer()
{
    // A tick that arrives while paused stops the timer itself.
    if (!Running()) {
        Timer1->timer().stop();
        return;
    }
    Tick();
}

void Form1::Check_Background_Click()
{
    // The check box holds the setting: the menu mirrors it, the colours are reset and the orbit is
    // set up again.
    DarkSky = Check_Background->isChecked();
    Mnu_Dark->setChecked(DarkSky);
    SetColors();
    InitOrbit();
}

// ---- Options ----

void Form1::Mnu_Dark_Click()
{
    Mnu_Dark->setChecked(!Mnu_Dark->isChecked());
    DarkSky = Mnu_Dark->isChecked();
    // toggled fires only on a change, so the check box's handler recolours only when the menu and
    // the box disagree.
    if (Check_Background->isChecked() != DarkSky) Check_Background->setChecked(DarkSky); // recolours
}

void Form1::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }

void Form1::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }

void Form1::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

void Form1::Menu_Erase_Click()
{
    // Stars first, then the scene on top, which clears the traces of the run.
    DrawStars();
    DrawScene();
}

// ---- Help, About, Print ----

void Form1::Mnu_How_Click()
{
    // The "How To" help uses context 100 and physics uses 1; a running run is paused before help
    // opens.
    HelpContextID = 100;
    if (Running()) Command_Go_Click();
    ShowHelp(HelpContextID);
}

void Form1::Mnu_Physics_Click()
{
    HelpContextID = 1;
    if (Running()) Command_Go_Click();
    ShowHelp(HelpContextID);
}

void Form1::Mnu_Brief_Click()
{
    // The explanation text depends on the current orbit type.
    MsgBox(BriefExplanation(OrbitType), vbInformation, QStringLiteral("About the program"));
}

void Form1::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Kepler's First Law\n\n"
        "A planet or a satellite launched horizontally moves on an ellipse, a parabola or a "
        "hyperbola with the attracting body in a focus. The bars beside the orbit show the "
        "distances from both foci, or from the focus and the directrix, at equal intervals of "
        "time: their sum, their difference or their ratio stays the same.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form1::Mnu_Print_Click()
{
    // Only the ellipse has a printed figure.
    if (OrbitType != Ellipse) return;
    // A maximised window returns to its normal size before the dialog opens.
    if (isMaximized()) showNormal();
    // An empty hook does nothing, so the menu is harmless until a host sets PrintJob.
    if (PrintJob) PrintJob();
}

} // namespace ellipso
