// Answers every message, input, file and printer box at random, as a user
// who clicks any button would. A stand-in modal window is up for a moment
// while the box is, so that the windows lose and regain activation and the
// program's timers run, as under a real box. Files chosen are always inside
// `folder`.
#pragma once

#include "Dialogs.h"

#include <QString>
#include <random>

namespace monkey {

class RandomBoxes {
public:
    RandomBoxes(std::mt19937& rng, const QString& folder);
    ~RandomBoxes();

    // A box is up now (the random input waits for it).
    bool open() const { return depth_ > 0; }
    int asked() const { return asked_; }
    // The first box whose text showed a non-finite number, if any.
    const QString& nonFinite() const { return nonFinite_; }

    // The property that marks the stand-in window.
    static const char* const StandInProperty;

private:
    orr::BoxAnswer answer(const orr::BoxCall& call);
    int pick(int n);
    QString fileName(bool existing);
    QString typedAnswer(const QString& offered);
    void standIn(const orr::BoxCall& call);

    std::mt19937& rng_;
    QString folder_;
    int depth_ = 0;
    int asked_ = 0;
    QString nonFinite_;
};

} // namespace monkey
