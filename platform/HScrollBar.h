// A horizontal scroll bar with the programs' Min, Max, SmallChange,
// LargeChange and Value. Min may be greater than Max: the left end then holds
// the larger number (the reversed speed bar, slow at the left). Change runs
// whenever the value changes, by the user or by code; Scroll runs while the
// thumb is dragged.
#pragma once

#include <QScrollBar>
#include <functional>

namespace orr {

class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    void setRange(int minValue, int maxValue);
    // Values outside the range are clamped into it.
    void setValue(int v);
    void setSmallChange(int v) { setSingleStep(v < 1 ? 1 : v); }
    void setLargeChange(int v) { setPageStep(v < 1 ? 1 : v); }

    std::function<void()> onChange;
    std::function<void()> onScroll;

private:
    int toPosition(int value) const;
    int fromPosition(int pos) const;
    void applyRange();

    int min_ = 0, max_ = 32767, value_ = 0;
    bool syncing_ = false;
};

} // namespace orr
