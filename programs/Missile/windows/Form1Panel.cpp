// The input panel: the six parameter fields in the units chosen, the orbit
// of the launch being edited, the launch list and the panel's buttons.
#include "Form1.h"

#include "Dialogs.h"
#include "Form_Zoom.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <algorithm>
#include <QFontMetrics>
#include <QStyle>
#include <QFontDatabase>
#include <QGroupBox>

using namespace orr;

namespace mis {

namespace {

// The label is placed in twips and sized to its text. A given width replaces only the width and
// keeps the height that fits the text.
QLabel* label(QWidget* parent, const QString& text, long x, long y, long w = 0)
{
    auto* l = new QLabel(text, parent);
    l->move(twPoint(x, y));
    l->adjustSize();
    if (w > 0) l->resize(tw(w), l->height());
    return l;
}

// Folds an angle into -180..180 by whole turns.
double FoldAngle(double a)
{
    // Infinite, NaN and very large values give NaN instead of looping. For example, 1e9 would need
    // about 2.8 million subtractions.
    if (!std::isfinite(a) || std::fabs(a) > 1e9) return std::nan("");
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    // For example, 270 folds to -90 and -190 folds to 170.
    return a;
}

// While this flag is set, every onChange handler returns at once, so values set by code do not
// write back into the model or mark the input as changed. It is one flag at file scope, shared by
// all forms.
bool filling = false; // the panel is being refilled from the model

} // namespace

void Form1::buildPanel()
{
    Panel_Settings = new QFrame(Surface);
    Panel_Settings->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel_Settings->setAutoFillBackground(true);
    // One column that fits the picture of a window of 5505 x 8055 twips.
    Panel_Settings->setGeometry(twRect(120, 640, PanelWidth, PanelHeight));
    QFont panelFont = Panel_Settings->font();
    panelFont.setPointSizeF(8);
    Panel_Settings->setFont(panelFont);

    // Each row gives a caption, a text box and a scroll bar, with y in twips. The label sits 30
    // twips lower than the box and the bar 300 lower.
    struct Row {
        const char* caption;
        QLineEdit** text;
        HScrollBar** bar;
        long y;
    };
    const Row rows[] = {
        {"Angular Position:", &Text_Lattitude, &Scroll_Lattitude, 60},
        {"Initial Height:", &Text_Height, &Scroll_Height, 580},
        {"Initial Velocity:", &Text_Velocity, &Scroll_Velocity, 1100},
        {"Initial Angle:", &Text_Angle, &Scroll_Angle, 1620},
        {"Air Drag Coefficient:", &Text_Resistance, &Scroll_Resistance, 2140},
        {"Height of the Atmosphere:", &Text_Atmosphere, &Scroll_Atmosphere, 2980},
    };
    for (const Row& r : rows) {
        label(Panel_Settings, QString::fromLatin1(r.caption), 60, r.y + 30);
        *r.text = new QLineEdit(Panel_Settings);
        (*r.text)->setGeometry(twRect(2080, r.y, 980, 285));
        *r.bar = new HScrollBar(Panel_Settings);
        (*r.bar)->setGeometry(twRect(60, r.y + 300, 4980, 180));
    }
    label(Panel_Settings, QStringLiteral("(degr.)"), 3140, 90);
    Label_Height = label(Panel_Settings, QString(), 3140, 610, 1900);
    Label_Velocity = label(Panel_Settings, QString(), 3140, 1130, 1900);
    auto* vertical = label(Panel_Settings, QStringLiteral("(degrees from the vertical)"), 3140, 1660);
    auto* note = label(Panel_Settings,
                       QStringLiteral("(Ratio of accelerations from air resistance and gravity at circ.velocity for "
                                      "zero height)"),
                       60, 2640, 4980);
    note->setWordWrap(true);
    // The note gets a fixed height with word wrap, so its long text breaks inside the 4980-twip
    // width.
    note->resize(tw(4980), tw(330));
    QFont small = note->font();
    // The note and the vertical-angle hint use a font at 85% of the panel size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    vertical->setFont(small);
    vertical->adjustSize();
    Label_Atmosphere = label(Panel_Settings, QString(), 3140, 3010, 1900);

    // The fields in the units that do not change. Each box has its patterns
    // for the panel filled, the bar moved, a value typed and accepted, the
    // box refilled and the bound after the message.
    auto angleDesign = [](const QString& title) {
        FieldDesign d;
        d.Title = title;
        d.Min = -180;
        d.Max = 180;
        d.Factor = 100;
        d.Pattern = "##0.0##";
        d.AcceptedPattern = d.RefillPattern = "##0.0####";
        d.Signed = true;
        d.Message = QStringLiteral("Admissible values are between -180 and 180 degrees");
        d.SmallChange = 10;
        d.LargeChange = 100;
        d.Fold = FoldAngle;
        return d;
    };
    LatitudeField = new NumericField(Text_Lattitude, Scroll_Lattitude, angleDesign(QStringLiteral("Angular Position")), this);
    // A new angular position marks the input as changed and enables Add, but does not refresh the
    // orbit labels.
    LatitudeField->onChange = [this] {
        if (filling) return;
        M.InputLaunch.Latitude = LatitudeField->value();
        InputChanged = true;
        Command_Add->setEnabled(true);
    };
    FieldDesign angle = angleDesign(QStringLiteral("Initial Angle"));
    // Only the launch angle overrides the bar pattern.
    angle.BarPattern = "0.000";
    AngleField = new NumericField(Text_Angle, Scroll_Angle, angle, this);
    // ShowOrbitParameters also marks the input as changed and enables Add.
    AngleField->onChange = [this] {
        if (filling) return;
        M.InputLaunch.LaunchAngle = AngleField->value();
        ShowOrbitParameters();
    };
    FieldDesign k;
    k.Title = QStringLiteral("Air Resistance:");
    k.Min = 0;
    k.Max = 10;
    k.Factor = 3000;
    k.Pattern = "0.00##";
    k.BarPattern = k.MessagePattern = "0.0##";
    k.AcceptedPattern = "0.0#";
    k.RefillPattern = "0.0###";
    k.Message = QStringLiteral("Admissible values are between 0 and 10.");
    k.SmallChange = 30;
    k.LargeChange = 300;
    ResistanceField = new NumericField(Text_Resistance, Scroll_Resistance, k, this);
    ResistanceField->onChange = [this] {
        if (filling) return;
        M.InputLaunch.DragCoefficient = ResistanceField->value();
        InputChanged = true;
        Command_Add->setEnabled(true);
    };
    // Enter in any of these fields moves the focus to the Restart button.
    for (NumericField* f : {LatitudeField, AngleField, ResistanceField})
        f->onEnter = [this] { Command_Restart->setFocus(); };

    // Under the fields: units and launch mode side by side, the orbit, the
    // list, the buttons.
    auto* units = new QGroupBox(QStringLiteral("Units:"), Panel_Settings);
    units->setGeometry(twRect(60, 3500, 3000, 820));
    Option_Natural = new QRadioButton(QStringLiteral("Natural"), units);
    QLabel* unitsNote = label(units, QStringLiteral("(earth's radius, circular velocity)"), 360, 400);
    unitsNote->setFont(small);
    unitsNote->adjustSize();
    Option_SI = new QRadioButton(QStringLiteral("km,  km/s"), units);
    {
        // Three rows, each as high as its text, one under the other inside
        // the frame: a button as high as the toolkit makes it would not fit.
        const int row = std::max(QFontMetrics(Option_Natural->font()).height(),
                                 Option_Natural->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight)) + 1;
        // The rows are stacked from 200 twips down: the Natural button, the note under it, then
        // the SI button.
        int y = tw(200);
        Option_Natural->setGeometry(tw(100), y, Option_Natural->sizeHint().width(), row);
        y += row;
        unitsNote->move(tw(360), y);
        y += unitsNote->height();
        Option_SI->setGeometry(tw(100), y, Option_SI->sizeHint().width(), row);
    }
    connect(Option_Natural, &QRadioButton::clicked, this, [this] { Option_Units_Click(); });
    connect(Option_SI, &QRadioButton::clicked, this, [this] { Option_Units_Click(); });

