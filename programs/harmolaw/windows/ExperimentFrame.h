// The frame the four experiment windows share: run buttons, speed bar and
// read-outs above a picture with the reference circle; a settings panel over
// the picture with the list of orbits and Ok, Add, Remove and Default; the
// Input and Options menus, the single Help and Close; the scene's colours,
// static drawing and moving heads. Each window adds its entry, its runs and
// its launch preparations.
#pragma once

#include "HARMOLAW_GLB.h"
#include "HScrollBar.h"
#include "Layout.h"
#include "PictureBox.h"
#include "ResizingWindow.h"
#include "RunControl.h"
#include "Runs.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <functional>

namespace harmo {

// The colour slots of an experiment picture.
struct SceneColors {
    QColor SkyColor, TextColor, BrightHeadColor, RefTraceColor, SunColor, ArrowColor, CurveColor;
    QColor SatHeadColor, RefHeadColor, OutlineColor, MarkColor;
    std::array<QColor, 5> TraceColors; // orbit k is traced in TraceColors[k mod 5]
};
enum class SceneKind { CommonSeq, CommonSim, ArbitrarySeq, ArbitrarySim };
SceneColors SceneColorSlots(SceneKind kind, bool darkSky);

// What differs between the four frames.
struct FrameDesign {
    SceneKind Kind;
    QString Caption;
    long PictureTop;        // twips
    long MinWidth;          // twips
    int SlowestMs;          // the speed bar's left end
    bool BackgroundBox;     // the "&Dark" box beside the speed bar
    bool AutoLaunch;        // the "&Autolaunch" item
    bool VelocityItem;      // "Initial &Velocity" in the Input menu
    QString MajorCaption;   // "&Semimajor axis" or "&Major semiaxis"
    bool InputOpensPanel;   // choosing the Input menu's title opens the panel
    long PanelWidth, PanelHeight;
    long ListHeaderTop, ListTop, ListHeight; // on the panel
    std::array<long, 4> ButtonRows;          // Ok, Add, Remove, Default
    QString ListHeader;
    QString AddTip, RemoveTip, DefaultTip;
    long TimeX, TimeY;      // the time read-out
    bool HeaderValues;      // the launched orbit's values under three labels
    bool StarsByHeight;     // star count by the screen's height
};

class ExperimentFrame : public orr::ResizingWindow {
    Q_OBJECT
public:
    ExperimentFrame(HARMOLAW_GLB& module, const FrameDesign& design);
    ~ExperimentFrame() override;

    HARMOLAW_GLB& M;
    const FrameDesign D;
    // Back to the main window (the program shows it); the window unloaded by
    // its close box (the program deletes it later, never inside a handler).
    std::function<void()> ReturnToMain, Unload;
    // The number of the command line that opened this window alone, else 0.
    int CommandLine = 0;

    // ---- Controls ----
    QWidget* Surface;
    QPushButton *Command_Go, *Command_Restart;
    QLabel *Label1, *Label2, *Label3 = nullptr, *Label4;
    orr::HScrollBar* Scroll_Speed;
    QCheckBox* Check_Background = nullptr;
    std::array<QLabel*, 3> Label_Header{};   // the titles over the values
    std::array<QLabel*, 3> Label_Value{};    // the launched orbit's values
    QLabel* Label_time;
    orr::PictureBox* Picture1;
    orr::RunControl* Timer1;
    QFrame* Panel_Settings;
    QLabel* Label5;
    QListWidget* List1;
    QPushButton *Command_Ok, *Command_Add, *Command_Remove, *Command_Default;

    // ---- Menus ----
    QMenu* Mnu_Input;
    QAction *Mnu_veloc = nullptr, *Mnu_major, *Mnu_period, *Mnu_Change;
    QMenu* Mnu_Examples = nullptr;
    QAction *Mnu_Auto = nullptr, *Mnu_Marks, *Mnu_Dark, *Mnu_Stars, *Mnu_Theor, *Mnu_Head, *Mnu_Thick;
    QAction *Menu_Help, *Menu_Close;
    QMenu* Menu_Context;
    QAction *Menu_StartPause, *Menu_Restart, *Menu_Input, *Menu_Help1, *Menu_Close1, *Menu_Exit;

    // ---- State ----
    bool PredictedCurve = true, TimeMarks = true, BrightHead = false, AutoLaunch = false;
    int ThickCurves = 1;
    int InputType = InputVelocity;
    bool NewEntry = true;
    int CurrentOrbit = 1; // 1-based
    Layout L;
    SceneColors C;
    int HeadRadius = 4;
    bool Outlined = true;       // heads with outline circles
    QColor SatHead, RefHead;    // head fills in the current style
    QColor TimeColor = QColor(128, 0, 0);

    // The run of one orbit (sequential launches) and its places.
    PeriodRun Seq;
    Pixel BodyNew, BodyOld, RefNew, RefOld;
    QColor TraceColor;
    // Every orbit at once and their places.
    AllAtOnceRun All;
    std::vector<Pixel> New, Old;

