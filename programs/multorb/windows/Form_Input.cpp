// Form_Input: the entry fields with their clamps and formats, the orbit
// read-out, the planet list, Add, Remove, Clear, Move Up, the frame boxes,
// OK and Close.
#include "Form_Input.h"

#include "Dialogs.h"
#include "Help.h"
#include "LocaleText.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

using namespace orr;

namespace multorb {

namespace {

// Formats v with the given pattern and converts the result to a QString, for the labels and list
// rows that take Qt strings.
QString F(double v, const char* pattern) { return QString::fromStdString(Format(v, pattern)); }

// Degrees into -180 ... 180 (both ends stay), in one step whatever the size.
double Wrap(double d)
{
    // Subtracts whole turns in one step. Example: 541 gives ceil(361 / 360) = 2 turns, so 541 -
    // 720 = -179; 540 gives one turn and ends at exactly 180, which is kept.
    if (d > 180) d -= 360 * std::ceil((d - 180) / 360);
    // Mirrors the line above for negative angles. Example: -541 gives ceil(361 / 360) = 2 turns,
    // so -541 + 720 = 179; exactly -180 is left alone.
    if (d < -180) d += 360 * std::ceil((-180 - d) / 360);
    return d;
}

} // namespace

Form_Input::Form_Input(MULTORB& module, QWidget* parent) : QWidget(parent), M(module)
{
    setWindowTitle(QStringLiteral("Planetary System -- Initial Configuration"));
    // Closing this window must not end the application; ending it goes through ExitProgram (see
    // closeEvent).
    setAttribute(Qt::WA_QuitOnClose, false);
    buildWindow();
    // The lambda reads M.HelpTopic when the key is pressed, so later changes to the topic (Add and
    // Clear set it to 9) take effect without reinstalling the key.
    InstallHelpKey(this, [this] { return M.HelpTopic; });
}

void Form_Input::buildWindow()
{
    MenuBar = new QMenuBar(this);
    QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"));
    connect(Mnu_Exit, &QAction::triggered, this, [this] {
        if (ExitProgram) ExitProgram();
    });
    Mnu_Examples = MenuBar->addAction(QStringLiteral("&Examples"));
    connect(Mnu_Examples, &QAction::triggered, this, [this] {
        if (ShowExamples) ShowExamples();
    });
    Mnu_Help = MenuBar->addAction(QStringLiteral("&Help"));
    connect(Mnu_Help, &QAction::triggered, this, [this] { Mnu_Help_Click(); });
    Mnu_Close = MenuBar->addAction(QStringLiteral("Cl&ose"));
    connect(Mnu_Close, &QAction::triggered, this, [this] { Mnu_Close_Click(); });
    // The body widget is placed below the menu bar, and the fixed window size adds the bar's
    // height, so all control coordinates are measured from the body's top.
    const int mb = MenuBar->sizeHint().height();
    auto* body = new QWidget(this);
    body->setGeometry(0, mb, tw(9480), tw(6780));
    setFixedSize(tw(9480), tw(6780) + mb);
    MenuBar->setGeometry(0, 0, tw(9480), mb);

    struct Row {
        const char* top;
        const char* bottom;
        QLineEdit** text;
        orr::HScrollBar** bar;
    };
    const Row rows[7] = {
        {"Mass", "(ratio to the sun)", &Text_Mass, &Scroll_Mass},
        {"Initial Distance:", "(astronomical units)", &Text_Distance, &Scroll_Distance},
        {"Angular Position:", "(in degrees)", &Text_Position, &Scroll_Position},
        {"Initial Velocity:", "(units of the circular veloc.)", &Text_Velocity, &Scroll_Velocity},
        {"Direction of Velocity:", "(degrees from the radius)", &Text_Angle, &Scroll_Angle},
        {"Radius of the Planet:", "(ratio to the sun radius)", &Text_Radius, &Scroll_Radius},
        {"Radius of the Sun:", "(astronomical units)", &Text_SunRadius, &Scroll_SunRadius},
    };
    for (int r = 0; r < 7; ++r) {
        // Each field row is 720 high. Example: row 3 (Initial Velocity) starts at 120 + 3 * 720 =
        // 2280, its text box sits there, and its bar sits 330 below it.
        const long y = 120 + r * 720;
        auto* label = new QLabel(QString::fromLatin1(rows[r].top) + "\n" + QString::fromLatin1(rows[r].bottom), body);
        label->setGeometry(twRect(120, y, 2280, 540));
        *rows[r].text = new QLineEdit(body);
        (*rows[r].text)->setGeometry(twRect(2400, y, 1320, 300));
        *rows[r].bar = new HScrollBar(body);
        (*rows[r].bar)->setGeometry(twRect(2400, y + 330, 1320, 240));
    }
    // Bar ranges and factors, and the number formats: bar moved, box left,
    // window activated.
    auto design = [](int lo, int hi, double factor, const char* bar, const char* leave, const char* show,
                     bool isSigned = false, bool follows = true) {
        // Only the two angle fields pass Signed = true, and only the sun radius passes
        // FollowsThumb = false; all others use the defaults.
        InputFieldDesign d;
        d.BarMin = lo;
        d.BarMax = hi;
        d.Factor = factor;
        d.BarPattern = bar;
        d.LeavePattern = leave;
        d.ShowPattern = show;
        d.Signed = isSigned;
        d.FollowsThumb = follows;
        return d;
    };
    // Each InputField is given a module entry (M.Entry... or M.StarRadius) together with its text
    // box and bar. The leave and activation code below reads these entries back as the field's
    // current value.
    Field_Mass = new InputField(Text_Mass, Scroll_Mass, M.EntryMass,
                                design(0, 10000, 10000, "0.0####", "0.0##############", "0.0#########"), this);
    Field_Distance = new InputField(Text_Distance, Scroll_Distance, M.EntryDistance,
                                    design(400, 20000, 2000, "#0.0###", "#0.0###########", "#0.0##########"), this);
    Field_Position = new InputField(Text_Position, Scroll_Position, M.EntryPosition,
                                    design(-18000, 18000, 100, "##0.0", "##0.0###", "##0.0#####", true), this);
    Field_Velocity = new InputField(Text_Velocity, Scroll_Velocity, M.EntryVelocity,
                                    design(0, 13000, 10000, "0.000", "0.0##############", "0.0##########"), this);
    Field_Angle = new InputField(Text_Angle, Scroll_Angle, M.EntryDirection,
                                 design(-18000, 18000, 100, "0.000", "##0.0#########", "##0.0#####", true), this);
    Field_Radius = new InputField(Text_Radius, Scroll_Radius, M.EntryRadiusRatio,
                                  design(500, 5000, 10000, "0.0###", "0.0############", "##0.0#####"), this);
    Field_SunRadius = new InputField(Text_SunRadius, Scroll_SunRadius, M.StarRadius,
                                     design(1000, 5000, 100000, "0.0####", "0.00###########", "##0.0#####", false, false),
                                     this);
    // Distance feeds both the orbit read-out and the duplicate test, so a change refreshes the
    // read-out and enables Add again.
    Field_Distance->onChange = [this] {
        ShowOrbitParameters();
        SetAddAllowed(true);
    };
    // Position does not enter the orbit read-out, so only Add is enabled again; whether the place
    // is free is judged when Add is clicked.
    Field_Position->onChange = [this] { SetAddAllowed(true); };
    // ShowOrbitParameters ends by enabling Add, so these two handlers do not need to do it
    // themselves.
    Field_Velocity->onChange = [this] { ShowOrbitParameters(); };
    Field_Angle->onChange = [this] { ShowOrbitParameters(); };
    Field_SunRadius->onChange = [this] {
        // During Form_Activate the bars are set from code. That must not count as a change of the
        // star radius, or the planets would be rescaled at OK.
        if (activating_) return;
        // On the first change since activation, records how many planets exist; only those planets
        // were sized with the old star radius. Command_Ok_Click rescales exactly that many.
        if (!StarRadiusChanged) sizedWithOldStar_ = M.PlanetCount;
        StarRadiusChanged = true;
    };
    Field_Mass->onLeave = [this] { LeaveMass(); };
    Field_Distance->onLeave = [this] { LeaveDistance(); };
    // The pattern strings passed here match the LeavePattern of the Position and Angle designs
    // above.
    Field_Position->onLeave = [this] { LeaveAngle(Field_Position, "##0.0###"); };
    Field_Velocity->onLeave = [this] { LeaveVelocity(); };
    Field_Angle->onLeave = [this] { LeaveAngle(Field_Angle, "##0.0#########"); };
    Field_Radius->onLeave = [this] { LeaveRadius(); };
    Field_SunRadius->onLeave = [this] { LeaveSunRadius(); };

    auto* orbit = new QLabel(QStringLiteral("Unperturbed Orbit:"), body);
    orbit->setGeometry(twRect(120, 5220, 2280, 255));
    const char* captions[] = {"Major Semiaxis:", "Apogee Radius:", "Perigee Radius:", "Period:"};
    QLabel** values[] = {&Label_Major, &Label_Apogee, &Label_Perigee, &Label_Period};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), body);
        caption->setGeometry(twRect(120, 5520 + i * 300, 1800, 300));
        *values[i] = new QLabel(body);
        (*values[i])->setGeometry(twRect(1980, 5520 + i * 300, 1200, 300));
    }

    // With auto-redraw on, drawings made into the preview are kept when the widget is repainted.
    Picture_Helio = new orr::frames::PanePicture(body);
    Picture_Helio->setAutoRedraw(true);
    Picture_Helio->setGeometry(twRect(3960, 120, 3960, 3600));
    Picture_Helio->setBackColor(Qt::black);
    Picture_Helio->setFontName(QStringLiteral("Microsoft Sans Serif"));
    Picture_Helio->setFontSize(7.5);
    Picture_Helio->setFontBold(true);

    // A pointer to a member function lets one helper create each button and connect it to its own
    // handler.
    auto button = [body, this](const QString& caption, long y, void (Form_Input::*handler)()) {
        auto* b = new QPushButton(caption, body);
        b->setGeometry(twRect(8160, y, 1095, 375));
        // Captures the member pointer and calls it on this window when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    Command_Ok = button(QStringLiteral("O&k"), 120, &Form_Input::Command_Ok_Click);
    Command_Add = button(QStringLiteral("&Add"), 720, &Form_Input::Command_Add_Click);
    Command_Remove = button(QStringLiteral("&Remove"), 1200, &Form_Input::Command_Remove_Click);
    Command_MoveUp = button(QStringLiteral("Move &Up"), 1680, &Form_Input::Command_MoveUp_Click);
    Command_Clear = button(QStringLiteral("C&lear"), 2160, &Form_Input::Command_Clear_Click);

    auto* listTitle = new QLabel(QStringLiteral("Initial Configuration of the Planets:"), body);
    listTitle->setGeometry(twRect(3960, 3840, 4200, 255));
    auto* header = new QLabel(QStringLiteral(" Mass   Distance   Position   Velocity   Direction"), body);
    header->setGeometry(twRect(3960, 4080, 5300, 255));
    List1 = new QListWidget(body);
    // Rows built by FillPlanetList line up under the header only because both use the same
    // fixed-width font.
    List1->setGeometry(twRect(3960, 4335, 5300, 1800));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    List1->setFont(fixed);
    header->setFont(fixed);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    auto* frames = new QLabel(QStringLiteral("Display the motion in reference frame:"), body);
    frames->setGeometry(twRect(3960, 6300, 2760, 300));
    Check_Center = new QCheckBox(QStringLiteral("C-of-&Mass"), body);
    Check_Center->setGeometry(twRect(6780, 6300, 1080, 300));
    Check_Helio = new QCheckBox(QStringLiteral("Hel&io"), body);
    Check_Helio->setGeometry(twRect(7920, 6300, 720, 300));
    Check_Geo = new QCheckBox(QStringLiteral("&Geo"), body);
    Check_Geo->setGeometry(twRect(8700, 6300, 700, 300));
    // QCheckBox::clicked fires only on user action, not on setChecked, so the ticks that
    // Form_Activate sets do not rewrite M.FrameCode.
    for (QCheckBox* c : {Check_Center, Check_Helio, Check_Geo})
        connect(c, &QCheckBox::clicked, this, [this] { ReadFrameChoice(); });
}