    auto* launch = new QGroupBox(QStringLiteral("Launch:"), Panel_Settings);
    launch->setGeometry(twRect(3120, 3500, 1920, 820));
    Check_Sequential = new QCheckBox(QStringLiteral("Sequential"), launch);
    Check_Sequential->move(twPoint(100, 220));
    Check_Sequential->adjustSize();
    Check_Autoscaling = new QCheckBox(QStringLiteral("Auto Scaling"), launch);
    Check_Autoscaling->move(twPoint(100, 500));
    Check_Autoscaling->adjustSize();
    connect(Check_Sequential, &QCheckBox::clicked, this, [this] { Check_Sequential_Click(); });
    connect(Check_Autoscaling, &QCheckBox::clicked, this, [this] { Check_Autoscaling_Click(); });

    label(Panel_Settings, QStringLiteral("Major Semiaxis:"), 60, 4380);
    label(Panel_Settings, QStringLiteral("Apogee Radius:"), 60, 4620);
    label(Panel_Settings, QStringLiteral("Perigee Radius:"), 60, 4860);
    label(Panel_Settings, QStringLiteral("Period:"), 2700, 4380);
    Label_Major = label(Panel_Settings, QString(), 1300, 4380, 1300);
    Label_Apogee = label(Panel_Settings, QString(), 1300, 4620, 1300);
    Label_Perigee = label(Panel_Settings, QString(), 1300, 4860, 1300);
    Label_Period = label(Panel_Settings, QString(), 3300, 4380, 1740);
    Label_PeriodUnits = label(Panel_Settings, QStringLiteral("(in periods for the low orbit)"), 2700, 4620);

