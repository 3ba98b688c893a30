/*
 * Adapts the shared Examples window to multorb. It adds tooltips and help text, keeps the set
 * title showing the number of examples, and decides what a close, a double-click or Ok hands back
 * to the program. loading_ is true only inside Form_Load, so a set search made during loading
 * leaves the window on screen. ByDoubleClick is raised only around the base double-click, which
 * lets the host's OnApplied tell a double-click from Ok.
 */
#include "MultorbExamples.h"

#include "Dialogs.h"
#include "MultorbExampleRecord.h"
#include "System.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace multorb {

MultorbExamples::MultorbExamples(orr::ExampleHost& host, MULTORB& module, QWidget* parent)
    : orr::Examples(host, parent), M(module)
{
    Label_Comment->setToolTip(QStringLiteral(" Description of the selected example "));
    Text_Comment->setToolTip(QStringLiteral(" Type in your description of the example "));
    NotFoundQuestionGap = QStringLiteral(" ");
}

void MultorbExamples::ShowExamplesHelp()
{
    const QString two = QStringLiteral("\n\n");
    orr::MsgBox(
        QStringLiteral("To load an example into the 'Settings' panel, select it in the list and "
                       "click 'Ok' button.  To start an example immediately, double-click it in the list.") +
            two + QStringLiteral("Three sets of examples are available in the program: ") + two +
            QStringLiteral("1. Basic set gives examples of the system behavior in the most typical situations. ") +
            two +
            QStringLiteral("2. Extended set provides additional examples which illustrate more complicated cases. ") +
            two +
            QStringLiteral("3. Customized (user defined) set of examples.  You can modify this set "
                           "adding new examples or removing existing ones.  Choose 'Edit' in the "
                           "menu to modify the set.  To create a new example, input the values of "
                           "parameters and initial conditions corresponding to the case which you "
                           "wish to include into the set.  Then give a short name to the example "
                           "and add a description, typing it into the text box.  Click on the "
                           "button 'Ok' when ready.  You can move examples up or down in the list.  ") +
            two +
            QStringLiteral("You can create additional sets of examples and save them in files by using "
                           "'Save As ... ' menu item.  To load your sets, use 'Open Examples' item. "),
        orr::vbInformation, QStringLiteral("Examples"));
}

void MultorbExamples::Form_Load(const QString& commandLine)
{
    loading_ = true;
    orr::Examples::Form_Load(commandLine);
    loading_ = false;
}

void MultorbExamples::Mnu_Open_Click()
{
    orr::Examples::Mnu_Open_Click();
    // The user has looked for the missing basic set: the window is on
    // screen whatever was chosen.
    if (loading_) show();
}

bool MultorbExamples::Form_QueryUnload(UnloadMode mode)
{
    if (Dirty) {
        AskSaveChanges();
        // When changes are unsaved, the user is asked to save them, and the result is true only
        // for a close from the control menu.
        return mode == UnloadMode::ControlMenu;
    }
    // Without changes, a control-menu close hands back to the program through ReturnToProgram.
    if (mode == UnloadMode::ControlMenu) host().ReturnToProgram();
    return false;
}

void MultorbExamples::List1_DblClick()
{
    // While a comment is being edited, the base class handles the double-click unchanged.
    if (EditingComment()) {
        orr::Examples::List1_DblClick();
        return;
    }
    // A double-click with no example selected does nothing.
    if (ListIndex() < 0) return;
    ByDoubleClick = true;
    orr::Examples::List1_DblClick();
    // The flag is reset at once, so a later apply through Ok is not taken as a double-click.
    ByDoubleClick = false;
}

void MultorbExamples::Command_OK_Click()
{
    // An empty list with no comment being edited has nothing to apply, so Ok just hides the window
    // and shows the input window.
    if (!EditingComment() && List1->count() == 0) {
        hide();
        if (ShowInput) ShowInput();
        return;
    }
    // Editing is read before the base call, which may end it; the counted title is refreshed only
    // after an edit.
    const bool editing = EditingComment();
    orr::Examples::Command_OK_Click();
    if (editing) Label_Examples->setText(CountedTitle());
}

QString MultorbExamples::CountedTitle() const
{
    return SetTitle + QStringLiteral(" (") + QString::number(List1->count()) + QStringLiteral(")");
}

void MultorbExamples::ShowSetTitle()
{
    orr::Examples::ShowSetTitle();
    Label_Examples->setText(CountedTitle());
}

void MultorbExamples::Mnu_Remove_Click()
{
    const int removed = ListIndex();
    const int before = List1->count();
    orr::Examples::Mnu_Remove_Click();
    // An unchanged count means nothing was removed, so nothing else changes.
    if (List1->count() == before) return;
    if (List1->count() > 0) {
        // The item above the removed one is selected, or the first item when the first was
        // removed: removing index 3 selects 2, and removing index 0 selects 0.
        SelectListItem(std::max(0, removed - 1));
        List1_Click();
    }
    Label_Examples->setText(CountedTitle());
}

void MultorbExamples::Mnu_Create_Click()
{
    // A record holds 19 planets; a larger system is not cut to fit.
    if (M.PlanetCount > MaxExamplePlanets) {
        // The message names both counts, for example at most 19 planets against a system of 23.
        orr::MsgBox(QStringLiteral("An example keeps at most %1 planets, and the system has %2.  Remove planets in "
                                   "the input window to keep the system as an example.")
                        .arg(MaxExamplePlanets)
                        .arg(M.PlanetCount),
                    orr::vbExclamation, QStringLiteral("Examples"));
        return;
    }
    orr::Examples::Mnu_Create_Click();
}

} // namespace multorb
