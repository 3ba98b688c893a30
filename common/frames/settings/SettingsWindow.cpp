/*
 * Edits the initial conditions of the restricted module through a window built from a
 * SettingsDesign: each parameter row has a caption, a unit label, a text box and a scroll bar, all
 * tied to one module variable. Typing updates the variable and redraws the sketch, and leaving a
 * box checks the value's range. Form_Load runs once and ends in hook, which writes every row from
 * the module and may press OK for an automatic run. Form_Activate runs on each entry from another
 * window and saves the values that Cancel restores. OK starts the motion and opens the chosen view
 * windows. SketchLive is cleared while rows are rewritten as a group, so that the edits do not
 * redraw the sketch one by one.
 */
#include "SettingsWindow.h"

#include "Dialogs.h"
#include "Help.h"
#include "LocaleText.h"
#include "NumericField.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"
#include "ViewSet.h"
#include "WindowVisits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <cmath>

using namespace orr;

namespace orr::frames {

namespace {

// Format gives a std::string; this wraps it for the Qt widgets.
QString fmt(double v, const char* pattern) { return QString::fromStdString(Format(v, pattern)); }

} // namespace

SettingsWindow::SettingsWindow(RestrictedModule& module, ViewSet& views, const SettingsDesign& design)
    : M(module), Views(views), D(design)
{
    HelpContextID = D.helpContext;
    setWindowTitle(D.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildControls();
    buildMenus();
    // The help key reads HelpContextID when it is pressed, so a Help menu item that changes the
    // topic also changes what F1 opens afterwards.
    InstallHelpKey(this, [this] { return HelpContextID; });

    // The window's Activate: when it is entered from another window of the
    // program; the values Cancel puts back stay those of the visit.
    OnWindowEntered(this, [this] {
        // Entering while the window is hidden does nothing, so no values are saved for Cancel
        // until the window is on screen.
        if (isVisible()) Form_Activate();
    });
}

void SettingsWindow::buildControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(twSize(D.width, D.height));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Pixel scale, so the ScaleWidth and ScaleHeight read in Form_Load are the sketch's size in
    // pixels.
    Pic_Settings = new PictureBox(client, ScaleMode::Pixels);
    Pic_Settings->setGeometry(twRect(120, 120, 2295, 3015));
    Pic_Settings->setBackColor(RGB(0, 0, 0));
    Pic_Settings->setToolTip(QStringLiteral(" Initial configuration of the system "));
    // Each repaint draws the sketch again over the kept background.
    Pic_Settings->onPaint = [this] { RedrawSketch(); };

    Label12 = new QLabel(QStringLiteral("Initial Configuration"), client);
    Label12->setGeometry(twRect(120, 3240, 2295, 255));
    Label12->setAlignment(Qt::AlignCenter);
    Label6 = new QLabel(
        QStringLiteral("Display the motion in the following reference frames (check one or two frames):"), client);
    Label6->setGeometry(twRect(120, 3600, 2295, 615));
    Label6->setWordWrap(true);

    Check_Center = new QCheckBox(D.checkCenter.text, client);
    Check_Center->setGeometry(twRect(120, D.checkCenter.top, 2295, 255));
    Check_Geo = new QCheckBox(D.checkGeo.text, client);
    Check_Geo->setGeometry(twRect(120, D.checkGeo.top, 2295, 255));
    Check_Helio = new QCheckBox(D.checkHelio.text, client);
    Check_Helio->setGeometry(twRect(120, D.checkHelio.top, 2295, 255));

    Command_Ok = new QPushButton(QStringLiteral("O&k"), client);
    Command_Ok->setGeometry(twRect(240, 5280, 975, 375));
    Command_Ok->setToolTip(D.okToolTip);
    connect(Command_Ok, &QPushButton::clicked, this, [this] { Command_Ok_Click(); });
    Command_Cancel = new QPushButton(QStringLiteral("&Cancel"), client);
    Command_Cancel->setGeometry(twRect(1440, 5280, 975, 375));
    Command_Cancel->setToolTip(QStringLiteral(" Reject changes and close the panel "));
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });

    Label1 = new QLabel(QStringLiteral("Parameters, Initial Configuration, and Initial Velocities "), client);
    Label1->setGeometry(twRect(2760, 120, 4695, 255));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    Frame3D1 = new QGroupBox(D.frameCaption, client);
    Frame3D1->setGeometry(twRect(2640, 1560, 4815, 1215));
    Option_Center = new QRadioButton(D.optionCenter.text, Frame3D1);
    Option_Center->setGeometry(twRect(120, D.optionCenter.top, 4575, 255));
    Option_Geo = new QRadioButton(D.optionGeo.text, Frame3D1);
    Option_Geo->setGeometry(twRect(120, D.optionGeo.top, 4575, 255));
    Option_Helio = new QRadioButton(D.optionHelio.text, Frame3D1);
    Option_Helio->setGeometry(twRect(120, D.optionHelio.top, 4575, 255));
    connect(Option_Geo, &QRadioButton::clicked, this, [this] { Option_Click(StartFrameGeo); });
    connect(Option_Helio, &QRadioButton::clicked, this, [this] { Option_Click(StartFrameHelio); });
    connect(Option_Center, &QRadioButton::clicked, this, [this] { Option_Click(StartFrameCenter); });

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
    for (int row = 0; row < RowCount; ++row) {
        const SettingsRowDesign& r = D.rows[row];
        const int top = r.top;
        Captions[row] = new QLabel(QString::fromLatin1(r.caption), client);
        Captions[row]->setGeometry(twRect(2760, top - 60, 2460, 255));
        Captions[row]->setToolTip(QString::fromLatin1(r.tooltip));
        Units[row] = new QLabel(QString::fromLatin1(r.unit), client);
        Units[row]->setGeometry(twRect(2760, top + 180, 3360, 225));
        Units[row]->setFont(small);
        Units[row]->setStyleSheet(QStringLiteral("color: #404040;"));
        Text[row] = new QLineEdit(client);
        Text[row]->setGeometry(twRect(5280, top, 855, 285));
        Text[row]->setToolTip(QString::fromLatin1(r.tooltip));
        Text[row]->installEventFilter(this);
        Scroll[row] = new HScrollBar(client);
        Scroll[row]->setGeometry(twRect(6120, top, 1335, 285));
        Scroll[row]->setToolTip(QString::fromLatin1(r.tooltip));
        // The bar holds the value times the row's factor, rounded to an integer; with a factor of
        // 100, a bar at 250 shows 2.5 in the box.
        Scroll[row]->setRange(r.barMin, r.barMax);
        Scroll[row]->setSmallChange(10);
        Scroll[row]->setLargeChange(100);
        // Bar to box: moving the bar (also while dragging) writes the box.
        auto barToBox = [this, row] {
            // Writing the box fires textChanged, so moving the bar also reaches Text_Change and
            // sets the module variable from the box's rounded text.
            Text[row]->setText(fmt(Scroll[row]->Value() / D.rows[row].factor, D.rows[row].barFormat));
        };
        Scroll[row]->onChange = barToBox;
        Scroll[row]->onScroll = barToBox;
        // Text_Change runs on every edit, including text set by the program itself.
        connect(Text[row], &QLineEdit::textChanged, this, [this, row] { Text_Change(row); });
    }
    // Both are aliases for row labels: ReadFrameOption retitles the distance caption for each
    // start frame, and Form_Load may replace the satellite velocity's unit text.
    Label_Distance = Captions[RowDistance];
    Label_Units = Units[RowVelsat];
}

void SettingsWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, [this] {
        // The hooks stay empty until the program connects them, so these items do nothing before
        // that.
        if (ExitProgram) ExitProgram();
    });
    QAction* examples = menuBar()->addAction(QStringLiteral("&Examples"));
    connect(examples, &QAction::triggered, this, [this] {
        if (ShowExamples) ShowExamples();
    });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // A toggle flips the item's own mark and copies it into the flag; the
    // marks are not re-read from the flags, which the view windows also set.
    auto toggle = [&](const char* caption, bool initial, std::function<void(bool)> apply) {
        QAction* a = options->addAction(QString::fromLatin1(caption));
        a->setCheckable(true);
        a->setChecked(initial);
        connect(a, &QAction::triggered, this, [apply](bool on) { apply(on); });
        return a;
    };
    for (const SettingsOptionItem& item : D.options) {
        switch (item.which) {
        case SettingsOption::Dark:
            // The dark sky goes through Mnu_Dark_Click, which reads the item's mark and repaints;
            // the other toggles only set a flag.
            Mnu_Dark = toggle(item.caption, item.checked, [this](bool) { Mnu_Dark_Click(); });
            break;
        case SettingsOption::Stars:
            Mnu_Stars = toggle(item.caption, item.checked, [this](bool on) { M.Options.StarsOn = on; });
            break;
        case SettingsOption::Head:
            Mnu_Head = toggle(item.caption, item.checked, [this](bool on) {
                M.Options.BrightHead = on;
                // Turning the bright head off gives the head the crash colour.
                M.HeadColor = on ? M.BrightHeadColor : M.CrashColor;
            });
            break;
        case SettingsOption::Oscul:
            Mnu_Oscul = toggle(item.caption, item.checked, [this](bool on) { M.Options.OsculatingOn = on; });
            break;
        case SettingsOption::Traces:
            Mnu_Traces = toggle(item.caption, item.checked, [this](bool on) { M.Options.TracesOn = on; });
            break;
        case SettingsOption::Thick:
            Mnu_Thick = toggle(item.caption, item.checked, [this](bool on) { M.Options.TraceWidth = on ? 2 : 1; });
            break;
        case SettingsOption::Sounds:
            Mnu_Sounds = toggle(item.caption, item.checked, [this](bool on) { M.Options.SoundsOn = on; });
            break;
        case SettingsOption::MarksFlag:
            // One mark at the end of every section while set (-1), none when 0.
            Mnu_Marks = toggle(item.caption, item.checked, [this](bool on) { M.Options.TimeMarks = on ? -1 : 0; });
            break;
        // A submenu of plain actions with no marks; each passes its count k (0, 1, 2, 6 or 12) to
        // the module.
        case SettingsOption::MarksCounts: {
            QMenu* marks = options->addMenu(QString::fromLatin1(item.caption));
            const std::pair<const char*, int> markItems[] = {{"&No Time Marks", 0},
                                                             {"&One per Revolution", 1},
                                                             {"... per 1/2 &Revolution", 2},
                                                             {"... per 1/6 R&evolution", 6},
                                                             {"... per 1/12 Re&volution", 12}};
            for (auto [caption, k] : markItems)
                marks->addAction(QString::fromLatin1(caption), this, [this, k = k] { Mnu_TimeMarks_Click(k); });
            break;
        }
        }
    }

    // The topic is stored before F1 is sent, so the help key handler opens it, and it stays the
    // window's topic for later F1 presses.
    auto openHelp = [this](int topic) {
        HelpContextID = topic;
        SendHelpKey(this);
    };
    if (D.helpIsItem) {
        // The single item opens its topic and leaves the window's own topic
        // to F1.
        QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
        connect(help, &QAction::triggered, this, [topic = D.helpItemTopic] { ShowHelp(topic); });
        return;
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    for (const auto& [caption, topic] : D.helpItems)
        help->addAction(caption, this, [openHelp, topic = topic] { openHelp(topic); });
}

