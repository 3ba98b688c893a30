/*
 * Starts the Kepler's second law program: the About box text, the main window created by the
 * constructor, and a start-up that runs the decimal-comma test before the window loads the command
 * line.
 */
#include "ArealawProgram.h"

#include "About.h"
#include "DecimalCommaTest.h"
#include "windows/Form1.h"

namespace arl {

void ShowAbout()
{
    orr::ShowAbout(QStringLiteral(
        "Kepler's Second Law\n\n"
        "The line from the Sun to a planet sweeps out equal areas in equal times. Here the "
        "radius vector of a body fills sixteen coloured sectors of equal time, and the area "
        "of each is measured as it grows: on an ellipse, and on a parabola and a hyperbola "
        "too, every sector ends with the same area.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

ArealawProgram::ArealawProgram() { Main1 = std::make_unique<Form1>(R); }

// Defaulted here, where Form1 is a complete type, so the unique pointer can destroy it.
ArealawProgram::~ArealawProgram() = default;

void ArealawProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    Main1->Form_Load(commandLine);
}

} // namespace arl
