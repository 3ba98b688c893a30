// The main window's entry: the box holds the velocity, the semimajor axis or
// the period (the Input menu chooses), the bar always moves in velocity, and
// the header shows the other two quantities. A changed entry takes effect at
// the next reset.
#include "FormM.h"

#include "Dialogs.h"
#include "Numbers.h"

using namespace orr;

namespace harmo {

void FormM::ShowEntry(int kind, const char* velocityPattern, const char* semiaxisPattern, const char* periodPattern)
{
    const char* pattern = kind == InputVelocity ? velocityPattern : kind == InputSemiaxis ? semiaxisPattern : periodPattern;
    Text_Velocity->setText(QString::fromStdString(Format(EnteredValue(Entry, kind), pattern)));
}

void FormM::Mnu_Input_Click(int kind)
{
    QAction* item = kind == InputVelocity ? Mnu_Velocity : kind == InputSemiaxis ? Mnu_Semiaxis : Mnu_Period;
    if (item->isChecked()) return;
    Mnu_Velocity->setChecked(kind == InputVelocity);
    Mnu_Semiaxis->setChecked(kind == InputSemiaxis);
    Mnu_Period->setChecked(kind == InputPeriod);
    PaintHeader(kind);
    ShowEntry(kind, "#0.0##", "#0.0##", "#0.0##");
    TextColor = RGB(255, 0, 0);
    InputType = kind;
}

void FormM::Scroll_Velocity_Change()
{
    const MainEntry kept = Entry;
    Entry = MainEntryFromBar(Scroll_Velocity->Value());
    TextColor = Qt::black;
    ShowEntry(InputType, "0.0##", "0.0##", "#0.0##");
    PaintHeader(InputType);
    if (keepEntry_) Entry = kept;
}

void FormM::Text_Velocity_Change() { EntryChanged = true; }

void FormM::Text_Velocity_LostFocus()
{
    double typed = 0;
    if (!ReadBoxNumber(Text_Velocity->text().toStdString(), typed)) {
        // Empty, or no number at all (a lone separator): the current value again.
        ShowEntry(InputType, "0.0######", "0.0#####", "0.0######");
        return;
    }
    const int side = MainRangeSide(InputType, typed);
    if (side != 0) {
        const RangeRule& r = MainRange(InputType);
        MsgBox(QString::fromStdString(LocaleDecimals(r.Message)), vbExclamation, QString::fromStdString(r.Title));
        const int end = side < 0 ? MainBarMin : MainBarMax;
        Scroll_Velocity->setValue(end);
        Entry = MainEntryFromBar(end); // also when the bar already stood there
        PaintHeader(InputType);
        Text_Velocity->setText(QString::fromStdString(
            side < 0 ? Format(r.Low, r.LowPattern) : Format(r.High, r.HighPattern)));
        Text_Velocity->setFocus();
        return;
    }
    TextColor = Qt::black;
    Entry = InputType == InputVelocity ? MainEntryFromVelocity(typed)
            : InputType == InputSemiaxis ? MainEntryFromSemiaxis(float(typed))
                                         : MainEntryFromPeriod(typed);
    keepEntry_ = true;
    Scroll_Velocity->setValue(MainBarFor(Entry));
    keepEntry_ = false;
    PaintHeader(InputType);
    ShowEntry(InputType, "0.0######", "0.0######", "#0.0######");
    TextColor = RGB(255, 0, 0);
}

} // namespace harmo
