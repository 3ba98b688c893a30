// The main window's controls and menus, its start-up, the orbit type, the
// velocity entry, the run buttons, the options, help, About, Print and Exit.
#include "Form1.h"

#include "About.h"
#include "Dialogs.h"
#include "LocaleText.h"
#include "Help.h"
#include "NumericField.h"
#include "Numbers.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "PausedHelp.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <cmath>

using namespace orr;

namespace velo {

namespace {

// The pictures lie under the rows of controls, 120 twips from the window's
// edges and from each other.
constexpr long PictureLeft = 120, PictureTop = 1290, PictureGap = 120, PictureBottom = 120;

// The attracting body as a glowing disc, 72 pixels square.
QPixmap SunPicture()
{
    // The image is cleared to transparent first, so the corners outside the disc stay clear. The
    // gradient runs from a pale core to full transparency at radius 36.
    QImage img(72, 72, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QRadialGradient glow(36, 36, 36);
    glow.setColorAt(0.0, QColor(255, 255, 220));
    glow.setColorAt(0.35, QColor(255, 220, 60));
    glow.setColorAt(0.6, QColor(255, 140, 0));
    glow.setColorAt(0.8, QColor(200, 60, 0, 120));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(0, 0, 72, 72);
    return QPixmap::fromImage(img);
}

} // namespace

// PrintPage always points at the Printer singleton. The help key asks for HelpContextID each time
// it is pressed, so later changes to it count.
Form1::Form1(VELOCURVE_GLB& module, printjob::PrintHooks& hooks)
    : ResizingWindow(nullptr), M(module), Hooks(hooks), PrintPage(&Printer::instance())
{
    setWindowTitle(QStringLiteral(" Hodograph of the velocity vector"));
    setAnimated(false);
    buildControls();
    buildMenus();
    setMinimumSize(tw(8500), tw(6000));
    InstallHelpKey(this, [this] { return HelpContextID; });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Surface = NewSurface();

    Combo1 = new QComboBox(Surface);
    Combo1->setGeometry(twRect(120, 120, 2295, 330));
    Combo1->setToolTip(QStringLiteral(" Elliptic, parabolic, or hyperbolic motion  "));
    Combo1->addItems({QStringLiteral("Elliptical Orbit"), QStringLiteral("Parabolic Motion"),
                      QStringLiteral("Hyperbolic Motion")});
    // QComboBox::activated fires only on a user's choice, not on setCurrentIndex. That is why
    // Form_Load calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    Label4 = CaptionAt(Surface, QStringLiteral("Initial velocity (horizontal):"), 2640, 165);
    Text_Velocity = new QLineEdit(QStringLiteral("0.85"), Surface);
    // The box starts 120 after the end of the caption, so a longer caption pushes the box and the
    // bar to the right.
    Text_Velocity->setGeometry(twRect(2640 + Label4->width() * 15 + 120, 120, 855, 330));
    Text_Velocity->setAlignment(Qt::AlignCenter);
    Text_Velocity->setToolTip(QStringLiteral(" Transverse initial velocity (in units of the circular velocity) "));
    // Focus changes and keys for the box are handled in eventFilter.
    Text_Velocity->installEventFilter(this);
    // textChanged also fires on setText, so every write by the bar, showVelocity or the fallbacks
    // reaches M.InitialVelocity through Text_Velocity_Change.
    connect(Text_Velocity, &QLineEdit::textChanged, this, [this] { Text_Velocity_Change(); });
    Scroll_Velocity = new HScrollBar(Surface);
    Scroll_Velocity->setGeometry(
        twRect(Text_Velocity->geometry().right() * 15 + 240, 165, 2400, 255));
    // The bar counts thousandths: 350–1350 means 0.35–1.35, the ellipse range given in the leave
    // check's message.
    Scroll_Velocity->setRange(350, 1350);
    Scroll_Velocity->setSmallChange(10);
    Scroll_Velocity->setLargeChange(100);
    Scroll_Velocity->setValue(1000);
    // Both a finished change and live dragging write the box.
    Scroll_Velocity->onChange = [this] { Scroll_Velocity_Change(); };
    Scroll_Velocity->onScroll = [this] { Scroll_Velocity_Change(); };

    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 600, 1095, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1335, 600, 1095, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Scroll_Speed = SpeedBarAt(Surface, 2640, 600, 1815, 240);
    const SpeedCaptions speedCaptions = SpeedCaptionsUnderBar(Surface, 2640, 1815, 860);
    Label_Slow = speedCaptions.Slow;
    Label_Fast = speedCaptions.Fast;

    Label_Background = CaptionAt(Surface, QStringLiteral("Background :"), 4800, 645);
    Check_Background = new QCheckBox(QStringLiteral("&Dark/White"), Surface);
    Check_Background->setGeometry(twRect(4800 + Label_Background->width() * 15 + 120, 600, 1455, 330));
    Check_Background->setChecked(true);
    Check_Background->setToolTip(QStringLiteral(" Black/white background "));
    connect(Check_Background, &QCheckBox::toggled, this, [this] { Check_Background_Click(); });

    // Both captions start at the same place. SizePictures moves Label6 above Picture2.
    Label5 = CaptionAt(Surface, QStringLiteral("Orbital motion"), PictureLeft, PictureTop - 270);
    Label6 = CaptionAt(Surface, QStringLiteral("Velocity Space"), PictureLeft, PictureTop - 270);

    // Both pictures keep their drawing: a repaint shows it as it stands.
    Picture1 = NewKeptPicture(Surface, Menu_Context);
    Picture2 = NewKeptPicture(Surface, Menu_Context);

    Image1 = new QLabel(Picture1);
    Image1->setPixmap(SunPicture());
    Image1->resize(72, 72);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The sun picture and the closing statement start hidden.
    Image1->hide();
    Label7 = new QLabel(Picture2);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont statement = Label7->font();
    statement.setPointSizeF(10);
    statement.setBold(true);
    Label7->setFont(statement);
    Label7->hide();
    // SizePictures needs Label6, Label7 and both pictures, so it runs only after they exist.
    SizePictures();

    // The timer's interval follows the speed bar.
    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 80, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
}

QAction* Form1::addOption(QMenu* menu, const QString& text, void (Form1::*handler)())
{
    // The pointer to member is wrapped in a lambda, so each option item calls its own handler on
    // this window.
    return AddOptionItem(menu, text, true, [this, handler] { (this->*handler)(); });
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print ... "), this, [this] { Mnu_Print_Click(); });
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [] { QuitProgram(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Mnu_Dark = addOption(options, QStringLiteral("&Dark Background"), &Form1::Mnu_Dark_Click);
    Mnu_Stars = addOption(options, QStringLiteral("&Stars on the Sky"), &Form1::Mnu_Stars_Click);
    Mnu_Theor = addOption(options, QStringLiteral("&Predicted Curve"), &Form1::Mnu_Theor_Click);
    Mnu_Thick = addOption(options, QStringLiteral("&Thick Curves"), &Form1::Mnu_Thick_Click);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    // Quit is an action placed directly on the menu bar, next to the three menus.
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    // The context menu uses the same handlers as the Go and Restart buttons.
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void Form1::SizePictures()
{
    const QSize client = Surface->size();
    // Each picture gets half of the width left after the two outer margins and the gap between
    // them. Width and height never fall below 1, even in a tiny window.
    const int w = std::max(1, (client.width() - tw(2 * PictureLeft + PictureGap)) / 2);
    const int h = std::max(1, client.height() - tw(PictureTop + PictureBottom));
    Picture1->setGeometry(tw(PictureLeft), tw(PictureTop), w, h);
    Picture2->setGeometry(tw(PictureLeft + PictureGap) + w, tw(PictureTop), w, h);
    Label6->move(Picture2->x(), Label6->y());
    // The closing statement sits near the bottom of Picture2, and its top is clamped at 0 when the
    // picture is short.
    Label7->setGeometry(tw(120), std::max(0, h - tw(900)), std::max(1, w - tw(240)), tw(780));
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    HelpContextID = 4;
    TraceWidth = 2;
    DarkSky = StarsOn = PredictedCurve = true;
    M.FirstLeg = true;
    Combo1->setCurrentIndex(0);
    M.OrbitType = Ellipse;
    // The run counts for an ellipse are copied into the module before the first InitOrbit.
    const RunCounts counts = CountsOf(Ellipse, false);
    M.InstantsPerLeg = counts.InstantsPerLeg;
    M.TicksPerInstant = counts.TicksPerInstant;
    M.CallsPerTick = counts.CallsPerTick;
    // The box and the bar show the velocity the first run uses.
    showVelocity(1.2, "0.00#");
    M.InitialVelocity = 1.2;
    SetColors();
    // The timer interval is taken from the speed bar's current value.
    Timer1->timer().setInterval(Scroll_Speed->Value());

    const long W = ScreenWidth(), H = ScreenHeight();
    // The window is placed 5 % of the screen in from the top-left and sized to 85 % of the screen.
    move(tw(long(0.05 * W)), tw(long(0.05 * H)));
    resize(tw(long(0.85 * W)), tw(long(0.85 * H)));
    show();
    // The window is marked loaded before the pictures are sized and the orbit is started. Resizes
    // after this point go to ResizeLoaded.
    MarkLoaded();
    SizePictures();
    InitOrbit();

    const QString line = commandLine.trimmed();
    if (!line.isEmpty()) {
        // The value is rounded to an index. For example, "1" gives the parabola, "2.4" gives 2
        // (the hyperbola), and "2.6" rounds to 3, which is out of range, so the ellipse stays.
        const double value = Val(line.toStdString());
        // A number that names no orbit type leaves the ellipse.
        if (value < 3) {
            const int index = nearest(value);
            if (index >= 0 && index <= 2) {
                Combo1->setCurrentIndex(index);
                Combo1_Click();
            }
        }
    }
}

// ---- Resize, minimise, close ----

bool Form1::eventFilter(QObject* o, QEvent* e)
{
    // Resizing the Surface, not the main window, triggers Form_Resize.
    if (o == Surface && e->type() == QEvent::Resize) {
        Form_Resize();
    } else if (o == Text_Velocity) {
        if (e->type() == QEvent::FocusIn) {
            // The focus coming back from a menu or another window is no new
            // entry: the value to fall back on stays the one held before
            // the typing, which the leave check has not judged yet.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Text_Velocity_GotFocus();
        } else if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Judged once the focus has settled (the message box takes it).
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] { Text_Velocity_LostFocus(); });
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter moves the focus to Restart, which sets off the leave check. Returning true
                // keeps the key out of the box.
                Command_Restart->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Other keys go through the numeric filter, which decides whether the box gets them.
            return NumericKeyPressUsedUp(Text_Velocity, k, false);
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
    // A minimised window pauses a running run and keeps its pictures as they are.
    if (isMinimized()) {
        if (Running()) Command_Go_Click();
        return;
    }
    SizePictures();
    // Any other resize starts the orbit again from its start point.
    InitOrbit();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the window is "&Quit": the program ends at once.
    e->accept();
    QuitProgram();
}

void Form1::mouseReleaseEvent(QMouseEvent* e)
{
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

// ---- Orbit type and velocity ----

void Form1::showVelocity(double v, const char* pattern)
{
    // Stored in thousandths: 0.75 becomes 750. The bar is set first, so its own write to the box
    // is replaced by the text in the caller's pattern.
    Scroll_Velocity->setValue(nearest(v * 1000));
    Text_Velocity->setText(QString::fromStdString(Format(v, pattern)));
}

void Form1::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    // Choosing the type already shown does nothing.
    if (index == M.OrbitType) return;
    // A recorded figure shows one orbit: it ends before the type changes.
    if (Hooks.Printing && EndFigure) EndFigure();
    // A running run pauses before the type changes.
    if (Running()) Command_Go_Click();
    M.OrbitType = index;
    switch (index) {
    case Ellipse:
        Scroll_Velocity->setEnabled(true);
        Scroll_Velocity->setRange(350, 1350);
        showVelocity(0.75, "0.000");
        break;
    case Parabola:
        Scroll_Velocity->setEnabled(false);
        // The bar is disabled and left where it was. Only the box shows sqrt(2), as 1.414.
        Text_Velocity->setText(QString::fromStdString(Format(std::sqrt(2.0), "0.000")));
        break;
    case Hyperbola:
        Scroll_Velocity->setEnabled(true);
        Scroll_Velocity->setRange(1450, 1750);
        showVelocity(1.55, "0.000");
        break;
    default: break;
    }
    // The orbit restarts with the new type and velocity.
    InitOrbit();
}

void Form1::Text_Velocity_GotFocus() { SavedVelocity = M.InitialVelocity; }

bool Form1::Text_Velocity_KeyPress(QChar key)
{
    return NumericKeyAllowed(Text_Velocity, key, false);
}

void Form1::Text_Velocity_Change()
{
    // The run takes the value at its next start; the start itself refuses a
    // value the orbit type does not admit.
    const QString t = Text_Velocity->text();
    // An empty box leaves M.InitialVelocity as it was. The leave check then writes that value back
    // into the box.
    if (t.isEmpty()) return;
    M.InitialVelocity = BoxValue(t);
}

void Form1::Text_Velocity_LostFocus()
{
    const QString t = Text_Velocity->text();
    if (t.isEmpty()) {
        Text_Velocity->setText(QString::fromStdString(Format(M.InitialVelocity, "0.0####")));
        return;
    }
    const double v = BoxValue(t);
    // An admissible value stays. Otherwise a message names the range for the current type.
    if (Admissible(M.OrbitType, v)) return;
    QString text;
    switch (M.OrbitType) {
    case Parabola:
        text = QStringLiteral("For parabolic motion, the initial velocity must have quite ") +
               QStringLiteral("definite value, namely, it must be equal to the escape ") +
               QStringLiteral("velocity (1.414 units of the circular velocity).");
        break;
    case Hyperbola:
        text = QStringLiteral("For the simulation of a hyperbolic motion, admissible values ") +
               QStringLiteral("of the initial velocity are between 1.45 and 1.75 units ") +
               QStringLiteral("of the circular velocity.");
        break;
    default:
        text = QStringLiteral("For simulation of the elliptical motion, admissible values ") +
               QStringLiteral("of the initial velocity are between 0.35 and 1.35 units ") +
               QStringLiteral("of the circular velocity.");
        break;
    }
    // Decimals in the message are adapted to the locale's separator.
    MsgBox(LocaleDecimals(text), vbExclamation, QStringLiteral("Initial Velocity"));
    // For the parabola, the value goes back to the exact sqrt(2), not to the value saved on focus.
    if (M.OrbitType == Parabola) {
        M.InitialVelocity = std::sqrt(2.0);
        Text_Velocity->setText(QString::fromStdString(Format(std::sqrt(2.0), "0.000")));
        return;
    }
    // The value held when the box got the focus comes back.
    Scroll_Velocity->setValue(nearest(SavedVelocity * 1000));
    Text_Velocity->setText(QString::fromStdString(Format(SavedVelocity, "0.0#####")));
    M.InitialVelocity = SavedVelocity;
}

void Form1::Scroll_Velocity_Change()
{
    // For example, a bar value of 1550 shows "1.55".
    Text_Velocity->setText(QString::fromStdString(Format(Scroll_Velocity->Value() / 1000.0, "0.00#")));
}

// ---- Run buttons ----

void Form1::Command_Go_Click()
{
    // A recorded run always starts from its start point, and a run that
    // ended starts again.
    if (Hooks.Printing || M.Ended) Command_Restart_Click();
    // While printing, the restart above has already stopped the timer. So Go always restarts and
    // then runs.
    if (Running()) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
    } else {
        Timer1->setRunning(true); // "&Pause"
    }
}

void Form1::Command_Restart_Click()
{
    // Restarting stops the run, redraws the start, and resets the caption.
    Timer1->setRunning(false);
    InitOrbit();
    Command_Go->setText(QStringLiteral("&Go"));
}

void Form1::Command_Go_GotFocus()
{
    // Focus on Go starts a recorded run only while a figure is being printed.
    if (Hooks.Printing) Command_Go_Click();
}

void Form1::Timer1_Timer()
{
    // The tick does nothing while the run is paused.
    if (Running()) AdvanceAnimation();
}

// ---- Options ----

void Form1::Check_Background_Click()
{
    // The menu item is kept in step with the box, and the colours change before the redraw.
    DarkSky = Check_Background->isChecked();
    Mnu_Dark->setChecked(DarkSky);
    SetColors();
    InitOrbit();
}

void Form1::Mnu_Dark_Click()
{
    // The item is toggled by hand. Setting the box then fires its toggled handler, which redraws,
    // but only when the state really changes.
    Mnu_Dark->setChecked(!Mnu_Dark->isChecked());
    DarkSky = Mnu_Dark->isChecked();
    // The box's change redraws.
    Check_Background->setChecked(DarkSky);
}

void Form1::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }

void Form1::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }

void Form1::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

// ---- Help, About, Print ----

void Form1::Mnu_How_Click()
{
    // Help topic 100 for How To, and topic 4 for Physics, the same as the start-up HelpContextID.
    PauseAndShowHelp(*this, 100);
}

void Form1::Mnu_Physics_Click()
{
    PauseAndShowHelp(*this, 4);
}

void Form1::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Hodograph of the Velocity Vector\n\n"
        "A body moves about an attracting centre on an ellipse, a parabola or a hyperbola. "
        "Beside its orbit the program draws the same velocity vectors from one origin: "
        "their tips run on a circle, the hodograph, for every kind of Keplerian motion.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form1::Mnu_Print_Click()
{
    // The figure being recorded (or the data file) ends first, so that the
    // window's change of size below never draws on the finished figure.
    if ((Hooks.Printing || Hooks.WritingData) && EndFigure) EndFigure();
    // A maximised window returns to normal size before the dialog opens.
    if (isMaximized()) showNormal();
    // Both hooks are checked for being empty before they are called.
    if (PrintJob) PrintJob();
}

} // namespace velo
