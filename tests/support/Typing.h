// Typing into a box as the user does: focus, select all, delete, then the
// keys one by one, so that the box's key filter sees each of them.
#pragma once

#include <QLineEdit>
#include <QTest>

inline void TypeInto(QLineEdit* box, const char* keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}
