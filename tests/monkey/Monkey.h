// Random input for every program of the suite. A program's test starts it
// in this process as its main does, then a random user works its windows for
// a few seconds per seed: clicks, drags, keys, typed text, menu choices and
// window changes, with every message, input and file box answered at random.
// The test fails on a crash, a sanitizer report or a hang (these end the
// process after printing the last steps), and on a non-finite number shown
// in a text box or a message. The program runs in a fresh temporary folder
// holding copies of the help file and the example sets; it prints into PDF
// files there, and starting another program only records the start.
//
//   ORR_MONKEY_SECONDS       seconds per seed (default 4)
//   ORR_MONKEY_SEEDS         the seeds, as "7", "1-50" or "3,9,20" (default 1-3)
//   ORR_MONKEY_HANG_SECONDS  how long the event loop may stand still (default 20)
//   ORR_MONKEY_VERBOSE       set: every step is printed as it is made
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace monkey {

// Starts the program with a command line, as its main does before the event
// loop, and holds it until the returned object is dropped.
using Starter = std::function<std::shared_ptr<void>(const QString& commandLine)>;

// For a program class with Main(commandLine), like orr::RunProgram.
template <class Program>
Starter StartsLikeMain()
{
    return [](const QString& commandLine) {
        auto program = std::make_shared<Program>();
        program->Main(commandLine);
        return std::shared_ptr<void>(program);
    };
}

struct ProgramUnderTest {
    Starter start;
    // The command lines it may be started with; one is chosen at each start.
    QStringList commandLines = {QString()};
};

// Runs every seed, restarting the program whenever it ends before the seed's
// time is up.
void RunSeeds(const ProgramUnderTest& program);

} // namespace monkey