// Returns a reference, so writing through it changes the module itself; any row not listed,
// RowPlanetRadius included, maps to the lighter star's radius.
double& SettingsWindow::variable(int row)
{
    switch (row) {
    case RowMass: return M.MassRatio;
    case RowVelpl: return M.StarVelocity;
    case RowDistance: return M.PlanetDistance;
    case RowAngle: return M.PlanetAngle;
    case RowVelsat: return M.PlanetVelocity;
    case RowAngvel: return M.VelocityDirection;
    case RowStarRadius: return M.HeavierStarRadius;
    default: return M.LighterStarRadius;
    }
}

// The sketch size is read before anything draws, and the colours are set before the defaults are
// loaded; hook then fills every row and presses OK if an automatic run is pending.
void SettingsWindow::Form_Load()
{
    Hourglass(true);
    SketchWidth = CInt(Pic_Settings->ScaleWidth());
    SketchHeight = CInt(Pic_Settings->ScaleHeight());
    M.ScreenWidth = static_cast<int>(orr::ScreenWidth());
    M.ScreenHeight = static_cast<int>(orr::ScreenHeight());
    M.SetColors();
    Views.ApplyPictureColors();
    M.Windows.ViewWindow = 0;
    M.Windows.ExtraWindows = 3;
    M.PlanetFrame = StartFrameGeo;
    M.DecodeOptionCodes();
    if (!D.loadUnitsText.isEmpty()) Label_Units->setText(D.loadUnitsText);
    M.LoadSettingsDefaults();
    move(twPoint(D.left, D.top));
    show();
    Hourglass(false);
    hook();
}

