/*
 * Keeps a header and a ring of the last 40 step lines in fixed static buffers, and writes them out
 * on request or when a fault signal arrives. SetTrailHeader starts a session by resetting the
 * count and the clock. Note formats the next line into slot count % Kept, over the oldest.
 * TrailText and DumpTrail read the kept slots oldest first. DumpTrail uses only raw writes to
 * descriptor 2 and prints at most once per process.
 */
#include "Trail.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, Clang through __has_feature.
#define ORR_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORR_MONKEY_ASAN 1
#endif
#endif
#ifdef ORR_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {
constexpr int Kept = 40;
constexpr int LineLength = 240;
char header[LineLength];
char lines[Kept][LineLength];
std::atomic<long> count{0};
std::atomic<bool> dumped{false};
// Set at static initialisation, so notes made before any header are timed from the start of the
// process.
std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

void put(const char* s) { (void)!::write(2, s, std::strlen(s)); }

void onSignal(int sig)
{
    char why[64];
    std::snprintf(why, sizeof why, "signal %d (%s)", sig, strsignal(sig));
    DumpTrail(why);
    // The default action is put back and the signal raised again, so the process still ends by the
    // same signal once the trail is out.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
} // namespace

void SetTrailHeader(const char* format, ...)
{
    va_list a;
    va_start(a, format);
    std::vsnprintf(header, sizeof header, format, a);
    va_end(a);
    // Lines of the previous session stay in the buffers but are no longer counted, so they are
    // never shown.
    count = 0;
    started = std::chrono::steady_clock::now();
}

void Note(const char* format, ...)
{
    long n = count.load();
    // The 41st note (n = 40) goes into slot 0 and replaces the first.
    char* line = lines[n % Kept];
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int used = std::snprintf(line, LineLength, "%6ld %7.2fs ", n + 1, t);
    va_list a;
    va_start(a, format);
    std::vsnprintf(line + used, LineLength - used, format, a);
    va_end(a);
    count = n + 1;
    static const bool verbose = std::getenv("ORR_MONKEY_VERBOSE") != nullptr;
    if (verbose) std::fprintf(stderr, "%s\n", line);
}

long StepCount() { return count.load(); }

std::string TrailText()
{
    std::string s = header;
    s += "\n";
    long n = count.load();
    // With n = 100 this shows notes 60 to 99, that is slots 20 to 39 and then 0 to 19.
    for (long i = n > Kept ? n - Kept : 0; i < n; ++i) {
        s += lines[i % Kept];
        s += "\n";
    }
    return s;
}

void DumpTrail(const char* why)
{
    // exchange hands back the old value, so only the first caller prints, even when a signal comes
    // in during a dump.
    if (dumped.exchange(true)) return;
    put("\n==== random input: ");
    put(why);
    put("\n==== ");
    put(header);
    put("\n==== the last steps, oldest first:\n");
    long n = count.load();
    for (long i = n > Kept ? n - Kept : 0; i < n; ++i) {
        put(lines[i % Kept]);
        put("\n");
    }
    put("==== end of the steps\n");
}

void InstallCrashReport()
{
#ifdef ORR_MONKEY_ASAN
    // The sanitizers own the fault signals and print their report; the trail
    // follows it.
    __sanitizer_set_death_callback([] { DumpTrail("sanitizer report above"); });
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onSignal);
#endif
    // SIGABRT is caught on both paths. When a hang check has already dumped and then aborts, this
    // handler's second call returns at once.
    std::signal(SIGABRT, onSignal);
}

} // namespace monkey
