/*
 * Builds the two dialog configurations of the print job: tool tips keyed by the names of the
 * dialog's controls, the help text shown by the Help item, and, for the recording copy, the window
 * placement and texts, the point-size limits of the legend and values line, and the data file.
 * ReRunConfig changes only tool tips and help on a default PrintSetConfig, while RecordingConfig
 * sets many fields. Both recording help texts come from one template that differs in two inserted
 * phrases. Each function builds a fresh value on every call, so callers may change their copy
 * freely.
 */
#include "PrintSetConfig.h"

#include <limits>

namespace printjob {

// The re-run set names the Cancel button, the width and height boxes and the thickness spinner,
// which the recording set does not. It has no entries for the heading and caption text boxes. Each
// text is padded with a space at both ends.
QMap<QString, QString> ReRunToolTips()
{
    return {
        {QStringLiteral("Command_Print"), QStringLiteral(" Start drawing trajectories ")},
        {QStringLiteral("Command_End"), QStringLiteral(" End drawing trajectories ")},
        {QStringLiteral("Command_Eject"), QStringLiteral(" Send the figures to printer ")},
        {QStringLiteral("Command_Cancel"), QStringLiteral(" Close the panel ")},
        {QStringLiteral("Check_Write"), QStringLiteral(" Writing data to file instead of printing ")},
        {QStringLiteral("Check_Frame"), QStringLiteral(" Print frame around the figure ")},
        {QStringLiteral("Check_Legend"), QStringLiteral(" Add legend to the figure ")},
        {QStringLiteral("Check_Values"), QStringLiteral(" Print values of parameters under the figure ")},
        {QStringLiteral("Check_Caption"), QStringLiteral(" Caption printed under the figure ")},
        {QStringLiteral("Check_Header"), QStringLiteral(" Heading printed at the page top ")},
        {QStringLiteral("Text_Width"), QStringLiteral(" Width of the figure ")},
        {QStringLiteral("Text_Height"), QStringLiteral(" Height of the figure ")},
        {QStringLiteral("Text_Margin"), QStringLiteral(" Top margin of the page ")},
        {QStringLiteral("Text_MarginB"), QStringLiteral(" Bottom margin of the page ")},
        {QStringLiteral("Label_Thickness"), QStringLiteral(" Thickness of the trajectories (in points) ")},
        {QStringLiteral("Spin_Thickness"), QStringLiteral(" Increase/decrease thickness ")},
        {QStringLiteral("Label_Units"), QStringLiteral(" Choose the units for the width and height ")},
    };
}

QString ReRunHelpText()
{
    // The pieces are joined into one string in which "\n\n" separates the three paragraphs:
    // composing and storing a figure, several figures on one sheet, and writing to a file instead.
    return QStringLiteral("To print out the trajectories, enter the width and height ") +
           QStringLiteral("of the figure and the margins (in the units you are ") +
           QStringLiteral("accustomed to).  Choose also the thickness of lines ") +
           QStringLiteral("(in pixels).  If you like, you can add a heading ") +
           QStringLiteral("for the page and/or a caption for the figure.  ") +
           QStringLiteral("To do so, type the texts into the corresponding boxes.  ") +
           QStringLiteral("You can add also a legend, and the values of parameters ") +
           QStringLiteral("for the simulated system.   ") +
           QStringLiteral("Then click the 'Begin' button.  After the program has ") +
           QStringLiteral("finished printing (caption 'Ready' appeared in the box), ") +
           QStringLiteral("the image is stored in the computer's memory.  Now you ") +
           QStringLiteral("can send it to the printer by clicking the 'Eject' button.") + QStringLiteral("\n\n") +
           QStringLiteral("You can print several figures on the same sheet of ") +
           QStringLiteral("paper.  When all the images are stored, send them to the ") +
           QStringLiteral("printer by clicking the 'Eject' button. ") + QStringLiteral("\n\n") +
           QStringLiteral("Instead of printing the trajectories to the printer ") +
           QStringLiteral("you can write the data obtained in the simulation ") +
           QStringLiteral("experiment to an ASCII file in order to use it later on.  ") +
           QStringLiteral("To do this, check the box 'Write to ASCII file'. ");
}

// Every field other than the tool tips and the help text keeps the default that PrintSetConfig
// itself gives.
PrintSetConfig ReRunConfig()
{
    PrintSetConfig c;
    c.ToolTips = ReRunToolTips();
    c.HelpText = ReRunHelpText();
    return c;
}

// Unlike the re-run set, this one has tips for the heading and caption text boxes, Label3 and
// Label_Scale. It has none for Command_Cancel, Text_Width or Text_Height.
QMap<QString, QString> RecordingToolTips()
{
    return {
        {QStringLiteral("Command_Print"), QStringLiteral(" Start printing trajectory ")},
        {QStringLiteral("Command_End"), QStringLiteral(" End printing ")},
        {QStringLiteral("Command_Eject"), QStringLiteral(" Send figure(s) to printer ")},
        {QStringLiteral("Check_Write"), QStringLiteral(" Write data to file instead of drawing the figure ")},
        {QStringLiteral("Check_Frame"), QStringLiteral(" Frame around the figure ")},
        {QStringLiteral("Check_Legend"), QStringLiteral(" Legend for the figure ")},
        {QStringLiteral("Check_Values"), QStringLiteral(" Values of parameters (printed under the figure) ")},
        {QStringLiteral("Check_Caption"), QStringLiteral(" Caption (to be printed under the figure) ")},
        {QStringLiteral("Check_Header"), QStringLiteral(" Heading (to be printed at the top of the page) ")},
        {QStringLiteral("Text_Header"), QStringLiteral(" text of the heading (type it here) ")},
        {QStringLiteral("Text_Caption"), QStringLiteral(" Text of the caption (type it here) ")},
        {QStringLiteral("Text_Margin"), QStringLiteral(" Top margin ")},
        {QStringLiteral("Text_MarginB"), QStringLiteral(" Bottom margin ")},
        {QStringLiteral("Label3"), QStringLiteral(" Margins for the page ")},
        {QStringLiteral("Label_Units"), QStringLiteral(" Units for the width and height ")},
        {QStringLiteral("Label_Scale"), QStringLiteral(" Thickness of the curves (in points) ")},
    };
}

namespace {

// The recording dialog's explanation; the programs differ in the unit of the
// line thickness and in what the user is asked to do while the figure records.
QString RecordingHelp(const QString& thicknessUnit, const QString& whatToPerform)
{
    // For example, the arguments "points" and "the simulation" give "(in points)" and "perform the
    // simulation that you intend to show in the figure". The rest of the text is fixed.
    return QStringLiteral("To print out the trajectories, enter the width and height ") +
           QStringLiteral("of the figure and the margins (in the units you are ") +
           QStringLiteral("accustomed to).  Choose also the thickness of lines ") +
           QStringLiteral("(in ") + thicknessUnit + QStringLiteral(").  If you like, you can add a heading ") +
           QStringLiteral("for the page and/or a caption for the figure.  ") +
           QStringLiteral("To do so, type the texts into the corresponding boxes.  ") +
           QStringLiteral("You can add also a legend, and the values of parameters ") +
           QStringLiteral("for the simulated system.  Then click 'Begin' button.  ") +
           QStringLiteral("When the invitation 'Proceed...' appears, perform ") + whatToPerform +
           QStringLiteral(" that you intend to show in the figure.  ") +
           QStringLiteral("Then click 'End Picture' button to store the image ") +
           QStringLiteral("in the computer's memory.  ") + QStringLiteral("\n\n") +
           QStringLiteral("You can print several figures on the same sheet of ") +
           QStringLiteral("paper.  When all the images are stored, send them to ") +
           QStringLiteral("printer by clicking the 'Eject' button. ") + QStringLiteral("\n\n") +
           QStringLiteral("Instead of printing the trajectories to the printer ") +
           QStringLiteral("you can write the data obtained in the experiment ") +
           QStringLiteral("to an ASCII file in order to use it later on.  ") +
           QStringLiteral("To do this, check the box 'Write to ASCII file'. ");
}

} // namespace

QString RecordingHelpText()
{
    // The recording program's help: line thickness given in points, and the user performs the
    // simulation.
    return RecordingHelp(QStringLiteral("points"), QStringLiteral("the simulation"));
}

QString LaunchesHelpText()
{
    // The same text for a program where the thickness is in pixels and the user performs all the
    // launches.
    return RecordingHelp(QStringLiteral("pixels"), QStringLiteral("all the launches"));
}

PrintSetConfig RecordingConfig()
{
    // Fields not set below keep PrintSetConfig's defaults, as in ReRunConfig.
    PrintSetConfig c;
    c.Caption = QStringLiteral("Print Job  (Double Star)");
    c.Left = 6585;
    c.Top = 1470;
    c.Sizable = true;
    c.UnitsLabelTop = 1080;
    c.TextBoxesInWindowFont = true;
    c.Heading = QStringLiteral("Double Star");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectories of a double star components");
    c.HelpText = RecordingHelpText();
    c.HelpTopic = 7;
    c.ToolTips = RecordingToolTips();
    // This copy builds its dialog without the File menu and with the frame flag off at load.
    c.FileMenu = false;
    c.FrameAtLoad = false;
    c.CaptionShrink = CaptionRule::PageAndFigure;
    // The program's legend keeps 10 points whatever its width; its values
    // line shrinks as soon as it is wider than the figure.
    c.LegendLimit = std::numeric_limits<double>::infinity();
    c.ValuesLimit = 1.0;
    c.ValuesLimit2 = 1.0;
    // The data file written instead of a figure, with one column heading for each coordinate in a
    // row: X1, Y1, X2 and Y2.
    c.DataFileName = QStringLiteral("tors.dat");
    c.DataColumns = {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2")};
    return c;
}

} // namespace printjob
