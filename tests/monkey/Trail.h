// The last steps of the random input, kept so that whatever ends the run (a
// crash, a sanitizer report, a hang, a failed check) can say what led to it
// and which seed repeats it.
#pragma once

#include <string>

namespace monkey {

// What is running: program, seed, session.
void SetTrailHeader(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One step; the last few dozen are kept.
void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
long StepCount();
// The header and the kept steps, oldest first (for a failure message).
std::string TrailText();
// Writes `why`, the header and the kept steps to stderr, once per process
// for the deadly reasons; safe enough to call from a signal handler.
void DumpTrail(const char* why);
// Crashes and sanitizer reports print the trail before the process ends.
void InstallCrashReport();

} // namespace monkey