    bool Running() const { return Timer1->Running(); }
    bool PanelShown() const { return !Panel_Settings->isHidden(); }

    // ---- The window's own parts ----
    virtual void Form_Load(int commandLine) = 0;
    virtual void Command_Go_Click() = 0;
    virtual void Command_Restart_Click() = 0;
    virtual void Command_Ok_Click() = 0;
    virtual void AdvanceAnimation() = 0;
    virtual void RedrawScene() = 0;
    virtual void DrawHeads() = 0;
    virtual void AddOrbit() = 0;
    virtual void RemoveOrbit() = 0;
    virtual void LoadDefaultOrbits() = 0;
    virtual int OrbitCount() const = 0;
    virtual void Mnu_Input_Click(int kind) = 0;
    virtual void Mnu_Change_Click();
    // After a change of the sky: the scene again, and the launch prepared.
    virtual void SkyChanged() = 0;
    // The sequential windows' launch of the current orbit from its start
    // (the simultaneous windows launch every orbit at once and have none).
    virtual void PrepareLaunch() {}
    // The current orbit's values under the three titles (the windows that
    // show them).
    virtual void PrintLaunchedValues() {}
    // Whether closing ends the program (the window was opened alone).
    virtual bool EndsProgramOnClose() const { return false; }
    // Whether the close box unloads the window (else it is only hidden).
    virtual bool UnloadsOnCloseBox() const { return true; }

    // ---- Shared handlers ----
    void Timer1_Timer();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Default_Click();
    void List1_Click();
    void EntryEdited();
    void Mnu_Auto_Click();
    void Mnu_Marks_Click();
    void Mnu_Dark_Click();
    void Check_Background_Click();
    void Mnu_Stars_Click();
    void Mnu_Theor_Click();
    void Mnu_Head_Click();
    void Mnu_Thick_Click();
    void Menu_Help_Click();
    void Menu_Close_Click();

    // ---- Shared procedures ----
    void SetColors();
    void SetHeadStyle();
    void DrawStars();
    void DrawSun();
    void DrawReferenceCircle();
    void DrawPolyline(const std::vector<Pixel>& pts, const QColor& c);
    void DrawArrow(Pixel start, double vx, double vy);
    void Disc(Pixel at, int radius, const QColor& fill);
    void HeadAt(Pixel at, const QColor& fill);
    void OutlineAt(Pixel at);
    void PrintTime(double t, const char* pattern);
    void PrintHeaderValues(double first, double second, double third);
    // Sequential launches: the update after each group and the time mark.
    void SeqMoveBodies();
    void SeqTimeMark();
    void SeqHeads(); // both heads (with outlines), exclusive-or
    // One tick of a launch on its own: its steps and time marks, the time
    // shown in `pattern`; true once its period has ended.
    bool SeqTick(const char* pattern);
    // The sequential windows' shared handlers. Restart with the panel closed:
    // while the run is on, the next orbit goes on at once; at rest, the scene
    // is drawn afresh for the first orbit.
    void SeqRestart();
    // Go: with the panel open, the scene is drawn afresh and the run starts;
    // while the run is on, it pauses; otherwise the current orbit is
    // launched, its time shown in timeColor.
    void SeqGo(const QColor& timeColor);
    // Ok: the panel closes and the list starts again from its first orbit,
    // launched at once under Autolaunch.
    void SeqOk();
    // The scene drawn afresh with the current orbit ready to launch, the time
    // shown from its start.
    void SeqRedraw();
    // A period over: the run stops, the reference body moves on to where the
    // period ended, the orbit's body goes back to its start s and both heads
    // are erased (exclusive-or, left on) for the window's own marks.
    void SeqPeriodEnd(const StartState& s);
    // After those marks: the next orbit of the list ready, launched under
    // Autolaunch.
    void SeqNext();
    // All at once: the update after each group and the time mark.
    void AllMoveBodies();
    void AllTimeMark();
    void AllHeads(); // the reference head and every orbit's, exclusive-or
    void SetListRows(const std::vector<std::string>& rows);
    void SetPictureSize();
    void Pause(); // Go, when the run is on
    // The run stops where it is: Go reads "&Go" and the timer rests.
    void StopRun();

protected:
    void SizeBeforeLoad() override;
    void ResizeLoaded() override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A box of the entry: the numeric key filter, Enter ends the entry, and
    // leaving it runs `leave` (after the focus has settled).
    void WatchEntryBox(QLineEdit* box, std::function<void()> leave);
    QLabel* Caption(QWidget* parent, const QString& text, long x, long y, double points = 8.25, bool bold = false);
    // The common start of every window's load.
    void LoadFrame();
    // The window placed and sized by the screen.
    void Place();


private:
    void buildControls();
    void buildPanel();
    void buildMenus();
    std::vector<std::pair<QLineEdit*, std::function<void()>>> boxes_;
};

} // namespace harmo