    label(Panel_Settings, QStringLiteral("Initial Conditions for Launches:"), 60, 5120);
    // A fixed-width font lines up the list rows under the column heading.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(7.5);
    auto* head = label(Panel_Settings, QStringLiteral(" Ang.Pos  Height   Veloc.  Angle  Air Res."), 60, 5340);
    head->setFont(mono);
    head->adjustSize();
    List1 = new QListWidget(Panel_Settings);
    List1->setGeometry(twRect(60, 5540, 4980, 600));
    List1->setFont(mono);
    {
        // As many whole rows as the place holds: a row cut across reads as a
        // launch of its own.
        List1->addItem(QStringLiteral(" "));
        // The max with 1 keeps the division below from ever dividing by zero.
        const int row = std::max(1, List1->sizeHintForRow(0));
        delete List1->takeItem(0);
        const int frame = 2 * List1->frameWidth();
        // For example, a 40-pixel list with a 1-pixel frame and 14-pixel rows holds (40 − 2)/14 =
        // 2 rows and is resized to 2·14 + 2 = 30 pixels.
        const int rows = std::max(1, (List1->height() - frame) / row);
        List1->resize(List1->width(), rows * row + frame);
    }
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    // Each button is described by its pointer slot, its caption and its member handler.
    struct Button {
        QPushButton** button;
        const char* caption;
        void (Form1::*handler)();
    };
    const Button buttons[] = {
        {&Command_Ok, "O&k", &Form1::Command_Ok_Click},
        {&Command_Add, "&Add", &Form1::Command_Add_Click},
        {&Command_Remove, "Re&move", &Form1::Command_Remove_Click},
        {&Command_Rescale, "Re&scale", &Form1::Command_Rescale_Click},
        {&Command_Default, "&Default", &Form1::Command_Default_Click},
    };
    long x = 60;
    for (const Button& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), Panel_Settings);
        (*b.button)->setGeometry(twRect(x, 6200, 940, 345));
        // The handler is captured by value, since the table is local to this function.
        connect(*b.button, &QPushButton::clicked, this, [this, h = b.handler] { (this->*h)(); });
        // The buttons are 940 twips wide and 1010 apart, which leaves a 70-twip gap.
        x += 1010;
    }
    // Remove stays disabled until a row of the list is clicked.
    Command_Remove->setEnabled(false);
    makeUnitFields();
    Panel_Settings->hide();
}

