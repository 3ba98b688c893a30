// The settings window of the programs on the restricted-motion module (each
// program gives its design): the mass ratio, the stars' velocity, the
// planet's start and the stars' radii in eight numeric fields with bars, the
// frame in which the start is given, the view windows to open, the options,
// and OK, which turns the values into a run.
#pragma once

#include "FramesModule.h"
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
#include <utility>
#include <vector>

namespace orr::frames {

class ViewSet;

// The eight rows, in the order of the window.
enum SettingsRow { RowMass, RowVelpl, RowDistance, RowAngle, RowVelsat, RowAngvel, RowStarRadius, RowPlanetRadius, RowCount };

// One parameter row: caption and unit label, tool tip, the bar's range, the
// factor from value to bar, the pattern the bar writes into the box, whether
// the value may be negative, and the row's top in twips.
struct SettingsRowDesign {
    const char* caption; // empty: the row's label is set by the start frame
    const char* unit;
    const char* tooltip;
    int barMin, barMax;
    double factor;
    const char* barFormat;
    bool isSigned;
    int top;
};

// A control's caption and its top in twips.
struct PlacedText {
    QString text;
    int top = 0;
};

// Items of the Options menu.
enum class SettingsOption { Dark, Stars, Head, Oscul, Traces, Thick, Sounds, MarksFlag, MarksCounts };

struct SettingsOptionItem {
    SettingsOption which;
    const char* caption;
    bool checked; // the check mark at start
};

// What the settings window of one program looks like and the few rules in
// which the programs built on this window differ. Each program gives one.
struct SettingsDesign {
    QString caption;
    int left = 0, top = 0, width = 0, height = 0; // twips
    int helpContext = 0;
    SettingsRowDesign rows[RowCount];
    PlacedText checkCenter, checkGeo, checkHelio;
    QString frameCaption;
    PlacedText optionCenter, optionGeo, optionHelio;
    QString okToolTip;
    // Label_Distance by start-frame code (StartFrameGeo, StartFrameHelio,
    // StartFrameCenter).
    QString distanceLabels[3];
    // Label_Units at load; empty leaves the label's own text.
    QString loadUnitsText;
    // The refusal of the star's radius.
    QString starRadiusRefusal;
    // Patterns of the distance and velocity boxes after a start frame was
    // chosen, and in the focus hook (which also shows an applied example).
    const char* optionDistanceFormat = "#0.0#####";
    const char* optionVelocityFormat = "#0.0#####";
    const char* hookDistanceFormat = "#0.0########";
    const char* hookVelocityFormat = "#0.0########";
    // A distance above 3 typed into the box turns the pre-run off.
    bool distanceSetsAutoRegion = true;
    // OK hides this window before every two-pane window, not only before
    // the one of both stars' frames.
    bool hideBeforeTwoPaneWindows = false;
    // Only the user closes the window (and so ends the program); any other
    // close is refused.
    bool onlyUserCloses = false;
    // The refusal of a start frame whose body the test body starts in.
    QString startAtBodyMessage;
    std::vector<SettingsOptionItem> options;
    // Help items (caption, topic) of the "&Help" menu; with helpIsItem the
    // menu title itself is the one item and opens helpItemTopic.
    std::vector<std::pair<QString, int>> helpItems;
    bool helpIsItem = false;
    int helpItemTopic = 100;
    SketchStyle sketchStyle;
};

class SettingsWindow : public QMainWindow {
    Q_OBJECT
public:
    // Each program gives its own design.
    SettingsWindow(RestrictedModule& module, ViewSet& views, const SettingsDesign& design);

    // Handlers, public so that the program, the example library and tests can
    // drive them as the user would.
    void Form_Load();
    virtual void Form_Activate();
    void hook(); // the focus hook: brings the fields up to date, presses OK once after start-up or an example
    void Command_Ok_Click();
    virtual void Command_Cancel_Click();
    virtual void Option_Click(int planetFrame);
    void ReadFrameOption();
    void ReadViewChecks();
    void SyncViewChecks();
    // The option of the start-frame flag ticked, and its distance label.
    void SyncFrameOption();
    // The code of the start frame the flags name.
    int StartFrame() const;
    virtual void Text_Change(int row);
    virtual void Text_LostFocus(int row);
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
    QAction* Mnu_Dark = nullptr;
    QAction* Mnu_Stars = nullptr;
    QAction* Mnu_Head = nullptr;
    QAction* Mnu_Oscul = nullptr;
    QAction* Mnu_Traces = nullptr;
    QAction* Mnu_Thick = nullptr;
    QAction* Mnu_Sounds = nullptr;
    QAction* Mnu_Marks = nullptr; // the time marks as one flag (where the program has it)

    // Form variables.
    int SketchWidth = 0, SketchHeight = 0;
    bool SketchLive = false;
    double SavedParameters[RowCount] = {};
    // The start frame at the last activation, which Cancel puts back too.
    int SavedStartFrame = StartFrameGeo;
    int HelpContextID = 0;

    // Hosts.
    std::function<void()> ShowExamples;
    std::function<void()> ExitProgram;

    RestrictedModule& M;
    ViewSet& Views;
    const SettingsDesign& D;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Sets a row's bar from a value (limited to the bar's range), lets the
    // bar write the box, then writes the box in `format` and puts the exact
    // value back into the variable.
    virtual void showRow(int row, double value, const std::string& format);
    void setBar(int row, double value);
    double boxValue(int row) const;
    // The value a box holds on leaving it: the variable's exact value while
    // the box still shows the rounded text the program wrote into it, else
    // the text as typed.
    double enteredValue(int row);
    // A refused value: the message (warning icon, the quantity as title),
    // the row shows `value` in `format`, the start follows, and the focus
    // goes back to the box.
    void refuseValue(int row, const QString& message, const QString& title, double value, const char* format);

private:
    void buildControls();
    void buildMenus();
    void paintSettingsBackground();
    // The text showRow last wrote into each box.
    QString shownText_[RowCount];
};

} // namespace orr::frames
