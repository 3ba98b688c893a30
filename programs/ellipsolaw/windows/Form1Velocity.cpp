// The orbit-type list and the initial-velocity field: the bar's range and
// the text of each type, the key filter, and the leave check that reports a
// value outside the type's range and puts the nearer bound in its place.
#include "Form1.h"

#include "Dialogs.h"
#include "LocaleText.h"
#include "NumericField.h"
#include "Numbers.h"

#include <QKeyEvent>
#include <cmath>

using namespace orr;

namespace ellipso {

namespace {
QString formatted(double v, const char* pattern) { return QString::fromStdString(Format(v, pattern)); }
} // namespace

void Form1::Combo1_Click(int index)
{
    if (Running()) Command_Go_Click();
    if (index == OrbitType || index < 0 || index > 2) return;
    // A figure or data file being recorded ends with the ellipse it shows.
    if ((Hooks.Printing || Hooks.WritingData) && OrbitType == Ellipse && EndRecording) EndRecording();
    OrbitType = index;
    Mnu_Print->setEnabled(index <= 0);
    if (PrintOffered) PrintOffered(index == Ellipse);
    const VelocityRange range = AdmissibleVelocity(index);
    switch (index) {
    case Ellipse:
        Scroll_Velocity->setEnabled(true);
        Scroll_Velocity->setRange(range.BarMin, range.BarMax);
        Scroll_Velocity->setValue(range.BarStart);
        Text_Velocity->setText(formatted(1.22, "0.0##"));
        break;
    case Parabola:
        Scroll_Velocity->setEnabled(false);
        Text_Velocity->setText(formatted(std::sqrt(2.0f), "0.000"));
        break;
    default:
        Scroll_Velocity->setEnabled(true);
        Scroll_Velocity->setRange(range.BarMin, range.BarMax);
        Scroll_Velocity->setValue(range.BarStart);
        Scroll_Velocity_Change();
        break;
    }
    InitOrbit();
}

void Form1::Scroll_Velocity_Change() { Text_Velocity->setText(formatted(Scroll_Velocity->Value() / 1000.0, "0.0###")); }

double Form1::TypedVelocity() const
{
    const QString t = Text_Velocity->text();
    // A lone separator, or nothing, is no number.
    if (!BoxHoldsDigit(t)) return std::nan("");
    return BoxValue(t);
}

bool Form1::velocityKey(QKeyEvent* k)
{
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // The field is left, and judged on the way.
        Command_Go->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return NumericKeyPressUsedUp(Text_Velocity, k, false);
}

bool Form1::Text_Velocity_LostFocus()
{
    checkPending_ = false;
    if (checking_) return true;
    // An empty box, or one without a number, shows the last velocity again.
    if (!std::isfinite(TypedVelocity())) Text_Velocity->setText(formatted(M.InitialVelocity, "0.0######"));
    const float v = static_cast<float>(TypedVelocity());
    M.InitialVelocity = v;
    const VelocityRange range = AdmissibleVelocity(OrbitType);
    if (v >= range.Min && v <= range.Max) return true;

    checking_ = true;
    MsgBox(LocaleDecimals(VelocityMessage(OrbitType)), vbExclamation, QStringLiteral("Initial Velocity"));
    if (OrbitType == Parabola) {
        Text_Velocity->setText(formatted(std::sqrt(2.0f), "0.000"));
    } else {
        const bool low = v < range.Min;
        Scroll_Velocity->setValue(low ? range.BarMin : range.BarMax);
        Text_Velocity->setText(formatted(low ? range.Min : range.Max, "0.0##"));
        Text_Velocity->setFocus(Qt::OtherFocusReason);
    }
    M.InitialVelocity = static_cast<float>(TypedVelocity());
    checking_ = false;
    checkPending_ = false;
    return false;
}

} // namespace ellipso