void SettingsWindow::paintSettingsBackground()
{
    // AutoRedraw is on only while the sky and stars are drawn, so they become the kept background,
    // and the sketch painted later goes over it.
    Pic_Settings->setBackColor(Q(M.SkyColor));
    Pic_Settings->setAutoRedraw(true);
    Pic_Settings->Cls();
    if (M.Options.StarsOn) DrawSettingsStars(*Pic_Settings, SketchWidth, SketchHeight);
    Pic_Settings->setAutoRedraw(false);
}

void SettingsWindow::RedrawSketch()
{
    DrawConfigurationSketch(*Pic_Settings, M, SketchWidth, SketchHeight, D.sketchStyle);
}

// Saves every row's value and the start frame as they are on entry; Cancel puts these back.
void SettingsWindow::Form_Activate()
{
    Hourglass(true);
    SketchLive = false;
    for (int row = 0; row < RowCount; ++row) SavedParameters[row] = variable(row);
    SavedStartFrame = StartFrame();
    paintSettingsBackground();
    M.ComputeInitialConditions();
    SyncViewChecks();
    RedrawSketch();
    SketchLive = true;
    Hourglass(false);
}

// Sets the bar from a real value: scaled by the row's factor, kept within the bar's limits
// whichever way round they are given, then rounded.
void SettingsWindow::setBar(int row, double value)
{
    HScrollBar* bar = Scroll[row];
    double scaled = value * D.rows[row].factor;
    int lo = std::min(bar->Min(), bar->Max()), hi = std::max(bar->Min(), bar->Max());
    // Limited in double precision first: a large typed value never wraps a 16-bit bar.
    if (!(scaled >= lo)) scaled = lo;
    if (scaled > hi) scaled = hi;
    bar->setValue(CInt(scaled));
}

// Shows a value in both controls and stores it in the module, with the follow-up calls that
// Text_Change would make.
void SettingsWindow::showRow(int row, double value, const std::string& format)
{
    setBar(row, value);
    Text[row]->setText(QString::fromStdString(Format(value, format)));
    // Kept so that enteredValue can tell whether the user changed this text.
    shownText_[row] = Text[row]->text();
    // A long value shows its leading digits, not its tail.
    Text[row]->setCursorPosition(0);
    // The bar and the box hold rounded copies; the variable keeps the value.
    variable(row) = value;
    if (row == RowMass) M.FollowMassRatio();
    // Same limit as in Text_Change: at 1.35 or above, the star velocity has no follow-up.
    if (row == RowVelpl && value < 1.35) M.FollowStarVelocity();
}

