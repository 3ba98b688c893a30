/*
 * Binds a text box and a scroll bar to a double held by reference. Each text change that parses as
 * a number is written into that double and reported through onChange; moving the bar writes the
 * bar's value divided by the factor into the box, which then feeds the value by the same path.
 * SetBar moves the bar from a value, and its quiet flag keeps that move from rewriting the box.
 * The event filter swallows Enter, passes other keys to the numeric key filter, and reports
 * leaving the box after the focus change has finished.
 */
#include "InputField.h"

#include "NumericField.h"
#include "Numbers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace multorb {

InputField::InputField(QLineEdit* text, orr::HScrollBar* bar, double& value, const InputFieldDesign& design,
                       QObject* parent)
    : QObject(parent), Text(text), Scroll(bar), Value(value), Design(design)
{
    Scroll->setRange(Design.BarMin, Design.BarMax);
    Scroll->setSmallChange(10);
    Scroll->setLargeChange(100);
    Scroll->onChange = [this] { BarChanged(); };
    // While dragging, the box is updated only when the design follows the thumb; the bar's change
    // notification still updates it at the end.
    Scroll->onScroll = [this] {
        if (Design.FollowsThumb) BarChanged();
    };
    Text->installEventFilter(this);
    // Text that does not parse leaves Value as it was and fires no onChange.
    connect(Text, &QLineEdit::textChanged, this, [this](const QString&) {
        double v;
        if (!TypedValue(v)) return;
        Value = v;
        if (onChange) onChange();
    });
}

bool InputField::TypedValue(double& v) const
{
    const QString t = Text->text().trimmed();
    // A whole number in either separator, its digits 0-9 only.
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
    if (!number.match(t).hasMatch()) return false;
    v = orr::BoxValue(t);
    // A parse that overflows to infinity counts as no number.
    return std::isfinite(v);
}

void InputField::BarChanged()
{
    // Set only by SetBar while a quiet move is in progress.
    if (quiet_) return;
    // For example, with Factor 100, a bar value of 250 is formatted as 2.5 in the bar's pattern.
    Text->setText(QString::fromStdString(orr::Format(Scroll->Value() / Design.Factor, Design.BarPattern)));
}

void InputField::SetBar(double v, bool quiet)
{
    // A non-finite value puts the bar at 0 before clamping. For example, Factor 10 with v = 123.4
    // and BarMax 1000 gives 1000, the bar's end, while the box keeps 123.4.
    const double scaled = std::isfinite(v) ? v * Design.Factor : 0;
    const int target = int(std::nearbyint(std::clamp(scaled, double(Design.BarMin), double(Design.BarMax))));
    quiet_ = quiet;
    // Read before setValue, because a bar already at the target sends no change and the box must
    // then be written here.
    const bool moves = Scroll->Value() != target;
    Scroll->setValue(target);
    quiet_ = false;
    // A bar that stays where it stands reports no change; the box still
    // takes the bar's value.
    if (!quiet && !moves) BarChanged();
}

void InputField::Show(const std::string& pattern, bool readBack)
{
    // setText fires textChanged, which may overwrite Value with the parse of the rounded text. The
    // saved value is put back unless the caller wants it read back.
    const double keep = Value;
    Text->setText(QString::fromStdString(orr::Format(Value, pattern)));
    if (!readBack) Value = keep;
}

bool InputField::eventFilter(QObject* o, QEvent* e)
{
    if (o != Text) return false;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter and Return are consumed so they never reach the box.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        return orr::NumericKeyPressUsedUp(Text, k, Design.Signed);
    }
    if (e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus lost to another window or to a popup is ignored. onLeave is posted with a
        // zero-delay timer so it runs after Qt has finished moving the focus.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (onLeave) onLeave();
            });
    }
    return false;
}

} // namespace multorb