// ---------------------------------------------------------------------------
// Load and activation

void Form_Input::Form_Load()
{
    Hourglass(true);
    // The preview's drawing size is read once at load. The centre is placed halfway across and
    // slightly below halfway down.
    PreviewWidth = CInt(Picture_Helio->ScaleWidth());
    PreviewHeight = CInt(Picture_Helio->ScaleHeight());
    PreviewCenterX = nearest(0.5 * PreviewWidth);
    PreviewCenterY = nearest(0.525 * PreviewHeight);
    // Add starts disabled at load; ScanDuplicates can only clear the flag, never set it.
    AddAllowed = false;
    ScanDuplicates();
    Command_Add->setEnabled(AddAllowed);
    ComputeLayout();
    Hourglass(false);
}

void Form_Input::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only a show() from code runs activation. Spontaneous shows, such as restoring from a
    // minimized state, leave the entries alone.
    if (!e->spontaneous()) Form_Activate();
}

void Form_Input::SetBarsFromEntry()
{
    Field_Mass->SetBar(M.EntryMass);
    Field_Distance->SetBar(M.EntryDistance);
    Field_Position->SetBar(M.EntryPosition);
    Field_Velocity->SetBar(M.EntryVelocity);
    Field_Angle->SetBar(M.EntryDirection);
    Field_Radius->SetBar(M.EntryRadiusRatio);
    Field_SunRadius->SetBar(M.StarRadius);
}