// Writes every row from the module's current values, then computes the initial conditions once.
void SettingsWindow::hook()
{
    Hourglass(true);
    SyncViewChecks();
    SketchLive = false;
    // Mass ratio and star velocity come first, and each row reads its variable only on its own
    // turn, so changes made by their follow-up calls are seen by the rows written after them.
    const std::pair<int, const char*> order[] = {
        {RowMass, "0.0####"},     {RowVelpl, "0.0###"},  {RowDistance, D.hookDistanceFormat},
        {RowAngle, "##0.0"},      {RowVelsat, D.hookVelocityFormat}, {RowAngvel, "##0.0"},
        {RowPlanetRadius, "0.0####"}, {RowStarRadius, "0.0####"}};
    for (auto [row, format] : order) showRow(row, variable(row), format);
    SketchLive = true;
    M.ComputeInitialConditions();
    // An automatic run presses OK once. AutoRun is then set to -1 whether or not OK started, so
    // later calls to hook do not press it again.
    if (M.AutoRun != -1) {
        Command_Ok_Click();
        M.AutoRun = -1;
    }
    Hourglass(false);
}

double SettingsWindow::boxValue(int row) const
{
    return BoxValue(Text[row]->text());
}

double SettingsWindow::enteredValue(int row)
{
    // Passing through a box without typing leaves the value as it was, not
    // rounded to the digits shown.
    if (Text[row]->text() == shownText_[row]) return variable(row);
    return boxValue(row);
}

// Applies each edit at once. Empty text changes nothing, and neither does a lone minus sign in an
// angle box, so a negative angle can be typed without first being read as something else.
void SettingsWindow::Text_Change(int row)
{
    const QString t = Text[row]->text();
    if (t.isEmpty()) return;
    const double v = boxValue(row);
    auto sketch = [this] {
        if (SketchLive) RedrawSketch();
    };
    switch (row) {
    case RowMass:
        M.MassRatio = v;
        M.FollowMassRatio();
        M.ComputeInitialConditions();
        sketch();
        break;
    case RowVelpl:
        M.StarVelocity = v;
        // A star velocity of 1.35 or more is stored but not followed up, computed or drawn; the
        // check on leaving the box limits it to 1.3.
        if (v < 1.35) {
            M.FollowStarVelocity();
            M.ComputeInitialConditions();
            sketch();
        }
        break;
    case RowDistance:
        M.PlanetDistance = v;
        // A distance above 3 resets AutoRegion to 0 when the design asks for it.
        if (v > 3 && D.distanceSetsAutoRegion) M.AutoRegion = 0;
        // In a start frame centred on a star, a distance below 0.05 is stored without computing,
        // since the check on leaving the box raises it to 0.05.
        if ((M.StartGeo || M.StartHelio) && v < 0.05) break;
        M.ComputeInitialConditions();
        sketch();
        break;
    case RowAngle:
        if (t == QLatin1String("-")) break;
        M.PlanetAngle = v;
        M.ComputeInitialConditions();
        sketch();
        break;
    case RowVelsat:
        M.PlanetVelocity = v;
        M.ComputeInitialConditions();
        sketch();
        break;
    case RowAngvel: {
        if (t == QLatin1String("-")) break;
        double d = v;
        // The direction is wrapped by WrapDegrees before it is stored.
        orr::restricted::WrapDegrees(d);
        M.VelocityDirection = d;
        M.ComputeInitialConditions();
        sketch();
        break;
    }
    // The radii do not change the initial conditions, so there is no computing or redrawing here.
    case RowStarRadius: M.HeavierStarRadius = v; break;
    case RowPlanetRadius: M.LighterStarRadius = v; break;
    default: break;
    }
}

