#include "NumericKeys.h"

#include "Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orr {

QChar BoxSeparator() { return DecimalComma ? QLatin1Char(',') : QLatin1Char('.'); }

bool IsSeparatorKey(QChar key) { return key == BoxSeparator() || (DecimalComma && key == QLatin1Char('.')); }

QChar NumericKeyText(const QString& kept, int at, QChar key, bool isSigned)
{
    if (key == QLatin1Char('\b')) return key;
    // Nothing goes in front of a leading minus sign ("5-0.5"); a selection
    // that starts there has taken the sign away already.
    if (at == 0 && kept.startsWith(QLatin1Char('-'))) return {};
    if (IsBoxDigit(key)) return key;
    if (IsSeparatorKey(key)) return kept.contains(BoxSeparator()) ? QChar() : BoxSeparator();
    if (key == QLatin1Char('-') && isSigned && at == 0 && !kept.contains(QLatin1Char('-'))) return key;
    return {};
}

QChar NumericKeyText(const QLineEdit* box, QChar key, bool isSigned)
{
    // A key typed over a selection takes the selection's place.
    QString kept = box->text();
    int at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        kept.remove(at, box->selectionLength());
    }
    return NumericKeyText(kept, at, key, isSigned);
}

void TypeIntoBox(QLineEdit* box, QChar typed)
{
    // The box's own insertion replaces the selection, moves the caret, is
    // undone in one step and reports the edit as typing does.
    box->insert(QString(typed));
}

bool NumericKeyUsedUp(QLineEdit* box, QChar key, bool isSigned)
{
    const QChar typed = NumericKeyText(box, key, isSigned);
    if (typed.isNull()) return true;
    if (typed == key) return false;
    TypeIntoBox(box, typed);
    return true;
}

QChar FilteredKey(const QKeyEvent* k)
{
    const QString t = k->text();
    if (t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab ||
        k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ControlModifier))
        return {};
    return t.at(0);
}

bool NumericKeyPressUsedUp(QLineEdit* box, const QKeyEvent* k, bool isSigned)
{
    const QChar key = FilteredKey(k);
    return !key.isNull() && NumericKeyUsedUp(box, key, isSigned);
}

double BoxValue(const QString& text) { return BoxVal(text.toStdString()); }

bool BoxHoldsDigit(const QString& text) { return BoxHoldsDigit(text.toStdString()); }

} // namespace orr
