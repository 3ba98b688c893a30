/*
 * Adapts the shared Examples dialog to this program's example sets: it sets tooltips and the set
 * title's font, then on load selects an example. An example given by number on the command line is
 * applied and started at once. Creating a new example is refused until a simulation run has set
 * M.ExtentsKnown, since the region to display is written down with the example. Cancel ends a
 * comment edit in the base dialog when one is open and otherwise only hides the window. The help
 * item explains how the three sets are used and extended.
 */
#include "ThrustorbExamples.h"

#include "Dialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orr;

namespace thr {

ThrustorbExamples::ThrustorbExamples(ExampleHost& host, THRUSTORB2& module) : Examples(host), M(module)
{
    setWindowTitle(QStringLiteral("Orbital Maneuvers -- Examples"));
    Command_OK->setToolTip(QStringLiteral(" Display the selected example "));
    Text_Comment->setToolTip(QStringLiteral(" Type in your description of the example "));
    Option_Basic->setToolTip(QStringLiteral(" Basic set of predefined examples "));
    Option_Extended->setToolTip(QStringLiteral(" Extended set of predefined examples "));
    Label_Title->setToolTip(QStringLiteral(" Choose examples to load "));
    NotFoundQuestionGap = QStringLiteral("  ");
    OpenKeepsCaption = true;
    // The set's title in Tahoma bold (its size follows the title's width).
    QFont setFont(QStringLiteral("Tahoma"));
    setFont.setBold(true);
    setFont.setPointSizeF(11.25);
    Label_Examples->setFont(setFont);
}

void ThrustorbExamples::Form_Load(const QString& commandLine)
{
    // The base loads the list with an empty command line. The command line is read here instead,
    // once the list is known to be non-empty.
    Examples::Form_Load(QString());
    if (!IsLoaded() || List1->count() == 0) return;
    // A number on the command line applies that example with the window
    // shown; otherwise the first one is selected.
    const int i = CommandLineExample(commandLine, List1->count());
    // CommandLineExample gives a negative index when no usable number is given. Otherwise the
    // window is shown first, and a click then a double-click load and start that example, as a
    // double-click in the list would.
    if (i >= 0) {
        show();
        SelectListItem(i);
        List1_Click();
        List1_DblClick();
    } else {
        SelectListItem(0);
        List1_Click();
    }
}

void ThrustorbExamples::Form_Activate()
{
    // Edit is offered only in the custom set, and each activation clears CreatingNew.
    Mnu_Edit->setEnabled(CustomMode);
    CreatingNew = false;
}

void ThrustorbExamples::Mnu_Create_Click()
{
    if (!M.ExtentsKnown) {
        MsgBox(QStringLiteral("In order to write down this example and add it to the ") +
                   QStringLiteral("custom set of examples, you should go through the ") +
                   QStringLiteral("simulation first (the program will determine the ") +
                   QStringLiteral("space region that must be displayed at the future ") +
                   QStringLiteral("use of the example."),
               vbCritical, QStringLiteral("Examples"));
        return;
    }
    Examples::Mnu_Create_Click();
}

void ThrustorbExamples::Command_Cancel_Click()
{
    if (EditingComment()) {
        Examples::Command_Cancel_Click();
        return;
    }
    // Outside comment editing, Cancel only hides the dialog, and the base's Cancel is not called.
    hide();
}

void ThrustorbExamples::ShowExamplesHelp()
{
    const QString twoLines = QStringLiteral("\n\n");
    const QString text =
        QStringLiteral("To load an example into the 'Settings' panel, select it in the list and ") +
        QStringLiteral("click 'Ok' button.  To start an example immediately, double-click ") + QStringLiteral("it in the list.") +
        twoLines + QStringLiteral("Three sets of examples are available in the program: ") + twoLines +
        QStringLiteral("1. Basic set gives examples of the system behavior in the ") +
        QStringLiteral("most important and typical situations. ") + twoLines +
        QStringLiteral("2. Extended set provides additional examples which illustrate ") +
        QStringLiteral("unusual and more complicated cases. ") + twoLines +
        QStringLiteral("3. Custom (user defined) set of examples.  You can modify this set ") +
        QStringLiteral("adding new examples or removing existing ones.  Choose 'Edit' in the ") +
        QStringLiteral("menu to modify the set.  To create a new example, input the values of ") +
        QStringLiteral("parameters, choose options, and perform the simulation.  Then adjust the scale ") +
        QStringLiteral("(with the help of menu item 'Zoom', 'Rescale').  Then choose 'Examples', 'Create ") +
        QStringLiteral("new example'.  Then give a short name to the example ") +
        QStringLiteral("and add a description, typing it into the text box.  Click on the ") +
        QStringLiteral("button 'Ok' when ready.  You can move examples up or down in the list. ") +
        QStringLiteral("It is also possible to edit names and descriptions of existing examples.  ") + twoLines +
        QStringLiteral("You can create additional sets of examples and save them in files by using ") +
        QStringLiteral("'Save As ... ' menu item.  To load your sets, use 'Open Examples' item. ");
    MsgBox(text, vbInformation, QStringLiteral("Examples"));
}

} // namespace thr
