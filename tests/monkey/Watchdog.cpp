/*
 * A second thread checks two times that the main thread stamps: the last beat, and when a session
 * was told to end. When either is older than the limit, it dumps the trail and aborts. Beats come
 * from a 100 ms timer, which fires in whatever event loop is running.
 */
#include "Watchdog.h"

#include "Trail.h"

#include <cstdio>
#include <cstdlib>

namespace monkey {

Watchdog::Watchdog(int limitSeconds) : limitMs_(limitSeconds * 1000LL), lastBeat_(now())
{
    heart_.setInterval(100);
    QObject::connect(&heart_, &QTimer::timeout, [this] { Beat(); });
    heart_.start();
    // The thread starts last, after the limit and the first beat are set, so its first check sees
    // a fresh beat.
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

long long Watchdog::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Watchdog::Beat() { lastBeat_ = now(); }

void Watchdog::EndExpected() { endAsked_ = now(); }

void Watchdog::SessionEnded()
{
    endAsked_ = 0;
    Beat();
}

void Watchdog::watch()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for with the predicate returns true only once stop_ is set; otherwise the body runs
    // every 250 ms.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; })) {
        long long t = now();
        char why[160];
        // A value of 0 means no end has been asked for.
        long long asked = endAsked_;
        if (t - lastBeat_ > limitMs_) {
            std::snprintf(why, sizeof why, "hang: the event loop processed no events for %lld s",
                          (t - lastBeat_) / 1000);
        } else if (asked && t - asked > limitMs_) {
            std::snprintf(why, sizeof why, "hang: the event loop did not end %lld s after it was told to",
                          (t - asked) / 1000);
        } else {
            continue;
        }
        DumpTrail(why);
        std::fflush(stderr);
        std::abort();
    }
}

} // namespace monkey
