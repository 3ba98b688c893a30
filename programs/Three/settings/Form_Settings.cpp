#include "Form_Settings.h"

#include "Numbers.h"
#include "StandardSettings.h"
#include "Twips.h"

#include <QEvent>

using namespace orr;
using orr::frames::RowAngle;
using orr::frames::RowAngvel;
using orr::frames::RowDistance;
using orr::frames::RowMass;
using orr::frames::RowVelpl;
using orr::frames::RowVelsat;
using orr::frames::SettingsDesign;
using orr::frames::SettingsOption;

namespace three {

namespace {

const char* const DistanceFormat = "#0.0########";
const QString SatelliteUnitsText = QStringLiteral("(in units of the sat. circul. velocity)");
const QString PlanetUnitsText = QStringLiteral("(in units of the planet's circ. veloc.)");

QString fmt(double v, const char* pattern) { return QString::fromStdString(Format(v, pattern)); }

} // namespace

const SettingsDesign& ThreeSettingsDesign()
{
    static const SettingsDesign d = [] {
        // What is not named here is the standard settings window's.
        SettingsDesign d = orr::frames::StandardSettingsDesign();
        d.caption = QStringLiteral(" Planet and a Satellite -- Settings");
        d.left = 420;
        d.top = 1815;
        d.width = 7590;
        d.height = 6405;
        d.helpContext = 8;

        auto& rows = d.rows;
        rows[RowMass].caption = "Mass of the Planet:";
        rows[RowMass].unit = "(in units of the star's mass)";
        rows[RowVelpl].caption = "Velocity of the Planet:";
        rows[RowVelpl].unit = "(in units of the circular velocity)";
        rows[RowDistance].unit = "(in units of planet--star distance)";
        rows[RowDistance].barMin = 500;
        rows[RowDistance].barMax = 30000;
        rows[RowDistance].factor = 10000;
        rows[RowAngle].caption = "Satellite's Angular Position:";
        rows[RowAngle].unit = "(degrees from the line star--planet)";
        rows[RowVelsat].caption = "Satellite's Initial Velocity:";
        rows[RowVelsat].unit = "(in units of the circular velocity)";
        rows[orr::frames::RowStarRadius].caption = "Radius of the Star:";
        rows[orr::frames::RowStarRadius].unit = "(in units of planet--star distance)";
        rows[orr::frames::RowPlanetRadius].caption = "Radius of the Planet:";
        rows[orr::frames::RowPlanetRadius].unit = "in units of planet--star distance)";

        d.checkHelio = {QStringLiteral("Helioce&ntric Frame"), 4320};
        d.checkCenter = {QStringLiteral("Center-of-&Mass Frame"), 4560};
        d.checkGeo = {QStringLiteral("&Geocentric Frame"), 4800};
        d.frameCaption = QStringLiteral("Define position and velocity of the satellite relative to:");
        d.optionGeo = {QStringLiteral("Geocentric (planetocentric) frame of reference"), 300};
        d.optionCenter = {QStringLiteral("Center-of-Mass (C-of-M) frame of reference"), 550};
        d.optionHelio = {QStringLiteral("Heliocentric (associated with the star) frame"), 810};
        d.okToolTip = QStringLiteral(" Accept and close the panel ");
        d.distanceLabels[StartFrameGeo] = QStringLiteral("Satellite--Planet Distance:");
        d.distanceLabels[StartFrameHelio] = QStringLiteral("Satellite -- Star Distance:");
        d.distanceLabels[StartFrameCenter] = QStringLiteral("Satellite - C-of-M Distance:");
        d.loadUnitsText.clear();
        d.starRadiusRefusal = QStringLiteral(
            "Admissible values are between 0.01 and 0.1 (in units of the Planet -- Satellite StarRadius).");
        // The distances and speeds an example brings are as long as those a
        // start frame gives: shown to six decimals, whole in the box.
        d.hookDistanceFormat = d.optionDistanceFormat;
        d.hookVelocityFormat = d.optionVelocityFormat;
        d.distanceSetsAutoRegion = false;
        d.hideBeforeTwoPaneWindows = true;
        d.onlyUserCloses = true;
        d.startAtBodyMessage = QString::fromStdString(StartAtPlanetMessage);
        d.options = {{SettingsOption::Dark, "&Dark Sky", true},
                     {SettingsOption::Stars, "&Stars in the Sky", true},
                     {SettingsOption::Head, "&Bright Head", false},
                     {SettingsOption::MarksFlag, "Time &Marks", true},
                     {SettingsOption::Oscul, "&Osculating Orbit", true},
                     {SettingsOption::Traces, "&Traces", true},
                     {SettingsOption::Sounds, "So&unds", true},
                     {SettingsOption::Thick, "Thick &Curves", false}};
        d.helpItems.clear();
        d.helpIsItem = true;
        d.helpItemTopic = 100;
        // The planet is a plain disc; only the star has rays.
        d.sketchStyle.lighterHasRays = false;
        return d;
    }();
    return d;
}

Form_Settings::Form_Settings(THREEL& module, orr::frames::ViewSet& views)
    : orr::frames::SettingsWindow(module, views, ThreeSettingsDesign()), T(module)
{
    Frame_Units = new QGroupBox(QStringLiteral("Units for the satellite's initial velocity:"), centralWidget());
    Frame_Units->setGeometry(twRect(2640, 5280, 4815, 975));
    // Shown over the rows below the velocity, which must not show through.
    Frame_Units->setAutoFillBackground(true);
    Option_Velhelio =
        new QRadioButton(QStringLiteral("Heliocentric circular velocity of the planet"), Frame_Units);
    Option_Velhelio->setGeometry(twRect(120, 300, 4575, 255));
    Option_Velgeo =
        new QRadioButton(QStringLiteral("Satellite's geocentric unperturbed circular velocity"), Frame_Units);
    Option_Velgeo->setGeometry(twRect(120, 550, 4575, 255));
    Frame_Units->hide();
    connect(Option_Velgeo, &QRadioButton::clicked, this, [this](bool x) { Option_Velgeo_Click(x); });
    connect(Option_Velhelio, &QRadioButton::clicked, this, [this](bool x) { Option_Velhelio_Click(x); });

    // The upper six rows answer the focus arriving at their bars too, so the
    // bars take the focus when clicked.
    for (int row = RowMass; row <= RowAngvel; ++row) {
        Scroll[row]->setFocusPolicy(Qt::StrongFocus);
        Scroll[row]->installEventFilter(this);
    }
}

void Form_Settings::ShowUnitLabel()
{
    Label_Units->setText(M.StartGeo && T.SatelliteUnits ? SatelliteUnitsText : PlanetUnitsText);
}

void Form_Settings::SetUnitOptions()
{
    // One of the two is always ticked: ticking one unticks the other.
    (T.SatelliteUnits ? Option_Velgeo : Option_Velhelio)->setChecked(true);
}

void Form_Settings::Option_Velgeo_Click(bool value)
{
    T.SatelliteUnits = value;
    Label_Units->setText(value ? SatelliteUnitsText : PlanetUnitsText);
    FollowUnit();
}

void Form_Settings::Option_Velhelio_Click(bool value)
{
    T.SatelliteUnits = !value;
    Label_Units->setText(value ? PlanetUnitsText : SatelliteUnitsText);
    FollowUnit();
}

void Form_Settings::FollowUnit()
{
    // The same typed speed now means another start: a start frame chosen
    // next converts this one, not the start of the unit left.
    M.ComputeInitialConditions();
    if (SketchLive) RedrawSketch();
}

void Form_Settings::Row_GotFocus(int row)
{
    if (row == RowVelsat) {
        if (M.StartGeo && T.UnitChoice) {
            Frame_Units->raise();
            Frame_Units->show();
        }
    } else if (row >= RowMass && row <= RowAngvel) {
        Frame_Units->hide();
    }
}

bool Form_Settings::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == Text[RowMass]) UnitsBeforeMass = T.SatelliteUnits;
        for (int row = 0; row < orr::frames::RowCount; ++row)
            if (o == Text[row] || o == Scroll[row]) Row_GotFocus(row);
    }
    return orr::frames::SettingsWindow::eventFilter(o, e);
}