void Form_Input::ShowEntry()
{
    for (InputField* f :
         {Field_Mass, Field_Distance, Field_Position, Field_Velocity, Field_Angle, Field_Radius, Field_SunRadius})
        f->Show(f->Design.ShowPattern);
}

void Form_Input::Form_Activate()
{
    // Lets the sun-radius onChange handler ignore the bar updates made during activation. It is
    // reset at the end of this function.
    activating_ = true;
    Command_MoveUp->setEnabled(false);
    MoveUpDone = false;
    StarRadiusChanged = false;
    sizedWithOldStar_ = 0;
    // The entries are saved before SetBarsFromEntry and restored after it, so any change that
    // setting the bars makes to them is undone before the boxes show the values.
    const double saved[7] = {M.EntryMass,      M.EntryDistance,    M.EntryPosition, M.EntryVelocity,
                             M.EntryDirection, M.EntryRadiusRatio, M.StarRadius};
    // The star radius at activation is the base for the planet rescale factor in Command_Ok_Click.
    ActivationStarRadius = M.StarRadius;
    FillPlanetList();
    SetBarsFromEntry();
    M.EntryMass = saved[0];
    M.EntryDistance = saved[1];
    M.EntryPosition = saved[2];
    M.EntryVelocity = saved[3];
    M.EntryDirection = saved[4];
    M.EntryRadiusRatio = saved[5];
    M.StarRadius = saved[6];
    ShowEntry();
    ShowOrbitParameters();
    ScanDuplicates();
    Command_Add->setEnabled(AddAllowed);
    ComputeLayout();
    RedrawPreview();

    if (HideFrameWindow) HideFrameWindow(M.FrameCode);
    const int code = M.FrameCode;
    // Frame codes are sums of 1 (helio), 3 (centre of mass) and 5 (geo). Example: 4 = 1 + 3 ticks
    // Helio and C-of-Mass. Any other code, such as 0 or 9, ticks Helio alone.
    const bool known = code == 1 || code == 3 || code == 4 || code == 5 || code == 6 || code == 8;
    Check_Helio->setChecked(!known || code == 1 || code == 4 || code == 6);
    Check_Center->setChecked(known && (code == 3 || code == 4 || code == 8));
    Check_Geo->setChecked(known && (code == 5 || code == 6 || code == 8));
    // Frames that no display window of this build shows cannot be chosen.
    Check_Center->setEnabled(!FrameAvailable || FrameAvailable(3));
    Check_Geo->setEnabled(!FrameAvailable || FrameAvailable(5));
    activating_ = false;
}

