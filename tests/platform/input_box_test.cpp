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
    int titleWidth = 0, lineWidth = 0, charWidth = 0;
    int promptHeight = 0, lineHeight = 0;
    QString answer;
};

// Shows a real input box, notes its size and its prompt's, and answers it.
ShownBox ShowInputBox(const QString& prompt, const QString& title = QStringLiteral("Examples"),
                      const QString& text = QStringLiteral("New Example"))
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.size = box->size();
        shown.titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        shown.charWidth = box->fontMetrics().averageCharWidth();
        if (auto* label = box->findChild<QLabel*>()) {
            shown.promptHeight = label->height();
            shown.lineHeight = label->fontMetrics().lineSpacing();
        }
        if (auto* edit = box->findChild<QLineEdit*>()) {
            shown.lineWidth = edit->width();
            edit->setText(QStringLiteral("Typed"));
        }
        box->accept();
    });
    shown.answer = InputBox(prompt, title, text);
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

// The data file's name box shows its whole title and a path in its line.
TEST(InputBox, TitleAndAPathFitTheBox)
{
    const ShownBox shown = ShowInputBox(QStringLiteral("Type a name for the data file:"),
                                        QStringLiteral("Write Data to ASCII file"), QStringLiteral("tors.dat"));
    ASSERT_TRUE(shown.size.isValid());
    EXPECT_GE(shown.size.width(), shown.titleWidth + 100);
    EXPECT_GE(shown.lineWidth, 40 * shown.charWidth);
}
