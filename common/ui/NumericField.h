// The numeric parameter field: a text box paired with a horizontal scroll bar
// whose value is the parameter times a fixed factor. The key filter is the
// number boxes' one rule (NumericKeys.h); leaving the field puts the current
// value back into an empty box, and a value outside its range is reported and
// clamped to the nearer bound with the focus returned. Each field is
// configured from one row of a table.
#pragma once

#include "HScrollBar.h"
#include "NumericKeys.h"

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace orr {

struct FieldDesign {
    QString Title;          // the quantity: title of the range message
    double Min = 0, Max = 1; // admissible values
    double Factor = 1000;   // bar value = value x factor
    // The box's display pattern at each occasion. Pattern is the one for a
    // value set from code; an empty one of the others falls back on it,
    // except AcceptedPattern, whose absence leaves an accepted text as typed.
    std::string Pattern = "0.0##";
    std::string BarPattern;      // the bar moves
    std::string AcceptedPattern; // an admissible value typed and the box left
    std::string RefillPattern;   // the box left empty gets the value back
    std::string MessagePattern;  // the bound after the range message
    bool Signed = false;    // a minus sign may start the text
    bool Clamp = true;      // clamp a refused value (otherwise the old value stays)
    QString Message;        // empty: "Admissible values are between <Min> and <Max>"
    int SmallChange = 1, LargeChange = 10; // bar steps, in bar units
    // A periodic quantity (an angle): when set, every typed value is folded
    // into Min ... Max by this rule instead of being refused, at once and
    // without a message; a value it cannot fold comes back as NaN and is
    // treated as no number.
    std::function<double(double)> Fold;
};

class NumericField : public QObject {
    Q_OBJECT
public:
    NumericField(QLineEdit* text, HScrollBar* bar, const FieldDesign& design, QObject* parent = nullptr);

    double value() const { return value_; }
    // Sets the value from code: box and bar follow through their handlers and
    // the exact value is kept afterwards (the bar holds only a rounded copy).
    void setValue(double v);
    // Shows a value in the box from code as if it had been typed there: the
    // value follows, the bar stays where it is.
    void setBoxValue(double v);
    const FieldDesign& design() const { return design_; }
    QLineEdit* textBox() const { return text_; }
    HScrollBar* bar() const { return bar_; }

    // The leave check. Returns false when the value was refused (the message
    // was shown and the focus returned to the box).
    bool check();
    // Runs now a leave check that leaving the box has queued, so that a
    // control clicked on the way out acts on the checked value, as if the
    // box had been left before the click.
    void checkPending();
    QString rangeMessage() const;

    std::function<void()> onChange; // the value changed (typed or by the bar)
    std::function<void()> onEnter;  // Enter pressed in the box
    std::function<void()> onAccepted; // the field was left with an admissible value

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool holdsNumber() const;
    double typedValue() const;
    int barValueFor(double v) const;
    void showValue(const std::string& pattern);
    void showValue() { showValue(design_.Pattern); }
    const std::string& orPattern(const std::string& p) const { return p.empty() ? design_.Pattern : p; }
    const std::string& barPattern() const { return orPattern(design_.BarPattern); }

    QLineEdit* text_;
    HScrollBar* bar_;
    FieldDesign design_;
    double value_ = 0;
    bool syncing_ = false;
    bool checking_ = false;
    bool pending_ = false;
};

} // namespace orr
