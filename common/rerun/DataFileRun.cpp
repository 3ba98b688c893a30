/*
 * Writes the motion's data file. Start puts the simulation back at its initial state and zeroes
 * the counters. The caller then calls WriteDataStep again and again until it returns false: each
 * call either integrates one display step and writes its row, or closes the finished section.
 * WriteParameterLines writes the start values, one labelled line each.
 */
#include "DataFileRun.h"

#include "FramesModule.h"
#include "Numbers.h"
#include "PrintRunProfile.h"
#include "SeqFile.h"
#include "System.h"

#include <algorithm>

namespace orr::frames {

DataFileRun::DataFileRun(RestrictedModule& module, const PrintRunProfile& profile) : M(module), P(profile) {}

std::string DataFileRun::DataNumber(double x)
{
    // The pattern's only separator is the decimal one: files hold a point.
    std::string s = orr::Format(x, "#0.0####");
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

void DataFileRun::Start(const std::string& path)
{
    M.DataPath = path;
    // SetInitialState also resets the osculating times, so they are saved before it and copied
    // back after it.
    int noted[3] = {M.OsculatingTime[0], M.OsculatingTime[1], M.OsculatingTime[2]};
    M.SetInitialState();
    std::copy(noted, noted + 3, M.OsculatingTime);
    rows_ = 0;
    stepInSection_ = 0;
}

bool DataFileRun::WriteDataStep(orr::SeqFile& f)
{
    bool goOn = true;
    if (stepInSection_ < M.Clock.StepsPerSection) {
        // The file ends with the row of the step at which Print was chosen;
        // an interval of no steps has no rows.
        if (rows_ >= M.Clock.PrintEndStep) {
            // This is checked before stepping, so a PrintEndStep of 0 writes no rows. With 3, the
            // third row trips the check below and returns false.
            return false;
        }
        ++stepInSection_;
        ++M.Clock.StepCount;
        M.IntegrateSteps();
        const auto& s = M.SimulationState;
        const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
        // The two stars sit at -mu2 and mu1 times the star vector, which puts the heavier star and
        // then the lighter one in the centre-of-mass frame.
        const double row[6] = {s.PlanetX, s.PlanetY, -mu2 * s.StarsX, -mu2 * s.StarsY, mu1 * s.StarsX, mu1 * s.StarsY};
        for (int i = 0; i < 6; ++i) {
            if (i > 0) f.nextZone();
            f.print(DataNumber(row[i]));
        }
        f.endLine();
        ++rows_;
        // A crash ends the file after its own row. The lighter star is checked first for the crash
        // text.
        if (M.Stop.CrashedLighter || M.Stop.CrashedHeavier) {
            if (M.Options.SoundsOn) orr::Beep();
            goOn = false;
            f.print(M.Stop.CrashedLighter ? P.CrashLighter : P.CrashHeavier);
            f.endLine();
        } else if (rows_ >= M.Clock.PrintEndStep) {
            goOn = false;
        }
        return goOn;
    }

    // The section is complete.
    stepInSection_ = 0;
    // Only sections the clock ends get a one-blank closing line. Otherwise the run stops once the
    // print end is reached.
    if (M.Clock.EndPrintSection()) {
        f.print(" ");
        f.endLine();
    } else if (M.Clock.PrintEndReached()) {
        goOn = false;
    }
    return goOn;
}

void DataFileRun::WriteParameterLines(orr::SeqFile& f) const
{
    auto line = [&](const std::string& lead, double value, const std::string& tail = std::string()) {
        f.print(lead);
        // Each value is written at single precision.
        f.print(orr::NumTextSingle(static_cast<float>(value)));
        if (!tail.empty()) f.print(tail);
        f.endLine();
    };
    line(P.MassLine, M.MassRatio);
    line(P.StarVelocityLine, M.StarVelocity);
    const std::string& from = M.StartGeo      ? P.DistanceFromLighter
                              : M.StartCenter ? P.DistanceFromCenter
                                              : P.DistanceFromHeavier;
    line(P.DistanceLine + from, M.PlanetDistance);
    line(P.AngleLine, M.PlanetAngle, P.AngleTail);
    line(P.VelocityLine, M.PlanetVelocity);
    line(P.DirectionLine, M.VelocityDirection, P.DirectionTail);
}

} // namespace orr::frames