void Form_Input::closeEvent(QCloseEvent* e)
{
    // The window is never closed by a close event. A close from the user (spontaneous) ends the
    // program through ExitProgram; a close from code is simply ignored.
    e->ignore();
    if (e->spontaneous() && ExitProgram) ExitProgram();
}

// ---------------------------------------------------------------------------
// Leaving the entry fields

void Form_Input::LeaveMass()
{
    // Only the upper limit is checked here. The mass is set to 1 and the focus returns to the box
    // so the value can be corrected.
    if (M.EntryMass > 1) {
        MsgBox(QStringLiteral("Admissible values of mass ratio m/M are between 0 and 1."), vbExclamation,
               QStringLiteral("Mass Ratio"));
        Field_Mass->SetBar(1);
        M.EntryMass = 1;
        Text_Mass->setFocus();
        return;
    }
    Field_Mass->SetBar(M.EntryMass, true);
    Field_Mass->Show(Field_Mass->Design.LeavePattern);
}

void Form_Input::LeaveDistance()
{
    const double d = M.EntryDistance;
    // Example: 50 sets the bar to 40 and 0.1 sets it to 0.2. In both cases the focus returns to
    // the distance box.
    if (d < 0.2 || d > 40) {
        MsgBox(LocaleDecimals(QStringLiteral("Admissible values of distance are between 0.2 and 40 astronomical units.")),
               vbExclamation, QStringLiteral("Distance"));
        // The bar's end: 0.2 below, 10 (its right end) above.
        Field_Distance->SetBar(d < 0.2 ? 0.2 : 40);
        Text_Distance->setFocus();
        return;
    }
    Field_Distance->SetBar(d, true);
    Field_Distance->Show(Field_Distance->Design.LeavePattern);
}

void Form_Input::LeaveAngle(InputField* f, const std::string& pattern)
{
    double v;
    // Example: typing 370 stores Wrap(370) = 10, moves the bar there, and shows 10.0 in the
    // pattern.
    if (!f->TypedValue(v)) {
        // An empty box, or a lone minus sign, gets the current value back.
        f->Show(pattern, true);
        return;
    }
    f->Value = Wrap(v);
    f->SetBar(f->Value, true);
    f->Show(pattern, true);
}

