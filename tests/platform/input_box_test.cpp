// The input box as it comes up on the screen: a long prompt wraps, so that
// the box keeps the width of the others.
#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orr;

namespace {

struct ShownBox {
    QSize size;
    int promptHeight = 0, lineHeight = 0;
    QString answer;
};

// Shows a real input box, notes its size and its prompt's, and answers it.
ShownBox ShowInputBox(const QString& prompt)
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.size = box->size();
        if (auto* label = box->findChild<QLabel*>()) {
            shown.promptHeight = label->height();
            shown.lineHeight = label->fontMetrics().lineSpacing();
        }
        if (auto* edit = box->findChild<QLineEdit*>()) edit->setText(QStringLiteral("Typed"));
        box->accept();
    });
    shown.answer = InputBox(prompt, QStringLiteral("Examples"), QStringLiteral("New Example"));
    return shown;
}

} // namespace

TEST(InputBox, LongPromptWrapsInABoxOfTheUsualWidth)
{
    const ShownBox usual = ShowInputBox(QStringLiteral("Type in the box below a name for the new set of examples: "));
    const ShownBox longer = ShowInputBox(
        QStringLiteral("You can add to the list a new example to store the current values of the system properties "
                       "and the conditions of the simulation.  Type in the box below the Name of the new Example "
                       "and then type the text of your Comment: "));
    ASSERT_TRUE(usual.size.isValid());
    ASSERT_TRUE(longer.size.isValid());
    EXPECT_EQ(usual.answer, "Typed");
    EXPECT_EQ(longer.answer, "Typed");
    // A short prompt stays on one line; the long one takes several lines of
    // about the same width, all of them shown.
    EXPECT_LT(usual.promptHeight, 2 * usual.lineHeight);
    EXPECT_GE(longer.promptHeight, 3 * longer.lineHeight);
    EXPECT_LT(longer.size.width(), usual.size.width() * 3 / 2);
    EXPECT_GT(longer.size.height(), usual.size.height());
}