// Checks a row's range when the box loses focus. An empty box gets the stored value back, a value
// in range is rewritten in the row's display format, and a value out of range is refused and
// replaced by the nearest limit. For example, a star velocity of 1.5 becomes 1.3, and 0.1 becomes
// 0.3.
void SettingsWindow::Text_LostFocus(int row)
{
    QLineEdit* box = Text[row];
    const QString t = box->text();
    const bool empty = t.isEmpty();
    const double v = enteredValue(row);
    auto refuse = [&](const char* message, const char* title, double bound, const char* format) {
        refuseValue(row, QString::fromLatin1(message), QString::fromLatin1(title), bound, format);
    };
    switch (row) {
    case RowMass:
        if (empty) box->setText(fmt(M.MassRatio, "0.0#####"));
        else if (v <= 1) showRow(row, v, "0.0####");
        else
            refuse("Admissible values are between 0 and 1 (in the latter case the mass of the planet equals the mass "
                   "of the star).",
                   "Mass of the Planet", 1, "0.0#####");
        break;
    case RowVelpl:
        if (empty) box->setText(fmt(M.StarVelocity, "0.0##"));
        else if (v >= 0.3 && v <= 1.3) showRow(row, v, "0.0##");
        else
            refuse("Admissible values are between 0.3 and 1.3 units of the unperturbed circular velocity.",
                   "Velocity of the Planet", v < 0.3 ? 0.3 : 1.3, "0.0##");
        break;
    case RowDistance: {
        const bool starFrame = M.StartGeo || M.StartHelio;
        if (empty) box->setText(fmt(M.PlanetDistance, "#0.0########"));
        else if (v > 10)
            refuse("Admissible values of distance should not exceed 10 (in units of the Planet -- Star distance).",
                   "Distance of the Satellite", 10, "#0.0########");
        else if (starFrame && v < 0.05)
            refuse("Admissible values are between 0.05 and 10 (in units of the Planet -- Star distance).",
                   "Distance of the Satellite", 0.05, "#0.0########");
        else
            showRow(row, v, "#0.0########");
        break;
    }
    case RowAngle:
        if (empty || t == QLatin1String("-")) box->setText(fmt(M.PlanetAngle, "##0.0###"));
        else showRow(row, M.PlanetAngle, "##0.0");
        break;
    case RowVelsat:
        if (empty) box->setText(fmt(M.PlanetVelocity, "#0.0########"));
        else if (v <= 10) showRow(row, v, "#0.0########");
        else
            refuse("Admissible values are between 0 and 10 units of the unperturbed circular velocity.",
                   "Velocity of the Satellite", 10, "#0.0########");
        break;
    case RowAngvel:
        if (empty || t == QLatin1String("-")) box->setText(fmt(M.VelocityDirection, "##0.0###"));
        else showRow(row, M.VelocityDirection, "##0.0");
        break;
    case RowStarRadius:
        if (empty) box->setText(fmt(M.HeavierStarRadius, "0.0####"));
        else if (v >= 0.01 && v <= 0.1) showRow(row, v, "0.0####");
        else
            refuseValue(row, D.starRadiusRefusal, QStringLiteral("Radius of the Star"), v < 0.01 ? 0.01 : 0.1,
                        "0.0####");
        break;
    case RowPlanetRadius:
        if (empty) box->setText(fmt(M.LighterStarRadius, "0.0####"));
        else if (v >= 0.005 && v <= 0.1) showRow(row, v, "0.0####");
        else
            refuse("Admissible values are between 0.005 and 0.1 (in units of the Planet -- Satellite planetRadius).",
                   "Radius of the Planet", v < 0.005 ? 0.005 : 0.1, "0.0####");
        break;
    default: break;
    }
}

// Shows the message, writes the limit into the row and the module, recomputes, and sends the focus
// back to the box.
void SettingsWindow::refuseValue(int row, const QString& message, const QString& title, double value,
                                const char* format)
{
    QLineEdit* box = Text[row];
    MsgBox(LocaleDecimals(message), vbExclamation, title);
    showRow(row, value, format);
    M.ComputeInitialConditions();
    if (SketchLive) RedrawSketch();
    // Queued rather than set here, so that it runs after the focus change that triggered the check
    // has finished.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

bool SettingsWindow::eventFilter(QObject* o, QEvent* e)
{
    for (int row = 0; row < RowCount; ++row) {
        if (o != Text[row]) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Return and Enter are swallowed so that they never reach the box; other keys are left
            // to the numeric filter, which allows a sign only in signed rows.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
            return NumericKeyPressUsedUp(Text[row], k, D.rows[row].isSigned);
        }
        if (e->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Switching to another window or opening a popup does not check the value; only a
            // focus move within the window does.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Text_LostFocus(row);
        }
    }
    // The event always goes on to the box, so it still loses focus normally.
    return false;
}

