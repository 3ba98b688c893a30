#include "MissileExamples.h"

#include "Dialogs.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mis {

MissileExamples::MissileExamples(orr::ExampleHost& host, QWidget* parent) : orr::Examples(host, parent)
{
    setWindowTitle(QStringLiteral("Examples"));
    Option_Basic->setText(QStringLiteral("Basic set"));
    Option_Extended->setText(QStringLiteral("Extended"));
    Option_Custom->setText(QStringLiteral("Custom"));
    Option_Basic->setToolTip(QStringLiteral(" Basic set of predefined examples "));
    Option_Extended->setToolTip(QStringLiteral(" Extended set of predefined examples "));
    Command_OK->setToolTip(QStringLiteral(" Start selected example "));
    Text_Comment->setToolTip(QStringLiteral(" Type your description of the example "));
    NotFoundQuestionGap = QStringLiteral("  ");
    OpenKeepsCaption = true;
    Mnu_Exit->setText(QStringLiteral("E&xit"));
}

void MissileExamples::ShowExamplesHelp()
{
    QString text = ExamplesHelpText(QStringLiteral("It is also possible to edit names and descriptions of existing examples. "));
    const QString from = QStringLiteral("click 'Ok' button.");
    const int at = text.indexOf(from);
    if (at >= 0) text = QStringLiteral("To start an example, select it in the list and ") + text.mid(at);
    orr::MsgBox(text, orr::vbInformation, QStringLiteral("Examples"));
}

void MissileExamples::Form_Load(const QString& commandLine)
{
    move(orr::tw(ScreenWidthTwips / 2), y());
    orr::Examples::Form_Load(QString());
    // This window keeps its own fonts.
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(9);
    title.setBold(true);
    Label_Title->setFont(title);
    QFont comment(QStringLiteral("Times New Roman"));
    comment.setPointSizeF(14.25);
    Label_Comment->setFont(comment);
    Text_Comment->setFont(comment);
    // The user declined to look for a missing basic set.
    if (SetFile.isEmpty() && List1->count() == 0) return;
    show();
    raise();
    // The example the command line names is applied; the window stays.
    const int i = CommandLineExample(commandLine, List1->count());
    if (i >= 0) {
        SelectListItem(i);
        List1_Click();
        List1_DblClick();
    }
}

bool MissileExamples::Form_QueryUnload(UnloadMode mode)
{
    if (mode == UnloadMode::Code) {
        if (Dirty) AskSaveChanges();
        return false;
    }
    // The close box never unloads: a changed set is offered for saving and
    // the window stays; an unchanged one hides.
    if (Dirty) AskSaveChanges();
    else Command_Cancel_Click();
    return true;
}

// Coming back to the window does not look for the set files again.
void MissileExamples::Form_Activate()
{
    Mnu_Edit->setEnabled(CustomMode);
    CreatingNew = false;
}

void MissileExamples::Mnu_SaveAs_Click()
{
    if (Dirty) {
        orr::Examples::Mnu_SaveAs_Click();
        return;
    }
    orr::MsgBox(QStringLiteral("To save examples in a file, you should first create ") +
                    QStringLiteral("a new customized set of examples (click menu item <Edit>). "),
                orr::vbInformation, QStringLiteral("Examples"));
}

} // namespace mis