// The height, speed and air fields in the units chosen.
void Form1::makeUnitFields()
{
    // The fields are rebuilt on each change of units. Deleting a field that was never made is a
    // delete of null, which does nothing.
    delete HeightField;
    delete AtmosphereField;
    const bool natural = M.NaturalUnits;
    // The height is read in radii from the model, before any field sets it.
    const double h = M.InputLaunch.Height;

    FieldDesign hd;
    hd.Title = QStringLiteral("Initial Height");
    hd.Min = 0;
    hd.SmallChange = 10;
    hd.LargeChange = 100;
    if (natural) {
        hd.Max = 20;
        hd.Factor = 1000;
        hd.Pattern = "#0.0###";
        hd.BarPattern = hd.MessagePattern = "#0.0#####";
        hd.AcceptedPattern = hd.RefillPattern = "0.0###";
        hd.Message = QStringLiteral("Admissible values are between 0 and 20.0");
    } else {
        // In km the bound is 20 planet radii, and the factor is divided by PlanetKm in step.
        hd.Max = 20 * PlanetKm;
        hd.Factor = 1000 / PlanetKm;
        hd.Pattern = hd.MessagePattern = "####0";
        hd.AcceptedPattern = hd.RefillPattern = "###0";
        hd.Message = QStringLiteral("Admissible values are between 0 and 127 400");
    }
    HeightField = new NumericField(Text_Height, Scroll_Height, hd, this);
    HeightField->onChange = [this] {
        if (filling) return;
        // In km the typed value is converted back to planet radii. Because the speed bound depends
        // on the height, the speed field is rebuilt as well.
        M.InputLaunch.Height = M.NaturalUnits ? HeightField->value() : HeightField->value() / PlanetKm;
        // The speed in km/s and its bound at the new height.
        if (!M.NaturalUnits) makeVelocityField();
        ShowOrbitParameters();
    };
    makeVelocityField();

    FieldDesign ad;
    ad.Title = QStringLiteral("Height of the Atmosphere");
    ad.Min = 0;
    ad.SmallChange = 100;
    ad.LargeChange = 1000;
    if (natural) {
        ad.Max = 1;
        ad.Factor = 20000;
        ad.Pattern = "0.0###";
        ad.BarPattern = ad.MessagePattern = "#0.0#####";
        ad.RefillPattern = "0.00##";
        ad.Message = QStringLiteral("Admissible values are between 0 and 1.0");
    } else {
        ad.Max = PlanetKm;
        ad.Factor = 20000 / PlanetKm;
        ad.Pattern = "###0";
        ad.Message = QStringLiteral("Admissible values are between 0 and 6370 km");
    }
    AtmosphereField = new NumericField(Text_Atmosphere, Scroll_Atmosphere, ad, this);
    AtmosphereField->onChange = [this] {
        if (filling) return;
        const double H = M.NaturalUnits ? AtmosphereField->value() : AtmosphereField->value() / PlanetKm;
        M.SetAtmosphere(H);
        Label_Atmosphere->setText(QString::fromStdString(
            M.NaturalUnits ? Format(PlanetKm * H, "##0.0") + " km" : Format(H, "#0.0##")));
    };
    for (NumericField* f : {HeightField, AtmosphereField})
        f->onEnter = [this] { Command_Restart->setFocus(); };

    // The previous flag is saved and restored, so a call from FillSettingsPanel, which already set
    // it, keeps it set until FillSettingsPanel ends.
    const bool was = filling;
    filling = true;
    HeightField->setValue(natural ? h : PlanetKm * h);
    AtmosphereField->setValue(natural ? M.AtmosphereHeight : PlanetKm * M.AtmosphereHeight);
    filling = was;
}

