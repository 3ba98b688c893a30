// Writes multorb's basic and extended example sets with the library's own
// writer: make_multorb_examples [folder] (by default the program's examples
// folder in the source tree).
#include "ExampleFile.h"
#include "MultorbExampleSets.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : MULTORB_EXAMPLES_DIR;
    multorb::MULTORB module;
    multorb::MultorbExampleRecord host(module);
    for (const auto& set : {multorb::shipped::BasicSet(), multorb::shipped::ExtendedSet()}) {
        const std::string path = folder + "/" + set.File;
        if (orr::FileError e = orr::WriteExampleFile(path, host, set.Title, set.Records)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), e.text.c_str());
            return 1;
        }
        std::printf("%s: %zu examples\n", path.c_str(), set.Records.size());
    }
    return 0;
}
