// The example library of the maneuvering probe: the shared library window
// with its own caption and help, a Create that needs a flight seen first,
// and a command line that applies its example with the window shown.
#pragma once

#include "Examples.h"
#include "THRUSTORB2.h"

namespace thr {

class ThrustorbExamples : public orr::Examples {
    Q_OBJECT
public:
    ThrustorbExamples(orr::ExampleHost& host, THRUSTORB2& module);

    void Form_Load(const QString& commandLine) override;
    void Form_Activate() override;
    void Mnu_Create_Click() override;
    void ShowExamplesHelp() override;
    void Command_Cancel_Click() override;

private:
    THRUSTORB2& M;
};

} // namespace thr
