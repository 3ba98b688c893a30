// thrustorb: impulsive maneuvers of a probe near an orbital station.
#include "RunProgram.h"
#include "ThrustorbProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<thr::ThrustorbProgram>(argc, argv, QStringLiteral("thrustorb"));
}
