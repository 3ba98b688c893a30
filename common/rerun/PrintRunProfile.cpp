/*
 * Assembles the two fixed help texts of the Print item from string literals. The first ends with
 * an open sentence and a trailing space, so the caller's words for the simulated amount follow it
 * directly.
 */
#include "PrintRunProfile.h"

namespace orr::frames {

QString SimulateFirstText()
{
    return QStringLiteral("To print out the trajectory, you should first perform the simulation of motion ") +
           QStringLiteral("during the time interval which you would like to be displayed on the hard copy ") +
           QStringLiteral("(this is necessary for determination of the scales), and only then click ") +
           QStringLiteral("on the menu item <Print>.  Presently you have performed the simulation ");
}

QString PrintInfoText()
{
    return QStringLiteral("To print out the trajectories, choose in menu <Wiew> a single ") +
           QStringLiteral("reference frame for which you would like to have a hard copy, ") +
           QStringLiteral("execute the simulation during the time you wish to be displayed, ") +
           QStringLiteral("and then click on the menu item <Print>. ");
}

} // namespace orr::frames
