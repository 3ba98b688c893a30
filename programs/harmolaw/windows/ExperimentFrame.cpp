// The experiment frame's controls and menus, the panel's list buttons, the
// options, help, close, resize and the context menu.
#include "ExperimentFrame.h"

#include "Help.h"
#include "NumericField.h"
#include "SpeedBar.h"
#include "System.h"
#include "TwipsControls.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

using namespace orr;

namespace harmo {

// The order matters: buildControls creates Surface and Picture1, buildPanel makes the panel a
// child of Picture1, and the menus come last.
ExperimentFrame::ExperimentFrame(HARMOLAW_GLB& module, const FrameDesign& design)
    : ResizingWindow(nullptr), M(module), D(design)
{
    setWindowTitle(D.Caption);
    setAnimated(false);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    buildControls();
    buildPanel();
    buildMenus();
    // The minimum size is in twips: the design's width less 120, and 3400 high.
    setMinimumSize(tw(D.MinWidth - 120), tw(4000 - 600));
    InstallHelpKey(this, [] { return 3; });
}

ExperimentFrame::~ExperimentFrame() = default;

QLabel* ExperimentFrame::Caption(QWidget* parent, const QString& text, long x, long y, double points, bool bold)
{
    return TahomaCaptionAt(parent, text, x, y, points, bold);
}

void ExperimentFrame::buildControls()
{
    Surface = NewSurface();

    Command_Go = ButtonAt(Surface, QStringLiteral("&Start"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Label1 = Caption(Surface, QStringLiteral("Slow Down"), 2400, 0, 7.5);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label2 = Caption(Surface, QStringLiteral("Speed Up"), 3360, 0, 7.5);
    // Right-aligned to the speed bar's right edge: 2520 + 1455 = 3975 twips, less the label's own
    // width.
    Label2->move(tw(2520 + 1455) - Label2->width(), 0);
    Label2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Scroll_Speed = SpeedBarAt(Surface, 2520, 240, 1455, 255);
    // Check_Background is made only when the design asks for it; LoadFrame and Mnu_Dark_Click test
    // it, and its click handler is connected only here.
    if (D.BackgroundBox) {
        Label3 = Caption(Surface, QStringLiteral("Background"), 4320, 0, 7.5);
        Check_Background = new QCheckBox(QStringLiteral("&Dark"), Surface);
        Check_Background->setGeometry(twRect(4320, 240, 735, 255));
        Check_Background->setChecked(true);
        connect(Check_Background, &QCheckBox::clicked, this, [this] { Check_Background_Click(); });
    }
    // The three header pairs sit at x 120, 1320 and 2520 and show the launched orbit's velocity,
    // semimajor axis and period; without them the Time caption moves to the top row.
    if (D.HeaderValues) {
        const long xs[3] = {120, 1320, 2520};
        const char* texts[3] = {"Initial velocity:   ", "Semimajor axis:", "Period:"};
        for (int i = 0; i < 3; ++i) {
            Label_Header[i] = Caption(Surface, QString::fromLatin1(texts[i]), xs[i], 528);
            Label_Value[i] = Caption(Surface, QString(), xs[i], 770);
            Label_Value[i]->resize(tw(1100), tw(230));
        }
        Label4 = Caption(Surface, QStringLiteral("Time:"), 3720, 525);
    } else {
        Label4 = Caption(Surface, QStringLiteral("Time:"), 4440, 0, 8.25, true);
    }
    Label_time = Caption(Surface, QString(), D.TimeX, D.TimeY);
    Label_time->resize(tw(900), tw(255));
    // The arbitrary simultaneous window boxes and centres its time, 735 twips wide instead of 900.
    if (D.Kind == SceneKind::ArbitrarySim) {
        Label_time->setFrameStyle(QFrame::Box | QFrame::Plain);
        Label_time->setAlignment(Qt::AlignCenter);
        Label_time->setGeometry(twRect(D.TimeX, D.TimeY, 735, 255));
    }

    Picture1 = NewKeptPicture(Surface, Menu_Context);

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, D.SlowestMs, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
}

void ExperimentFrame::buildPanel()
{
    // As a child of Picture1 the panel lies over the drawing; it stays hidden until
    // Mnu_Change_Click shows it.
    Panel_Settings = new QFrame(Picture1);
    Panel_Settings->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel_Settings->setAutoFillBackground(true);
    Panel_Settings->setGeometry(twRect(0, 0, D.PanelWidth, D.PanelHeight));
    Caption(Panel_Settings, QStringLiteral("  Enter the initial conditions for several satellites:"), 60, 60, 8.25, true);
    Label5 = Caption(Panel_Settings, D.ListHeader, 240, D.ListHeaderTop, 9);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setGeometry(twRect(240, D.ListHeaderTop, 2895, 375));
    List1 = new QListWidget(Panel_Settings);
    List1->setGeometry(twRect(240, D.ListTop, 2895, D.ListHeight));
    QFont lf(QStringLiteral("Tahoma"));
    lf.setPointSizeF(9);
    List1->setFont(lf);
    List1->setToolTip(QStringLiteral(" List of the orbits "));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    // All four buttons share the column at x = 3360; the design gives only their rows, in the
    // order Ok, Add, Remove, Default.
    auto button = [&](const QString& text, long row, const QString& tip) {
        auto* b = new QPushButton(text, Panel_Settings);
        b->setGeometry(twRect(3360, row, 975, 375));
        b->setToolTip(tip);
        return b;
    };
    Command_Ok = button(QStringLiteral("O&k"), D.ButtonRows[0], QStringLiteral(" Accept and close the panel "));
    Command_Add = button(QStringLiteral("&Add"), D.ButtonRows[1], D.AddTip);
    Command_Remove = button(QStringLiteral("Re&move"), D.ButtonRows[2], D.RemoveTip);
    Command_Default = button(QStringLiteral("&Default"), D.ButtonRows[3], D.DefaultTip);
    connect(Command_Ok, &QPushButton::clicked, this, [this] { Command_Ok_Click(); });
    connect(Command_Add, &QPushButton::clicked, this, [this] { Command_Add_Click(); });
    connect(Command_Remove, &QPushButton::clicked, this, [this] { Command_Remove_Click(); });
    connect(Command_Default, &QPushButton::clicked, this, [this] { Command_Default_Click(); });
    Panel_Settings->hide();
}

void ExperimentFrame::buildMenus()
{
    Mnu_Input = menuBar()->addMenu(QStringLiteral("&Input"));
    connect(Mnu_Input, &QMenu::aboutToShow, this, [this] {
        // Opening the menu pauses the run; in some windows it opens the panel too.
        if (D.InputOpensPanel) Mnu_Change_Click();
        else Pause();
    });
    // Qt flips a checkable action before it emits triggered; the handler flips it back, so
    // Mnu_Input_Click sees the mark from before the click and sets every mark itself.
    auto inputItem = [&](const QString& text, int kind) {
        QAction* a = Mnu_Input->addAction(text);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, kind] {
            a->setChecked(!a->isChecked()); // the handler sets the marks
            Mnu_Input_Click(kind);
        });
        return a;
    };
    // Mnu_veloc is created only when the design has the velocity item, so code using it tests it
    // first, as CommonPointWindow does.
    if (D.VelocityItem) Mnu_veloc = inputItem(QStringLiteral("Initial &Velocity"), InputVelocity);
    Mnu_major = inputItem(D.MajorCaption, InputSemiaxis);
    Mnu_period = inputItem(QStringLiteral("&Period"), InputPeriod);
    Mnu_Input->addSeparator();
    Mnu_Change = Mnu_Input->addAction(QStringLiteral("&Change Orbits"), this, [this] { Mnu_Change_Click(); });

    if (D.Kind == SceneKind::CommonSim || D.Kind == SceneKind::ArbitrarySim)
        Mnu_Examples = menuBar()->addMenu(QStringLiteral("&Examples"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    if (D.AutoLaunch) Mnu_Auto = AddOptionItem(options, QStringLiteral("&Autolaunch"), false, [this] { Mnu_Auto_Click(); });
    Mnu_Marks = AddOptionItem(options, QStringLiteral("&Time Marks "), true, [this] { Mnu_Marks_Click(); });
    Mnu_Dark = AddOptionItem(options, QStringLiteral("&Dark Sky"), true, [this] { Mnu_Dark_Click(); });
    Mnu_Stars = AddOptionItem(options, QStringLiteral("&Stars on the Sky"), true, [this] { Mnu_Stars_Click(); });
    Mnu_Theor = AddOptionItem(options, QStringLiteral("&Predicted Curve"), true, [this] { Mnu_Theor_Click(); });
    Mnu_Head = AddOptionItem(options, QStringLiteral("&Bright Head"), false, [this] { Mnu_Head_Click(); });
    Mnu_Thick = AddOptionItem(options, QStringLiteral("Thick &Curves"), false, [this] { Mnu_Thick_Click(); });

    Menu_Help = menuBar()->addAction(QStringLiteral("&Help"), this, [this] { Menu_Help_Click(); });
    Menu_Close = menuBar()->addAction(QStringLiteral("&Close"), this, [this] { Menu_Close_Click(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    // The common-point kinds get Input in the context menu and the others get Help; the pointer
    // that is not used is set to null.
    if (D.Kind == SceneKind::CommonSeq || D.Kind == SceneKind::CommonSim) {
        Menu_Input = Menu_Context->addAction(QStringLiteral("Input"), this, [this] { Mnu_Change_Click(); });
        Menu_Help1 = nullptr;
    } else {
        Menu_Input = nullptr;
        Menu_Help1 = Menu_Context->addAction(QStringLiteral("Help"), this, [this] { Menu_Help_Click(); });
    }
    Menu_Close1 = Menu_Context->addAction(QStringLiteral("Close"), this, [this] { Menu_Close_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

// Resets the per-load state: the run stopped at the speed bar's interval, predicted curve and time
// marks on, bright head and autolaunch off, and thin curves. The sky marks are taken from the
// module's shared settings.
void ExperimentFrame::LoadFrame()
{
    Panel_Settings->hide();
    Timer1->timer().setInterval(Scroll_Speed->Value());
    Timer1->setRunning(false);
    PredictedCurve = TimeMarks = true;
    BrightHead = AutoLaunch = false;
    NewEntry = true;
    Command_Add->setEnabled(true);
    ThickCurves = 1;
    SetColors();
    Mnu_Dark->setChecked(M.DarkSky);
    Mnu_Stars->setChecked(M.StarsOn);
    if (Check_Background) Check_Background->setChecked(M.DarkSky);
}

void ExperimentFrame::Place()
{
    // Offset by 7% of the screen from the top left and sized 60% wide by 75% high, with the screen
    // sizes taken in twips.
    move(tw(long(0.07 * M.ScreenWidth)), tw(long(0.07 * M.ScreenHeight)));
    resize(tw(long(0.6 * M.ScreenWidth)), tw(long(0.75 * M.ScreenHeight)));
    SetPictureSize();
}

void ExperimentFrame::SetPictureSize()
{
    const QSize client = Surface->size();
    // There are 120-twip margins at the left, the right and below, and the top sits at the
    // design's PictureTop; each side is at least 1 pixel, so a tiny window still gives a valid
    // geometry.
    const int w = std::max(1, client.width() - tw(240));
    const int h = std::max(1, client.height() - tw(D.PictureTop + 120));
    Picture1->setGeometry(tw(120), tw(D.PictureTop), w, h);
}

void ExperimentFrame::Pause()
{
    // Command_Go_Click toggles the run, so it is called only while running; Pause never starts a
    // run.
    if (Running()) Command_Go_Click();
}

void ExperimentFrame::StopRun()
{
    // Stops the timer at once, unlike Mnu_Change_Click, which leaves Timer1_Timer to stop it on
    // its next tick.
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("&Go"));
    Timer1->timer().stop();
}

// ---- Events ----

bool ExperimentFrame::eventFilter(QObject* o, QEvent* e)
{
    // Only watched entry boxes are handled here; all other objects go straight to the base filter.
    for (auto& [box, leave] : boxes_) {
        if (o != box) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter moves focus away, and the focus-out branch below then runs the box's leave
            // handler, just as a click elsewhere would.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Command_Restart->setFocus(); // leaving the box checks the entry
                return true;
            }
            // Other keys go to the numeric key filter, whose result decides whether the key is
            // swallowed.
            return NumericKeyPressUsedUp(box, k, false);
        }
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Losing focus to another window or to a popup menu does not count as leaving, so the
            // entry is checked only when focus moves within the window. The handler is queued to
            // run after the focus change, since it may show a message box and put focus back in
            // the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, leave);
        }
    }
    return ResizingWindow::eventFilter(o, e);
}

void ExperimentFrame::WatchEntryBox(QLineEdit* box, std::function<void()> leave)
{
    box->installEventFilter(this);
    // The leave handler is stored with its box for eventFilter to find.
    boxes_.emplace_back(box, std::move(leave));
    // Any text change, including text set by code, marks the entry as new and enables Add.
    connect(box, &QLineEdit::textChanged, this, [this] { EntryEdited(); });
}

void ExperimentFrame::SizeBeforeLoad()
{
    SetPictureSize();
}

void ExperimentFrame::ResizeLoaded()
{
    // Pausing first keeps ticks from running while the picture changes size; the picture is not
    // resized while minimized, and the restart follows in either case.
    Pause();
    if (!isMinimized()) SetPictureSize();
    Command_Restart_Click();
}

void ExperimentFrame::closeEvent(QCloseEvent* e)
{
    // Qt's own close is refused; Menu_Close_Click chooses between quitting and hiding.
    e->ignore();
    Menu_Close_Click();
    // The window is unloaded after the handler has returned, never inside it.
    if (!EndsProgramOnClose() && UnloadsOnCloseBox() && Unload) Unload();
}

void ExperimentFrame::mouseReleaseEvent(QMouseEvent* e)
{
    // A right-button release pops up the context menu, and the event still goes on to the base
    // class.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

// ---- Run ----

// Pending window events run when the tick returns to the event loop; the
// run control never lets a tick run inside another.
void ExperimentFrame::Timer1_Timer()
{
    // A tick that finds the run paused stops the timer; this is how a pause made by
    // Mnu_Change_Click ends the ticks.
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}

// ---- The panel ----

void ExperimentFrame::Mnu_Change_Click()
{
    // The run is paused by its flag and caption only; the timer stops itself on its next tick.
    if (Running()) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
    }
    Panel_Settings->show();
    Panel_Settings->raise();
    // Remove is enabled only when a current row is also selected, which is the row RemoveOrbit
    // removes.
    Command_Remove->setEnabled(List1->currentRow() >= 0 && List1->currentItem() &&
                               List1->currentItem()->isSelected());
}

void ExperimentFrame::EntryEdited()
{
    NewEntry = true;
    Command_Add->setEnabled(true);
}

void ExperimentFrame::Command_Add_Click()
{
    // Add does nothing until the entry has changed since the last add, so the same entry is not
    // added twice.
    if (!NewEntry) return;
    AddOrbit();
    // Adding sets the bars from the entry, which the bars' handlers take for
    // an edit; the entry is the one just added, so Add waits for a change.
    NewEntry = false;
    Command_Add->setEnabled(false);
}

void ExperimentFrame::Command_Remove_Click()
{
    RemoveOrbit();
    // The removed row's selection is gone, so Remove waits for the next click in the list.
    Command_Remove->setEnabled(false);
}

void ExperimentFrame::Command_Default_Click()
{
    // The list rows are cleared here; LoadDefaultOrbits then supplies the window's default orbits.
    List1->clear();
    LoadDefaultOrbits();
}

// A click enables Remove whenever the list has any rows.
void ExperimentFrame::List1_Click() { Command_Remove->setEnabled(List1->count() > 0); }

void ExperimentFrame::SetListRows(const std::vector<std::string>& rows)
{
    // Rows replace the whole list, so any selection is lost.
    List1->clear();
    for (const std::string& r : rows) List1->addItem(QString::fromStdString(r));
}

// ---- Options ----

void ExperimentFrame::Mnu_Auto_Click()
{
    ToggleOptionItem(Mnu_Auto, AutoLaunch);
    // Turning autolaunch on starts a run at once if none is going; turning it off leaves a current
    // run alone.
    if (AutoLaunch && !Running()) Command_Go_Click();
}

void ExperimentFrame::Mnu_Marks_Click() { ToggleOptionItem(Mnu_Marks, TimeMarks); }
void ExperimentFrame::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, M.StarsOn); }
void ExperimentFrame::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }
void ExperimentFrame::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, ThickCurves); }