void Form_Input::LeaveVelocity()
{
    // The text is reset to 3.0 directly, as well as the bar and the entry, so the box does not
    // keep the rejected number.
    if (M.EntryVelocity > 3) {
        MsgBox(LocaleDecimals(
                   QStringLiteral("Admissible values are between 0.0 and 3.0 units of the unperturbed circular velocity.")),
               vbExclamation, QStringLiteral("Initial Velocity:"));
        Field_Velocity->SetBar(3);
        Text_Velocity->setText(QString::fromStdString(orr::Format(3, "0.0")));
        M.EntryVelocity = 3;
        Text_Velocity->setFocus();
        return;
    }
    Field_Velocity->SetBar(M.EntryVelocity, true);
    Field_Velocity->Show(Field_Velocity->Design.LeavePattern);
}

void Form_Input::LeaveRadius()
{
    const double r = M.EntryRadiusRatio;
    const QString message = LocaleDecimals(
        QStringLiteral("Admissible values of the planet radius are between 0.05 and 1.0 of the star radius."));
    // The sign of the result picks the case: negative is below the range, positive is above, and
    // zero is inside.
    const int outside = PlanetRadiusRatioOutside(r);
    if (outside < 0) {
        MsgBox(message, vbExclamation, QStringLiteral("Radius of the planet"));
        Field_Radius->SetBar(0.05);
        return;
    }
    if (outside > 0) {
        MsgBox(message, vbExclamation, QStringLiteral("Radius of the planet"));
        Field_Radius->SetBar(1);
        Text_Radius->setText(QString::fromStdString(orr::Format(1, "0.0")));
        M.EntryRadiusRatio = 1;
        return;
    }
    Field_Radius->SetBar(r, true);
    Field_Radius->Show(Field_Radius->Design.LeavePattern);
}

void Form_Input::LeaveSunRadius()
{
    const double r = M.StarRadius;
    // On a value inside the range only the text is reformatted; the bar is not reset here.
    if (r < 0.01 || r > 0.05) {
        MsgBox(LocaleDecimals(QStringLiteral(
                   "Admissible values of the star (sun) radius are between 0.01 and 0.05 astronomical units.")),
               vbExclamation, QStringLiteral("Radius of the star"));
        Field_SunRadius->SetBar(r < 0.01 ? 0.01 : 0.05);
        Text_SunRadius->setFocus();
        return;
    }
    Field_SunRadius->Show(Field_SunRadius->Design.LeavePattern);
}

// ---------------------------------------------------------------------------
// The orbit read-out and the list

void Form_Input::ShowOrbitParameters()
{
    // Typed text may hold any number until the box is left.
    const float d = float(std::clamp(M.EntryDistance, 0.0, 1e30)), v = float(std::clamp(M.EntryVelocity, 0.0, 1e30));
    // The read-out is computed in float. The direction is converted to radians for the cosine
    // below.
    const float alpha = float(M.EntryDirection / 180 * Pi);
    // a = 64 is the default. When the speed is 1.36 or more, a keeps that value, and the a < 64
    // test below then clears the labels.
    float a = 64, apogee = 0, perigee = 0, period = 0;
    if (v < 1.36f) {
        const double deg = M.EntryDirection;
        // A direction of 0 or ±180 degrees, or zero speed, takes the radial branch below.
        if (deg != 0 && std::fabs(deg) != 180 && v != 0) {
            const float w = std::fabs(v * v - 1);
            const float c = std::cos(alpha);
            // With w = |v² - 1| and c = cos(alpha), this gives e = sqrt(w² + (1 - w²)c²). Example:
            // v = 0.5 at 60 degrees gives w = 0.75 and c = 0.5, so e = sqrt(0.5625 + 0.4375 *
            // 0.25) ≈ 0.820.
            float e = std::sqrt(w * w + (1 - w * w) * c * c);
            // In float, cos(90 degrees) is not exactly 0, so a circular start (v = 1 at ±90
            // degrees) is forced to e = 0.
            if (std::fabs(deg) == 90 && v == 1) e = 0;
            // Example: d = 1 and v = 1 give a = 1 / (2 - 1) = 1, with perigee and apogee both 1
            // and a period of 1.
            a = d / (2 - v * v);
            perigee = a * (1 - e);
            apogee = a * (1 + e);
        } else {
            perigee = 0;
            // Example: v = 0 gives apogee = d and a = d / 2; with d = 2 that is a = 1 and period =
            // 1.
            apogee = d / (1 - v * v / 2);
            a = apogee / 2;
        }
        // The period is a^(3/2), so it is in the same units as the circular case above, where a =
        // 1 gives 1.
        period = std::sqrt(a * a * a);
    }
    // Non-finite or out-of-range values clear all four labels instead of showing meaningless
    // numbers.
    if (std::isfinite(a) && a > 0 && a < 64) {
        Label_Major->setText(F(a, "#0.000"));
        Label_Apogee->setText(F(apogee, "#0.000"));
        Label_Perigee->setText(F(perigee, "#0.000"));
        Label_Period->setText(F(period, "#0.000"));
    } else {
        for (QLabel* l : {Label_Major, Label_Apogee, Label_Perigee, Label_Period}) l->clear();
    }
    // Every change of distance, speed or direction enables Add again; duplicates are rejected only
    // when Add is clicked.
    SetAddAllowed(true);
}