// The speed field: in km/s its bound and factor follow the height.
void Form1::makeVelocityField()
{
    delete VelocityField;
    const bool natural = M.NaturalUnits;
    const double h = M.InputLaunch.Height;
    FieldDesign vd;
    vd.Title = QStringLiteral("Initial Velocity:");
    vd.Min = 0;
    vd.SmallChange = 10;
    vd.LargeChange = 100;
    if (natural) {
        vd.Max = 2;
        vd.Factor = 10000;
        vd.Pattern = "0.0#####";
        vd.BarPattern = "0.0###";
        vd.AcceptedPattern = vd.RefillPattern = vd.MessagePattern = "0.0####";
        vd.Message = QStringLiteral("Admissible values are between 0.0 and 2.0");
    } else {
        // The bound is never above two local circular velocities, so that
        // the clamped speed is itself admissible, and the message names it.
        vd.Max = MaxSpeedKmS(h);
        // The factor grows with √(1 + h), as the bound does, and is scaled by CircularKmS.
        vd.Factor = 10000 * std::sqrt(1 + h) / CircularKmS;
        vd.Pattern = "#0.0###";
        vd.AcceptedPattern = vd.RefillPattern = "0.0###";
        vd.MessagePattern = "#0.0####";
        vd.Message = QStringLiteral("Admissible values are between 0.0 and ") +
                     QString::fromStdString(Format(vd.Max, "#0.0##")) + QStringLiteral(" km/s");
    }
    VelocityField = new NumericField(Text_Velocity, Scroll_Velocity, vd, this);
    VelocityField->onChange = [this] {
        if (filling) return;
        const double v = VelocityField->value();
        // A speed in km/s is converted to natural units at the present height and capped at 2.0,
        // the natural bound.
        M.InputLaunch.Velocity = M.NaturalUnits ? v : std::min(2.0, SpeedFromKmS(v, M.InputLaunch.Height));
        ShowOrbitParameters();
    };
    VelocityField->onEnter = [this] { Command_Restart->setFocus(); };
    const bool was = filling;
    filling = true;
    // The field is filled in its own units, km/s when SI is chosen.
    VelocityField->setValue(natural ? M.InputLaunch.Velocity : SpeedKmS(M.InputLaunch.Velocity, h));
    filling = was;
}

void Form1::FillSettingsPanel()
{
    // The flag covers the whole refill, including the fields rebuilt in makeUnitFields.
    filling = true;
    List1->clear();
    for (const LaunchRow& r : M.Launches) List1->addItem(QString::fromStdString(ListLine(r, M.NaturalUnits)));
    LatitudeField->setValue(M.InputLaunch.Latitude);
    AngleField->setValue(M.InputLaunch.LaunchAngle);
    ResistanceField->setValue(M.InputLaunch.DragCoefficient);
    makeUnitFields();
    filling = false;
    Label_Atmosphere->setText(QString::fromStdString(M.NaturalUnits ? Format(PlanetKm * M.AtmosphereHeight, "##0.0") + " km"
                                                                    : Format(M.AtmosphereHeight, "#0.0##")));
    // ShowOrbitParameters always marks the input as changed and enables Add, so both states are
    // saved around it and put back.
    const bool changed = InputChanged;
    const bool addOn = Command_Add->isEnabled();
    ShowOrbitParameters();
    InputChanged = changed;
    Command_Add->setEnabled(addOn);
}

