/*
 * Keeps a text box and a horizontal scroll bar showing one number. The bar holds value × Factor as
 * an integer, while value_ keeps the exact value. The bar's change handler and the text's edit
 * handler each update the other side under syncing_, which the bar's change handler checks so that
 * setting the bar from these paths writes nothing back. Typing an admissible number takes effect
 * at once; leaving the box or pressing Enter runs check, which refills an empty box, folds,
 * accepts, or reports the range and clamps. A leave is queued with a zero-delay timer under
 * pending_, so checkPending can run the check earlier from a click handler.
 */
#include "NumericField.h"

#include "Dialogs.h"
#include "LocaleText.h"
#include "Numbers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace orr {

namespace {
QString boundText(double v)
{
    // NumText's text, trimmed, gets a leading zero and the locale's decimal mark: ".5" becomes
    // "0.5", "-.5" becomes "-0.5", and with a decimal comma "0,5".
    QString s = QString::fromStdString(NumText(v)).trimmed();
    if (s.startsWith('.')) s.prepend('0');
    if (s.startsWith("-.")) s.insert(1, '0');
    if (DecimalComma) s.replace('.', ',');
    return s;
}
} // namespace

NumericField::NumericField(QLineEdit* text, HScrollBar* bar, const FieldDesign& design, QObject* parent)
    : QObject(parent), text_(text), bar_(bar), design_(design)
{
    // The bar's range is the admissible range times Factor: Min 0, Max 1 and Factor 1000 give 0 to
    // 1000.
    double a = design_.Min * design_.Factor, b = design_.Max * design_.Factor;
    bar_->setRange(CInt(a), CInt(b));
    bar_->setSmallChange(design_.SmallChange);
    bar_->setLargeChange(design_.LargeChange);
    // The field holds Min until a value is set.
    value_ = design_.Min;
    text_->installEventFilter(this);

    bar_->onChange = [this] {
        if (syncing_) return;
        // The bar's integer is turned back into a value: 250 with Factor 1000 is 0.25.
        value_ = bar_->Value() / design_.Factor;
        syncing_ = true;
        text_->setText(QString::fromStdString(Format(value_, barPattern())));
        syncing_ = false;
        if (onChange) onChange();
    };
    bar_->onScroll = [this] {
        // While the thumb moves the box follows it.
        syncing_ = true;
        // Only the box changes here; value_ and onChange wait for the bar's change handler.
        text_->setText(QString::fromStdString(Format(bar_->Value() / design_.Factor, barPattern())));
        syncing_ = false;
    };
    connect(text_, &QLineEdit::textEdited, this, [this](const QString&) {
        if (!holdsNumber()) return; // a lone "-" is not zero yet
        double v = typedValue();
        // The fold is applied while typing, so a periodic value typed outside the range is taken
        // as its folded equivalent.
        if (design_.Fold) v = design_.Fold(v);
        if (!(v >= design_.Min && v <= design_.Max)) return; // judged when the field is left (NaN too)
        value_ = v;
        syncing_ = true;
        bar_->setValue(barValueFor(v));
        syncing_ = false;
        if (onChange) onChange();
    });
    showValue();
}

bool NumericField::holdsNumber() const
{
    // An empty box, or a signed one holding only its sign, changes no value.
    const QString t = text_->text().trimmed();
    return !t.isEmpty() && t != QStringLiteral("-");
}

double NumericField::typedValue() const
{
    return BoxValue(text_->text());
}

int NumericField::barValueFor(double v) const
{
    // Clamped in double precision first: a typed value can never overflow
    // the bar's 16 bits.
    double lo = std::min(design_.Min, design_.Max), hi = std::max(design_.Min, design_.Max);
    return CInt(std::clamp(v, lo, hi) * design_.Factor);
}

void NumericField::showValue(const std::string& pattern)
{
    syncing_ = true;
    text_->setText(QString::fromStdString(Format(value_, pattern)));
    syncing_ = false;
}

void NumericField::setValue(double v)
{
    // A NaN or infinite value is ignored and the field stays as it was.
    if (!std::isfinite(v)) return;
    double lo = std::min(design_.Min, design_.Max), hi = std::max(design_.Min, design_.Max);
    v = std::clamp(v, lo, hi);
    bar_->setValue(barValueFor(v)); // runs the bar's handler, which writes the box
    value_ = v;                     // the exact value, not the bar's rounded one
    showValue();
}

void NumericField::setBoxValue(double v)
{
    if (!std::isfinite(v)) return;
    // Unlike setValue, there is no clamp and no bar update, so the bar keeps its old position.
    value_ = v;
    showValue();
    if (onChange) onChange();
}

QString NumericField::rangeMessage() const
{
    // A design's own message gets the locale's decimal mark through LocaleDecimals.
    if (!design_.Message.isEmpty()) return LocaleDecimals(design_.Message);
    return QStringLiteral("Admissible values are between ") + boundText(design_.Min) + QStringLiteral(" and ") +
           boundText(design_.Max);
}

void NumericField::checkPending()
{
    if (pending_) check();
}

bool NumericField::check()
{
    pending_ = false; // a check done now answers the one leaving queued
    // A check reached while the range message is shown, for instance from a leave queued
    // meanwhile, returns at once as accepted.
    if (checking_) return true;
    if (!holdsNumber()) {
        showValue(orPattern(design_.RefillPattern));
        return true;
    }
    double v = typedValue();
    if (design_.Fold) {
        v = design_.Fold(v);
        // A value the fold cannot place falls back to the current value, which the box then shows
        // again.
        if (!std::isfinite(v)) v = value_;
    }
    if (v >= design_.Min && v <= design_.Max) {
        if (design_.Fold) {
            // The box shows the folded value.
            bool changed = v != value_;
            value_ = v;
            syncing_ = true;
            bar_->setValue(barValueFor(v));
            syncing_ = false;
            showValue(orPattern(design_.AcceptedPattern));
            if (changed && onChange) onChange();
            return true;
        }
        // An unchanged value triggers no onChange, but onAccepted still runs.
        if (v != value_) {
            value_ = v;
            syncing_ = true;
            bar_->setValue(barValueFor(v));
            syncing_ = false;
            if (onChange) onChange();
        }
        if (!design_.AcceptedPattern.empty()) showValue(design_.AcceptedPattern);
        if (onAccepted) onAccepted();
        return true;
    }
    checking_ = true;
    MsgBox(rangeMessage(), vbExclamation, design_.Title);
    if (design_.Clamp) {
        // The refused value is replaced by the bound on its side: with Min 0 and Max 1, 1.7
        // becomes 1 and −0.3 becomes 0.
        double bound = v < design_.Min ? design_.Min : design_.Max;
        setValue(bound);
        showValue(orPattern(design_.MessagePattern));
        if (onChange) onChange();
    } else {
        showValue(orPattern(design_.MessagePattern));
    }
    // Focus returns to the box with its text selected, ready to be retyped.
    text_->setFocus();
    text_->selectAll();
    checking_ = false;
    return false;
}

bool NumericField::eventFilter(QObject* o, QEvent* e)
{
    if (o != text_) return false;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter runs the check and is consumed; onEnter follows only when the value was
            // accepted.
            if (check() && onEnter) onEnter();
            return true;
        }
        // Other keys go to the shared key rule, whose result decides whether the key is consumed.
        return NumericKeyPressUsedUp(text_, k, design_.Signed);
    }
    if (e->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Leaving through a window switch or a popup such as a menu queues no check. Any other
        // leave checks from the event loop, or earlier through checkPending.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { checkPending(); });
        }
    }
    return false;
}

} // namespace orr