void Form_Input::FillPlanetList()
{
    List1->clear();
    // Planets are stored from slot 1 (slot 0 is set to the star at OK), so list row r shows planet
    // r + 1. The size test keeps the loop inside the arrays even if PlanetCount is larger.
    for (int i = 1; i <= M.PlanetCount && size_t(i) < M.Distance.size(); ++i) {
        const QString row = F(M.Mass[i], "0.000") + QStringLiteral("     ") + F(M.Distance[i], "0.000") +
                            QStringLiteral("      ") + F(M.Position[i], "000.0") + QStringLiteral("      ") +
                            F(M.Velocity[i], "0.000") + QStringLiteral("      ") + F(M.Direction[i], "000.0");
        List1->addItem(row);
    }
}

void Form_Input::List1_Click()
{
    if (List1->count() > 0) Command_Remove->setEnabled(true);
    // The top row cannot move up, so Move Up is enabled only for rows below it.
    if (List1->currentRow() > 0) Command_MoveUp->setEnabled(true);
}

void Form_Input::List1_DblClick()
{
    // Maps the list row back to the planet slot; a click with no current row gives k = 0 and does
    // nothing.
    const int k = List1->currentRow() + 1;
    if (k < 1 || k > M.PlanetCount) return;
    Field_Mass->SetBar(M.Mass[k]);
    Field_Distance->SetBar(M.Distance[k]);
    Field_Position->SetBar(M.Position[k]);
    Field_Velocity->SetBar(M.Velocity[k]);
    Field_Angle->SetBar(M.Direction[k]);
    // Planets store their radius in astronomical units, while the field takes a ratio to the star
    // radius. Example: 0.003 / 0.03 = 0.1.
    Field_Radius->SetBar(M.Radius[k] / M.StarRadius);
    Field_SunRadius->SetBar(M.StarRadius);
    // The entries are written after the bars, so they end up as the planet's exact values whatever
    // the bar updates did to them.
    M.EntryMass = M.Mass[k];
    M.EntryDistance = M.Distance[k];
    M.EntryPosition = M.Position[k];
    M.EntryVelocity = M.Velocity[k];
    M.EntryDirection = M.Direction[k];
    M.EntryRadiusRatio = M.Radius[k] / M.StarRadius;
    ShowEntry();
    ShowOrbitParameters();
}

// ---------------------------------------------------------------------------
// Add, Remove, Clear, Move Up

void Form_Input::SetAddAllowed(bool on)
{
    AddAllowed = on;
    Command_Add->setEnabled(on);
}

void Form_Input::ScanDuplicates()
{
    for (int i = 1; i <= M.PlanetCount && size_t(i) < M.Distance.size(); ++i) {
        // Example: an entry at 1.0 AU and 30 degrees matches a planet at 1.0005 AU and 30.5
        // degrees, but not one at 1.002 AU.
        if (std::fabs(M.Distance[i] - M.EntryDistance) < 0.001 && std::fabs(M.Position[i] - M.EntryPosition) < 1) {
            // Only clears the flag. Callers that want a fresh verdict must enable Add first
            // (SetAddAllowed), as RemovePlanet does before Command_Remove_Click scans.
            AddAllowed = false;
            return;
        }
    }
}

void Form_Input::LeaveAll()
{
    // Each rule that rejects its value shows a message and clamps the value; the following rules
    // still run.
    LeaveMass();
    LeaveDistance();
    LeaveAngle(Field_Position, "##0.0###");
    LeaveVelocity();
    LeaveAngle(Field_Angle, "##0.0#########");
    LeaveRadius();
    LeaveSunRadius();
}

