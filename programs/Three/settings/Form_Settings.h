// The settings window of Three: the settings window of the double star with a
// planet, laid out for a star, a planet and a satellite, with the choice of
// the unit of the satellite's speed in the planet's frame (Frame_Units) and
// the satellite's distance held off the surface of the body it is given from.
#pragma once

#include "SettingsWindow.h"
#include "THREEL.h"

#include <QGroupBox>
#include <QRadioButton>

namespace three {

// The window's look and its rules where they differ from the double star's.
const orr::frames::SettingsDesign& ThreeSettingsDesign();

class Form_Settings : public orr::frames::SettingsWindow {
    Q_OBJECT
public:
    Form_Settings(THREEL& module, orr::frames::ViewSet& views);

    // Handlers that differ, public so that tests can drive them as the user would.
    void Form_Activate() override;
    void Command_Cancel_Click() override;
    void Option_Click(int planetFrame) override;
    void Text_Change(int row) override;
    void Text_LostFocus(int row) override;
    void Option_Velgeo_Click(bool value);
    void Option_Velhelio_Click(bool value);
    // Focus arriving at a row's box or bar: the velocity row shows the unit
    // frame when the choice is open, the upper five rows hide it.
    void Row_GotFocus(int row);

    QGroupBox* Frame_Units;
    QRadioButton* Option_Velhelio;
    QRadioButton* Option_Velgeo;

    // The unit choice as it was at the last activation, for Cancel.
    bool SavedUnitChoice = false;
    bool SavedSatelliteUnits = true;
    // The unit when the mass box got the focus.
    bool UnitsBeforeMass = false;

    THREEL& T;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Label_Units for the start frame and SatelliteUnits.
    void ShowUnitLabel();
    void SetUnitOptions();
    // The start read again in the unit just chosen.
    void FollowUnit();
};

} // namespace three