void Form1::ShowOrbitParameters()
{
    // The qualified name calls the free function that builds the label texts, not this member.
    const OrbitLabels l = mis::ShowOrbitParameters(M.InputLaunch, M.NaturalUnits);
    Label_Major->setText(QString::fromStdString(l.Major));
    Label_Perigee->setText(QString::fromStdString(l.Perigee));
    Label_Apogee->setText(QString::fromStdString(l.Apogee));
    Label_Period->setText(QString::fromStdString(l.Period));
    Label_PeriodUnits->setVisible(l.PeriodUnitsShown);
    // The extra label shows the other unit, so km is appended only when the fields are in natural
    // units.
    Label_Height->setText(QString::fromStdString(l.Height) + (M.NaturalUnits ? QStringLiteral(" km") : QString()));
    Label_Velocity->setText(QString::fromStdString(l.Velocity) + (M.NaturalUnits ? QStringLiteral(" km/s") : QString()));
    InputChanged = true;
    Command_Add->setEnabled(true);
}

void Form1::HidePanel()
{
    // When the panel is already hidden this does nothing.
    if (!PanelShown()) return;
    // A value being typed is judged before the panel goes.
    for (NumericField* f : {LatitudeField, HeightField, VelocityField, AngleField, ResistanceField, AtmosphereField})
        if (f && f->textBox()->hasFocus()) f->check();
    Panel_Settings->hide();
    // Without the panel, the window may shrink to a smaller minimum size.
    setMinimumSize(tw(5310 - 120), tw(4000 - 345));
}

// ---- Buttons ----

void Form1::Command_Add_Click()
{
    // The launch count is capped at MaxLaunches before the changed flag is looked at.
    if (M.LaunchCount() >= MaxLaunches) {
        MsgBox(QStringLiteral("You cannot order more than 20 launches!"), vbCritical, QStringLiteral("Warning"));
        return;
    }
    // Add does nothing while the input is unchanged since the last add, so pressing it twice does
    // not add the same launch twice.
    if (!InputChanged) return;
    // The help topic is set in both the model and the form.
    M.HelpTopic = HelpContextID = 5;
    InputChanged = false;
    M.AddLaunch();
    ResizeFlightArrays();
    List1->addItem(QString::fromStdString(ListLine(M.Launches.back(), M.NaturalUnits)));
    Command_Add->setEnabled(false);
}

void Form1::Command_Remove_Click()
{
    // The list row is 0-based and the model's launch number is 1-based. The last launch left can
    // never be removed.
    const int row = List1->currentRow();
    if (row < 0 || M.LaunchCount() < 2) return;
    // The list item goes only when the model removed the launch, so the list and Launches stay in
    // step.
    if (M.RemoveLaunch(row + 1)) {
        delete List1->takeItem(row);
        ResizeFlightArrays();
    }
    List1->clearSelection();
    Command_Remove->setEnabled(false);
}

void Form1::Command_Default_Click()
{
    List1->clear();
    // The defaults replace the list. The marks are switched off and the panel refilled from the
    // model.
    M.LoadDefaultLaunches();
    Mnu_Marks->setChecked(false);
    ResizeFlightArrays();
    FillSettingsPanel();
}

void Form1::Command_Ok_Click()
{
    Hourglass(true);
    HidePanel();
    ComputeLayout();
    if (M.ZoomShown) ComputeZoomScale();
    // Ok always restarts from the first launch after the new layout.
    M.CurrentLaunch = 1;
    RedrawScene();
    if (AutoLaunch) Command_Go_Click();
    Hourglass(false);
}

// Remove is enabled whenever the list has rows.
void Form1::List1_Click() { Command_Remove->setEnabled(List1->count() > 0); }

void Form1::Check_Autoscaling_Click()
{
    M.AutoScaling = Check_Autoscaling->isChecked();
    Mnu_Autoscale->setChecked(M.AutoScaling);
    Command_Rescale->setEnabled(!M.AutoScaling);
    // Auto scaling drops any chosen base orbit and the centre option, and disables Rescale.
    if (M.AutoScaling) {
        M.ScaleLaunch = 0;
        M.IncludeCentre = false;
    }
}

