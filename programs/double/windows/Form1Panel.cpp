// The settings panel of the main window: four numeric fields (mass ratio,
// transverse relative velocity, speed and direction of the centre of mass),
// the choice of frame, OK and Default; and the read-outs above the picture.
// A value reaches the module only through its setter, so the panel can
// never hand the layout a refused value, whichever item resets the run.
#include "Form1.h"

#include "Numbers.h"
#include "Twips.h"

#include <QGridLayout>
#include <QLabel>

using namespace orr;

namespace dbl {

namespace {

QLabel* panelLabel(const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

void Form1::buildPanel()
{
    Panel_Settings = new QFrame(Surface);
    Panel_Settings->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel_Settings->setLineWidth(2);
    Panel_Settings->setAutoFillBackground(true);
    auto* grid = new QGridLayout(Panel_Settings);
    grid->setContentsMargins(tw(180), tw(120), tw(180), tw(180));
    grid->setHorizontalSpacing(tw(120));
    grid->setVerticalSpacing(tw(45));

    auto box = [this](const QString& tip) {
        auto* t = new QLineEdit(Panel_Settings);
        t->setToolTip(tip);
        t->setFixedWidth(tw(1095));
        return t;
    };
    auto bar = [this] {
        auto* b = new HScrollBar(Panel_Settings);
        b->setFixedWidth(tw(2175));
        return b;
    };

    int row = 0;
    grid->addWidget(panelLabel(QStringLiteral("   Parameters of the double star:"), Panel_Settings, true), row++, 0, 1, 2);

    auto* massLabel = panelLabel(QStringLiteral("Mass ratio  m/M:"), Panel_Settings);
    massLabel->setToolTip(QStringLiteral(" Ratio m/M of the masses of components  "));
    Text_Mass = box(QStringLiteral(" Ratio of masses  m/M  of the components  "));
    Scroll_Mass = bar();
    grid->addWidget(massLabel, row, 0);
    grid->addWidget(Text_Mass, row++, 1);
    grid->addWidget(Scroll_Mass, row++, 0, 1, 2, Qt::AlignRight);

    grid->addWidget(panelLabel(QStringLiteral("Relative motion: "), Panel_Settings, true), row++, 0, 1, 2);
    grid->addWidget(panelLabel(QStringLiteral("Transverse velocity:\n(in units of circular velocity)"), Panel_Settings),
                    row, 0);
    Text_Velocity = box(QStringLiteral(" Transverse velocity (ratio to the circular velocity) "));
    Scroll_Velocity = bar();
    grid->addWidget(Text_Velocity, row++, 1);
    grid->addWidget(Scroll_Velocity, row++, 0, 1, 2, Qt::AlignRight);

    grid->addWidget(panelLabel(QStringLiteral("Center of mass motion:"), Panel_Settings, true), row++, 0, 1, 2);
    grid->addWidget(panelLabel(QStringLiteral("Velocity (magnitude):\n(in units of relative velocity)"), Panel_Settings),
                    row, 0);
    Text_Velcen =
        box(QStringLiteral(" Velocity of the center of mass (ratio to the transverse relative velocity) "));
    Scroll_Velcen = bar();
    grid->addWidget(Text_Velcen, row++, 1);
    grid->addWidget(Scroll_Velcen, row++, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(panelLabel(QStringLiteral("Direction (-180, 180):"), Panel_Settings), row, 0);
    Text_Angle =
        box(QStringLiteral(" Direction of the center-of-mass velocity (angle with the line joining the stars) "));
    Scroll_Angle = bar();
    grid->addWidget(Text_Angle, row++, 1);
    grid->addWidget(Scroll_Angle, row++, 0, 1, 2, Qt::AlignRight);

    grid->addWidget(panelLabel(QStringLiteral("Reference frame:"), Panel_Settings, true), row++, 0, 1, 2);
    Option_Center = new QRadioButton(QStringLiteral("Center-of-mass"), Panel_Settings);
    Option_Center->setToolTip(QStringLiteral(" Inertial center-of-mass frame of reference "));
    Option_Arbitrary = new QRadioButton(QStringLiteral("Arbitrary"), Panel_Settings);
    Option_Arbitrary->setToolTip(QStringLiteral(" Inertial frame in which the center of mass is moving "));
    Option_Center->setChecked(true);
    grid->addWidget(Option_Center, row, 0);
    grid->addWidget(Option_Arbitrary, row++, 1);

    Command_Ok = new QPushButton(QStringLiteral("O&k"), Panel_Settings);
    Command_Ok->setToolTip(QStringLiteral(" Accept and close the panel "));
    Command_Default = new QPushButton(QStringLiteral("&Default"), Panel_Settings);
    Command_Default->setToolTip(QStringLiteral(" Retrieve default values "));
    grid->addWidget(Command_Ok, row, 0);
    grid->addWidget(Command_Default, row++, 1);

    // The fields, each with the module's range; every bar moves by 10 and
    // 100 of its units. The patterns: from the bar (and from code), typed
    // and accepted, the empty box refilled, the bound after the message.
    struct Patterns { const char *bar, *accepted, *refill, *message; };
    auto field = [](const QString& title, double min, double max, double factor, Patterns p,
                    const QString& message) {
        FieldDesign d;
        d.Title = title;
        d.Min = min;
        d.Max = max;
        d.Factor = factor;
        d.Pattern = p.bar;
        d.AcceptedPattern = p.accepted;
        d.RefillPattern = p.refill;
        d.MessagePattern = p.message;
        d.Message = message;
        d.SmallChange = 10;
        d.LargeChange = 100;
        return d;
    };
    MassField = new NumericField(Text_Mass, Scroll_Mass,
                                 field(QStringLiteral("Ratio of the masses m/M"), InputLimits::MassMin,
                                       InputLimits::MassMax, 1000, {"0.000", "#0.0########", "0.0#####", "0.0#####"},
                                       QStringLiteral("Admissible values are between 0 and 100")),
                                 this);
    // The bar reaches q = 10 only; larger ratios are typed.
    Scroll_Mass->setRange(0, 10000);
    VelocityField = new NumericField(Text_Velocity, Scroll_Velocity,
                                     field(QStringLiteral("Transverse relative velocity"), InputLimits::VelocityMin,
                                           InputLimits::VelocityMax, 10000,
                                           {"0.0####", "0.0######", "0.0#####", "0.0######"},
                                           QStringLiteral("Admissible values are between 0.4 and 1.3")),
                                     this);
    VelcenField = new NumericField(Text_Velcen, Scroll_Velcen,
                                   field(QStringLiteral("Center-of-mass velocity"), InputLimits::CmVelocityMin,
                                         InputLimits::CmVelocityMax, 10000, {"0.0####", "0.0#####", "0.0####", "0.0#####"},
                                         QStringLiteral("Admissible values are between 0 and 2.0")),
                                   this);
    FieldDesign angle = field(QStringLiteral("Direction"), -180, 180, 100,
                              {"##0.0####", "##0.0###", "##0.0###", "##0.0###"}, QString());
    angle.Signed = true;
    angle.Fold = &DBL_GLB::FoldDegrees;
    AngleField = new NumericField(Text_Angle, Scroll_Angle, angle, this);

    MassField->onChange = [this] { M.SetMassRatio(MassField->value()); };
    VelocityField->onChange = [this] { M.SetRelVelocity(VelocityField->value()); };
    VelcenField->onChange = [this] { M.SetCmVelocity(VelcenField->value()); };
    AngleField->onChange = [this] { M.SetCmDirectionDeg(AngleField->value()); };

    connect(Option_Center, &QRadioButton::clicked, this, [this] { Option_Center_Click(); });
    connect(Option_Arbitrary, &QRadioButton::clicked, this, [this] { Option_Arbitrary_Click(); });
    connect(Command_Ok, &QPushButton::clicked, this, [this] { Command_Ok_Click(); });
    connect(Command_Default, &QPushButton::clicked, this, [this] { Command_Default_Click(); });

    Panel_Settings->adjustSize();
    Panel_Settings->move(twPoint(360, 1250));
    Panel_Settings->hide();
}

void Form1::SetDefaultInputs()
{
    M.CenterFrame = true;
    Mnu_Center->setChecked(true);
    Option_Center->setChecked(true);
    Mnu_Head->setChecked(false);
    BrightHead = false;
    MassField->setValue(DefaultInputs::MassRatio);
    VelocityField->setValue(DefaultInputs::RelVelocity);
    VelcenField->setValue(DefaultInputs::CmVelocity);
    AngleField->setValue(DefaultInputs::CmDirectionDeg);
    // The fields hand their values over through their change handlers; the
    // module is set whole here as well, whatever the bars' rounding.
    M.SetDefaultInputs();
}

void Form1::ShowParameters()
{
    auto text = [](double x, const char* pattern) { return QString::fromStdString(Format(x, pattern)); };
    Label_ratio->setText(text(M.MassRatio, "#0.00#"));
    Label_vel->setText(text(M.RelVelocity, "#0.00#"));
    Label_center->setText(text(M.CenterFrame ? 0 : M.CmVelocity, "#0.00#"));
    Label_angle->setText(text(M.CenterFrame ? 0 : M.CmDirectionDeg, "#00.0#"));
    Label_time->setText(text(M.TimeInPeriods, "#0.000"));
}

void Form1::ShowPanel()
{
    Panel_Settings->show();
    Panel_Settings->raise();
}

void Form1::HidePanel()
{
    // A box still being typed in is checked first (a refused value is
    // reported and clamped), so that the reset that follows takes what the
    // box shows. The boxes whose text is their value pass unchanged.
    for (NumericField* f : {MassField, VelocityField, VelcenField, AngleField}) f->check();
    Panel_Settings->hide();
}

} // namespace dbl