void Form_Input::Command_Add_Click()
{
    // A button takes the click before the box that lost the focus has
    // judged its value: the values are judged here first.
    LeaveAll();
    M.HelpTopic = 9;
    ScanDuplicates();
    Command_Add->setEnabled(AddAllowed);
    // The limit is checked before the duplicate verdict, so a full system reports that it is full
    // even if the place is also taken.
    if (M.PlanetCount >= MaxPlanets) {
        MsgBox(QStringLiteral("The system already holds %1 planets, the most the program can show. To add a "
                              "planet, remove one first.")
                   .arg(MaxPlanets),
               vbInformation, QStringLiteral("Add Planet"));
        return;
    }
    if (AddAllowed) {
        // After an add, Add stays disabled until a field changes, so a double click cannot store
        // the same planet twice.
        AddAllowed = false;
        AddPlanet();
        Command_Add->setEnabled(false);
        Command_MoveUp->setEnabled(false);
    } else {
        MsgBox(QStringLiteral("There is already a planet in the system with almost the same initial position. To add "
                              "a planet to the system, choose another initial distance or angular position."),
               vbInformation, QStringLiteral("Add Planet"));
    }
}

void Form_Input::AddPlanet()
{
    // The count grows first so that ResizeAll makes room for the new slot and StorePlanet writes
    // the entries into it.
    ++M.PlanetCount;
    M.ResizeAll(M.PlanetCount);
    M.StorePlanet(M.PlanetCount);
    FillPlanetList();
    M.ZoomLevel = 0;
    M.SetColors();
    M.SetInitialState();
    ComputeLayout();
    RedrawPreview();
}

void Form_Input::Command_Remove_Click()
{
    RemovePlanet();
    Command_Remove->setEnabled(false);
    Command_MoveUp->setEnabled(false);
    // RemovePlanet enables Add; the scan then disables it again if the entry's place is still
    // taken by another planet.
    ScanDuplicates();
    Command_Add->setEnabled(AddAllowed);
}

void Form_Input::RemovePlanet()
{
    if (M.PlanetCount > 0) {
        const int row = List1->currentRow();
        // With no valid selection, the first planet is removed.
        const int k = row >= 0 && row < M.PlanetCount ? row + 1 : 1;
        for (int i = k; i < M.PlanetCount; ++i) {
            M.Mass[i] = M.Mass[i + 1];
            M.Distance[i] = M.Distance[i + 1];
            M.Position[i] = M.Position[i + 1];
            M.Velocity[i] = M.Velocity[i + 1];
            M.Direction[i] = M.Direction[i + 1];
            M.Radius[i] = M.Radius[i + 1];
        }
        // Keeps the count of planets that need rescaling in step with the shift. Example: with 3
        // old-sized planets, removing planet 2 leaves 2, because the old planet 3 is now in slot
        // 2.
        if (k <= sizedWithOldStar_) --sizedWithOldStar_;
        --M.PlanetCount;
        FillPlanetList();
        M.ResizeAll(M.PlanetCount);
        // When the last planet is removed, the initial state and layout are not rebuilt; only the
        // preview is redrawn.
        if (M.PlanetCount > 0) {
            M.SetInitialState();
            ComputeLayout();
            M.ZoomLevel = 0;
        }
    }
    SetAddAllowed(true);
    RedrawPreview();
}

void Form_Input::Command_Clear_Click()
{
    M.HelpTopic = 9;
    M.PlanetCount = 0;
    M.ResizeAll(0);
    // No planets are left, so none needs the star-radius rescale at OK.
    sizedWithOldStar_ = 0;
    FillPlanetList();
    RedrawPreview();
    SetAddAllowed(true);
}

void Form_Input::Command_MoveUp_Click()
{
    const int k = List1->currentRow();
    const int n = M.PlanetCount;
    if (k > 0 && n > 1) {
        // Each pass moves planet 1 to the end, so k passes bring the selected planet (slot k + 1)
        // to the top. Example: with n = 4 and k = 2, the order 1234 becomes 2341 and then 3412.
        for (int t = 0; t < k; ++t) {
            // Planet 1 goes to the end, the others move up one slot.
            auto rotate = [n](auto& v) { std::rotate(v.begin() + 1, v.begin() + 2, v.begin() + n + 1); };
            rotate(M.Mass);
            rotate(M.Distance);
            rotate(M.Velocity);
            rotate(M.Position);
            rotate(M.Direction);
            rotate(M.Radius);
            // The colour arrays are rotated along with the data, so each planet keeps its colours.
            // MoveUpDone then stops OK from running SetColors again.
            rotate(M.BodyColor);
            rotate(M.TraceColor);
            rotate(M.MarkColor);
        }
    }
    MoveUpDone = true;
    M.SetInitialState();
    FillPlanetList();
    Command_MoveUp->setEnabled(false);
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
    ComputeLayout();
    RedrawPreview();
}

