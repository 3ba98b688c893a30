/*
 * Drives the common-point windows' settings panel: one entry orbit is set with the bar or typed in
 * the box, checked against range rules, and added to or removed from the list of orbits that the
 * run draws. The bar and the box meet in Entry: Scroll_Velocity_Change builds it from the bar,
 * Text_Velocity_LostFocus from the typed text, and ShowDerived shows the two quantities not typed.
 * In the sequential window the bar always holds velocity and only the box follows the input kind;
 * in the simultaneous window the bar is swapped for each kind. keepEntry_ lets the box move the
 * bar without the bar's handler replacing the typed entry.
 */
#include "CommonPointWindow.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "System.h"

#include <algorithm>
#include "Twips.h"

using namespace orr;

namespace harmo {

CommonPointWindow::CommonPointWindow(HARMOLAW_GLB& module, const FrameDesign& design, bool simultaneous)
    : ExperimentFrame(module, design), Simultaneous(simultaneous)
{
    // Positions and sizes are in twips, turned into pixels by tw and twRect; the label's text is
    // set later by ShowInputLabels.
    Label_Input = Caption(Panel_Settings, QString(), 240, 360);
    Text_Velocity = new QLineEdit(Panel_Settings);
    Text_Velocity->setGeometry(twRect(240, 600, 615, 285));
    Text_Velocity->setAlignment(Qt::AlignCenter);
    Scroll_Velocity = new HScrollBar(Panel_Settings);
    Scroll_Velocity->setGeometry(twRect(840, 600, 1335, 285));
    Scroll_Velocity->setSmallChange(10);
    Scroll_Velocity->setLargeChange(100);
    Label_Left = Caption(Panel_Settings, QString(), 2400, 360);
    Label_Left1 = Caption(Panel_Settings, QString(), 2400, 630);
    Label_Right = Caption(Panel_Settings, QString(), 3360, 360);
    Label_Right1 = Caption(Panel_Settings, QString(), 3360, 630);
    for (QLabel* l : {Label_Left1, Label_Right1}) l->resize(tw(900), tw(255));
    // Both moving and releasing the bar rebuild the entry, so the box follows the thumb while it
    // is dragged.
    Scroll_Velocity->onChange = [this] { Scroll_Velocity_Change(); };
    Scroll_Velocity->onScroll = [this] { Scroll_Velocity_Change(); };
    WatchEntryBox(Text_Velocity, [this] { Text_Velocity_LostFocus(); });
    // The sequential bar serves until SetUpEntry picks the bar for the window's mode.
    bar_ = CommonSeqBar();
}

const CommonBar& CommonPointWindow::Bar() const { return bar_; }

void CommonPointWindow::ShowInputLabels()
{
    static const char* input[3] = {"Initial Velocity:", "Semimajor Axis:", "Period of Revolution:"};
    static const char* left[3] = {"Semiaxis:", "Velocity:", "Semiaxis:"};
    static const char* right[3] = {"Period:", "Period:", "Velocity:"};
    // InputType + 1 indexes the three tables, which are ordered velocity, semimajor axis, period;
    // the side labels name the two quantities not typed, in the same order ShowDerived fills them.
    const int i = InputType + 1;
    Label_Input->setText(QString::fromLatin1(input[i]));
    Label_Input->adjustSize();
    Label_Left->setText(QString::fromLatin1(left[i]));
    Label_Left->adjustSize();
    Label_Right->setText(QString::fromLatin1(right[i]));
    Label_Right->adjustSize();
}

void CommonPointWindow::ShowDerived()
{
    // Velocity typed gives left a and right T; semiaxis typed gives left v and right T; period
    // typed gives left a and right v.
    const double left = InputType == InputSemiaxis ? Entry.v : Entry.a;
    const double right = InputType == InputPeriod ? Entry.v : Entry.T;
    Label_Left1->setText(QString::fromStdString(Format(left, "#0.000")));
    Label_Right1->setText(QString::fromStdString(Format(right, "#0.000")));
}

void CommonPointWindow::SetUpEntry()
{
    InputType = InputVelocity;
    if (Mnu_veloc) Mnu_veloc->setChecked(true);
    Mnu_major->setChecked(false);
    Mnu_period->setChecked(false);
    ShowInputLabels();
    bar_ = Simultaneous ? CommonSimBar(InputVelocity) : CommonSeqBar();
    Scroll_Velocity->setRange(bar_.Min, bar_.Max);
    Scroll_Velocity->setValue(bar_.Start);
    Scroll_Velocity_Change(); // the entry from the bar, also when it stood there
}

void CommonPointWindow::Mnu_Input_Click(int kind)
{
    QAction* item = kind == InputVelocity ? Mnu_veloc : kind == InputSemiaxis ? Mnu_major : Mnu_period;
    // The triggered handler has undone Qt's own toggle, so isChecked is the mark from before the
    // click: choosing the kind already marked changes nothing here but still opens the panel
    // below.
    if (item && !item->isChecked()) {
        if (Mnu_veloc) Mnu_veloc->setChecked(kind == InputVelocity);
        Mnu_major->setChecked(kind == InputSemiaxis);
        Mnu_period->setChecked(kind == InputPeriod);
        InputType = kind;
        ShowInputLabels();
        if (Simultaneous) {
            bar_ = CommonSimBar(kind);
            // Each kind has its own bar range, scale and start; the sequential bar stays on
            // velocity whatever kind is chosen.
            Scroll_Velocity->setMax(bar_.Max);
            Scroll_Velocity->setMin(bar_.Min);
            Scroll_Velocity->setValue(bar_.Start);
            Scroll_Velocity_Change();
        }
        ShowDerived();
    }
    Mnu_Change_Click();
}

void CommonPointWindow::Mnu_Change_Click()
{
    ExperimentFrame::Mnu_Change_Click();
    if (!Simultaneous) {
        // The sequential box is refreshed from the entry in the current kind, since a menu switch
        // there changes only the labels.
        Text_Velocity->setText(QString::fromStdString(Format(Entry.Key(InputType), "0.0##")));
        ShowDerived();
    }
}

void CommonPointWindow::Scroll_Velocity_Change()
{
    // Kept so that a bar move made by Text_Velocity_LostFocus, with keepEntry_ set, leaves the
    // typed entry in place.
    const CommonOrbit kept = Entry;
    const int value = Scroll_Velocity->Value();
    if (Simultaneous) {
        // The quantity as written in the box, read back.
        const std::string text = Format(value / bar_.Divisor, "0.0##");
        Text_Velocity->setText(QString::fromStdString(text));
        // Building the entry from the text read back makes Entry agree with the rounded digits
        // shown rather than with the raw bar value.
        double read = value / bar_.Divisor;
        ReadBoxNumber(text, read);
        Entry = CommonFrom(InputType, read);
    } else {
        // Divisor turns the integer bar into a velocity; at load the bar stands at 25400, giving v
        // = 1.27.
        Entry = CommonFromVelocity(value / bar_.Divisor);
        Text_Velocity->setText(QString::fromStdString(Format(Entry.Key(InputType), "0.0##")));
    }
    ShowDerived();
    EntryEdited();
    if (keepEntry_) Entry = kept;
}

void CommonPointWindow::Text_Velocity_LostFocus()
{
    double typed = 0;
    if (!ReadBoxNumber(Text_Velocity->text().toStdString(), typed)) {
        // Empty, or no number (a lone separator): the current value again.
        const char* pattern = Simultaneous                     ? "0.0#####"
                              : InputType == InputSemiaxis ? "0.0#####"
                                                           : "0.0######";
        Text_Velocity->setText(QString::fromStdString(Format(Entry.Key(InputType), pattern)));
        return;
    }
    const RangeRule& r = Simultaneous ? CommonSimRange(InputType) : CommonSeqRange(InputType);
    // RangeSide is negative below the rule's low bound, positive above its high bound, and zero
    // inside.
    const int side = RangeSide(r, typed);
    if (side != 0) {
        MsgBox(QString::fromStdString(LocaleDecimals(r.Message)), vbExclamation, QString::fromStdString(r.Title));
        // The bar goes to its end on the side that was crossed, and the box shows the bound in the
        // rule's own pattern.
        const int end = side < 0 ? bar_.Min : bar_.Max;
        Scroll_Velocity->setValue(end);
        // The sequential window follows its bar's end; the simultaneous one
        // takes the bound itself.
        Entry = Simultaneous ? CommonFrom(InputType, side < 0 ? r.Low : r.High) : CommonFromVelocity(end / bar_.Divisor);
        ShowDerived();
        Text_Velocity->setText(
            QString::fromStdString(side < 0 ? Format(r.Low, r.LowPattern) : Format(r.High, r.HighPattern)));
        // Focus goes back to the box so the value can be corrected at once.
        Text_Velocity->setFocus();
        return;
    }
    Entry = CommonFrom(InputType, typed);
    if (!Simultaneous) {
        keepEntry_ = true;
        // The sequential bar holds velocity at 20000 steps per unit, so v = 1.27 sets 25400,
        // clamped to the bar's ends; keepEntry_ stops the handler this triggers from replacing the
        // typed entry with the bar's rounded one.
        Scroll_Velocity->setValue(std::clamp(nearest(Entry.v * 20000), bar_.Min, bar_.Max));
        keepEntry_ = false;
    }
    ShowDerived();
    // A typed semimajor axis blanks the launched orbit's period in the header
    // until the next launch or redraw writes it again.
    if (!Simultaneous && InputType == InputSemiaxis && Label_Value[2]) Label_Value[2]->clear();
}

void CommonPointWindow::ShowRows(const char* periodPattern)
{
    std::vector<std::string> rows;
    // Rows follow the list's own order.
    for (const CommonOrbit& o : Orbits.Orbits()) rows.push_back(CommonRow(o, periodPattern));
    SetListRows(rows);
}

void CommonPointWindow::AddOrbit()
{
    // Add takes the input kind, by which the list is ordered.
    Orbits.Add(Entry, InputType);
    ShowRows();
    if (Simultaneous) {
        const double value = Entry.Key(InputType);
        // The simultaneous bar moves to the added value; its handler marks the entry as edited,
        // which Command_Add_Click undoes right after.
        Scroll_Velocity->setValue(std::clamp(nearest(value * bar_.Divisor), bar_.Min, bar_.Max));
    }
}

void CommonPointWindow::RemoveOrbit()
{
    // Nothing is removed without a selected row.
    const QListWidgetItem* item = List1->currentItem();
    // The row is -1 when no row is selected, and Remove then returns false.
    const int row = item && item->isSelected() ? List1->currentRow() : -1;
    const int oldCount = Orbits.Count();
    if (!Orbits.Remove(row)) return;
    delete List1->takeItem(row);
    // In the sequential window, removing any row while the last orbit is current starts again at
    // the first: with 3 orbits and current 3, removing row 0 gives 1. Otherwise only a current
    // number past the new count falls back to 1.
    if (!Simultaneous && CurrentOrbit == oldCount) CurrentOrbit = 1;
    if (CurrentOrbit > Orbits.Count()) CurrentOrbit = 1;
}

void CommonPointWindow::ComputeLayout()
{
    const int W = int(Picture1->ScaleWidth()), H = int(Picture1->ScaleHeight());
    const auto& o = Orbits.Orbits();
    // The layout's scale comes from the velocities of the first and last orbits in list order, so
    // the list holds at least one orbit whenever this runs.
    L = CommonLayout(W, H, IsPortrait(W, H), o.front().v, o.back().v);
    Command_Go->setText(QStringLiteral("&Start"));
}

void CommonPointWindow::PredictedCurves()
{
    // The hourglass spans drawing the reference circle and one conic for each orbit.
    Hourglass(true);
    DrawReferenceCircle();
    for (const CommonOrbit& o : Orbits.Orbits()) DrawPolyline(CommonConic(L, o.v), C.CurveColor);
    Hourglass(false);
}

} // namespace harmo
