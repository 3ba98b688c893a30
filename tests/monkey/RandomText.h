// Texts a user might type into a number box or give as a name, and the test
// for a non-finite number shown in a text. The texts never contain the
// letters a, f, i and n, so no "nan" or "inf" on the screen comes from them.
#pragma once

#include <QString>
#include <random>

namespace monkey {

QString RandomNumberText(std::mt19937& rng);
// A file name without a folder (never a separator, never "..").
QString RandomFileName(std::mt19937& rng);
// Whether `text` shows "nan", "inf" or "infinity" as a word (the prose
// "to infinity" aside).
bool ShowsNonFinite(const QString& text);

} // namespace monkey