// ---------------------------------------------------------------------------
// Frames, OK and Close

void Form_Input::ReadFrameChoice()
{
    // The weights give distinct sums: 1, 3, 5, 4, 6, 8, and 9 for all three boxes ticked.
    M.FrameCode = (Check_Helio->isChecked() ? 1 : 0) + (Check_Center->isChecked() ? 3 : 0) +
                  (Check_Geo->isChecked() ? 5 : 0);
}

void Form_Input::DefaultFrameIfNone(bool allThreeToo)
{
    ReadFrameChoice();
    // No box ticked (0), or at Close all three (9), falls back to the heliocentric frame alone.
    if (M.FrameCode == 0 || (allThreeToo && M.FrameCode == 9)) {
        Check_Center->setChecked(false);
        Check_Geo->setChecked(false);
        Check_Helio->setChecked(true);
        ReadFrameChoice();
    }
}

void Form_Input::Command_Ok_Click()
{
    // OK may be clicked while the sun radius box still holds an unjudged value, so it is checked
    // first.
    LeaveSunRadius();
    if (StarRadiusChanged && ActivationStarRadius > 0) {
        // Planets keep their radius in star radii. Once only: the factor
        // does not compound on a second OK, and planets added after the
        // change were sized with the new radius already.
        const double f = M.StarRadius / ActivationStarRadius;
        for (int i = 1; i <= std::min(sizedWithOldStar_, M.PlanetCount); ++i) M.Radius[i] *= f;
        ActivationStarRadius = M.StarRadius;
        StarRadiusChanged = false;
        sizedWithOldStar_ = 0;
    }
    bool small = false;
    for (int i = 1; i <= M.PlanetCount; ++i)
        if (M.Radius[i] < 0.7 * M.StarRadius * std::sqrt(M.Mass[i])) small = true;
    if (small) {
        const int answer = MsgBox(
            QStringLiteral("Some planets have radii whose values are too small for the indicated masses of the "
                           "planets.  The program can automatically change the radii to be consistent with the "
                           "masses.   Would you like to make the changes?"),
            vbExclamation | vbYesNo, QStringLiteral("Radii of the planets"));
        if (answer == vbYes) {
            for (int i = 1; i <= M.PlanetCount; ++i)
                M.Radius[i] = std::max(M.Radius[i], 0.7 * M.StarRadius * std::sqrt(M.Mass[i]));
            // The entry being edited is raised to the same limit as a ratio. Example: m = 0.01
            // gives 0.07.
            if (M.EntryRadiusRatio < 0.7 * std::sqrt(M.EntryMass)) {
                const double ratio = 0.7 * std::sqrt(M.EntryMass);
                Field_Radius->SetBar(ratio, true);
                M.EntryRadiusRatio = ratio;
                Field_Radius->Show("0.0####");
            }
        }
    }
    // The radius checks above run even with no planets; the empty case is only refused here.
    if (M.PlanetCount < 1) {
        MsgBox(QStringLiteral("To simulate the planetary motion, you should enter parameters of the planets and the "
                              "initial conditions (at least for one planet)."),
               vbQuestion, QStringLiteral("Initial Conditions"));
        return;
    }
    DefaultFrameIfNone(false);
    // DefaultFrameIfNone(false) does not touch code 9, so choosing all three frames is refused
    // here instead.
    if (M.FrameCode == 9) {
        MsgBox(QStringLiteral("The program can simultaneously display the motion maximum in two frames of reference.  "
                              "You should not choose three reference frames at once."),
               vbQuestion, QStringLiteral("Frames of Reference"));
        return;
    }
    // Slot 0 is the star, and its radius must be set before the initial state is computed.
    M.Radius[0] = M.StarRadius;
    M.SetInitialState();
    if (!MoveUpDone) {
        M.ComputeYear();
        M.SetColors();
    }
    hide();
    if (ShowFrameWindow) ShowFrameWindow();
}

void Form_Input::Mnu_Close_Click()
{
    // Closing with an empty system loads the default system, so the display window always has
    // planets to show.
    if (M.PlanetCount < 1) M.LoadDefaultSystem();
    M.SetInitialState();
    // Unlike OK, Close does not refuse all three frames; it falls back to the heliocentric frame
    // alone.
    DefaultFrameIfNone(true);
    hide();
    if (ShowFrameWindow) ShowFrameWindow();
    Hourglass(false);
}

void Form_Input::Mnu_Help_Click() { ShowHelp(98); }

} // namespace multorb
