// The texts of each orbit type.
#include "Form1.h"

namespace ellipso {

// Any value other than Parabola or Hyperbola, whether Ellipse or an out-of-range index, falls
// through to the ellipse wording, as in every function here.
QString AdditionCaption(int orbitType)
{
    switch (orbitType) {
    case Parabola: return QStringLiteral("Distances from the focus");
    case Hyperbola: return QStringLiteral("Subtraction of distances from the foci");
    default: return QStringLiteral("Addition of distances from the foci");
    }
}

// Completed prints this from CurrentX 0 at the top of Picture2, so each sentence begins with a
// space.
QString ClosingSentence(int orbitType)
{
    switch (orbitType) {
    case Parabola: return QStringLiteral(" The distances from the focus and directrix are equal");
    case Hyperbola: return QStringLiteral(" Difference of the distances from the foci is constant");
    default: return QStringLiteral(" Sum of the distances from the foci equals the major axis");
    }
}

// Shown by the velocity field's leave check after passing through LocaleDecimals. The bounds
// quoted here are wording only: the check itself compares against AdmissibleVelocity, so a change
// to one needs the same change to the other to keep them in step.
QString VelocityMessage(int orbitType)
{
    switch (orbitType) {
    case Parabola:
        // 1.414 is the √2 that Combo1_Click and the leave check put into the box for the parabola.
        return QStringLiteral("For the parabolic motion, the initial velocity must have a ") +
               QStringLiteral("certain value, namely, it must be equal to the escape ") +
               QStringLiteral("velocity (1.414 units of the circular velocity).");
    case Hyperbola:
        return QStringLiteral("For the simulation of a hyperbolic motion, admissible values ") +
               QStringLiteral("of the initial velocity are between 1.45 and 1.55 units ") +
               QStringLiteral("of the circular velocity.");
    default:
        return QStringLiteral("For the simulation of an elliptical motion, admissible values ") +
               QStringLiteral("of the initial velocity are between 0.35 and 1.35 units ") +
               QStringLiteral("of the circular velocity.");
    }
}

// Sentences are separated by two spaces, and gap splits each text into an explanation and a
// conclusion.
QString BriefExplanation(int orbitType)
{
    // Two line breaks leave one empty line between the paragraphs.
    const QString gap = QStringLiteral("\n\n");
    switch (orbitType) {
    case Parabola:
        // Only this text speaks of the directrix, the line InitOrbit labels and DrawMark reaches
        // at the bar top.
        return QStringLiteral("If the initial velocity of a satellite equals the escape velocity, the satellite ") +
               QStringLiteral("moves away from the earth to infinity along a parabolic trajectory.  ") +
               QStringLiteral("The program simulates the motion for the case in which the initial velocity ") +
               QStringLiteral("is directed horizontally and equals the escape velocity for the initial point.  ") +
               QStringLiteral("Parabola is a curve for each point ") +
               QStringLiteral("of which the distance from the focus equals the distance from some straight line ") +
               QStringLiteral("called the directrix.  Here the directrix is parallel to the initial velocity.   ") +
               QStringLiteral("In the right window the ") +
               QStringLiteral("radius-vectors of the satellite are directed along the same line as the ") +
               QStringLiteral("segments towards the directrix in order to make easy to compare them.  ") + gap +
               QStringLiteral("Thus the program gives an evidence (by means of ") +
               QStringLiteral("a computational experiment) of the fact that the motion of a satellite ") +
               QStringLiteral("with the escape velocity (with the zero total energy) in the central ") +
               QStringLiteral("gravitational field occurs along a parabolic trajectory.  (Motion along the ") +
               QStringLiteral("second part of the parabola is also shown after the satellite leaves the window.)");
    // The first literal is split across lines; adjacent literals are joined into one string before
    // QStringLiteral takes it.
    case Hyperbola:
        return QStringLiteral("If the initial velocity of a satellite is greater than the escape velocity, the "
                              "satellite ") +
               QStringLiteral("moves away from the earth to infinity along a hyperbolic trajectory.  ") +
               QStringLiteral("The program simulates the motion for the case in which the initial velocity ") +
               QStringLiteral("is directed horizontally.  Hyperbola is a curve for each point of which ") +
               QStringLiteral("the difference of the distances from the foci is the same. ") +
               QStringLiteral("The vectors which join the foci with the points of the trajectory are also ") +
               QStringLiteral("drawn in the right window.  Here they are directed along the same line in ") +
               QStringLiteral("order we can easily judge whether their difference is the same for all points of ") +
               QStringLiteral("the trajectory.  ") + gap +
               QStringLiteral("Thus the program gives an experimental evidence (by means of ") +
               QStringLiteral("a computational experiment) of the fact that the motion of a satellite ") +
               QStringLiteral("in the central gravitational field occurs in this case along a hyperbolic ") +
               QStringLiteral("trajectory.  (Motion along the second part of the hyperbola is also shown ") +
               QStringLiteral("after the satellite leaves the window.)");
    // Unlike the other two, this text has no parenthetical note after its conclusion.
    default:
        return QStringLiteral("This program demonstrates that the trajectory of a planet or a satellite ") +
               QStringLiteral("is an ellipse.  Ellipse is a closed curve for which the sum of distances ") +
               QStringLiteral("from any point of the curve to some two fixed points (these points are called ") +
               QStringLiteral("the foci of the ellipse) has the same value for all points of the curve. ") +
               QStringLiteral("The vectors which join the foci with the points of the trajectory are also ") +
               QStringLiteral("drawn in the right window.  Here they are directed along the same line in ") +
               QStringLiteral("order we can easily judge whether their sum is the same for all points of ") +
               QStringLiteral("the trajectory.  ") + gap +
               QStringLiteral("Thus the program gives an experimental evidence (by means of ") +
               QStringLiteral("a computational experiment) of the First Kepler's law according to which ") +
               QStringLiteral("closed trajectories of motion in the central gravitational field are ellipses. ");
    }
}

} // namespace ellipso
