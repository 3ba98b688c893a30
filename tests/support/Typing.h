// Typing into a box as the user does: focus, select all, delete, then the
// keys one by one, so that the box's key filter sees each of them.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

inline void TypeInto(QLineEdit* box, const char* keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}

// Keys typed one by one where the box's caret stands, each character a key
// of its own with that character as its text, in any script (QTest's own
// typing knows only Latin-1); "\b" is Backspace. `modifiers` go with every
// key (Qt::KeypadModifier: the keys of the keypad).
inline void TypeKeys(QWidget* box, const QString& keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (QChar c : keys) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(box, Qt::Key_Backspace, modifiers);
            continue;
        }
        // The key code of a character key is its upper-case code point.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), modifiers);
    }
}

// Keys typed over the box's whole text, as after a click into it and Ctrl+A.
inline void TypeOverAll(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    box->selectAll();
    TypeKeys(box, keys);
}

// Digits of another script (Arabic-Indic 4 and 5): no box takes them.
inline QString ArabicFortyFive() { return QString::fromUtf8("٤٥"); }
