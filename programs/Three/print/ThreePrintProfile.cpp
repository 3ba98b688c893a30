/*
 * Builds Three's print-job dialog settings and the profile of texts and sizes that the shared
 * frames printing code reads for a star, a planet and a satellite. ThreePrintSetConfig starts from
 * the re-run configuration and overrides its caption, place, tool tips, legend and values-line
 * limits and data-file columns. MakeThreeProfile puts that dialog into the profile together with
 * the legends, the crash and parameter lines and the mark sizes. ThreePrintProfile builds the
 * profile on its first call and returns the same object afterwards. ThreeIntervalQuestion, stored
 * in the profile, words the Print item's question from the module's year and month counts.
 */
#include "ThreePrintProfile.h"

#include "FramesModule.h"
#include "WindowDesign.h"

namespace three {

namespace {

// Plain decimal digits with no grouping or padding, as the interval question needs them.
QString Count(long n) { return QString::number(n); }

orr::frames::PrintRunProfile MakeThreeProfile()
{
    orr::frames::PrintRunProfile p;
    // The profile's dialog comes from ThreePrintSetConfig, so both are set in one place.
    p.Dialog = ThreePrintSetConfig();

    // Indexed by the frame printed: the star's, the planet's, the centre of mass.
    p.LegendPlanet = QStringLiteral("  - trajectory of the satellite,  ");
    // In the star's frame the star does not move, so only the planet's path is named; in the
    // planet's frame only the star's path is named.
    p.LegendStars[static_cast<int>(orr::frames::Frame::Heavier)] = QStringLiteral("  - trajectory of the planet.");
    p.LegendStars[static_cast<int>(orr::frames::Frame::Lighter)] = QStringLiteral("  - trajectory of the star.");
    p.LegendStars[static_cast<int>(orr::frames::Frame::Center)] =
        QStringLiteral("  - trajectories of the planet and the star.");

    p.CrashLighter = "The satellite reached the surface of the planet";
    p.CrashHeavier = "The satellite reached the surface of the star";
    p.MassLine = "Ratio of the masses m/M = ";
    p.StarVelocityLine = "Initial velocity of the planet (transverse) ";
    p.DistanceLine = "Initial distance of the satellite ";
    p.DistanceFromLighter = "from the planet ";
    p.DistanceFromCenter = "from the center of mass ";
    p.DistanceFromHeavier = "from the star ";
    p.AngleLine = "Angular position of the satellite ";
    p.AngleTail = " degrees (from the line star-planet)";
    p.VelocityLine = "Initial velocity of the satellite ";
    p.DirectionLine = "Direction of the initial velocity of the satellite ";
    p.DirectionTail = " degrees from the radius";

    // The star's mark and the two discs are smaller than the double star's.
    p.HeavierMarkFactor = 0.05;
    p.HeavierMarkMin = 12;
    p.HeavierMarkMax = 20;
    p.LighterDiscMin = 8;
    p.PlanetDiscMin = 6;

    p.IntervalQuestion = ThreeIntervalQuestion;
    // All three two-pane windows explain how to print.
    p.HelGeoShowsInfo = true;
    return p;
}

} // namespace

printjob::PrintSetConfig ThreePrintSetConfig()
{
    // Every field not set below keeps the re-run configuration's value.
    printjob::PrintSetConfig c = printjob::ReRunConfig();
    c.Caption = QStringLiteral("Print Job (Planet with a Satellite)");
    c.Left = 6360;
    c.Top = 1845;
    c.Heading = QStringLiteral("Planet with a Satellite");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectory of a satellite orbiting a planet.");

    const QMap<QString, QString> tips = {
        {QStringLiteral("Command_Eject"), QStringLiteral(" Send figures to printer ")},
        {QStringLiteral("Text_Margin"), QStringLiteral(" Top margin ")},
        {QStringLiteral("Text_MarginB"), QStringLiteral(" Bottom margin ")},
        {QStringLiteral("Check_Write"), QStringLiteral(" Write data to file instead of printing the figure ")},
        {QStringLiteral("Label_Thickness"), QStringLiteral(" Thickness of trajectories (in points) ")},
        {QStringLiteral("Label3"), QStringLiteral(" Margins of the page ")},
        {QStringLiteral("Label_Units"), QStringLiteral(" Units for the width and height of the figure ")},
        {QStringLiteral("Check_Frame"), QStringLiteral(" Frame around the figure ")},
        {QStringLiteral("Check_Legend"), QStringLiteral(" Legend for the figure ")},
        {QStringLiteral("Check_Values"), QStringLiteral(" Parameters of the system (under the figure) ")},
        {QStringLiteral("Check_Caption"), QStringLiteral(" Caption to be printed under the figure ")},
        {QStringLiteral("Check_Header"), QStringLiteral(" Heading to be printed at the page top ")},
    };
    // Each listed key is written over its entry, so tool tips of the re-run configuration that are
    // not listed here keep their text.
    for (auto it = tips.cbegin(); it != tips.cend(); ++it) c.ToolTips[it.key()] = it.value();

    // The printer is the system's; closing the dialog keeps the figures of
    // the sheet, so that the next figure joins them.
    c.PrinterChoice = false;
    c.CloseKeepsSheet = true;
    // A wide legend is set smaller later, and centred as it measured at 10
    // points; the values line shrinks to 8 points only past 1.5 figure widths.
    c.LegendLimit = 1.3;
    c.LegendRemeasure = false;
    c.ValuesLimit = 1.4;
    c.ValuesLimit2 = 1.5;

    c.DataFileName = QStringLiteral("planet.dat");
    // Column names in x, y pairs: the satellite first, then the star, then the planet.
    c.DataColumns = {QStringLiteral("X_sat"), QStringLiteral("Y_sat"), QStringLiteral("X_star"),
                     QStringLiteral("Y_star"), QStringLiteral("X_pln"), QStringLiteral("Y_pln")};
    return c;
}

const orr::frames::PrintRunProfile& ThreePrintProfile()
{
    // A function-local static is built once, on the first call, and that initialization is
    // thread-safe; the returned reference stays valid until the program ends.
    static const orr::frames::PrintRunProfile profile = MakeThreeProfile();
    return profile;
}

QString ThreeIntervalQuestion(const orr::restricted::RestrictedModule& m, int viewCode)
{
    // The module counts years as revolutions and months as sections.
    const long years = m.Clock.RevolutionCount, months = m.Clock.SectionCount;
    // For example, 0 years and 7 months in the centre-of-mass view gives "0 years 7 months", while
    // in another view it gives the months-only question; with 1 year and 2 months every view uses
    // years.
    const bool inYears = years != 0 || (viewCode == orr::frames::CenView && months > 5);
    if (inYears)
        return QStringLiteral("The hard copy will display the trajectory of motion for the time ") +
               QStringLiteral("interval of ") + Count(years) + QStringLiteral(" years ") + Count(months) +
               QStringLiteral(" months (up to ") +
               QStringLiteral("the current time of the simulation).  Does this time interval ") +
               QStringLiteral("satisfy you?");
    // The shared opening text comes first, then the months simulated so far.
    return orr::frames::SimulateFirstText() + QStringLiteral("only for the interval of ") + Count(months) +
           QStringLiteral(" months.  Does this time interval ") + QStringLiteral("satisfy you?");
}

} // namespace three
