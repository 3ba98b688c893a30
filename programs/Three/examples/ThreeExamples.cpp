/*
 * Sets up Three's library window: fixed control positions, tool tips, its own help text, and two
 * behaviours added to the base window. The first makes the window show itself when Open is used
 * during loading. The second lets the close box keep a changed set on screen.
 */
#include "ThreeExamples.h"

#include "Dialogs.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace three {

ThreeExamples::ThreeExamples(orr::ExampleHost& host, QWidget* parent) : orr::Examples(host, parent)
{
    using orr::twRect;
    Label1->setGeometry(twRect(3960, 480, 1572, 252));
    List1->setGeometry(twRect(120, 720, 4092, 2490));
    Option_Basic->setGeometry(twRect(4440, 720, 1092, 252));
    Option_Extended->setGeometry(twRect(4440, 960, 1092, 252));
    Option_Custom->setGeometry(twRect(4440, 1200, 1092, 252));
    Command_OK->setGeometry(twRect(4440, 1680, 1092, 372));
    Command_Cancel->setGeometry(twRect(4440, 2280, 1092, 372));
    Picture_Comment->setGeometry(twRect(120, 3600, 5412, 3975));
    Label_Comment->setGeometry(twRect(120, 120, 5175, 3615));
    Text_Comment->setGeometry(twRect(120, 120, 5172, 3735));
    // Every control with the same 120-twip margin on the right and at the
    // bottom as on the left.
    centralWidget()->setFixedSize(orr::twSize(5532 + 120, 7575 + 120));

    Option_Basic->setToolTip(QStringLiteral(" Basic set of predefined examples "));
    Option_Extended->setToolTip(QStringLiteral(" Extended set of predefined examples "));
    Command_OK->setToolTip(QStringLiteral(" Display the selected example "));
    List1->setToolTip(QStringLiteral(" List of available examples "));
    Text_Comment->setToolTip(QStringLiteral("Type your description of the example "));
}

void ThreeExamples::ShowExamplesHelp()
{
    orr::MsgBox(ExamplesHelpText(QStringLiteral("It is also possible to edit names and descriptions of existing examples.  ")),
                orr::vbInformation, QStringLiteral("Examples"));
}

void ThreeExamples::Form_Load(const QString& commandLine)
{
    // loading_ is true only while the base Form_Load runs, which lets Mnu_Open_Click tell an Open
    // made during loading from one the user chooses later.
    loading_ = true;
    orr::Examples::Form_Load(commandLine);
    loading_ = false;
}

void ThreeExamples::Mnu_Open_Click()
{
    orr::Examples::Mnu_Open_Click();
    // The user has looked for the missing basic set: the window is on screen
    // whatever was chosen.
    if (loading_) show();
}

bool ThreeExamples::Form_QueryUnload(UnloadMode mode)
{
    if (Dirty) {
        AskSaveChanges();
        // Returning true keeps the window. With the close box a changed set therefore stays after
        // the question, while any other unload mode goes ahead once it has been asked.
        return mode == UnloadMode::ControlMenu;
    }
    // Only the close box hands control back to the program; other modes unload without doing so.
    if (mode == UnloadMode::ControlMenu) host().ReturnToProgram();
    return false;
}

} // namespace three