void ExperimentFrame::Mnu_Dark_Click()
{
    ToggleOptionItem(Mnu_Dark, M.DarkSky);
    // The menu item and the checkbox mirror one shared flag, M.DarkSky, and each handler sets the
    // other.
    if (Check_Background) Check_Background->setChecked(M.DarkSky);
    SetColors();
    SkyChanged();
}

void ExperimentFrame::Check_Background_Click()
{
    M.DarkSky = Check_Background->isChecked();
    Mnu_Dark->setChecked(M.DarkSky);
    SetColors();
    SkyChanged();
}

void ExperimentFrame::Mnu_Head_Click()
{
    DrawHeads(); // erased in the old style
    ToggleOptionItem(Mnu_Head, BrightHead);
    SetHeadStyle();
    DrawHeads();
    Picture1->DrawModeValue = DrawMode::Copy;
}

void ExperimentFrame::Menu_Help_Click()
{
    // The run is paused first so it does not go on behind the help.
    Pause();
    SendHelpKey(this);
}

void ExperimentFrame::Menu_Close_Click()
{
    // Windows that end the program quit it; the others pause, hide and hand control to
    // ReturnToMain when it is set.
    if (EndsProgramOnClose()) {
        QuitProgram();
        return;
    }
    Pause();
    hide();
    if (ReturnToMain) ReturnToMain();
}

} // namespace harmo
