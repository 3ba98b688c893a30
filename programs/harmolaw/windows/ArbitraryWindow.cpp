/*
 * Runs the window for orbits that start at their own pericentres, sequential or simultaneous by
 * the flag given at construction. The settings hold a box and bar for whichever of semimajor axis
 * or period InputType selects, plus a box and bar for eccentricity. Each change fills Entry,
 * derives its pericentre radius and speed, and shows the quantity not entered. Add and Remove edit
 * Orbits, from which the layout, predicted conics and velocity arrows are drawn. The bar handlers
 * call EntryEdited; the lost-focus handlers of the boxes do not.
 */
#include "ArbitraryWindow.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace orr;

namespace harmo {

ArbitraryWindow::ArbitraryWindow(HARMOLAW_GLB& module, const FrameDesign& design, const EntryPlaces& p,
                                 bool simultaneous)
    : ExperimentFrame(module, design), Simultaneous(simultaneous)
{
    // Places are in twips through twRect, and those that differ come from p.
    Label_Input1 = Caption(Panel_Settings, QStringLiteral("Semimajor Axis:"), 240, 360);
    Text_Semiaxis = new QLineEdit(Panel_Settings);
    Text_Semiaxis->setGeometry(twRect(240, 600, 615, 285));
    Text_Semiaxis->setAlignment(Qt::AlignCenter);
    Scroll_Semiaxis = new HScrollBar(Panel_Settings);
    Scroll_Semiaxis->setGeometry(twRect(840, 600, p.BarWidth, 285));
    Scroll_Semiaxis->setSmallChange(30);
    Scroll_Semiaxis->setLargeChange(300);
    Label_Up = Caption(Panel_Settings, QStringLiteral("Period of Revolution:"), p.UpX, p.UpY);
    Label_Up1 = Caption(Panel_Settings, QString(), p.Up1X, p.Up1Y);
    Label_Input2 = Caption(Panel_Settings, QStringLiteral("Eccentricity:"), 240, p.Input2Y);
    Text_Eccs = new QLineEdit(Panel_Settings);
    Text_Eccs->setGeometry(twRect(240, p.EccsY, 615, 285));
    Text_Eccs->setAlignment(Qt::AlignCenter);
    Text_Eccs->setToolTip(QStringLiteral(" Eccentricity of the orbit "));
    Scroll_Eccs = new HScrollBar(Panel_Settings);
    Scroll_Eccs->setGeometry(twRect(840, p.EccsY, p.BarWidth, 285));
    // The eccentricity bar counts ten-thousandths, so 0..8000 is e = 0 to 0.8.
    Scroll_Eccs->setRange(EccBarMin, EccBarMax);
    Scroll_Eccs->setSmallChange(10);
    Scroll_Eccs->setLargeChange(100);
    Label_Left = Caption(Panel_Settings, QStringLiteral("Init. Radius:"), p.LeftX, p.LeftY);
    Label_Left1 = Caption(Panel_Settings, QString(), p.LeftX, p.Left1Y);
    Label_Right = Caption(Panel_Settings, QStringLiteral("Init. Velocity:"), p.RightX, p.RightY);
    Label_Right1 = Caption(Panel_Settings, QString(), p.RightX, p.Right1Y);
    // The three value labels get one fixed size instead of fitting their empty text.
    for (QLabel* l : {Label_Up1, Label_Left1, Label_Right1}) l->resize(tw(900), tw(255));

    Scroll_Semiaxis->onChange = [this] { Scroll_Semiaxis_Change(); };
    // Scrolling and changing run the same handler, so the box follows the thumb.
    Scroll_Semiaxis->onScroll = Scroll_Semiaxis->onChange;
    Scroll_Eccs->onChange = [this] { Scroll_Eccs_Change(); };
    Scroll_Eccs->onScroll = Scroll_Eccs->onChange;
    WatchEntryBox(Text_Semiaxis, [this] { Text_Semiaxis_LostFocus(); });
    WatchEntryBox(Text_Eccs, [this] { Text_Eccs_LostFocus(); });
    // The window starts in semiaxis mode.
    InputType = InputSemiaxis;
}

void ArbitraryWindow::Derive()
{
    // This is the relation of PericentreFromSemiaxis, and a must already be set by the caller.
    // Example: a = 2 and e = 0.6 give r0 = 0.8 and v0 = sqrt(2) ≈ 1.414.
    const double e = Entry.e;
    Entry.r0 = Entry.a * (1 - e);
    Entry.v0 = std::sqrt((1 + e) / Entry.r0);
}

void ArbitraryWindow::ShowLabels()
{
    // This label shows whichever of a and T is not being entered.
    Label_Up1->setText(QString::fromStdString(Format(InputType == InputPeriod ? Entry.a : Entry.T, "#0.000")));
    Label_Left1->setText(QString::fromStdString(Format(Entry.r0, "#0.000")));
    Label_Right1->setText(QString::fromStdString(Format(Entry.v0, "#0.000")));
}

void ArbitraryWindow::SetUpEntry()
{
    // Unchecking the semiaxis item lets Mnu_Input_Click pass its isChecked test and reset the
    // captions and the bar.
    Mnu_major->setChecked(false);
    Entry = PericentreFromSemiaxis(4, 0);
    Mnu_Input_Click(InputSemiaxis);
    Scroll_Semiaxis_Change(); // the entry from the bar, also when it stood there
    // The box text is taken from the eccentricity bar's position.
    Text_Eccs->setText(QString::fromStdString(Format(Scroll_Eccs->Value() / 10000.0, "0.0##")));
    ShowLabels();
}

void ArbitraryWindow::DefaultEntry()
{
    // The entry of the default set shown where it is entered, so that what
    // Add adds is what the boxes show.
    Entry = PericentreFromSemiaxis(3, 0);
    // The bar moves to the default's place: a = 3 is 9000 on the semiaxis bar, and T = sqrt(27) ≈
    // 5.196 is 5196 on the period bar. If the bar already stands there, the handler is called
    // directly so that Entry is still rebuilt from the bar.
    const ArbitraryBar bar = ArbitraryBarFor(InputType);
    Scroll_Eccs->setValue(0);
    const int at = nearest(Entry.Key(InputType) * bar.Divisor);
    if (Scroll_Semiaxis->Value() == at) Scroll_Semiaxis_Change();
    else Scroll_Semiaxis->setValue(at);
    Text_Eccs->setText(QString::fromStdString(Format(Entry.e, "0.0##")));
}

void ArbitraryWindow::Mnu_Input_Click(int kind)
{
    QAction* item = kind == InputPeriod ? Mnu_period : Mnu_major;
    // Only a change of kind rebuilds the captions and the bar, while Mnu_Change_Click runs either
    // way.
    if (!item->isChecked()) {
        Mnu_major->setChecked(kind == InputSemiaxis);
        Mnu_period->setChecked(kind == InputPeriod);
        Label_Input1->setText(kind == InputPeriod ? QStringLiteral("Period of Revolution:") : QStringLiteral("Semimajor Axis:"));
        Label_Input1->adjustSize();
        Label_Up->setText(kind == InputPeriod ? QStringLiteral("Semimajor Axis:") : QStringLiteral("Period of Revolution:"));
        Label_Up->adjustSize();
        InputType = kind;
        const ArbitraryBar bar = ArbitraryBarFor(kind);
        Scroll_Semiaxis->setMax(bar.Max);
        Scroll_Semiaxis->setMin(bar.Min);
        // The start 12000 is a = 4 on the semiaxis bar, and 5000 is T = 5 on the period bar.
        if (Scroll_Semiaxis->Value() == bar.Start) Scroll_Semiaxis_Change();
        else Scroll_Semiaxis->setValue(bar.Start);
    }
    Mnu_Change_Click();
}

void ArbitraryWindow::Scroll_Semiaxis_Change()
{
    const ArbitraryBar bar = ArbitraryBarFor(InputType);
    // Entry takes the value as the text shows it. For example, position 10001 on the semiaxis bar
    // is 3.333667, shown as "3.334" and read back as 3.334.
    const std::string text = Format(Scroll_Semiaxis->Value() / bar.Divisor, "0.0##");
    Text_Semiaxis->setText(QString::fromStdString(text));
    double x = Scroll_Semiaxis->Value() / bar.Divisor;
    ReadBoxNumber(text, x); // the value as written
    // Both a and T are set before Derive, which needs a.
    if (InputType == InputPeriod) {
        Entry.T = x;
        Entry.a = SemiaxisOfPeriod(x);
    } else {
        Entry.a = x;
        Entry.T = PeriodOfSemiaxis(x);
    }
    Derive();
    ShowLabels();
    EntryEdited();
}

void ArbitraryWindow::Scroll_Eccs_Change()
{
    const std::string text = Format(Scroll_Eccs->Value() / 10000.0, "0.0##");
    Text_Eccs->setText(QString::fromStdString(text));
    double e = Scroll_Eccs->Value() / 10000.0;
    ReadBoxNumber(text, e);
    Entry.e = e;
    Derive();
    ShowLabels();
    EntryEdited();
}

void ArbitraryWindow::Text_Semiaxis_LostFocus()
{
    double typed = 0;
    // BoxPattern gives the pattern for rewriting the current value.
    if (!ReadBoxNumber(Text_Semiaxis->text().toStdString(), typed)) {
        // Empty, or no number (a lone separator): the current value again.
        Text_Semiaxis->setText(QString::fromStdString(Format(Entry.Key(InputType), BoxPattern())));
        return;
    }
    const RangeRule& r = ArbitraryRange(InputType);
    const int side = RangeSide(r, typed);
    // Out of range, the bar goes to its end, the value becomes the bound in the rule's pattern,
    // and focus stays in the box. For example, a typed 9 becomes 8 with the bar at 24000. Entry is
    // set from that bound below, after anything the bar's handler did.
    if (side != 0) {
        MsgBox(QString::fromStdString(LocaleDecimals(r.Message)), vbExclamation, QString::fromStdString(r.Title));
        const ArbitraryBar bar = ArbitraryBarFor(InputType);
        Scroll_Semiaxis->setValue(side > 0 ? bar.Max : bar.Min);
        typed = side > 0 ? r.High : r.Low;
        Text_Semiaxis->setText(QString::fromStdString(Format(typed, side > 0 ? r.HighPattern : r.LowPattern)));
        Text_Semiaxis->setFocus();
    } else if (Simultaneous) {
        Text_Semiaxis->setText(QString::fromStdString(Format(typed, "0.0#####")));
    }
    if (InputType == InputPeriod) {
        Entry.T = typed;
        Entry.a = SemiaxisOfPeriod(typed);
    } else {
        Entry.a = typed;
        Entry.T = PeriodOfSemiaxis(typed);
    }
    Derive();
    ShowLabels();
}

void ArbitraryWindow::Text_Eccs_LostFocus()
{
    double typed = 0;
    if (!ReadBoxNumber(Text_Eccs->text().toStdString(), typed)) {
        if (Simultaneous) {
            Text_Eccs->setText(QString::fromStdString(Format(Entry.e, EccsPattern())));
            return;
        }
        typed = 0; // the sequential window takes an emptied box as a circle
    }
    const RangeRule& r = EccentricityRange();
    // Above 0.80 the value is held at 0.80 with the bar at 8000, and focus stays in the box.
    if (typed > r.High) {
        MsgBox(QString::fromStdString(LocaleDecimals(r.Message)), vbExclamation, QString::fromStdString(r.Title));
        Scroll_Eccs->setValue(EccBarMax);
        typed = r.High;
        Text_Eccs->setFocus();
    }
    Entry.e = typed;
    // The box is rewritten in every case that reaches this point, so accepted text shows in
    // EccsPattern.
    Text_Eccs->setText(QString::fromStdString(Format(typed, EccsPattern())));
    Derive();
    ShowLabels();
}

void ArbitraryWindow::ShowRows(const char* semiaxisPattern)
{
    std::vector<std::string> rows;
    for (const PericentreOrbit& o : Orbits.Orbits()) rows.push_back(ArbitraryRow(o, semiaxisPattern));
    SetListRows(rows);
}

void ArbitraryWindow::AddOrbit()
{
    // The orbit is inserted after equal keys. The bars then move to the entry's place, clamped to
    // their ends.
    Orbits.Add(Entry, InputType);
    const ArbitraryBar bar = ArbitraryBarFor(InputType);
    Scroll_Semiaxis->setValue(std::clamp(nearest(Entry.Key(InputType) * bar.Divisor), bar.Min, bar.Max));
    Scroll_Eccs->setValue(std::clamp(nearest(Entry.e * 10000), EccBarMin, EccBarMax));
    // The rows are rebuilt from the list, so the new orbit appears at its sorted index.
    ShowRows("#0.000");
}

void ArbitraryWindow::RemoveOrbit()
{
    const QListWidgetItem* item = List1->currentItem();
    // With no selected row the index is -1, which Remove refuses.
    const int row = item && item->isSelected() ? List1->currentRow() : -1;
    const int oldCount = Orbits.Count();
    if (!Orbits.Remove(row)) return;
    // The widget row is taken and freed only after the list agreed to the removal.
    delete List1->takeItem(row);
    // When CurrentOrbit pointed at the old count or lies beyond the new one, it restarts at 1. For
    // example, with 4 orbits and CurrentOrbit 4, a removal sets it to 1.
    if (CurrentOrbit == oldCount || CurrentOrbit > Orbits.Count()) CurrentOrbit = 1;
}

void ArbitraryWindow::ComputeLayout()
{
    const int W = int(Picture1->ScaleWidth()), H = int(Picture1->ScaleHeight());
    // The scale comes from the extents of every listed orbit, so the layout depends on the list's
    // contents.
    L = ArbitraryLayout(W, H, IsPortrait(W, H), ListExtents(Orbits.Orbits()),
                        Simultaneous ? ArbitraryKind::Simultaneous : ArbitraryKind::Sequential);
}

void ArbitraryWindow::PredictedCurves()
{
    Hourglass(true);
    DrawReferenceCircle();
    // One conic is drawn for each listed orbit over the reference circle, between the two
    // hourglass calls.
    for (const PericentreOrbit& o : Orbits.Orbits()) DrawPolyline(PericentreConic(L, o), C.CurveColor);
    Hourglass(false);
}

// The reference body starts at the top in portrait and at the left in landscape, the places of
// ReferencePlace at ReferenceStart's angles.
Pixel ArbitraryWindow::ReferenceStartPlace() const { return L.Portrait ? L.At(0, 1) : L.At(-1, 0); }

void ArbitraryWindow::ReferenceArrow()
{
    // The circular speed 1 is tangent there, with direction (1, 0) at the top and (0, 1) at the
    // left.
    DrawArrow(ReferenceStartPlace(), L.Portrait ? 1 : 0, L.Portrait ? 0 : 1);
}

void ArbitraryWindow::ArrowFor(const PericentreOrbit& o, Pixel at)
{
    // The velocity is taken from the pericentre start state in the window's orientation.
    const StartState s = PericentreStart(L.Portrait, o.r0, o.v0);
    DrawArrow(at, s.vx, s.vy);
}

void ArbitraryWindow::ResizeLoaded()
{
    // The run is paused before resizing. A minimized window keeps its size and stays paused.
    const bool wasRunning = Running();
    Pause();
    if (!isMinimized()) {
        SetPictureSize();
        // The sequential window runs on; the simultaneous one stays paused.
        if (wasRunning && !Simultaneous) Command_Go_Click();
    }
}

} // namespace harmo