void Form1::Check_Sequential_Click()
{
    M.Sequential = Check_Sequential->isChecked();
    Mnu_Simultaneous->setChecked(!M.Sequential);
    if (M.Sequential) {
        // In the sequential mode the zoom is offered only while the window is not maximized. In
        // the simultaneous mode it is turned off and its window hidden.
        Mnu_Zoom->setEnabled(!isMaximized());
    } else {
        M.ZoomShown = false;
        Mnu_Zoom->setEnabled(false);
        if (Zoom) Zoom->hide();
    }
}

void Form1::Option_Units_Click()
{
    // A box left by this click is checked in the units it was typed in.
    for (orr::NumericField* f : {LatitudeField, HeightField, VelocityField, AngleField, ResistanceField, AtmosphereField})
        if (f) f->checkPending();
    M.NaturalUnits = Option_Natural->isChecked();
    FillSettingsPanel();
}

void Form1::Command_Rescale_Click()
{
    const QString title = QStringLiteral("Rescale");
    // A row counts only when the current item is also selected; otherwise the row is -1.
    const int row = List1->currentItem() && List1->currentItem()->isSelected() ? List1->currentRow() : -1;
    if (row < 0) {
        // With a single launch the scale follows it without asking.
        if (M.LaunchCount() == 1) {
            M.ScaleLaunch = 0;
        } else {
            const int a = MsgBox(QStringLiteral("No orbit is selected for the base of a new scale. "
                                                "If you want a specific orbit to fit exactly "
                                                "into the window space, you should click now "
                                                "the <Cancel> button, select the orbit from "
                                                "the list, and then click the <Rescale> button "
                                                "again.  Otherwise the scale will be chosen on "
                                                "the basis of the largest orbit, so that all the "
                                                "orbits (of finite size) were seen on the screen. "),
                                 vbOKCancel + vbInformation + vbDefaultButton2, title);
            // Any answer other than OK leaves the scale as it was.
            if (a != vbOK) return;
            M.ScaleLaunch = 0;
            M.IncludeCentre = false;
        }
    } else {
        const int k = row + 1;
        M.ScaleLaunch = k;
        // Orbits with a semimajor axis above 60 are refused, and the choice of base orbit is
        // cleared.
        if (M.Launches[k - 1].E.SemiMajor > 60) {
            MsgBox(QStringLiteral("The chosen orbit is too large for fitting into the "
                                  "window.  Please choose another one for the new scale."),
                   vbCritical, title);
            List1->clearSelection();
            M.ScaleLaunch = 0;
            return;
        }
        QString q = QStringLiteral("Do you want the new scale to be based on the selected orbit, "
                                   "so that this orbit fitted exactly to the window? ");
        if (M.LaunchCount() > 1) q += QStringLiteral("(Other larger orbits may occur beyond the screen window) ");
        const int a = MsgBox(q, vbYesNoCancel + vbQuestion, title);
        if (a == vbCancel) return;
        // No keeps the old scale and clears the selection. Cancel keeps the selection.
        if (a == vbNo) {
            List1->clearSelection();
            return;
        }
        // An orbit with a perigee radius below 1 meets the surface, and the user chooses whether
        // the centre must stay in view.
        if (M.Launches[k - 1].E.PerigeeRadius < 1) {
            const int b = MsgBox(QStringLiteral("The orbit which is selected for the base of a new scale "
                                                "intersects the earth's surface.  Do you want the earth's "
                                                "center to be necessarily included into the screen window? "),
                                 vbYesNo + vbQuestion, title);
            M.IncludeCentre = b == vbYes;
        }
    }
    // The new scale takes effect through the same steps as Ok.
    Command_Ok_Click();
}

} // namespace mis
