// The one rule of the number boxes: which keys a box takes and what they put
// there, and what number its text holds. The numeric field, the settings
// window of the frames programs, the print dialog's sizes and the programs'
// own boxes all go through it, so that a key means the same in every box and
// the number read is the one the box shows.
#pragma once

#include <QChar>
#include <QString>

class QKeyEvent;
class QLineEdit;

namespace orr {

// The decimal separator a box shows: the comma when DecimalComma is set,
// otherwise the point.
QChar BoxSeparator();

// The digits a box reads: 0-9, never those of other scripts.
inline bool IsBoxDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// True for a key that stands for the decimal separator: the box's own, and
// in a comma locale also the point, which a user types out of habit or gets
// from a keypad.
bool IsSeparatorKey(QChar key);

// What a typed character puts into a number box, given what stays of the
// box's text (its text without the selection the key replaces) and the place
// the key goes to: Backspace, a digit 0-9 and a minus sign at the start of a
// signed box as they are; for a separator key, the box's separator while
// none is left in the box; a null character for a refused key. Digits of
// other scripts are refused, since the box reads only 0-9, and nothing goes
// in front of a leading minus sign.
QChar NumericKeyText(const QString& kept, int at, QChar key, bool isSigned);
// The same for a key typed into a box, at its caret or over its selection.
QChar NumericKeyText(const QLineEdit* box, QChar key, bool isSigned);
inline bool NumericKeyAllowed(const QLineEdit* box, QChar key, bool isSigned)
{
    return !NumericKeyText(box, key, isSigned).isNull();
}

// A number box's key filter for one printable key: true when the key is used
// up here, refused or put into the box as the separator it stands for (an
// edit as the key's own would be: over the selection, at the caret, one step
// of undo, with the box's change signals); false when the box takes the key
// as it is.
bool NumericKeyUsedUp(QLineEdit* box, QChar key, bool isSigned);
// The character of a key press that a number box's filter judges; null for
// the keys that pass untouched: navigation and editing keys (Backspace,
// Delete, Tab) and the shortcuts with Control.
QChar FilteredKey(const QKeyEvent* k);
// The filter for a whole key press: NumericKeyUsedUp for the character
// FilteredKey gives, false for a key that passes untouched.
bool NumericKeyPressUsedUp(QLineEdit* box, const QKeyEvent* k, bool isSigned);
// Puts a character the filter gave for a key into the box as that key's edit.
void TypeIntoBox(QLineEdit* box, QChar typed);

// The number a box's text holds (see BoxVal), and whether it holds a digit
// 0-9 at all.
double BoxValue(const QString& text);
bool BoxHoldsDigit(const QString& text);

} // namespace orr
