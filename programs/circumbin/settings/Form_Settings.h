// The settings window of circumbin: the mass ratio, the stars' velocity, the
// planet's start and the stars' radii in eight numeric fields with bars, the
// frame in which the start is given, the view windows to open, the options,
// and OK, which turns the values into a run.
#pragma once

#include "CIRCUMBIN1.h"
#include "ConfigurationSketch.h"
#include "HScrollBar.h"
#include "PictureBox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

namespace circumbin {

class ViewSet;

// The eight rows, in the order of the window.
enum SettingsRow { RowMass, RowVelpl, RowDistance, RowAngle, RowVelsat, RowAngvel, RowStarRadius, RowPlanetRadius, RowCount };

class Form_Settings : public QMainWindow {
    Q_OBJECT
public:
    Form_Settings(Circumbin1& module, ViewSet& views);

    // Handlers, public so that the program, the example library and tests can
    // drive them as the user would.
    void Form_Load();
    void Form_Activate();
    void hook(); // the focus hook: brings the fields up to date, presses OK once after start-up or an example
    void Command_Ok_Click();
    void Command_Cancel_Click();
    void Option_Click(int planetFrame);
    void ReadFrameOption();
    void ReadViewChecks();
    void SyncViewChecks();
    void Text_Change(int row);
    void Text_LostFocus(int row);
    void Mnu_Dark_Click();
    void Mnu_TimeMarks_Click(int k);
    void RedrawSketch();

    // The value in a row's variable.
    double& variable(int row);

    // Controls.
    orr::PictureBox* Pic_Settings;
    QLabel* Label12;
    QLabel* Label6;
    QCheckBox* Check_Center;
    QCheckBox* Check_Geo;
    QCheckBox* Check_Helio;
    QPushButton* Command_Ok;
    QPushButton* Command_Cancel;
    QLabel* Label1;
    QGroupBox* Frame3D1;
    QRadioButton* Option_Center;
    QRadioButton* Option_Geo;
    QRadioButton* Option_Helio;
    QLabel* Label_Distance;
    QLabel* Label_Units;
    QLabel* Captions[RowCount];
    QLabel* Units[RowCount];
    QLineEdit* Text[RowCount];
    orr::HScrollBar* Scroll[RowCount];
    QAction* Mnu_Dark;
    QAction* Mnu_Stars;
    QAction* Mnu_Head;
    QAction* Mnu_Oscul;
    QAction* Mnu_Traces;
    QAction* Mnu_Thick;
    QAction* Mnu_Sounds;

    // Form variables.
    int SketchWidth = 0, SketchHeight = 0;
    bool SketchLive = false;
    double SavedParameters[RowCount] = {};
    int HelpContextID = 88;

    // Hosts.
    std::function<void()> ShowExamples;
    std::function<void()> ExitProgram;

    Circumbin1& M;
    ViewSet& Views;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    // Sets a row's bar from a value (limited to the bar's range), lets the
    // bar write the box, then writes the box in `format` and puts the exact
    // value back into the variable.
    void showRow(int row, double value, const std::string& format);
    void setBar(int row, double value);
    double boxValue(int row) const;
    void paintSettingsBackground();
    bool keyAllowed(int row, QChar key) const;
};

} // namespace circumbin
