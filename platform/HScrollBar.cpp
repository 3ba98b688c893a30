/*
 * Keeps the program's value in value_ and shows it as a Qt slider position from 0 to |Max - Min|;
 * when Min is above Max the position runs backwards. Setters made in code clamp the value, move
 * the slider with syncing_ set so the valueChanged echo is ignored, and then call onChange once.
 * User moves come back through valueChanged and are converted back into a value.
 */
#include "HScrollBar.h"

#include <algorithm>

namespace orr {

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    applyRange();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int pos) {
        if (syncing_) return;
        int v = fromPosition(pos);
        if (v == value_) return;
        value_ = v;
        if (onChange) onChange();
    });
    // While dragging, value_ holds the thumb's value only for the length of onScroll, so Value()
    // reads it there; the stored value changes only on release.
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int pos) {
        if (onScroll) {
            int old = value_;
            value_ = fromPosition(pos);
            onScroll();
            value_ = old;
        }
    });
    // With tracking off, valueChanged and so onChange fire only when the thumb is released.
    setTracking(false);
}

int HScrollBar::toPosition(int value) const
{
    // Min 100, Max 10, value 40 gives position 100 - 40 = 60.
    return min_ <= max_ ? value - min_ : min_ - value;
}

int HScrollBar::fromPosition(int pos) const
{
    return min_ <= max_ ? min_ + pos : min_ - pos;
}

void HScrollBar::applyRange()
{
    syncing_ = true;
    QScrollBar::setRange(0, std::abs(max_ - min_));
    QScrollBar::setValue(toPosition(value_));
    syncing_ = false;
}

void HScrollBar::setMin(int v) { setRange(v, max_); }
void HScrollBar::setMax(int v) { setRange(min_, v); }

void HScrollBar::setRange(int minValue, int maxValue)
{
    min_ = minValue;
    max_ = maxValue;
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    int clamped = std::clamp(value_, lo, hi);
    bool changed = clamped != value_;
    value_ = clamped;
    applyRange();
    if (changed && onChange) onChange();
}

void HScrollBar::setValue(int v)
{
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    syncing_ = true;
    QScrollBar::setValue(toPosition(v));
    syncing_ = false;
    if (onChange) onChange();
}

} // namespace orr
