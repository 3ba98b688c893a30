// One entry field of the input window: a text box and a horizontal scroll
// bar whose value is the quantity times a factor. The bar may cover less
// than the admissible range (a larger typed value stays in the box while the
// bar stands at its end). Each change of the text converts it into the
// module's entry value; moving the bar writes its rounded value into the box
// in the bar's format. What leaving the box does is the window's rule.
#pragma once

#include "HScrollBar.h"

#include <QLineEdit>
#include <QObject>
#include <functional>
#include <string>

namespace multorb {

struct InputFieldDesign {
    int BarMin = 0, BarMax = 100;
    double Factor = 1;
    std::string BarPattern, LeavePattern, ShowPattern;
    bool Signed = false;
    // The box follows the thumb while it is dragged (the star radius's only
    // on the change at the end).
    bool FollowsThumb = true;
};

class InputField : public QObject {
    Q_OBJECT
public:
    InputField(QLineEdit* text, orr::HScrollBar* bar, double& value, const InputFieldDesign& design,
               QObject* parent = nullptr);

    QLineEdit* Text;
    orr::HScrollBar* Scroll;
    double& Value;
    const InputFieldDesign Design;

    // The bar at the value times the factor, rounded and held to the bar's
    // range. Unless `quiet`, the bar's change writes the box (and so the
    // value) as moving the bar does, even when the bar stays where it was.
    void SetBar(double v, bool quiet = false);
    // The box shows the value in a pattern (the value is read back from it
    // when `readBack`).
    void Show(const std::string& pattern, bool readBack = false);
    // The text as a number; false for an empty text, a lone minus sign or a
    // text that is no number (a lone decimal separator).
    bool TypedValue(double& v) const;

    std::function<void()> onChange; // after the text changed the value
    std::function<void()> onLeave;  // the focus left the box

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BarChanged();
    bool quiet_ = false;
};

} // namespace multorb