void SettingsWindow::Mnu_Dark_Click()
{
    // Reads the item's own mark, then recomputes the colours and repaints the view pictures, this
    // background and the sketch.
    M.Options.DarkSky = Mnu_Dark->isChecked();
    M.SetColors();
    Views.ApplyPictureColors();
    paintSettingsBackground();
    RedrawSketch();
}

void SettingsWindow::Mnu_TimeMarks_Click(int k) { M.SetTimeMarksFromSettings(k); }

void SettingsWindow::ReadFrameOption()
{
    // The radio buttons decide the module's start flags; the distance caption follows the chosen
    // frame.
    M.StartGeo = Option_Geo->isChecked();
    M.StartHelio = Option_Helio->isChecked();
    M.StartCenter = Option_Center->isChecked();
    Label_Distance->setText(D.distanceLabels[StartFrame()]);
}

void SettingsWindow::Option_Click(int planetFrame)
{
    // The click has already moved the radio mark; the module's flags still name the old frame, so
    // this ticks its button again.
    auto tickPrevious = [this] {
        (M.StartGeo ? Option_Geo : M.StartHelio ? Option_Helio : Option_Center)->setChecked(true);
    };
    // A value typed but not yet checked may leave no defined start to carry
    // over (a lone point reads as a distance of 0): the frame stays.
    if (auto reason = M.StartProblem()) {
        MsgBox(QString::fromStdString(LocaleDecimals(*reason)), vbExclamation, QStringLiteral("Reference Frame"));
        tickPrevious();
        return;
    }
    // The module refuses before it changes anything.
    const FrameChoice c = M.ChooseStartFrame(planetFrame);
    // A refusal leaves the module unchanged, so only the mark has to be undone.
    if (c == FrameChoice::RefusedMassRatio || c == FrameChoice::RefusedStartAtStar) {
        MsgBox(LocaleDecimals(c == FrameChoice::RefusedMassRatio
                                  ? QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01.")
                                  : D.startAtBodyMessage),
               vbCritical, QStringLiteral("Reference Frame"));
        tickPrevious();
        return;
    }
    // Any result other than a conversion also keeps the old frame, without a message.
    if (c != FrameChoice::Converted) {
        tickPrevious();
        return;
    }
    // The module has converted the values into the new frame; the four frame-dependent rows are
    // rewritten without redrawing, then computed and drawn once.
    SketchLive = false;
    ReadFrameOption();
    showRow(RowDistance, M.PlanetDistance, D.optionDistanceFormat);
    showRow(RowAngle, M.PlanetAngle, "##0.0");
    showRow(RowVelsat, M.PlanetVelocity, D.optionVelocityFormat);
    showRow(RowAngvel, M.VelocityDirection, "##0.0");
    M.ComputeInitialConditions();
    SketchLive = true;
    RedrawSketch();
}

void SettingsWindow::ReadViewChecks()
{
    const bool h = Check_Helio->isChecked(), g = Check_Geo->isChecked(), c = Check_Center->isChecked();
    // Three checks or none show a message and leave the flags unchanged. Otherwise exactly one
    // flag is set: Helio and Center together set only HelCenShown.
    const int count = int(h) + int(g) + int(c);
    if (count == 3) {
        MsgBox(QStringLiteral("You can simultaneously choose maximum two reference frames to display the motion!"),
               vbCritical, QStringLiteral("Reference Frame"));
        return;
    }
    if (count == 0) {
        MsgBox(QStringLiteral("You should choose either one reference frame or two reference frames simultaneously to "
                              "display the motion!"),
               vbCritical, QStringLiteral("Reference Frame"));
        return;
    }
    M.Windows.HelioShown = count == 1 && h;
    M.Windows.PlanetShown = count == 1 && g;
    M.Windows.CenShown = count == 1 && c;
    M.Windows.HelCenShown = count == 2 && h && c;
    M.Windows.HelGeoShown = count == 2 && h && g;
    M.Windows.GeoCenShown = count == 2 && g && c;
}