void Form_Settings::Option_Click(int planetFrame)
{
    if (planetFrame != StartFrameGeo) Frame_Units->hide();
    orr::frames::SettingsWindow::Option_Click(planetFrame);
    const bool taken = (planetFrame == StartFrameGeo && M.StartGeo) ||
                       (planetFrame == StartFrameHelio && M.StartHelio) ||
                       (planetFrame == StartFrameCenter && M.StartCenter);
    if (taken) ShowUnitLabel();
}

void Form_Settings::Text_Change(int row)
{
    const bool unitsBefore = T.SatelliteUnits;
    orr::frames::SettingsWindow::Text_Change(row);
    // A planet too light to give the satellite a unit of speed switches the
    // unit to the planet's: the label and the options show it at once.
    if (unitsBefore && !T.SatelliteUnits) {
        ShowUnitLabel();
        SetUnitOptions();
    }
}

void Form_Settings::Text_LostFocus(int row)
{
    if (row == RowMass) {
        orr::frames::SettingsWindow::Text_LostFocus(row);
        // Typing a mass passes through texts such as "0", whose massless
        // planet switched the unit to the planet's on the way. Only a mass
        // that is too light as entered keeps that switch.
        if (UnitsBeforeMass && !T.SatelliteUnits &&
            T.LighterFraction >= MinPlanetFractionForSatelliteUnits) {
            T.SatelliteUnits = true;
            M.ComputeInitialConditions();
            ShowUnitLabel();
            SetUnitOptions();
            if (SketchLive) RedrawSketch();
        }
        UnitsBeforeMass = false;
        return;
    }
    if (row != RowDistance) {
        orr::frames::SettingsWindow::Text_LostFocus(row);
        return;
    }
    QLineEdit* box = Text[row];
    if (box->text().isEmpty()) {
        box->setText(fmt(T.SatelliteDistance(), DistanceFormat));
        return;
    }
    const double v = enteredValue(row);
    const QString title = QStringLiteral("Distance of the Satellite");
    if (v > 3.5) {
        refuseValue(row,
                    QStringLiteral("Admissible values of distance should not exceed 3.5 (in units of the Planet -- "
                                   "Star distance)."),
                    title, 3.5, DistanceFormat);
    } else if (M.StartGeo && v < T.PlanetRadius()) {
        const double r = T.PlanetRadius();
        refuseValue(row,
                    QStringLiteral("Initial distance can not be smaller than the planet's radius ") + fmt(r, "0.0###") +
                        QStringLiteral(" (in units of the planet -- star distance)."),
                    title, r, DistanceFormat);
    } else if (M.StartHelio && v < T.StarRadius()) {
        const double r = T.StarRadius();
        refuseValue(row,
                    QStringLiteral("Initial distance can not be smaller than the star's radius ") + fmt(r, "0.0###") +
                        QStringLiteral(" (in units of the Planet -- Star distance)."),
                    title, r, DistanceFormat);
    } else {
        showRow(row, v, DistanceFormat);
        // While typed, a distance below 0.05 from a body does not move the
        // start; an accepted one does now.
        M.ComputeInitialConditions();
        if (SketchLive) RedrawSketch();
    }
}

void Form_Settings::Form_Activate()
{
    SavedUnitChoice = T.UnitChoice;
    SavedSatelliteUnits = T.SatelliteUnits;
    orr::frames::SettingsWindow::Form_Activate();
    SetUnitOptions();
    // The unit frame may have been left open by the last visit; an example
    // applied since may start elsewhere than close to the planet, where the
    // unit is no choice and its options would mislabel the speed.
    if (!(M.StartGeo && T.UnitChoice)) Frame_Units->hide();
}

void Form_Settings::Command_Cancel_Click()
{
    // The unit label followed a start frame or a unit clicked since; it goes
    // back with them.
    const bool labelFollowed = StartFrame() != SavedStartFrame || T.SatelliteUnits != SavedSatelliteUnits;
    T.UnitChoice = SavedUnitChoice;
    T.SatelliteUnits = SavedSatelliteUnits;
    SetUnitOptions();
    orr::frames::SettingsWindow::Command_Cancel_Click();
    if (labelFollowed) ShowUnitLabel();
}

} // namespace three
