/*
 * Describes what circumbin's print job prints and asks, built once into a static profile on the
 * first call and returned by reference. The profile starts from the shared re-run dialog settings
 * and replaces their texts with the double star's. The interval question is a function of the
 * module's clock stored in the profile, so its wording follows how far the current run has gone.
 */
#include "CircumbinPrintProfile.h"

#include "CircumbinModel.h"
#include "Numbers.h"

namespace circumbin {

namespace {

// Revolutions simulated so far, as the screen's counters give them.
double RevolutionsSoFar(const RestrictedModule& m)
{
    // The cast keeps the division in floating point. With the 150 steps per section and 12
    // sections set in Main, 2700 steps give 2700 / 150 / 12 = 1.5 revolutions.
    return static_cast<double>(m.Clock.StepCount) / m.Clock.StepsPerSection / m.Clock.SectionsPerRevolution;
}

QString CircumbinQuestion(const RestrictedModule& m, int)
{
    const double revolutions = RevolutionsSoFar(m);
    // Once a revolution has been counted, the time is given in revolutions with "#0.0". Before
    // that, the text says the run covers only a part of one revolution: 900 steps read as 0.5.
    if (m.Clock.RevolutionCount != 0)
        return QStringLiteral("The hard copy will display the trajectory of motion for the time ") +
               QStringLiteral("interval of ") + QString::fromStdString(orr::Format(revolutions, "#0.0")) +
               QStringLiteral(" revolutions (up to ") +
               QStringLiteral("the current time of the simulation).  Does this time interval ") +
               QStringLiteral("satisfy you?");
    return SimulateFirstText() + QStringLiteral("only for a ") +
           QString::fromStdString(orr::Format(revolutions, "0.0")) +
           QStringLiteral(" portion of one revolution.  Does this time interval ") + QStringLiteral("satisfy you?");
}

PrintRunProfile MakeCircumbinProfile()
{
    PrintRunProfile p;
    p.Dialog = printjob::ReRunConfig();
    p.Dialog.Heading = QStringLiteral("Double Star with a Planet");
    p.Dialog.FigureCaption = QStringLiteral("Fig. 1  Trajectory of a planet orbiting a double star");
    p.Dialog.DataFileName = QStringLiteral("planet.dat");
    // Six column names, as x and y pairs.
    p.Dialog.DataColumns = {QStringLiteral("X_sat"), QStringLiteral("Y_sat"), QStringLiteral("X_star"),
                            QStringLiteral("Y_star"), QStringLiteral("X_pln"), QStringLiteral("Y_pln")};

    p.LegendPlanet = QStringLiteral("  - trajectory of the planet,  ");
    // Index 0 holds the legend for the lighter star, 1 for the heavier star, and 2 for both stars.
    p.LegendStars[0] = QStringLiteral("  - trajectory of the lighter star.");
    p.LegendStars[1] = QStringLiteral("  - trajectory of the heavier star.");
    p.LegendStars[2] = QStringLiteral("  - trajectories of the stars.");

    p.CrashLighter = "The planet reached the surface of the lighter star";
    p.CrashHeavier = "The planet reached the surface of the heavier star";
    p.MassLine = "Ratio of the masses m/M = ";
    p.StarVelocityLine = "Initial velocity of the lighter star (transverse) ";
    p.DistanceLine = "Initial distance of the planet ";
    p.DistanceFromLighter = "from the lighter star ";
    p.DistanceFromCenter = "from the center of mass ";
    p.DistanceFromHeavier = "from the heavier star ";
    p.AngleLine = "Angular position of the planet ";
    p.AngleTail = " degrees (from the line star-star)";
    p.VelocityLine = "Initial velocity of the planet ";
    p.DirectionLine = "Direction of the initial velocity of the planet ";
    p.DirectionTail = " degrees from the radius";

    p.IntervalQuestion = CircumbinQuestion;
    return p;
}

} // namespace

const PrintRunProfile& CircumbinPrintProfile()
{
    static const PrintRunProfile profile = MakeCircumbinProfile();
    return profile;
}

} // namespace circumbin