void SettingsWindow::SyncViewChecks()
{
    auto tick = [this](bool h, bool g, bool c) {
        Check_Helio->setChecked(h);
        Check_Geo->setChecked(g);
        Check_Center->setChecked(c);
    };
    // Later matches override earlier ones; when no frame was chosen, the heliocentric box is
    // ticked.
    if (M.Windows.HelioShown || M.Windows.NoFrameChosen) tick(true, false, false);
    if (M.Windows.PlanetShown) tick(false, true, false);
    if (M.Windows.CenShown) tick(false, false, true);
    if (M.Windows.HelGeoShown) tick(true, true, false);
    if (M.Windows.HelCenShown) tick(true, false, true);
    if (M.Windows.GeoCenShown) tick(false, true, true);
    SyncFrameOption();
}

void SettingsWindow::SyncFrameOption()
{
    // Geo wins over Center, and Center over Helio. With no flag set, the radios stay as they are,
    // and ReadFrameOption then sets the flags from them.
    if (M.StartGeo) Option_Geo->setChecked(true);
    else if (M.StartCenter) Option_Center->setChecked(true);
    else if (M.StartHelio) Option_Helio->setChecked(true);
    ReadFrameOption();
}

int SettingsWindow::StartFrame() const
{
    // Heliocentric whenever neither the Geo nor the Center flag is set.
    return M.StartGeo ? StartFrameGeo : M.StartCenter ? StartFrameCenter : StartFrameHelio;
}

void SettingsWindow::Command_Ok_Click()
{
    // A non-empty reason refuses the start and keeps this window open.
    if (auto reason = M.StartFromSettings()) {
        MsgBox(QString::fromStdString(LocaleDecimals(*reason)), vbCritical, D.caption);
        return;
    }
    ReadViewChecks();
    Views.HideAllViewWindows();
    if (D.hideBeforeTwoPaneWindows && (M.Windows.HelCenShown || M.Windows.HelGeoShown || M.Windows.GeoCenShown)) hide();
    // Lets the view windows hide this window later.
    Views.onHideSettings = [this] { hide(); };
    Views.OpenChosenViewWindow();
    Views.EnableChangeStepItems();
    hide();
}

void SettingsWindow::Command_Cancel_Click()
{
    // Formats indexed by the row constants, not in hook's order.
    const char* formats[RowCount] = {"#0.0##", "0.0##", "0.0##", "##0.0", "0.0##", "##0.0", "0.0##", "0.0##"};
    SketchLive = false;
    // The saved numbers were given in the start frame of the visit: a frame
    // clicked since is undone with them, or they would be read in it.
    M.SetStartFrameFlags(SavedStartFrame);
    SyncFrameOption();
    for (int row = 0; row < RowCount; ++row) showRow(row, SavedParameters[row], formats[row]);
    M.ComputeInitialConditions();
    SketchLive = true;
    RedrawSketch();
    // Cancel ends like OK: the view windows reopen with the restored values, unless OK refuses
    // them.
    Command_Ok_Click();
}

void SettingsWindow::closeEvent(QCloseEvent* e)
{
    // Closing the settings window by the user ends the program.
    if (e->spontaneous() && ExitProgram) {
        e->ignore();
        ExitProgram();
        return;
    }
    // With this design flag set, a close made by the program is ignored.
    if (D.onlyUserCloses && !e->spontaneous()) {
        e->ignore();
        return;
    }
    e->accept();
}

} // namespace orr::frames
