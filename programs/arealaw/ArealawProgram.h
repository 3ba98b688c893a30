// The program: the run and its one window, and the start-up that ties them
// together.
#pragma once

#include "AreaLawRun.h"

#include <QString>
#include <memory>

namespace arl {

class Form1;

// The information box "About ...".
void ShowAbout();

class ArealawProgram {
public:
    ArealawProgram();
    ~ArealawProgram();

    // The start-up test of the locale, then the window's load with the
    // command line (1 the parabolic example, 2 the hyperbolic one); the run
    // waits for the user.
    void Main(const QString& commandLine);

    AreaLawRun R;
    std::unique_ptr<Form1> Main1;
};

} // namespace arl
