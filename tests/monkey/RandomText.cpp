/*
 * Makes the random texts a user might type or give as a name, and tests a text for a shown
 * non-finite number. Every choice is drawn from the caller's generator, so one seed gives the same
 * sequence of texts each time. A number text comes from a fixed list of edge cases (signs, both
 * separators, exponents past the range of a double, the empty text) or is built character by
 * character. The non-finite test first strips the prose "to infinity" and only then looks for
 * whole words.
 */
#include "RandomText.h"

#include <QRegularExpression>

namespace monkey {

namespace {
const char* const NumberTexts[] = {
    "0", "-0", "1", "-1", "2", "0.5", ".5", "5.", ",5", "0,5", "1e308", "-1e308", "1e-308", "1e400", "-1e400",
    "1E5", "1e", "e5", "99999999999999999999", "0.000000001", "-99999", "12345678901234567890.5",
    "3.14159265358979", "1..2", "--1", "+1", "-", "+", ".", ",", "e", " ", "1 2", "0x10", "7", "12", "100",
    "1000", "0.0001", "360", "-360", "180", "90", "0.3", "0.001", "0.999", "1.0001", "4.9E-324", "2147483648",
    "-2147483649", "32768", "65536", "1e10", "0.00001", "",
};
// Typed characters: digits, signs, separators, the exponent, and a few
// other letters and marks.
const char TypedChars[] = "0123456789.,-+eE xyzqQ?%#*";
} // namespace

QString RandomNumberText(std::mt19937& rng)
{
    std::uniform_int_distribution<int> way(0, 3);
    // way draws 0 to 3, so three draws in four take a listed text and one in four builds a new
    // one.
    if (way(rng) > 0) {
        std::uniform_int_distribution<size_t> k(0, std::size(NumberTexts) - 1);
        return QString::fromLatin1(NumberTexts[k(rng)]);
    }
    std::uniform_int_distribution<int> len(1, 14);
    // sizeof counts the closing null: 26 characters give sizeof 27, so the last index drawn is 25.
    std::uniform_int_distribution<size_t> c(0, sizeof TypedChars - 2);
    QString s;
    for (int i = len(rng); i > 0; --i) s += QLatin1Char(TypedChars[c(rng)]);
    return s;
}

QString RandomFileName(std::mt19937& rng)
{
    static const char* const Names[] = {"planet.dat", "three.dat", "set.dat", "my set.dat", "x",   "data.txt",
                                        "out.dat",    "copy.dat",  "e.dat",   ".dat",       "...", "long name with spaces.dat"};
    std::uniform_int_distribution<size_t> k(0, std::size(Names) - 1);
    QString s = QString::fromLatin1(Names[k(rng)]);
    // One name in four gets a number from 0 to 99 in front, such as "42planet.dat", with nothing
    // between them.
    if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) s.prepend(QString::number(rng() % 100));
    return s;
}

bool ShowsNonFinite(const QString& text)
{
    // A word ends at any character that is not a letter, digit or underscore, so "banana" and
    // "info" do not match while "-inf" and "x = NaN" do.
    static const QRegularExpression word(QStringLiteral("(^|[^A-Za-z0-9_])[-+]?(nan|inf|infinity)($|[^A-Za-z0-9_])"),
                                         QRegularExpression::CaseInsensitiveOption);
    // "to infinity" is prose (a body that escapes moves away to infinity),
    // not a number.
    static const QRegularExpression prose(QStringLiteral("\\bto infinity\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString t = text;
    // Every occurrence is removed before matching, so "moves to infinity" passes, while "to
    // infinity, inf" still matches on the "inf" that remains.
    t.remove(prose);
    return word.match(t).hasMatch();
}

} // namespace monkey
