// The settings panel over the picture: the fields of the oblateness, the
// launch distance and the launch velocity, the characteristic velocities
// and the apsides they give, OK with its checks, Default and Help; the Input
// item that opens the panel and the built-in cases of the Examples menu.
// A value reaches the module only through its setter, so no path hands the
// layout a value outside its range.
#include "Form1.h"

#include "Dialogs.h"
#include "LocaleText.h"
#include "Numbers.h"
#include "Twips.h"

#include <cmath>

using namespace orr;

namespace prec {

namespace {

QString fmt(double x, const char* pattern) { return QString::fromStdString(Format(x, pattern)); }

// When a width is given, the label wraps its text and adjustSize then sets the height the wrapped
// lines need. Without a width, the label just fits its text on one line.
QLabel* panelLabel(QWidget* parent, const QString& text, long x, long y, long w = 0)
{
    auto* l = new QLabel(text, parent);
    l->move(twPoint(x, y));
    if (w > 0) {
        l->setWordWrap(true);
        l->setFixedWidth(tw(w));
    }
    l->adjustSize();
    return l;
}

FieldDesign design(const QString& title, double min, double max, double factor, const char* pattern,
                   const QString& message, bool isSigned = false)
{
    FieldDesign d;
    d.Title = title;
    d.Min = min;
    d.Max = max;
    d.Factor = factor;
    // The bar, the typed value and the bound after the message share the
    // row's pattern; an emptied box gets its value back shorter.
    d.Pattern = d.AcceptedPattern = pattern;
    d.RefillPattern = "0.0##";
    d.Message = message;
    d.Signed = isSigned;
    d.SmallChange = 10;
    d.LargeChange = 100;
    return d;
}

const QString SettingsTitle = QStringLiteral("Settings");

} // namespace

void Form1::buildPanel()
{
    // Because the panel is a child of Picture1 at 0,0, it covers the top-left of the picture
    // rather than the controls.
    Panel_Settings = new QGroupBox(QStringLiteral("  Distortion of the planet and the initial conditions: "), Picture1);
    Panel_Settings->setGeometry(twRect(0, 0, 4695, 3855));
    Panel_Settings->setAutoFillBackground(true);
    QWidget* p = Panel_Settings;

    // Every input box is 615 twips wide, and its bar starts 600 twips to its right.
    auto box = [p](long x, long y, const QString& tip) {
        auto* t = new QLineEdit(p);
        t->setGeometry(twRect(x, y, 615, 285));
        t->setToolTip(tip);
        return t;
    };
    auto bar = [p](long x, long y) {
        auto* b = new HScrollBar(p);
        b->setGeometry(twRect(x, y, 1335, 285));
        return b;
    };

    panelLabel(p, QStringLiteral("Planet oblateness b:"), 240, 480);
    Text_Oblat = box(240, 720, QStringLiteral(" Dimensionless characteristic of distorsion of the planet "));
    Scroll_Oblat = bar(840, 720);
    panelLabel(p, QStringLiteral("(positive values for oblate spheroid and negative for axially dilated planet)"), 2400,
               480, 2175);
    panelLabel(p, QStringLiteral("Initial distance:"), 240, 1080);
    Text_Distance = box(240, 1320,
                        QStringLiteral(" Initial distance from the center of the planet (ratio to radius of the planet) "));
    Scroll_Distance = bar(840, 1320);
    panelLabel(p, QStringLiteral("(distance from the center in units of the planet's radius)"), 2400, 1200, 2175);

    // The three characteristic-velocity captions share one tooltip.
    const QString velocityTip = QStringLiteral(" Characteristic velocities for given distorsion ");
    panelLabel(p, QStringLiteral("Circular velocity:"), 240, 1680)->setToolTip(velocityTip);
    panelLabel(p, QStringLiteral("Escape velocity:"), 240, 1920)->setToolTip(velocityTip);
    // The caption is kept in a member so that it can be hidden together with the minimal-velocity
    // value.
    Label_MinCaption = panelLabel(p, QStringLiteral("Minimal velocity:"), 240, 2160);
    Label_MinCaption->setToolTip(velocityTip);
    Label_circ = panelLabel(p, QString(), 1560, 1680, 900);
    Label_esc = panelLabel(p, QString(), 1560, 1920, 900);
    Label_min = panelLabel(p, QString(), 1560, 2160, 900);

    panelLabel(p, QStringLiteral("Initial velocity:"), 240, 2520);
    Text_Velocity = box(240, 2760, QStringLiteral(" Initial transverse velocity (ratio to the circular velocity) "));
    Scroll_Velocity = bar(840, 2760);
    panelLabel(p, QStringLiteral("(in units of the circular velocity)"), 2400, 2520, 900);

    panelLabel(p, QStringLiteral("Minimal distance:"), 240, 3120);
    panelLabel(p, QStringLiteral("Maximal distance:"), 240, 3360);
    // These two labels are kept in members so that ShowPanelApsides can fill them in or hide them.
    Label_MinDist = panelLabel(p, QString(), 1680, 3120, 900);
    Label_MaxDist = panelLabel(p, QString(), 1680, 3360, 900);

    auto button = [p](const QString& text, long y, const QString& tip) {
        auto* b = new QPushButton(text, p);
        b->setGeometry(twRect(3360, y, 975, 375));
        b->setToolTip(tip);
        return b;
    };
    Command_Ok = button(QStringLiteral("O&k"), 1920, QStringLiteral(" Accept and close the panel "));
    Command_Default = button(QStringLiteral("&Default"), 2520, QStringLiteral(" Retrieve default settings "));
    Command_Help = button(QStringLiteral("H&elp"), 3120, QStringLiteral(" Call instructions "));

    // Only the oblateness field is signed, so b can be below zero for a prolate planet.
    OblatField = new NumericField(Text_Oblat, Scroll_Oblat,
                                  design(QStringLiteral("Oblateness of the Planet"), InputLimits::OblatenessMin,
                                         InputLimits::OblatenessMax, 20000, "0.0####",
                                         QStringLiteral("Admissible values are between -1 and 1"), true),
                                  this);
    DistanceField = new NumericField(Text_Distance, Scroll_Distance,
                                     design(QStringLiteral("Initial Distance"), InputLimits::DistanceMin,
                                            InputLimits::DistanceMax, 1000, "#0.0####",
                                            QStringLiteral("Admissible values are between 1 and 20")),
                                     this);
    // The factor of 10000 matches the ten-thousandth step that Command_Ok_Click rounds a moved
    // velocity to.
    VelocityField = new NumericField(Text_Velocity, Scroll_Velocity,
                                     design(QStringLiteral("Initial Velocity"), InputLimits::VelocityMin,
                                            InputLimits::VelocityMax, 10000, "0.0####",
                                            QStringLiteral("Admissible values are between 0.35 and 1.35")),
                                     this);
    // Oblateness and distance change all three characteristic velocities, so they recompute
    // everything, which also refreshes the apsides. Velocity changes only the apsides.
    OblatField->onChange = [this] {
        M.SetOblateness(OblatField->value());
        ComputeCharacteristicVelocities();
    };
    DistanceField->onChange = [this] {
        M.SetInitialDistance(DistanceField->value());
        ComputeCharacteristicVelocities();
    };
    VelocityField->onChange = [this] {
        M.SetInitialVelocity(VelocityField->value());
        ShowPanelApsides();
    };
    // Enter in the distance and velocity boxes has the value judged and
    // moves on to Restart, without pressing it.
    DistanceField->onEnter = [this] { Command_Restart->setFocus(); };
    VelocityField->onEnter = [this] { Command_Restart->setFocus(); };

    connect(Command_Ok, &QPushButton::clicked, this, [this] { Command_Ok_Click(); });
    connect(Command_Default, &QPushButton::clicked, this, [this] { Command_Default_Click(); });
    connect(Command_Help, &QPushButton::clicked, this, [this] { Mnu_Physics_Click(); });
    // The panel stays hidden until Input opens it.
    Panel_Settings->hide();
}

void Form1::SetDefaultInputs()
{
    // The fields are set before the module takes its own defaults, and the labels are recomputed
    // last from the module.
    DistanceField->setValue(DefaultInputs::Distance);
    OblatField->setValue(DefaultInputs::Oblateness);
    VelocityField->setValue(DefaultInputs::Velocity);
    M.SetDefaultInputs();
    ComputeCharacteristicVelocities();
}

void Form1::ComputeCharacteristicVelocities()
{
    M.ComputeCharacteristicVelocities();
    Label_circ->setText(fmt(M.CircularVelocity(), "0.0000"));
    Label_esc->setText(fmt(M.EscapeVelocity(), "0.0000"));
    Label_min->setText(fmt(M.MinimalVelocity(), "0.0000"));
    // The minimal velocity and its caption are shown only for an oblate planet, where b is above
    // zero.
    const bool minimal = M.Oblateness > 0;
    Label_min->setVisible(minimal);
    Label_MinCaption->setVisible(minimal);
    ShowPanelApsides();
}

void Form1::ShowPanelApsides()
{
    double u = 0;
    const double d = M.InitialDistance;
    // When no second apsis is found, both distance labels are hidden rather than left showing old
    // values.
    if (!SecondApsisRatio(M.Oblateness, d, M.InitialVelocity, u)) {
        Label_MinDist->hide();
        Label_MaxDist->hide();
        return;
    }
    // u is the ratio of the launch distance to the other apsis. For example, d = 5 with u = 0.5
    // gives an apsis at 10, shown as minimum 5.000 and maximum 10.00.
    const double other = d / u;
    const double larger = std::max(d, other), smaller = std::min(d, other);
    Label_MinDist->setText(fmt(smaller, "#0.000"));
    // The maximum shows one decimal from 100 up, two from 10, and three below that.
    Label_MaxDist->setText(fmt(larger, larger >= 100 ? "##0.0" : larger >= 10 ? "#0.00" : "0.000"));
    Label_MinDist->show();
    Label_MaxDist->show();
}

void Form1::ShowPanel()
{
    Panel_Settings->show();
    // raise keeps the panel above whatever else is stacked on the picture.
    Panel_Settings->raise();
}

void Form1::HidePanel()
{
    // A box still being typed in is judged first (a refused value is
    // reported and set back to its bound), so that the reset that follows
    // takes what the box shows.
    for (NumericField* f : {OblatField, DistanceField, VelocityField}) f->check();
    Panel_Settings->hide();
    // The hide path of Command_Ok_Click also sets PanelClosed, after its own checks.
    PanelClosed = true;
}

void Form1::Command_Ok_Click()
{
    // The checks stop at the first field that refuses its value, leaving the panel open.
    for (NumericField* f : {OblatField, DistanceField, VelocityField})
        if (!f->check()) return;
    // The velocities are recomputed from the module's current values, which the fields' setters
    // have just updated.
    M.ComputeCharacteristicVelocities();
    const double circ = M.CircularVelocity(), esc = M.EscapeVelocity(), min = M.MinimalVelocity();
    const double V = M.InitialVelocity;
    // The velocity moved as the bar holds it: to a ten-thousandth.
    auto moveVelocity = [this](double v) {
        // The velocity is rounded to a ten-thousandth with CInt; for example, 1.23456 becomes
        // 12346 / 10000, which is 1.2346.
        const double onBar = CInt(v * 10000) / 10000.0;
        // A target outside the bar's range leaves both the field and the module unchanged.
        if (onBar < InputLimits::VelocityMin || onBar > InputLimits::VelocityMax) return;
        VelocityField->setValue(onBar);
        M.SetInitialVelocity(onBar);
        ShowPanelApsides();
    };
    // The circular velocity must lie strictly between the minimal and escape velocities. Otherwise
    // no velocity can help, and nothing is moved.
    if (circ >= esc || circ <= min) {
        MsgBox(QStringLiteral("You have chosen inadmissible values (corresponding to the force of repulsion). ") +
                   QStringLiteral("Please choose different values of parameters."),
               vbCritical, SettingsTitle);
        return;
    }
    if (esc <= V) {
        MsgBox(QStringLiteral("The initial velocity should not exceed the escape velocity.  ") +
                   QStringLiteral("(The program deals only with finite motions of the satellite.)"),
               vbCritical, SettingsTitle);
        // The velocity is moved just below escape; for example, an escape velocity of 1.4142
        // becomes 1.4042.
        moveVelocity(esc - 0.01);
        return;
    }
    if (min >= V) {
        const QString m = fmt(min, "0.000");
        MsgBox(QStringLiteral("At the initial velocity smaller than ") + m +
                   QStringLiteral(" the satellite falls towards the center of force. ") +
                   QStringLiteral("However, for small distances from the center the ") +
                   QStringLiteral("adopted mathematical model of the force is irrelevant. ") +
                   QStringLiteral("You should choose the initial velocity greater than ") + m + QStringLiteral("."),
               vbCritical, SettingsTitle);
        // Beyond the bar's range the velocity stays: another b or d is needed.
        moveVelocity(min + 0.01);
        return;
    }
    double u = 0;
    // When no second apsis is found, other is 0, so the check at the falls-on-planet step treats
    // the orbit as reaching the planet.
    const double other = SecondApsisRatio(M.Oblateness, M.InitialDistance, V, u) ? M.InitialDistance / u : 0;
    // An apsis more than 40 planet radii away refuses OK outright, with no choice given.
    if (other > 40) {
        MsgBox(QStringLiteral("At such value of the initial velocity the maximal distance is too large ") +
                   QStringLiteral("to display the orbital motion properly.  Please choose a smaller ") +
                   QStringLiteral("value of the initial velocity."),
               vbCritical, SettingsTitle);
        return;
    }
    if (other <= 1) {
        const int answer =
            MsgBox(LocaleDecimals(
                       QStringLiteral("At such value of the initial velocity the satellite will fall on the planet. ") +
                       QStringLiteral("For relevant values of the initial velocity the minimal distance should ") +
                       QStringLiteral("exceed 1.0 (in units of the planet's radius). ")),
                   vbInformation + vbOKCancel, SettingsTitle);
        // OK in this box accepts the orbit anyway; Cancel leaves the panel open.
        if (answer == vbCancel) return;
    }
    // The panel is hidden directly here, because the fields have already been judged at the start
    // of this handler.
    Panel_Settings->hide();
    PanelClosed = true;
    ResetRun();
}

void Form1::Command_Default_Click() { SetDefaultInputs(); }

void Form1::Mnu_Input_Click()
{
    // The run's values are read first, and then written to both the fields and the module, so the
    // panel opens showing what the run was using.
    const double b = M.Oblateness, d = M.InitialDistance, V = M.InitialVelocity;
    EndPrintJobOfHiddenDialog();
    PauseWithoutDrawing();
    PanelClosed = false;
    ShowPanel();
    OblatField->setValue(b);
    DistanceField->setValue(d);
    VelocityField->setValue(V);
    M.SetOblateness(b);
    M.SetInitialDistance(d);
    M.SetInitialVelocity(V);
    ComputeCharacteristicVelocities();
}

void Form1::Mnu_Examples_Open()
{
    EndPrintJobOfHiddenDialog();
    if (PanelShown()) {
        // Unlike HidePanel, this closes the panel without judging the box being typed in.
        Panel_Settings->hide();
        PanelClosed = true;
    }
}

void Form1::Mnu_Example_Click(Example e)
{
    // The run is paused without drawing reference curves, since the reset below redraws the
    // picture anyway.
    PauseWithoutDrawing();
    if (PanelShown()) {
        Panel_Settings->hide();
        PanelClosed = true;
    }
    const ExampleValues v = ExampleInputs(e);
    DistanceField->setValue(v.d);
    VelocityField->setValue(v.V);
    OblatField->setValue(v.b);
    // The module takes the example through its own call after the fields have been set, and the
    // labels and the run are rebuilt from the module.
    M.ApplyExample(e);
    ComputeCharacteristicVelocities();
    ResetRun();
}

} // namespace prec
