// Writes the shipped example sets of the maneuvering probe into a folder
// (the current one when none is given): make_examples [folder]
#include "ExampleSets.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    thr::THRUSTORB2 m;
    thr::ThrustorbExampleRecord host(m);
    for (const thr::ShippedSet& s : thr::MakeShippedSets()) {
        const orr::FileError e = orr::WriteExampleFile(folder + s.File, host, s.Title, s.Records);
        if (e) {
            std::fprintf(stderr, "%s: %s\n", s.File.c_str(), e.text.c_str());
            return 1;
        }
        std::printf("%s: %zu examples\n", s.File.c_str(), s.Records.size());
    }
    return 0;
}
